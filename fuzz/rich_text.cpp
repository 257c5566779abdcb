// Rich text from any markup lays out without crashing: whatever the parser accepts is built
// and wrapped (at a break width taken from the first byte), and what it refuses leaves the
// text empty. Pictures are looked up without touching the disk.

#include <cstdint>
#include <memory>
#include <string>

#include "app/Runtime.h"
#include "app/utils/Print.h"
#include "app/views/common/RichText.h"
#include "platform/Director.h"
#include "platform/Scene.h"
#include "platform/ui/Picture.h"

namespace {

struct Setup {
    Setup() {
        platform::Director::resetForTests();
        scene = platform::Scene::create();
        platform::Director::getInstance().runWithScene(scene);
        qorble::Runtime::restart();
        qorble::setPrintSink([](std::string_view) {});
        platform::ui::PictureSource::setFileLookup([](std::string_view name) {
            platform::ui::Picture p;
            p.name = p.texture = std::string(name);
            p.size = {static_cast<float>(name.size() % 90), 30};
            return std::optional<platform::ui::Picture>(p);
        });
    }
    std::shared_ptr<platform::Scene> scene;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Setup setup;
    if (size == 0) return 0;
    auto rich = qorble::RichText::create(nullptr, static_cast<float>(data[0]) * 4, data[0] % 7);
    rich->addTo(*setup.scene);
    rich->setText(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    rich->setBRWidth(static_cast<float>(data[0] % 13) * 10);
    rich->getBaseNode()->removeFromParent();
    return 0;
}
