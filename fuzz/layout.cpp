// Layout files from outside the build (patches, downloaded assets) must fail with LayoutError,
// never crash: any bytes as a layout file, loaded as a node tree and as a timeline that then
// plays on it.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/ui/LayoutLoader.h"

namespace {

const std::string& folder() {
    static const std::string path = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "qorble-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        platform::FileUtils::shared().setSearchPaths({pattern + "/"});
        return pattern + "/";
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& dir = folder();
    std::ofstream(dir + "F.csb.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    platform::FileUtils::shared().purgeCachedEntries();
    try {
        auto root = platform::ui::LayoutLoader::createNode("F.csb");
        auto timeline = platform::ui::LayoutLoader::createTimeline("F.csb");
        root->runAction(timeline);
        for (const auto& animation : timeline->getData().animations) {
            timeline->play(animation.name, true);
            platform::Director::getInstance().stepFrames(3);
        }
    } catch (const platform::ui::LayoutError&) {
    }
    return 0;
}
