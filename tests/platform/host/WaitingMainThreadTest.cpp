// The game connection while the main thread waits on its queue and so reads the socket itself:
// what it delivers, loses and closes must be what the network thread would have, and once the
// main thread stops waiting the network thread reads again.

#include <gtest/gtest.h>

#include <thread>

#include "platform/host/CGameNetEvent.h"
#include "platform/host/CSendDataHelper.h"
#include "platform/host/Host.h"
#include "support/RecordingClient.h"
#include "support/ScriptedGameServer.h"

namespace platform {
namespace {

using testing::RecordingClient;
using testing::ScriptedGameServer;
using testing::Step;
using Call = RecordingClient::Call;

class WaitingMainThread : public ::testing::Test {
  protected:
    void SetUp() override {
        HostConfig config;
        config.log = [](std::string_view) {};
        host = std::make_unique<Host>(queue, config);
        host->setEntryPoints(client.entryPoints());
    }

    // As a tool that waits for replies does: drains, then sleeps in the queue's wait.
    bool waitCalls(std::size_t n) {
        const auto end = std::chrono::steady_clock::now() + RecordingClient::kDeadline;
        for (;;) {
            queue.drain();
            if (client.calls.size() >= n) return true;
            if (std::chrono::steady_clock::now() >= end) return false;
            queue.waitFor(std::chrono::milliseconds(20));
        }
    }

    static bool send(std::int64_t id, std::int64_t n) {
        auto params = CSendDataHelper::CreateParamsObj();
        CSendDataHelper::AddNumberToParamObj(params, "n", static_cast<double>(n));
        return CSendDataHelper::SendClientRequest(id, params);
    }

    MainThreadQueue queue;
    RecordingClient client;
    std::unique_ptr<Host> host;
};

TEST_F(WaitingMainThread, RepliesAndPushesKeepTheirOrderAndPushesStillComeAfterTheWaits) {
    ScriptedGameServer server({
        Step::accept(),
        Step::expect(1),
        Step::send(1, 1, Value::record({{"a", 1}})),
        Step::send(900, 1, Value::record({{"push", 1}})),
        Step::send(2, 1, Value::record({{"b", 2}})),
        Step::expect(3),
        Step::send(3, 1, Value::table()),
        // Long after the main thread stopped waiting: the network thread reads it.
        Step::sleep(std::chrono::milliseconds(100)),
        Step::send(901, 1, Value::table()),
        Step::awaitClose(),
    });
    client.react = [&](const Call& call) {
        if (call.kind == Call::Kind::UIMsg && call.code == kUIMsgOnConnect) {
            EXPECT_TRUE(send(1, 0));
        }
        if (call.kind == Call::Kind::Data && call.envelope.msg_id == 2) {
            EXPECT_TRUE(send(3, 0));
        }
    };
    CGameNetEvent::ShareInstance().Connect("127.0.0.1", server.port());
    ASSERT_TRUE(waitCalls(5)) << server.failureText();
    // A frame loop drains on its own clock and never waits on the queue.
    ASSERT_TRUE(client.pumpUntilCalls(queue, 6)) << server.failureText();
    host->net().disconnect();
    ASSERT_TRUE(server.finish()) << server.failureText();
    std::vector<std::int64_t> ids;
    for (const auto& message : client.messages()) ids.push_back(message.envelope.msg_id);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{1, 900, 2, 3, 901}));
    EXPECT_EQ(client.messages()[0].envelope.msg_data["a"].asInt(), 1);
    EXPECT_EQ(client.codes(), std::vector<int>{kUIMsgOnConnect});
}

// Waits longer than the main thread's hold on the reader lasts without a wait: the network
// thread, which sleeps through such a wait, must still take the socket back once the waits stop.
TEST_F(WaitingMainThread, AfterWaitsLongerThanTheHoldTheNetworkThreadReadsAgain) {
    ScriptedGameServer server({
        Step::accept(),
        Step::expect(1),
        Step::sleep(std::chrono::milliseconds(80)),  // several whole waits of the main thread
        Step::send(1, 1, Value::table()),
        Step::expect(2),
        Step::send(900, 1, Value::table()),
        Step::awaitClose(),
    });
    client.react = [&](const Call& call) {
        if (call.kind == Call::Kind::UIMsg && call.code == kUIMsgOnConnect) {
            EXPECT_TRUE(send(1, 0));
        }
    };
    CGameNetEvent::ShareInstance().Connect("127.0.0.1", server.port());
    ASSERT_TRUE(waitCalls(2)) << server.failureText();
    ASSERT_TRUE(send(2, 0));
    ASSERT_TRUE(client.pumpUntilCalls(queue, 3)) << server.failureText();
    EXPECT_EQ(client.calls[2].envelope.msg_id, 900);
    host->net().disconnect();
    EXPECT_TRUE(server.finish()) << server.failureText();
}

