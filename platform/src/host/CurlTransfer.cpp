#include "CurlTransfer.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <mutex>

namespace platform {

std::string HttpResponse::header(std::string_view name) const {
    auto same = [](std::string_view a, std::string_view b) {
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) ==
                          std::tolower(static_cast<unsigned char>(y));
               });
    };
    for (const auto& [key, value] : headers) {
        if (same(key, name)) return value;
    }
    return {};
}

std::string urlEncodeFormValue(std::string_view value) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size() * 3);
    for (char c : value) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(c);
        } else if (c == ' ') {
            out.push_back('+');
        } else {
            out.push_back('%');
            out.push_back(hex[u >> 4]);
            out.push_back(hex[u & 15]);
        }
    }
    return out;
}

std::string formBody(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        if (!out.empty()) out.push_back('&');
        out += urlEncodeFormValue(name);
        out.push_back('=');
        out += urlEncodeFormValue(value);
    }
    return out;
}

std::string urlForLog(std::string_view url) {
    std::string_view rest = url;
    const auto cut = rest.find_first_of("?#");
    if (cut != std::string_view::npos) rest = rest.substr(0, cut);
    const auto scheme = rest.find("://");
    const std::size_t authority = scheme == std::string_view::npos ? 0 : scheme + 3;
    const auto slash = rest.find('/', authority);
    const auto at = rest.substr(0, slash).rfind('@');
    if (at != std::string_view::npos && at >= authority) {
        return std::string(rest.substr(0, authority)) + std::string(rest.substr(at + 1));
    }
    return std::string(rest);
}

std::optional<UrlOrigin> urlOrigin(std::string_view url) {
    const auto schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return std::nullopt;
    auto lower = [](std::string_view s) {
        std::string out(s);
        for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return out;
    };
    UrlOrigin origin;
    origin.scheme = lower(url.substr(0, schemeEnd));
    if (origin.scheme == "http")
        origin.port = 80;
    else if (origin.scheme == "https")
        origin.port = 443;
    else
        return std::nullopt;
    std::string_view authority = url.substr(schemeEnd + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (const auto at = authority.rfind('@'); at != std::string_view::npos)
        authority = authority.substr(at + 1);
    std::string_view host = authority, port;
    if (!authority.empty() && authority.front() == '[') {  // [IPv6]:port
        const auto close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        host = authority.substr(1, close - 1);
        port = authority.substr(close + 1);
        if (!port.empty() && port.front() != ':') return std::nullopt;
        if (!port.empty()) port.remove_prefix(1);
    } else if (const auto colon = authority.rfind(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
    }
    if (host.empty()) return std::nullopt;
    if (!port.empty()) {
        int n = 0;
        auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), n);
        if (ec != std::errc() || end != port.data() + port.size() || n <= 0 || n > 65535)
            return std::nullopt;
        origin.port = n;
    }
    origin.host = lower(host);
    return origin;
}

bool sameUrlOrigin(std::string_view a, std::string_view b) {
    auto first = urlOrigin(a), second = urlOrigin(b);
    return first && second && *first == *second;
}

bool isLoopbackHost(std::string_view host) {
    if (host == "localhost" || host == "::1") return true;
    // 127.x.y.z written as four decimal parts.
    if (!host.starts_with("127.")) return false;
    int parts = 0;
    for (std::size_t i = 0; i <= host.size(); ++parts) {
        const auto dot = std::min(host.find('.', i), host.size());
        const std::string_view part = host.substr(i, dot - i);
        int n = -1;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), n);
        if (part.empty() || ec != std::errc() || end != part.data() + part.size() || n < 0 ||
            n > 255)
            return false;
        i = dot + 1;
    }
    return parts == 4;
}

bool isSecureOrLoopbackUrl(std::string_view url) {
    auto origin = urlOrigin(url);
    return origin && (origin->scheme == "https" || isLoopbackHost(origin->host));
}

