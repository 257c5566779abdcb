/*
 * Answers HTTP requests on background threads from a table of routes that tests fill, and logs
 * each request it serves. One catch-all function receives the GET, POST, PUT and DELETE requests,
 * turns them into exchanges and looks up the handler by method and path. Routes and log are shared
 * between the test's thread and the server's threads, so both are used under one mutex. Routes can
 * be added or replaced while the server runs.
 */
#include "support/LoopbackHttpServer.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "platform/Json.h"
#include "platform/host/Sha256.h"

namespace platform::testing {

namespace {

// The first match wins. A missing name gives an empty string, the same as a field that is present
// but empty.
std::string lookup(const std::vector<std::pair<std::string, std::string>>& pairs,
                   std::string_view name, bool ignoreCase) {
    for (const auto& [key, value] : pairs) {
        const bool same = ignoreCase
                              ? std::equal(key.begin(), key.end(), name.begin(), name.end(),
                                           [](char a, char b) {
                                               // tolower is undefined for negative values, which a
                                               // plain char above 127 can have.
                                               return std::tolower(static_cast<unsigned char>(a)) ==
                                                      std::tolower(static_cast<unsigned char>(b));
                                           })
                              : key == name;
        if (same) return value;
    }
    return {};
}

}  // namespace

std::string HttpExchange::header(std::string_view name) const {
    return lookup(headers, name, true);
}
std::string HttpExchange::queryValue(std::string_view name) const {
    return lookup(query, name, false);
}
std::string HttpExchange::formValue(std::string_view name) const {
    return lookup(form, name, false);
}

struct LoopbackHttpServer::Impl {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    // Atomic because the destructor sets it while request threads poll it without the mutex.
    std::atomic<bool> stopping{false};
    mutable std::mutex mutex;
    std::vector<HttpExchange> exchanges;
    std::map<std::pair<std::string, std::string>, Handler> routes;

    void serve(const httplib::Request& request, httplib::Response& response) {
        HttpExchange exchange;
        exchange.method = request.method;
        exchange.path = request.path;
        exchange.body = request.body;
        for (const auto& [key, value] : request.headers) exchange.headers.emplace_back(key, value);
        for (const auto& [key, value] : request.params) exchange.query.emplace_back(key, value);
        // A substring search, so a type followed by a charset parameter still counts as a form.
        if (request.get_header_value("Content-Type").find("x-www-form-urlencoded") !=
            std::string::npos) {
            httplib::Params form;
            httplib::detail::parse_query_text(request.body, form);
            for (const auto& [key, value] : form) exchange.form.emplace_back(key, value);
        }
        // The handler is copied out under the lock and called after it is released. It may
        // therefore call back into the server, for instance to read the exchanges or change a
        // route, without deadlock, and a delayed answer does not block other requests.
        Handler handler;
        {
            std::lock_guard lock(mutex);
            exchanges.push_back(exchange);
            auto it = routes.find({request.method, request.path});
            if (it != routes.end()) handler = it->second;
        }
        // An unrouted request is already in the log at this point, so tests can see it despite the
        // 404.
        if (!handler) {
            response.status = 404;
            return;
        }
        CannedAnswer answer = handler(exchange);
        // The delay is capped: 8000 ms becomes 5000. Sleeping in 5 ms steps lets the destructor
        // cut it short.
        const auto end = std::chrono::steady_clock::now() +
                         std::min(answer.delay, std::chrono::milliseconds(5000));
        while (!stopping && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        response.status = answer.status;
        for (const auto& [key, value] : answer.headers) response.set_header(key, value);
        if (answer.announcedLength) {
            // The provider runs after this function has returned, so it shares ownership of the
            // body instead of referring to the local answer.
            auto body = std::make_shared<std::string>(answer.body);
            response.set_content_provider(
                *answer.announcedLength, answer.contentType,
                [body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    // With a 10-byte body announced as 100, the call at offset 0 writes 10 bytes
                    // and the false below ends the response 90 short.
                    if (offset < body->size()) {
                        sink.write(body->data() + offset, body->size() - offset);
                    }
                    return false;  // then close: the rest never comes
                });
        } else {
            response.set_content(answer.body, answer.contentType);
        }
    }
};

// Binds on the caller's thread, so the port is known and a failure can be thrown before the
// listening thread exists.
LoopbackHttpServer::LoopbackHttpServer(int port) : impl_(std::make_unique<Impl>()) {
    auto serve = [impl = impl_.get()](const httplib::Request& request,
                                      httplib::Response& response) {
        impl->serve(request, response);
    };
    impl_->server.Get(".*", serve);
    impl_->server.Post(".*", serve);
    impl_->server.Put(".*", serve);
    impl_->server.Delete(".*", serve);
    impl_->server.set_keep_alive_max_count(1);  // no idle connection delays the stop
    if (port == 0) {
        impl_->port = impl_->server.bind_to_any_port("127.0.0.1");
    } else if (impl_->server.bind_to_port("127.0.0.1", port)) {
        impl_->port = port;
    }
    // Catches both failures: a negative result for any free port, and the 0 left when the given
    // port cannot be bound.
    if (impl_->port <= 0)
        throw std::runtime_error("cannot listen on 127.0.0.1" +
                                 (port ? ":" + std::to_string(port) : std::string()));
    impl_->thread = std::thread([impl = impl_.get()] { impl->server.listen_after_bind(); });
    // Waits up to five seconds for the listen loop, so that a server destroyed right away is not
    // told to stop before it has started.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!impl_->server.is_running() && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// The order matters: the flag releases delayed answers, stop ends the listen loop, and join waits
// for the thread before the state it uses is freed.
LoopbackHttpServer::~LoopbackHttpServer() {
    impl_->stopping = true;
    impl_->server.stop();
    impl_->thread.join();
}

int LoopbackHttpServer::port() const { return impl_->port; }

// The path is appended as it is, so it needs its leading slash; an empty one gives the bare
// origin.
std::string LoopbackHttpServer::url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(impl_->port) + std::string(path);
}

void LoopbackHttpServer::answer(const std::string& method, const std::string& path,
                                CannedAnswer answer) {
    handle(method, path, [answer](const HttpExchange&) { return answer; });
}

// Method and path must match exactly, and a later call for the same pair replaces the earlier
// handler.
void LoopbackHttpServer::handle(const std::string& method, const std::string& path,
                                Handler handler) {
    std::lock_guard lock(impl_->mutex);
    impl_->routes[{method, path}] = std::move(handler);
}

std::vector<HttpExchange> LoopbackHttpServer::exchanges() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->exchanges;
}

// Sets two routes, the manifest and the package it points to. An explicit size or digest goes into
// the manifest unchecked, so a test can make it disagree with the package.
void LoopbackHttpServer::servePatch(const Patch& patch) {
    Value manifest = Value::table();
    manifest.set("version", patch.version);
    manifest.set("url", url(patch.packagePath));
    manifest.set("size", static_cast<double>(patch.size.value_or(patch.package.size())));
    manifest.set("sha256", patch.sha256.value_or(Sha256::of(patch.package)));
    answer("GET", "/getPatchUrl.jsp", CannedAnswer{200, toJson(manifest)});
    CannedAnswer package{200, patch.package, "application/zip"};
    answer("GET", patch.packagePath, patch.packageAnswer.value_or(package));
}

}  // namespace platform::testing
