// Every picture the layouts, the image constants, the tables and the code's own paths name is
// found, shipped or generated, and loads as a real image; every layout opens without a line
// about a missing picture. The list is the generator's own (PictureList).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "PictureList.h"
#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "platform/TextureCache.h"
#include "platform/ui/LayoutLoader.h"
#include "support/TempDir.h"

namespace qorble {
namespace {

namespace fs = std::filesystem;

const art::Inputs kInputs{QORBLE_ASSETS "/", QORBLE_SOURCE_DIR};

// The client's own search order (Entry): the shipped folders, then the generated ones.
void searchAsTheClient(platform::FileUtils& files) {
    // The empty entry stands for the root itself. The generated folders come last, so a shipped
    // picture wins over a generated one of the same name.
    files.setDefaultResourceRoot(QORBLE_ASSETS "/");
    files.setSearchPaths({"src/", "src/app", "res/", "res/ui/", "", QORBLE_GENERATED_DIR "/res/",
                          QORBLE_GENERATED_DIR "/res/ui/", QORBLE_GENERATED_DIR "/"});
}

// The battle generator's pictures are checked with its own output.
bool namesBattleArt(std::string_view line) {
    // Takes the text between the first and the last quote. For "cannot load 'a.png'" the quotes
    // are at 12 and 18, so 5 characters from 13 give a.png. A line with no quote or just one names
    // no picture and yields false.
    const auto open = line.find('\''), close = line.rfind('\'');
    return open != std::string_view::npos && close > open &&
           art::belongsToBattleArt(line.substr(open + 1, close - open - 1));
}

TEST(GeneratedPictures, EveryPictureTheFilesNameLoadsAsAnImage) {
    const auto wanted = art::collectPictures(kInputs, false);
    // An empty list would let the loop below pass without checking a picture; the floor rules that
    // out.
    ASSERT_GT(wanted.size(), 500u) << "the list is read from the files";
    platform::FileUtils files;
    searchAsTheClient(files);
    platform::TextureCache cache(files);
    std::vector<std::string> log;
    std::vector<std::string> missing;
    // Captures the log while the pictures load. The verdict does not rest on these lines but on
    // the placeholder check.
    const platform::Log::ScopedSink sink([&](std::string_view line) { log.emplace_back(line); });
    for (const auto& want : wanted) {
        const auto texture = cache.addImage(want.name);
        // A picture that cannot be loaded comes back as a placeholder texture, so the result can
        // be used without a null check.
        if (texture->isPlaceholder())
            missing.push_back(want.name + " (named by " + want.sources.front() + ")");
    }
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, the first: " << missing.front();
}

TEST(GeneratedPictures, GeneratedPicturesHaveTheSizeTheirNodesAskFor) {
    platform::FileUtils files;
    searchAsTheClient(files);
    platform::TextureCache cache(files);
    int checked = 0;
    for (const auto& want : art::collectPictures(kInputs)) {
        // Left out are pictures without a requested width, stretchable ones with insets, and digit
        // strips, since their pixel size need not equal the node's size.
        if (want.width == 0 || want.insets != std::array<int, 4>{} || want.role == art::Role::Digits)
            continue;
        const auto texture = cache.addImage(want.name);
        // Sizes are capped at 2048 on each side: a node 3000 wide would get a picture 2048 wide.
        EXPECT_EQ(texture->getPixelsWide(), std::min(want.width, 2048)) << want.name;
        EXPECT_EQ(texture->getPixelsHigh(), std::min(want.height, 2048)) << want.name;
        ++checked;
    }
    // Guards against a filter that skips nearly everything and leaves the loop with nothing to
    // prove.
    EXPECT_GT(checked, 100);
}

TEST(GeneratedPictures, EveryLayoutOpensWithoutAMissingPicture) {
    // createNode takes no file utilities, so this test has to set up the shared ones. Their paths
    // and root are saved here and put back at the end for the tests that follow.
    auto& files = platform::FileUtils::shared();
    const auto savedPaths = files.searchPaths();
    const std::string savedRoot = files.defaultResourceRoot();
    searchAsTheClient(files);
    platform::TextureCache::resetShared();
    std::vector<std::string> missing;
    // Held by pointer so that capturing can end before the clean-up below, not at the end of the
    // test.
    auto sink = std::make_unique<platform::Log::ScopedSink>([&](std::string_view line) {
        const bool aboutFiles = line.find("cannot load") != std::string_view::npos ||
                                line.find("cannot find") != std::string_view::npos;
        // Other log lines are ignored, and so are those about battle pictures, which are checked
        // elsewhere.
        if (aboutFiles && !namesBattleArt(line)) missing.emplace_back(line);
    });
    int opened = 0;
    for (const auto& entry : fs::directory_iterator(QORBLE_ASSETS "/res/ui")) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with(".csb.json")) continue;
        try {
            // Cuts the 5 characters of ".json": Shop.csb.json is opened as Shop.csb.
            platform::ui::LayoutLoader::createNode(name.substr(0, name.size() - 5));
            ++opened;
        } catch (const std::exception& e) {
            // A layout that throws is recorded by name and the loop goes on, so one run reports
            // every broken layout.
            ADD_FAILURE() << name << ": " << e.what();
        }
    }
    sink.reset();
    // Textures found through this test's search paths must not stay in the shared cache once the
    // paths are restored.
    platform::TextureCache::resetShared();
    files.setDefaultResourceRoot(savedRoot);
    files.setSearchPaths(savedPaths);
    EXPECT_GT(opened, 250);
    EXPECT_TRUE(missing.empty()) << missing.size() << " lines, the first: " << missing.front();
}