namespace detail {

void ensureCurlInitialised() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlTransfer::CurlTransfer(const HttpRequest& request, Sink sink, Progress progress)
    : maxResponseSize_(request.maxResponseSize),
      sink_(std::move(sink)),
      progress_(std::move(progress)) {
    ensureCurlInitialised();
    easy_ = curl_easy_init();
    curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    // An https exchange is never redirected to plain http.
    const auto origin = urlOrigin(request.url);
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR,
                     origin && origin->scheme == "https" ? "https" : "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy_, CURLOPT_PROXY, "");
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_);
    const long timeout = static_cast<long>(std::max<std::int64_t>(1, request.timeout.count()));
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, timeout);
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, timeout);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlTransfer::onBody);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &CurlTransfer::onHeader);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy_, CURLOPT_XFERINFOFUNCTION, &CurlTransfer::onProgress);
    curl_easy_setopt(easy_, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(easy_, CURLOPT_NOPROGRESS, 0L);

    std::string method = request.method;
    std::transform(method.begin(), method.end(), method.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (method == "POST" || method == "PUT") {
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        if (method == "PUT") curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, "PUT");
    } else if (method == "HEAD") {
        curl_easy_setopt(easy_, CURLOPT_NOBODY, 1L);
    } else if (method != "GET") {
        curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, method.c_str());
    }
    bool hasContentType = false;
    for (const auto& [name, value] : request.headers) {
        // A header's name or value may not carry a line break: it would smuggle another header.
        if (name.empty() || name.find_first_of("\r\n:") != std::string::npos ||
            value.find_first_of("\r\n") != std::string::npos) {
            continue;
        }
        std::string line = name + ": " + value;
        if (value.empty()) line = name + ";";  // libcurl's form for a header with no value
        headerList_ = curl_slist_append(headerList_, line.c_str());
        std::string lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        hasContentType = hasContentType || lower == "content-type";
    }
    if ((method == "POST" || method == "PUT") && !hasContentType) {
        headerList_ =
            curl_slist_append(headerList_, "Content-Type: application/x-www-form-urlencoded");
    }
    headerList_ = curl_slist_append(headerList_, "Expect:");
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headerList_);
}

CurlTransfer::~CurlTransfer() {
    if (easy_) curl_easy_cleanup(easy_);
    if (headerList_) curl_slist_free_all(headerList_);
}

std::size_t CurlTransfer::onBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto& t = *static_cast<CurlTransfer*>(self);
    const std::size_t n = size * count;
    t.received_ += n;
    if (t.received_ > t.maxResponseSize_) {
        t.tooLarge_ = true;
        return 0;
    }
    if (t.sink_) {
        if (!t.sink_(data, n)) {
            t.aborted_ = true;
            return 0;
        }
    } else {
        t.response_.body.append(data, n);
    }
    return n;
}

std::size_t CurlTransfer::onHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto& t = *static_cast<CurlTransfer*>(self);
    const std::size_t n = size * count;
    std::string_view line(data, n);
    if (line.rfind("HTTP/", 0) == 0) {
        t.response_.headers.clear();  // a new answer (after a redirect or 100 Continue)
        return n;
    }
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) return n;
    auto trim = [](std::string_view s) {
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
            s.remove_prefix(1);
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
        return std::string(s);
    };
    t.response_.headers.emplace_back(trim(line.substr(0, colon)), trim(line.substr(colon + 1)));
    return n;
}

int CurlTransfer::onProgress(void* self, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t,
                             curl_off_t) {
    auto& t = *static_cast<CurlTransfer*>(self);
    if (!t.progress_) return 0;
    if (!t.progress_(static_cast<std::uint64_t>(std::max<curl_off_t>(0, dlNow)),
                     static_cast<std::uint64_t>(std::max<curl_off_t>(0, dlTotal)))) {
        t.aborted_ = true;
        return 1;
    }
    return 0;
}

HttpResponse CurlTransfer::perform() { return finish(curl_easy_perform(easy_)); }

HttpResponse CurlTransfer::finish(CURLcode code) {
    HttpResponse out = std::move(response_);
    using Error = HttpResponse::Error;
    if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        out.status = status;
        return out;
    }
    out.status = 0;
    out.body.clear();
    if (tooLarge_) {
        out.error = Error::TooLarge;
        out.errorText = "answer larger than " + std::to_string(maxResponseSize_) + " bytes";
        return out;
    }
    if (aborted_) {
        out.error = Error::Cancelled;
        out.errorText = "cancelled";
        return out;
    }
    switch (code) {
        case CURLE_COULDNT_CONNECT:
        case CURLE_COULDNT_RESOLVE_HOST:
            out.error = Error::ConnectFailed;
            break;
        case CURLE_OPERATION_TIMEDOUT:
            out.error = Error::TimedOut;
            break;
        default:
            out.error = Error::Other;
            break;
    }
    out.errorText = errorBuffer_[0] ? errorBuffer_ : curl_easy_strerror(code);
    return out;
}

}  // namespace detail
}  // namespace platform