// A request larger than the socket takes at once, while the main thread sleeps on the socket in
// one long wait: the network thread must get the reader's part back out of that sleep to write
// the rest, or the reply, which comes only after the whole request, never would.
TEST_F(WaitingMainThread, ARequestLeftToWriteIsWrittenDuringALongWait) {
    const std::string text(8u << 20, 'q');
    ScriptedGameServer server({
        Step::accept(),
        Step::expect(1),
        Step::send(1, 1, Value::table()),
        Step::sleep(std::chrono::milliseconds(50)),  // the main thread is asleep by then
        Step::expect(2, [&](const Value& params) { return params["text"].asText() == text; }),
        Step::send(2, 1, Value::table()),
        Step::awaitClose(),
    });
    client.react = [&](const Call& call) {
        if (call.kind == Call::Kind::UIMsg && call.code == kUIMsgOnConnect) {
            EXPECT_TRUE(send(1, 0));
        }
        if (call.kind == Call::Kind::Data && call.envelope.msg_id == 1) {
            auto params = CSendDataHelper::CreateParamsObj();
            CSendDataHelper::AddStringToParamObj(params, "text", text);
            EXPECT_TRUE(CSendDataHelper::SendClientRequest(2, params));
        }
    };
    CGameNetEvent::ShareInstance().Connect("127.0.0.1", server.port());
    ASSERT_TRUE(waitCalls(2)) << server.failureText();
    // Each wait lasts until a task comes: the reply, delivered only once all was written.
    while (client.calls.size() < 3 && queue.waitFor(RecordingClient::kDeadline)) queue.drain();
    ASSERT_EQ(client.calls.size(), 3u) << server.failureText();
    EXPECT_EQ(client.calls[2].envelope.msg_id, 2);
    host->net().disconnect();
    EXPECT_TRUE(server.finish()) << server.failureText();
}

TEST_F(WaitingMainThread, LossesMetByTheWaitingThreadAreReportedAsTheNetworkThreadsAre) {
    const std::string hugeHeader("\x7f\xff\xff\xff", 4);
    struct Case {
        const char* name;
        Step step;
        const char* reason;
    } cases[] = {
        {"closed", Step::close(), "closed by the server"},
        {"oversized", Step::rawBytes(hugeHeader + "{}"), "bad frame"},
        {"not json", Step::rawBytes(encodeFrame("{\"id\":1,")), "bad frame"},
    };
    for (const auto& c : cases) {
        client.calls.clear();
        client.react = [&](const Call& call) {
            if (call.kind == Call::Kind::UIMsg && call.code == kUIMsgOnConnect) {
                EXPECT_TRUE(send(10, 0));
            }
        };
        std::vector<Step> script{
            Step::accept(),
            Step::expect(10),
            Step::send(10, 1, Value::table()),
            // Sent only once the main thread waits on the socket.
            Step::sleep(std::chrono::milliseconds(30)),
            c.step,
        };
        const bool closes = c.step.type == Step::Type::Close;
        if (!closes) {
            script.push_back(Step::send(11, 1, Value::table()));  // never delivered
            script.push_back(Step::awaitClose());
        }
        ScriptedGameServer server(std::move(script));
        CGameNetEvent::ShareInstance().Connect("127.0.0.1", server.port());
        ASSERT_TRUE(waitCalls(3)) << c.name;
        EXPECT_TRUE(server.finish()) << c.name << ": " << server.failureText();
        ASSERT_EQ(client.calls.size(), 3u) << c.name;
        EXPECT_EQ(client.calls[1].envelope.msg_id, 10) << c.name;
        EXPECT_EQ(client.calls[2].code, kUIMsgOnDisconnect) << c.name;
        EXPECT_NE(client.calls[2].text.find(c.reason), std::string::npos)
            << c.name << ": " << client.calls[2].text;
        EXPECT_FALSE(send(12, 0)) << c.name;
    }
}

TEST_F(WaitingMainThread, ConnectingAgainAfterWaitsReachesTheNewServerOnly) {
    ScriptedGameServer first({Step::accept(), Step::echoUntilClosed()});
    ScriptedGameServer second({Step::accept(), Step::echoUntilClosed()});
    for (auto* server : {&first, &second}) {
        client.calls.clear();
        CGameNetEvent::ShareInstance().Connect("127.0.0.1", server->port());
        ASSERT_TRUE(waitCalls(1));
        ASSERT_EQ(client.codes(), std::vector<int>{kUIMsgOnConnect});
        for (std::int64_t n = 0; n < 50; ++n) {
            ASSERT_TRUE(send(20, n));
            ASSERT_TRUE(waitCalls(static_cast<std::size_t>(n) + 2)) << server->failureText();
            EXPECT_EQ(client.calls.back().envelope.msg_data["n"].asInt(), n);
        }
    }
    host->net().disconnect();
    EXPECT_TRUE(first.finish()) << first.failureText();
    EXPECT_TRUE(second.finish()) << second.failureText();
    // Neither connection's end reached the client as a loss.
    client.pumpUntil(
        queue, [] { return false; }, std::chrono::milliseconds(50));
    EXPECT_EQ(client.count(Call::Kind::UIMsg), 1u);
}

}  // namespace
}  // namespace platform
