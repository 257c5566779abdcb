// Battle records come from the server and from files: any bytes as the data of a fight reply
// are read by the battle record reader and, when it accepts them, made into the battle state and
// the order tree, then released. Nothing may crash, however the record is shaped.

#include <cstdint>
#include <string_view>

#include "app/Runtime.h"
#include "app/core/fight/WarController.h"
#include "app/core/fight/WarMapData.h"
#include "app/core/fight/WarOrderAnalysis.h"
#include "app/core/fight/WarRecordReader.h"
#include "app/order/OrderManager.h"
#include "app/utils/Print.h"
#include "platform/Director.h"
#include "platform/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static platform::Director& director = platform::Director::resetForTests();
    static qorble::ScopedRuntime runtime;
    static const bool ready = [] {
        qorble::setPrintSink([](std::string_view) {});
        qorble::WarController::getInstance();
        return true;
    }();
    (void)director;
    (void)ready;

    auto value =
        platform::tryParseJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!value) return 0;
    const qorble::WarRecordRead read = qorble::readWarRecord(*value);
    if (!read.ok()) return 0;
    auto state = qorble::WarMapData::create(read.record);
    if (auto tree = qorble::WarOrderAnalysis::getInstance().analysis(read.record))
        tree->myRelease();
    state->myRelease();
    qorble::OrderManager::getInstance().removeUnActiveOrder();
    return 0;
}
