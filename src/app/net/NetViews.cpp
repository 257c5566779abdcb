/*
 * Sends an HTTP request and keeps the wait overlay up until its completion runs.
 */
#include "app/net/NetViews.h"

#include "app/port/ScreenPort.h"
#include "platform/host/Host.h"

namespace qorble::net {

bool sendWithOverlay(platform::HttpRequest request,
                     std::function<void(const platform::HttpResponse& response)> done) {
    platform::Host* host = platform::Host::find();
    if (!host) return false;
    // The completion owns done until the answer comes; an empty done is allowed and just closes
    // the overlay.
    host->http().send(std::move(request),
                      [done = std::move(done)](const platform::HttpResponse& response) {
                          screens().closeView("LOADING_VIEW");
                          if (done) done(response);
                      });
    screens().openView("LOADING_VIEW");
    return true;
}

}  // namespace qorble::net