// The list follows the files: a node's size, insets and role, a shipped picture left out.
TEST(GeneratedPictures, TheListIsReadFromTheLayouts) {
    testsupport::TempDir dir;
    dir.write("assets/res/ui/Shop.csb.json", R"({"root": {"type": "Layer", "children": [
        {"type": "Button", "name": "btn_bag", "size": [80, 80],
         "normal": "resource/home/home_bag.png", "pressed": "resource/home/home_bag_down.png"},
        {"type": "Button", "name": "Button_buy", "title": "Buy", "normal": "#resource/common/btn.png"},
        {"type": "ImageView", "name": "Image_bg", "image": "resource/common/panel.png",
         "size": [400, 300], "scale9": true, "capInsets": [20, 20, 10, 10]},
        {"type": "TextAtlas", "charMap": "resource/common/num.png", "itemWidth": 14,
         "itemHeight": 20, "startChar": ".", "text": "12"},
        {"type": "ImageView", "image": "resource/cards/card1.png"},
        {"type": "ImageView", "image": "resource/common/shipped.png"}]}})");
    // The content is no real image; the file's presence alone keeps the picture off the list.
    dir.write("assets/res/ui/resource/common/shipped.png", "png");
    const auto wanted = art::collectPictures({dir.path() + "assets/", dir.path()});
    // Returns a pointer into wanted, or null if the file is not listed; wanted must stay unchanged
    // while the pointers are in use.
    auto find = [&](const std::string& file) -> const art::Want* {
        for (const auto& want : wanted)
            if (want.file == file) return &want;
        return nullptr;
    };
    const art::Want* bag = find("res/ui/resource/home/home_bag.png");
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->role, art::Role::Button);
    EXPECT_EQ(bag->width, 80);
    EXPECT_EQ(bag->label, "背包") << "the node's name says what the picture stands for";
    const art::Want* pressed = find("res/ui/resource/home/home_bag_down.png");
    ASSERT_NE(pressed, nullptr);
    // The pressed picture of a button is a separate entry, told apart by its state.
    EXPECT_EQ(pressed->state, 1);
    const art::Want* buy = find("res/ui/resource/common/btn.png");
    ASSERT_NE(buy, nullptr) << "a frame name falls back to its file";
    EXPECT_EQ(buy->label, "") << "a titled button's picture carries no word";
    const art::Want* panel = find("res/ui/resource/common/panel.png");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->role, art::Role::Panel);
    EXPECT_EQ(panel->insets, (std::array<int, 4>{20, 20, 10, 10}));
    const art::Want* digits = find("res/ui/resource/common/num.png");
    ASSERT_NE(digits, nullptr);
    // The strip's characters follow their codes from startChar: 46 is the dot, 47 the slash and 48
    // to 57 the digits, 12 in all. The node's text "12" plays no part.
    EXPECT_EQ(digits->chars, "./0123456789");
    EXPECT_EQ(find("res/ui/resource/cards/card1.png"), nullptr) << "the battle generator's";
    EXPECT_EQ(find("res/ui/resource/common/shipped.png"), nullptr) << "a shipped file wins";
}

}  // namespace
}  // namespace qorble
