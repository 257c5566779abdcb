#pragma once

// A headless client whose network session runs on the fake host: the view harness (probe views
// for every registry entry) with the session's entry points registered on the host, so that
// replies, pushes and connection codes reach the client through the real receive path.
//
//   TEST_F(SessionTest, ...) {
//       connect();                                   // Start, code 0, LOGIN leaves
//       push(MsgID::PUSH_REDPOINT, Value::record({{"pushType", 3}, {"taskCount", 2}}));
//       EXPECT_EQ(h.view("RECONNECTTIPVIEW"), nullptr);
//   }

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/common/GData.h"
#include "app/net/MsgID.h"
#include "app/net/NetEvent.h"
#include "support/FakeHost.h"
#include "support/ViewHarness.h"

namespace testsupport {

class SessionTest : public ::testing::Test {
  protected:
    using Value = platform::Value;

    SessionTest();

    // Starts the connection to a game server and lets the host accept it: LOGIN leaves.
    void connect(const char* token = "tok-1") {
        qorble::g_LoginServer().set("token", token);
        qorble::g_LoginServer().set("account_id", "acc-9");
        Value server = Value::record({{"ip", "10.1.2.3"}, {"port", 7001}, {"scope", "s1"}});
        startAndAccept(server);
    }
    void startAndAccept(const Value& server);
    // A reply or push from the server, delivered through the host.
    void reply(int id, int flag, Value data = Value::table()) {
        fake.reply(id, flag, std::move(data));
        fake.deliver();
    }
    void push(int id, Value data, int flag = 1) { reply(id, flag, std::move(data)); }
    // The ids of the requests that left, in order.
    std::vector<std::int64_t> requestIds() const;
    // The data the open view of the id was given; nil when it is not open.
    Value dataOf(std::string_view viewId);
    // Presses a function field of an open dialog's data ("sureFunc", "cancelFunc").
    void press(std::string_view viewId, std::string_view button);
    bool isOpen(std::string_view viewId) { return h.view(viewId) != nullptr; }
    // Restarts of the client's logic the host was asked for (counted when the host runs them).
    int restarts = 0;

    platform::testing::FakeHost fake;  // first: the host outlives the client's runtime
    ViewHarness h;
};

}  // namespace testsupport
