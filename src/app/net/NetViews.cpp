#include "app/net/NetViews.h"

#include <exception>

#include "app/const/ViewConst.h"
#include "app/manager/ViewManager.h"
#include "app/utils/Misc.h"
#include "platform/host/Host.h"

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

bool sendWithOverlay(platform::HttpRequest request,
                     std::function<void(const platform::HttpResponse& response)> done) {
    platform::Host* host = platform::Host::find();
    if (!host) return false;
    host->http().send(std::move(request),
                      [done = std::move(done)](const platform::HttpResponse& response) {
                          closeView("LOADING_VIEW");
                          if (done) done(response);
                      });
    openView("LOADING_VIEW");
    return true;
}

}  // namespace qorble::net
