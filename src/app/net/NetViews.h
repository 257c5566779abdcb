#pragma once

// The HTTP requests of the login road that wait under the network overlay. The overlay is a
// view like any other: the session opens and closes it through the screen port, which logs a
// view that cannot be built and leaves it out, so a request never fails because an overlay
// could not be shown.

#include <functional>

#include "platform/host/HttpRequest.h"

namespace qorble::net {

// An HTTP request of the login road: sent, then LOADING_VIEW opens; the completion (an
// answer, a failure or the time-out) closes it first and then runs `done` on the main thread.
// False, with nothing sent and nothing opened, when there is no host.
bool sendWithOverlay(platform::HttpRequest request,
                     std::function<void(const platform::HttpResponse& response)> done);

}  // namespace qorble::net
