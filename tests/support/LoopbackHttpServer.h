#pragma once

// An HTTP server on 127.0.0.1 (cpp-httplib) for tests: canned answers per method and path,
// every exchange recorded, and ready-made routes for the client's servers: the server list,
// the game server's session validation, the account server and the patch endpoint.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Value.h"
#include "platform/host/HttpRequest.h"

namespace platform::testing {

struct HttpExchange {
    std::string method;
    std::string path;
    HttpHeaders headers;  // as received, in order
    std::vector<std::pair<std::string, std::string>> query;
    std::vector<std::pair<std::string, std::string>> form;  // decoded form fields of the body
    std::string body;

    std::string header(std::string_view name) const;
    std::string queryValue(std::string_view name) const;
    std::string formValue(std::string_view name) const;
};

struct CannedAnswer {
    CannedAnswer(int status = 200, std::string body = {},
                 std::string contentType = "application/json")
        : status(status), body(std::move(body)), contentType(std::move(contentType)) {}

    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    HttpHeaders headers;
    std::chrono::milliseconds delay{0};  // before answering (at most a few seconds)
    // Announces this length but sends only `body` and closes: a truncated answer.
    std::optional<std::size_t> announcedLength;
};

class LoopbackHttpServer {
  public:
    using Handler = std::function<CannedAnswer(const HttpExchange& exchange)>;

    // On the port given, or on any free one for 0.
    explicit LoopbackHttpServer(int port = 0);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int port() const;
    std::string url(std::string_view path) const;

    // Any method not routed answers 404.
    void answer(const std::string& method, const std::string& path, CannedAnswer answer);
    void handle(const std::string& method, const std::string& path, Handler handler);
    std::vector<HttpExchange> exchanges() const;

    // GET /serverlist with the given answer (a JSON text).
    void serveServerList(CannedAnswer answer) {
        this->answer("GET", "/serverlist", std::move(answer));
    }
    // POST /<scope>/SdkLogin.jsp.
    void serveSessionValidation(const std::string& scope, CannedAnswer answer) {
        this->answer("POST", "/" + scope + "/SdkLogin.jsp", std::move(answer));
    }
    // POST /User/Register and POST /user/getToken.
    void serveRegistration(CannedAnswer answer) {
        this->answer("POST", "/User/Register", std::move(answer));
    }
    void serveTokenServer(CannedAnswer answer) {
        this->answer("POST", "/user/getToken", std::move(answer));
    }

    // The patch endpoint GET /getPatchUrl.jsp, offering `version` as the package at
    // `packagePath` (served too). The manifest's size and digest are those of `package` unless
    // given; `packageAnswer` replaces how the package itself is answered.
    struct Patch {
        Patch(int version, std::string package, std::string packagePath = "/patches/package.zip",
              std::optional<std::uint64_t> size = {}, std::optional<std::string> sha256 = {},
              std::optional<CannedAnswer> packageAnswer = {})
            : version(version),
              package(std::move(package)),
              packagePath(std::move(packagePath)),
              size(size),
              sha256(std::move(sha256)),
              packageAnswer(std::move(packageAnswer)) {}

        int version = 0;
        std::string package;
        std::string packagePath = "/patches/package.zip";
        std::optional<std::uint64_t> size;
        std::optional<std::string> sha256;
        std::optional<CannedAnswer> packageAnswer;
    };
    void servePatch(const Patch& patch);
    std::string patchUrl() const { return url("/getPatchUrl.jsp"); }

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform::testing
