/*
 * Thin shortcuts that pass their work to the configuration, the object lookup and the host, and
 * keep no state.
 */
#include "app/common/FunctionsShortcuts.h"

#include <stdexcept>
#include <string>

#include "app/Config.h"
#include "app/utils/FunctionsObjects.h"
#include "app/utils/Print.h"
#include "platform/host/AllConf.h"

namespace qorble::functions {

bool isDebug() { return debugEnabled(); }

platform::ObjectPtr getOrderByEvent(const platform::Value& event) {
    return getObjectByID(event.get("orderID"));
}

std::string getObjectString(const platform::Value& objects) {
    const auto& list = objects.asTable();
    if (!list || list->empty()) return "{}";
    // The comma follows each id, so ids 7 and 9 give "(7,9,)". Elements that are no object or have
    // no id are skipped; a list of only those gives "()".
    std::string out = "(";
    for (const auto& [key, value] : list->entries()) {
        const auto& object = value.asObject();
        if (!object) continue;
        if (auto id = objectIdOf(*object)) out += std::to_string(*id) + ",";
    }
    return out + ")";
}

bool reloadLua() {
    // Only std::logic_error counts as a missing host; another exception type would leave the
    // function.
    try {
        auto& conf = platform::AllConf::sharedInstance();
        return conf.sendCmd(platform::AllConf::kRestartCommand);
    } catch (const std::logic_error& e) {
        gprint(std::string("reloadLua: ") + e.what());
        return false;
    }
}

}  // namespace qorble::functions
