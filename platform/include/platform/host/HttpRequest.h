#pragma once

// One HTTP exchange as the client describes it and as it comes back. Plain HTTP and HTTPS only;
// no proxy from the environment; at most five redirects.

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method = "GET";  // GET, POST, PUT, DELETE, HEAD
    std::string url;
    HttpHeaders headers;                       // sent in this order
    std::string body;                          // sent for POST and PUT (for instance a form body)
    std::chrono::milliseconds timeout{10000};  // the whole exchange, connecting included
    std::size_t maxResponseSize = 64u << 20;   // a longer answer fails as TooLarge
};

struct HttpResponse {
    enum class Error { None, ConnectFailed, TimedOut, TooLarge, Cancelled, Other };

    // The answer's status; 0 when no complete answer arrived (a failure).
    long status = 0;
    std::string body;
    HttpHeaders headers;  // names as the server sent them
    Error error = Error::None;
    std::string errorText;  // the failure's description

    bool failed() const { return error != Error::None; }
    // The first header of that name, compared without regard to case; empty when absent.
    std::string header(std::string_view name) const;
};

// A form value encoded as application/x-www-form-urlencoded wants it: letters, digits and
// "-._~" stay, a space becomes "+", every other byte "%XX".
std::string urlEncodeFormValue(std::string_view value);
// name=value pairs joined with "&", both sides encoded.
std::string formBody(const std::vector<std::pair<std::string, std::string>>& fields);
// The URL without its query and fragment, and without user information: safe to log.
std::string urlForLog(std::string_view url);

}  // namespace platform
