#include "app/net/NetViews.h"

#include <exception>

#include "app/const/ViewConst.h"
#include "app/manager/ViewManager.h"
#include "app/utils/Misc.h"

namespace qorble::net {

using platform::Value;

void openView(std::string_view viewId, const Value& data) {
    try {
        ViewManager::getInstance().openView(ViewConst::get(viewId), data);
    } catch (const std::exception& e) {
        ccerr("error: the network session could not open", std::string(viewId), e.what());
    }
}

void closeView(std::string_view viewId) {
    try {
        ViewManager::getInstance().closeView(ViewConst::get(viewId));
    } catch (const std::exception& e) {
        ccerr("error: the network session could not close", std::string(viewId), e.what());
    }
}

}  // namespace qorble::net
