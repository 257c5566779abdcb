#pragma once

// One libcurl easy handle set up from an HttpRequest, shared by the HTTP client (driven by a
// multi handle) and the updater (driven synchronously on its own thread).

#include <curl/curl.h>

#include <functional>

#include "platform/host/HttpRequest.h"

namespace platform::detail {

void ensureCurlInitialised();

class CurlTransfer {
  public:
    // Body bytes go to `sink` when given (false aborts), else into the response.
    using Sink = std::function<bool(const char* data, std::size_t size)>;
    // Bytes done and expected (0 when unknown); false aborts as Cancelled.
    using Progress = std::function<bool(std::uint64_t done, std::uint64_t total)>;

    explicit CurlTransfer(const HttpRequest& request, Sink sink = {}, Progress progress = {});
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* handle() const { return easy_; }
    // Runs the whole exchange on this thread.
    HttpResponse perform();
    // Turns libcurl's result into the response (status, error kind and text).
    HttpResponse finish(CURLcode code);

  private:
    static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* self);
    static int onProgress(void* self, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t, curl_off_t);

    CURL* easy_ = nullptr;
    curl_slist* headerList_ = nullptr;
    std::size_t maxResponseSize_;
    Sink sink_;
    Progress progress_;
    HttpResponse response_;
    std::size_t received_ = 0;
    bool tooLarge_ = false;
    bool aborted_ = false;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
};

}  // namespace platform::detail
