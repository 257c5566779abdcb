#pragma once

// One HTTP exchange as the client describes it and as it comes back. Plain HTTP and HTTPS only;
// no proxy from the environment; at most five redirects, never from https to http.

#include <chrono>
#include <cstddef>
#include <optional>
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

// Where an absolute http or https URL points: its scheme and host in lower case and its port
// (the scheme's own when none is written). Nothing for anything else.
struct UrlOrigin {
    std::string scheme;
    std::string host;
    int port = 0;
    bool operator==(const UrlOrigin&) const = default;
};
std::optional<UrlOrigin> urlOrigin(std::string_view url);
// Two URLs of one origin; false when either is not an absolute http or https URL.
bool sameUrlOrigin(std::string_view a, std::string_view b);
// "localhost", 127.0.0.0/8 and ::1.
bool isLoopbackHost(std::string_view host);
// An https URL, or an http one on a loopback host: what the update channel and the server list
// may use.
bool isSecureOrLoopbackUrl(std::string_view url);

}  // namespace platform
