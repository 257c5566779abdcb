#include "app/common/FunctionsShortcuts.h"

#include <stdexcept>
#include <string>

#include "app/utils/Print.h"
#include "platform/host/AllConf.h"

namespace qorble::functions {

bool reloadLua() {
    try {
        auto& conf = platform::AllConf::sharedInstance();
        return conf.sendCmd(platform::AllConf::kRestartCommand);
    } catch (const std::logic_error& e) {
        gprint(std::string("reloadLua: ") + e.what());
        return false;
    }
}

}  // namespace qorble::functions
