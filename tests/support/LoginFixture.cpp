/*
 * Runs the login views against a loopback HTTP server, so a test can script the answers and
 * inspect the requests. The constructor ties server, deployment and host together; a test then
 * sets a server list, opens the view and reads what was recorded. Waiting goes by exchange counts,
 * since requests are answered on other threads while the harness drives the host.
 */
#include "support/LoginFixture.h"

#include "app/Deployment.h"
#include "app/const/ViewConst.h"
#include "app/sdk/SdkHandler.h"
#include "app/views/login/LoginView.h"
#include "platform/Json.h"

namespace testsupport {

using platform::Value;

// The server member is built before the harness, so its port is already bound when the patch URL
// is formed.
LoginTest::LoginTest() : h(ViewHarness::Fixture{.patchUrl = http.patchUrl()}) {
    const std::string origin = http.url("");
    qorble::deployment() = {origin, origin, origin, origin, "0123456789abcdef0123456789abcdef", {}};
    // Only Restart is replaced in a copy of the entry points; the harness's other callbacks go
    // back unchanged.
    platform::HostEntryPoints points = h.host().host().entryPoints();
    points.Restart = [this] { ++restarts; };
    h.host().host().setEntryPoints(std::move(points));
}

// useActivity sets the target for the whole process, so the next test would inherit it without
// this reset.
LoginTest::~LoginTest() { platform::Device::resetTargetPlatform(); }

Value LoginTest::server(int id, const std::string& name, Value type, int isNew) const {
    Value record = Value::record({{"ServerID", id},
                                  {"ip", "127.0.0.1"},
                                  {"name", name},
                                  {"new", isNew},
                                  {"port", 7000 + id},
                                  {"hport", http.port()},
                                  {"scope", "s" + std::to_string(id)}});
    record.set("type", type);
    return record;
}

void LoginTest::serveServers(const std::vector<Value>& servers, int clientVersion) {
    Value list = Value::table();
    for (const Value& server : servers) list.asTable()->push(server);
    http.serveServerList(platform::testing::CannedAnswer{
        200, platform::toJson(Value::record({{"client_ver", clientVersion}, {"list", list}}))});
}

void LoginTest::openLogin() {
    // Counting from the earlier requests makes a second opening wait for its own list: with one on
    // record, it waits for two.
    const std::size_t before = exchanges("/serverlist").size();
    h.open<qorble::LoginView>("LOGIN_VIEW");
    ASSERT_TRUE(waitForExchanges("/serverlist", before + 1)) << "no server list was asked for";
}

std::shared_ptr<platform::testing::FakeActivity> LoginTest::useActivity(
    platform::TargetPlatform target, const std::string& platformCode) {
    platform::Device::setTargetPlatform(target);
    auto& bridge = h.host().host().activity();
    activity = std::make_shared<platform::testing::FakeActivity>(bridge);
    activity->platform = platformCode;
    activity->channel = 7;
    activity->versionCode = 3;
    activity->imei = "imei-1";
    // The fields are filled before the host gets the activity, and Init runs last, with target and
    // activity both in place.
    bridge.setActivity(activity);
    qorble::SdkHandler::Init();
    return activity;
}

std::vector<std::string> LoginTest::activityMessages(int id) const {
    std::vector<std::string> payloads;
    if (activity)
        for (const auto& message : activity->received)
            if (message.id == id) payloads.push_back(message.payload);
    return payloads;
}

std::vector<platform::testing::HttpExchange> LoginTest::exchanges(const std::string& path) const {
    std::vector<platform::testing::HttpExchange> found;
    for (const auto& exchange : http.exchanges())
        if (exchange.path == path) found.push_back(exchange);
    return found;
}

bool LoginTest::waitForExchanges(const std::string& path, std::size_t count) {
    // The answer is in once the host has nothing more in flight, and delivered by one more
    // drain of the queue.
    const bool answered = h.waitFor(
        [&] { return exchanges(path).size() >= count && h.host().host().http().inFlight() == 0; });
    h.waitFor([] { return true; });
    return answered;
}

}  // namespace testsupport
