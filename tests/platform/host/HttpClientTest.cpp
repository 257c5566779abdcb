/*
 * Tests the HTTP client against a loopback server, along with the helpers for form encoding,
 * logged addresses and origins. A request is answered off the main thread, and its completion is
 * put on a queue that the test drains, which is when the callback runs. The fixture's exchange()
 * hides that wait and turns a request into a plain call with a result. The helper tests at the end
 * are tables of inputs and expected texts and need no server.
 */
#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "platform/host/HttpClient.h"
#include "support/LoopbackHttpServer.h"
#include "support/RecordingClient.h"
#include "support/ScriptedGameServer.h"

namespace platform {
namespace {

using testing::CannedAnswer;
using testing::LoopbackHttpServer;
using testing::RecordingClient;

// Holds the client with its queue and a server of its own for each test, so recorded exchanges
// start empty.
class Http : public ::testing::Test {
  protected:
    // Sends and pumps the queue until the callback ran; checks it ran on this thread.
    HttpResponse exchange(HttpRequest request) {
        // Stays empty until the callback has run, which lets the pump tell "no answer yet" from an
        // answer with empty fields.
        std::optional<HttpResponse> got;
        const auto mainThread = std::this_thread::get_id();
        http.send(std::move(request), [&](const HttpResponse& response) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            got = response;
        });
        // Uses EXPECT because a fatal assertion cannot be used in a function that returns a value.
        // If no answer comes, the failure is recorded and the caller gets a default response.
        EXPECT_TRUE(RecordingClient::pumpUntil(queue, [&] { return got.has_value(); }));
        return got.value_or(HttpResponse{});
    }

    // The order is a dependency chain: the client uses the poster and the poster uses the queue.
    // Destruction runs the other way, so the client goes before both.
    MainThreadQueue queue;
    ClientPoster poster{queue};
    HttpClient http{poster};
    LoopbackHttpServer server;
};

TEST_F(Http, StatusHeadersAndBodyTravelBothWays) {
    // The spaces in front and the newline behind are deliberate: the body has to arrive byte for
    // byte, without trimming.
    CannedAnswer listed(200, "  {\"client_ver\":13}\n");
    listed.headers = {{"X-Served-By", "loopback"}};
    server.serveServerList(listed);
    server.serveRegistration(CannedAnswer(500, "oops", "text/plain"));

    struct Case {
        const char* method;
        const char* path;
        long status;
        std::string body;
    } cases[] = {
        {"GET", "/serverlist", 200, "  {\"client_ver\":13}\n"},
        {"POST", "/User/Register", 500, "oops"},
        {"GET", "/nowhere", 404, ""},
    };
    // A 404 or 500 is still a completed exchange: failed() stays false and the status carries the
    // server's verdict. Only transport problems count as errors.
    for (const auto& c : cases) {
        HttpRequest request;
        request.method = c.method;
        request.url = server.url(c.path);
        request.headers = {{"User-Agent", "windows"}, {"serverID", "12"}, {"extraData", ""}};
        // The password contains "&" and "=", which separate form fields, as well as a non-ASCII
        // letter. The server decodes it to the same text only if the value was escaped.
        request.body = formBody({{"userName", "a b"}, {"password", "p&q=r/ü"}});
        HttpResponse response = exchange(request);
        EXPECT_FALSE(response.failed()) << c.path << ": " << response.errorText;
        EXPECT_EQ(response.status, c.status) << c.path;
        EXPECT_EQ(response.body, c.body) << c.path;
    }
    HttpResponse listedResponse =
        exchange(HttpRequest{"GET", server.url("/serverlist"), {}, {}, std::chrono::seconds(5)});
    // The server sent "X-Served-By"; the lookup in lower case succeeds because header names do not
    // depend on case.
    EXPECT_EQ(listedResponse.header("x-served-by"), "loopback");

    auto seen = server.exchanges();
    // The checks below index entries 0 and 1. Requests run one after another, so these are the
    // first two table cases.
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].header("User-Agent"), "windows");
    EXPECT_EQ(seen[0].header("serverID"), "12");
    EXPECT_EQ(seen[1].method, "POST");
    EXPECT_EQ(seen[1].formValue("userName"), "a b");
    EXPECT_EQ(seen[1].formValue("password"), "p&q=r/ü");
}

// Each kind of failure has its own error value, and all of them give status 0, an empty body and a
// description.
TEST_F(Http, RefusedAndTimedOutRequestsFailWithADescription) {
    CannedAnswer slow(200, "late");
    // 1500 ms is well past the 200 ms timeout set below, and the 4096-byte body of /huge is four
    // times the 1024 allowed.
    slow.delay = std::chrono::milliseconds(1500);
    server.answer("GET", "/slow", slow);
    CannedAnswer huge(200, std::string(4096, 'x'));
    server.answer("GET", "/huge", huge);

    struct Case {
        const char* name;
        std::string url;
        std::size_t maxSize;
        HttpResponse::Error error;
    } cases[] = {
        {"refused", "http://127.0.0.1:" + std::to_string(testing::refusedPort()) + "/", 1024,
         HttpResponse::Error::ConnectFailed},
        {"timed out", server.url("/slow"), 1024, HttpResponse::Error::TimedOut},
        {"too large", server.url("/huge"), 1024, HttpResponse::Error::TooLarge},
        {"not http", "file:///etc/passwd", 1024, HttpResponse::Error::Other},
    };
    for (const auto& c : cases) {
        HttpRequest request;
        request.url = c.url;
        request.timeout = std::chrono::milliseconds(200);
        request.maxResponseSize = c.maxSize;
        HttpResponse response = exchange(request);
        EXPECT_EQ(response.error, c.error) << c.name;
        // Holds for the oversized answer too: although the server replied with 200, neither its
        // status nor a part of its body is passed on.
        EXPECT_EQ(response.status, 0) << c.name;
        EXPECT_TRUE(response.body.empty()) << c.name;
        EXPECT_FALSE(response.errorText.empty()) << c.name;
    }
}

