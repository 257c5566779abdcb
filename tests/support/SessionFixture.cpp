/*
 * Connects the client's network entry points to the fake host and drives the session from there:
 * starting it, listing what was sent, and pressing dialog buttons through the functions in a
 * view's data.
 */
#include "support/SessionFixture.h"

#include "app/net/NetCenterMgr.h"

namespace testsupport {

SessionTest::SessionTest() {
    qorble::NetEvent::registerEntryPoints(fake.host());
    // Taken after registration and set back whole, so only Restart is replaced, here by a counter.
    platform::HostEntryPoints points = fake.host().entryPoints();
    points.Restart = [this] { ++restarts; };
    fake.host().setEntryPoints(std::move(points));
}

void SessionTest::startAndAccept(const platform::Value& server) {
    qorble::NetCenterMgr::Start(server);
    fake.acceptConnect();
    fake.deliver();
}

std::vector<std::int64_t> SessionTest::requestIds() const {
    std::vector<std::int64_t> ids;
    for (const auto& request : fake.requests()) ids.push_back(request.id);
    return ids;
}

platform::Value SessionTest::dataOf(std::string_view viewId) {
    auto view = h.view(viewId);
    return view ? view->getData() : Value();
}

void SessionTest::press(std::string_view viewId, std::string_view button) {
    platform::Value function = dataOf(viewId).get(platform::Key(button));
    ASSERT_TRUE(function.isFunction()) << viewId << " has no " << button;
    // The function is fetched before this close, since dataOf gives nil for a closed view.
    h.close(viewId);
    function.call();
}

}  // namespace testsupport
