#pragma once

// Asynchronous HTTP on libcurl: requests run on one worker thread; each completion (an answer,
// a refused connection, a time-out) reaches its callback on the main thread through the
// frame's queue. Neither bodies nor queries are logged.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/host/ClientPoster.h"
#include "platform/host/HostEntryPoints.h"
#include "platform/host/HttpRequest.h"

namespace platform {

class HttpClient {
  public:
    using Callback = std::function<void(const HttpResponse& response)>;

    HttpClient(ClientPoster& poster, HostLog log = {});
    ~HttpClient();  // abandons requests in flight; their callbacks never run
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Any thread; the callback runs on the main thread. Returns the request's number.
    std::uint64_t send(HttpRequest request, Callback done);
    // Abandons every request in flight; their callbacks never run.
    void cancelAll();
    // Requests whose completion is not yet on the main thread's queue.
    std::size_t inFlight() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
