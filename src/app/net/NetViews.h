#pragma once

// The views the network session opens, by registry id through the view manager, and the HTTP
// requests that wait under the network overlay. A view whose class cannot be built is logged
// and left out: a request or a reply never fails because an overlay could not be shown.

#include <functional>
#include <string_view>

#include "platform/Value.h"
#include "platform/host/HttpRequest.h"

namespace qorble::net {

void openView(std::string_view viewId, const platform::Value& data = {});
void closeView(std::string_view viewId);

// An HTTP request of the login road: sent, then LOADING_VIEW opens; the completion (an
// answer, a failure or the time-out) closes it first and then runs `done` on the main thread.
// False, with nothing sent and nothing opened, when there is no host.
bool sendWithOverlay(platform::HttpRequest request,
                     std::function<void(const platform::HttpResponse& response)> done);

}  // namespace qorble::net
