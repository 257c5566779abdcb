// The session against a scripted game server over real loopback TCP, through the real host.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "app/cache/CacheExtend.h"
#include "app/cache/RedCache.h"
#include "app/common/GData.h"
#include "app/net/MsgID.h"
#include "app/net/NetCenterMgr.h"
#include "app/net/NetEvent.h"
#include "platform/MainThreadQueue.h"
#include "platform/host/Host.h"
#include "support/ScriptedGameServer.h"
#include "support/ViewHarness.h"

namespace {

using platform::Value;
using platform::testing::ScriptedGameServer;
using platform::testing::Step;
namespace MsgID = qorble::MsgID;

// Type 1 marks the listed items as additions, so each of these pushes also raises the bag count by
// its item count.
Value itemPush(int id, int count) {
    return Value::record(
        {{"type", 1},
         {"RoleOutfit",
          Value::list({Value::record({{"id", id}, {"baseOutfitId", 5001}, {"count", count}})})}});
}

bool tokenIs(const Value& params, const char* token) {
    return params.get("token").asText() == token;
}

class SessionOverTcp : public ::testing::Test {
  protected:
    // Replaces Restart alone, so that a restart is merely counted. The entry points are registered
    // first and then read into a local object, which has to be handed back with setEntryPoints()
    // to take effect.
    SessionOverTcp() {
        host = std::make_unique<platform::Host>(queue);
        qorble::NetEvent::registerEntryPoints(*host);
        platform::HostEntryPoints points = host->entryPoints();
        points.Restart = [this] { ++restarts; };
        host->setEntryPoints(std::move(points));
    }

    // Delivers what the host has for the client until the condition holds (5 s at most).
    bool pumpUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            // Draining before the check lets the condition see what has just arrived. The queued
            // work runs here, on the test's own thread.
            queue.drain();
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    bool has(const char* map, int id) {
        return !qorble::Cache::getRoleMap(map).get(std::to_string(id)).isNil();
    }

    // Declared before the host that is built on it, and therefore destroyed after it.
    platform::MainThreadQueue queue;
    testsupport::ViewHarness h;
    std::unique_ptr<platform::Host> host;  // last: goes first, before the client's runtime
    int restarts = 0;
};

TEST_F(SessionOverTcp, ALostSessionIsRelogedWithCachesViewsAndLaterPushesIntact) {
    // The server plays two connections in order. It closes the first after the pushes, and the
    // second goes on only if RELOGIN brings tok-2, the token from the LOGIN reply. The final
    // GET_ROLE_INFO shows that ordinary requests work again.
    ScriptedGameServer server({
        Step::accept(),
        Step::expect(MsgID::LOGIN, [](const Value& p) { return tokenIs(p, "tok-1"); }),
        Step::send(MsgID::LOGIN, 1, Value::record({{"token", "tok-2"}})),
        Step::send(MsgID::PUSH_REDPOINT, 1, Value::record({{"pushType", 3}, {"taskCount", 2}})),
        Step::send(MsgID::PUSH_ITEM_CHANGE, 1, itemPush(11, 3)),
        Step::close(),
        Step::accept(),
        Step::expect(MsgID::RELOGIN, [](const Value& p) { return tokenIs(p, "tok-2"); }),
        Step::send(MsgID::RELOGIN, 1, Value::record({{"token", "tok-3"}})),
        Step::send(MsgID::PUSH_ITEM_CHANGE, 1, itemPush(12, 1)),
        Step::expect(MsgID::GET_ROLE_INFO),
        Step::send(MsgID::GET_ROLE_INFO, 1, Value::record({{"level", 9}})),
    });
    qorble::Cache::setItems(Value::table());
    auto bag = h.open("BAG_VIEW");
    std::vector<std::string> bagSaw;
    bag->onNetMessage = [&](testsupport::ProbeView&, const Value& id) {
        bagSaw.push_back(id.toText());
    };
    // Has to be set before Start(), since the script first expects a LOGIN with this token.
    qorble::g_LoginServer().set("token", "tok-1");
    qorble::g_LoginServer().set("account_id", "acc-9");
    qorble::NetCenterMgr::Start(
        Value::record({{"ip", "127.0.0.1"}, {"port", server.port()}, {"scope", "s1"}}));

    // The server closes after its sends and TCP keeps their order, so once the dialog is open the
    // LOGIN reply and both pushes have been handled and need no wait of their own.
    ASSERT_TRUE(pumpUntil([&] { return h.view("RECONNECTTIPVIEW") != nullptr; }))
        << server.failureText();
    EXPECT_EQ(qorble::g_LoginServer().get("token").asText(), "tok-2");
    EXPECT_TRUE(has("RoleOutfit", 11));

    // Fetched while the view is still open, because the callback is reached through the view's
    // data.
    Value reconnect = h.view("RECONNECTTIPVIEW")->getData().get("sureFunc");
    h.close("RECONNECTTIPVIEW");
    reconnect.call();
    // Item 12 is sent after the RELOGIN reply, so waiting for it covers the new token as well.
    ASSERT_TRUE(pumpUntil([&] { return has("RoleOutfit", 12); })) << server.failureText();
    EXPECT_EQ(qorble::g_LoginServer().get("token").asText(), "tok-3");

    EXPECT_TRUE(qorble::NetCenterMgr::Send(MsgID::GET_ROLE_INFO));
    // The view gets message ids as text. The script sends nothing after this reply, so a last id
    // of 4 means that it has arrived.
    ASSERT_TRUE(pumpUntil([&] { return !bagSaw.empty() && bagSaw.back() == "4"; }))
        << server.failureText();
    EXPECT_TRUE(server.finish()) << server.failureText();

    // Nothing the client held was lost on the way.
    EXPECT_EQ(h.view("BAG_VIEW"), bag);
    EXPECT_TRUE(has("RoleOutfit", 11));
    EXPECT_EQ(qorble::RedCache::getInstance().getTaskValue(), 2);
    EXPECT_EQ(qorble::RedCache::getInstance().getBagValueByType(2), 4) << "3 + 1 new items";
    EXPECT_EQ(qorble::g_LoginServer().get("ip").asText(), "127.0.0.1");
    EXPECT_EQ(restarts, 0);
    // One connection for the login and one for the relogin; a higher count would mean a reconnect
    // that no button asked for.
    EXPECT_EQ(server.connections(), 2u);
}

}  // namespace