// Pins down two promises: a callback runs only inside a drain, and cancelling works even for an
// answer that is already queued.
TEST_F(Http, CompletionsWaitForTheMainThreadAndCancelledOnesNeverCallBack) {
    server.answer("GET", "/a", CannedAnswer(200, "a"));
    bool called = false;
    http.send(HttpRequest{"GET", server.url("/a"), {}, {}, std::chrono::seconds(5)},
              [&](const HttpResponse&) { called = true; });
    // The answer is in, but nothing is called back until the queue is drained.
    ASSERT_TRUE(RecordingClient::waitUntil([&] { return queue.pending() > 0; }));
    EXPECT_FALSE(called);
    queue.drain();
    EXPECT_TRUE(called);

    bool cancelledCalled = false;
    http.send(HttpRequest{"GET", server.url("/a"), {}, {}, std::chrono::seconds(5)},
              [&](const HttpResponse&) { cancelledCalled = true; });
    // Waits until the completion is in the queue before cancelling. This is the hard case, since
    // the request itself can no longer be stopped and the queued call has to be suppressed.
    ASSERT_TRUE(RecordingClient::waitUntil([&] { return queue.pending() > 0; }));
    http.cancelAll();
    // The condition is never true, so the queue is pumped for the full 100 ms and a late callback
    // would have time to run.
    RecordingClient::pumpUntil(
        queue, [] { return false; }, std::chrono::milliseconds(100));
    EXPECT_FALSE(cancelledCalled);
}

// A space becomes "+", so a literal plus has to become %2B or it would be read back as a space.
// Other characters are escaped byte by byte: 龙 is E9 BE 99 in UTF-8 and gives %E9%BE%99.
TEST(HttpForm, EncodesValuesAsFormsWantThem) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"abc-._~XYZ09", "abc-._~XYZ09"},
        {"a b", "a+b"},
        {"p&q=r", "p%26q%3Dr"},
        {"{\"userName\":\"x\"}", "%7B%22userName%22%3A%22x%22%7D"},
        {"龙", "%E9%BE%99"},
        {"+", "%2B"},
    };
    for (const auto& c : cases) EXPECT_EQ(urlEncodeFormValue(c.in), c.out) << c.in;
    EXPECT_EQ(formBody({{"appID", "3"}, {"sign", "a b"}}), "appID=3&sign=a+b");
}

// Query, fragment and the user part before the host are cut. An "@" after the first slash of the
// path belongs to the path and stays.
TEST(HttpForm, LoggedUrlsLoseTheirQueryAndCredentials) {
    EXPECT_EQ(urlForLog("http://h:1/p/getToken?token=secret#x"), "http://h:1/p/getToken");
    EXPECT_EQ(urlForLog("http://user:pw@h/p"), "http://h/p");
    EXPECT_EQ(urlForLog("http://h/a@b"), "http://h/a@b");
}

TEST(HttpForm, OriginsAndWhatCountsAsSecure) {
    struct Case {
        const char* url;
        const char* origin;  // "scheme host port", or "" for none
        bool secure;
    } cases[] = {
        {"https://Upd.Example.com/p?x", "https upd.example.com 443", true},
        {"http://127.0.0.1:8080/getPatchUrl.jsp", "http 127.0.0.1 8080", true},
        {"http://localhost/x", "http localhost 80", true},
        {"http://[::1]:81/x", "http ::1 81", true},
        {"http://127.1/x", "http 127.1 80", false},
        {"http://127.0.0.1.example.com/x", "http 127.0.0.1.example.com 80", false},
        {"http://user@127.0.0.1@evil.com/x", "http evil.com 80", false},
        {"http://10.0.0.1/x", "http 10.0.0.1 80", false},
        {"ftp://h/x", "", false},
        {"https://h:0/x", "", false},
        {"https:///x", "", false},
        {"/relative/path", "", false},
    };
    for (const auto& c : cases) {
        auto origin = urlOrigin(c.url);
        const std::string shown =
            origin ? origin->scheme + " " + origin->host + " " + std::to_string(origin->port) : "";
        EXPECT_EQ(shown, c.origin) << c.url;
        EXPECT_EQ(isSecureOrLoopbackUrl(c.url), c.secure) << c.url;
    }
    // Equal because the scheme ignores case, the missing port becomes 443, and path and query play
    // no part.
    EXPECT_TRUE(sameUrlOrigin("https://h/a", "HTTPS://h:443/b?c"));
    EXPECT_FALSE(sameUrlOrigin("https://h/a", "http://h/a"));
    // Two addresses without an origin are not the same origin, so a failed parse can never pass as
    // a match.
    EXPECT_FALSE(sameUrlOrigin("", ""));
}

}  // namespace
}  // namespace platform
