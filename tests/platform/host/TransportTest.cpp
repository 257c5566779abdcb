// The game connection end to end: real sockets on 127.0.0.1, the host's network thread, and
// delivery to the client's entry points on the main thread.

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "platform/host/AllConf.h"
#include "platform/host/CGameNetEvent.h"
#include "platform/host/CSendDataHelper.h"
#include "platform/host/Host.h"
#include "platform/host/TcpTransport.h"
#include "support/RecordingClient.h"
#include "support/ScriptedGameServer.h"

namespace platform {
namespace {

using testing::RecordingClient;
using testing::ScriptedGameServer;
using testing::Step;
using Call = RecordingClient::Call;

// Runs a whole client connection inside one test: a scripted server on a local socket, the host
// with its network thread, and a recording client. What the network thread receives waits in the
// queue and reaches the client only when the test pumps that queue, so calls are recorded and
// react handlers run on the test's own thread. Most scripts end by waiting for a close, so the
// client has to disconnect, or lose the connection, before the server can finish. Recorded calls
// pile up in the client, and tests that loop over cases clear them between rounds.
class Transport : public ::testing::Test {
  protected:
    void SetUp() override { makeHost(ReloginReport::Code4); }

    // The old host is destroyed before its successor is built; assigning the new one alone would
    // have both alive at once, on the same queue. The client's entry points are set again because
    // they belong to the host, not to the queue.
    void makeHost(ReloginReport relogin) {
        host.reset();
        HostConfig config;
        // This limit is what ends the unanswered connect in the timeout case; it holds for the
        // other connects of the fixture too, so a local server has 300 ms to answer.
        config.connectTimeout = std::chrono::milliseconds(300);
        config.reloginReport = relogin;
        // The lock lets lines be added from more than one thread.
        config.log = [this](std::string_view line) {
            std::lock_guard lock(logMutex);
            logLines.emplace_back(line);
        };
        host = std::make_unique<Host>(queue, config);
        host->setEntryPoints(client.entryPoints());
    }

    // The number is a total of recorded calls, not of new ones, and connection codes count as well
    // as messages: a connect followed by three messages is 4.
    bool waitCalls(std::size_t n) { return client.pumpUntilCalls(queue, n); }

    // Only numbers and text are meant here: whatever is not a number is sent as its text.
    static ParamObject::Ptr params(std::initializer_list<std::pair<const char*, Value>> fields) {
        auto object = CSendDataHelper::CreateParamsObj();
        for (const auto& [key, value] : fields) {
            if (value.isNumber())
                CSendDataHelper::AddNumberToParamObj(object, key, value.asNumber());
            else
                CSendDataHelper::AddStringToParamObj(object, key, value.asText());
        }
        return object;
    }

    // The queue and the client are declared ahead of the host and so outlive it, since the host is
    // built on the one and calls into the other.
    MainThreadQueue queue;
    RecordingClient client;
    std::unique_ptr<Host> host;
    std::mutex logMutex;
    std::vector<std::string> logLines;
};

// The handler drives the exchange: the connect code sends request 1, and the reply to 1 sends
// request 4. Push 900 belongs to no request and has to keep its place between the two replies.
TEST_F(Transport, ConnectsAndExchangesRepliesAndPushesInOrder) {
    ScriptedGameServer server({
        Step::accept(),
        Step::expect(1,
                     [](const Value& p) {
                         return p["token"].asText() == "tok-1" && p["roleId"].asInt() == 7;
                     }),
        Step::send(1, 1, Value::record({{"token", "tok-2"}})),
        Step::send(900, 1, Value::record({{"pushType", 0}})),
        Step::expect(4,
                     [](const Value& p) {
                         // Array indexes start at 1: the handler adds the number 5, the text 5 and
                         // the number -2, which are read back here at 1, 2 and 3.
                         return p["ids"].length() == 3 && p["ids"][1].asInt() == 5 &&
                                p["ids"][2].asText() == "5" && p["ids"][3].asInt() == -2;
                     }),
        Step::send(4, -1, Value::record({{"ret_msgId", 3}, {"ret_msg", "短"}})),
        Step::awaitClose(),
    });
    client.react = [&](const Call& call) {
        if (call.kind == Call::Kind::UIMsg && call.code == kUIMsgOnConnect) {
            EXPECT_TRUE(
                CSendDataHelper::SendClientRequest(1, params({{"token", "tok-1"}, {"roleId", 7}})));
        }
        if (call.kind == Call::Kind::Data && call.envelope.msg_id == 1) {
            auto request = CSendDataHelper::CreateParamsObj();
            auto ids = CSendDataHelper::CreateArrayObj();
            CSendDataHelper::AddNumberToParamObj(ids, "", 5);
            CSendDataHelper::AddStringToParamObj(ids, "", "5");
            CSendDataHelper::AddNumberToParamObj(ids, "", -2);
            CSendDataHelper::AddObjToParamObj(request, "ids", ids);
            EXPECT_TRUE(CSendDataHelper::SendClientRequest(4, request));
        }
    };
    // The other tests here connect without this call, so it is allowed before a connect but not
    // required.
    AllConf::sharedInstance().StartNetThread();
    CGameNetEvent::ShareInstance().Connect("127.0.0.1", server.port());
    // Four calls are the connect code and messages 1, 900 and 4.
    ASSERT_TRUE(waitCalls(4)) << server.failureText();
    // The server's last step waits for the client to close, so the disconnect has to come before
    // finish.
    host->net().disconnect();
    ASSERT_TRUE(server.finish()) << server.failureText();

    ASSERT_EQ(client.calls.size(), 4u);
    EXPECT_EQ(client.calls[0].kind, Call::Kind::UIMsg);
    EXPECT_EQ(client.calls[0].code, kUIMsgOnConnect);
    auto messages = client.messages();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].envelope.msg_id, 1);
    EXPECT_EQ(messages[0].envelope.msg_data["token"].asText(), "tok-2");
    EXPECT_EQ(messages[1].envelope.msg_id, 900);
    EXPECT_TRUE(messages[1].envelope.msg_data["pushType"].isNumber());
    EXPECT_EQ(messages[2].envelope.msg_id, 4);
    EXPECT_EQ(messages[2].envelope.msg_flag, -1);
    EXPECT_EQ(messages[2].envelope.msg_data["ret_msgId"].asInt(), 3);
    EXPECT_EQ(messages[2].envelope.msg_data["ret_msg"].asText(), "短");
    // Closing on purpose is not a loss.
    client.pumpUntil(
        queue, [] { return false; }, std::chrono::milliseconds(50));
    // The condition above is never true, so the pump runs for its full 50 ms and a loss reported
    // by mistake has time to arrive. The one code counted is the connect.
    EXPECT_EQ(client.count(Call::Kind::UIMsg), 1u);
    // Neither the token nor any field reached the log.
    for (const auto& line : logLines) {
        // The shared prefix finds both the token that was sent, tok-1, and the one received,
        // tok-2.
        EXPECT_EQ(line.find("tok-"), std::string::npos) << line;
    }
}

// The session encodes every request into one buffer it keeps: each must reach the server whole
// though the next overwrites the buffer, whether the transport still holds part of the one
// before (a large request the sleeping server has not read) or the next is sent from the
// handler of a reply.
TEST_F(Transport, RequestsEncodedInOneReusedBufferArriveWhole) {
    // Each text has its own letter and length, so bytes of one request that end up in another make
    // the server's comparison fail.
    const std::string large(6u << 20, 'a');
    const std::string small(200, 'b');
    const std::string fromHandler(300, 'c');
    // The check keeps its own copy of the expected text, so it does not depend on the lifetime of
    // the argument.
    auto text = [](const std::string& want) {
        return [want](const Value& p) { return p["text"].asText() == want; };
    };
    ScriptedGameServer server({
        Step::accept(),
        Step::sleep(std::chrono::milliseconds(300)),
        Step::expect(1, text(large)),
        Step::expect(2, text(small)),
        Step::send(2, 1, Value::table()),
        Step::expect(3, text(fromHandler)),
        Step::send(3, 1, Value::table()),
        Step::awaitClose(),
    });
    client.react = [&](const Call& call) {
        if (call.kind == Call::Kind::UIMsg && call.code == kUIMsgOnConnect) {
            // Both requests are sent from one handler call, while the server may still be in its
            // 300 ms sleep, so the second is encoded when much of the 6 MiB before it may be
            // unsent.
            EXPECT_TRUE(CSendDataHelper::SendClientRequest(1, params({{"text", large}})));
            EXPECT_TRUE(CSendDataHelper::SendClientRequest(2, params({{"text", small}})));
        }
        if (call.kind == Call::Kind::Data && call.envelope.msg_id == 2) {
            EXPECT_TRUE(CSendDataHelper::SendClientRequest(3, params({{"text", fromHandler}})));
        }
    };
    CGameNetEvent::ShareInstance().Connect("127.0.0.1", server.port());
    // Request 1 gets no reply, so the three calls are the connect code and the replies to 2 and 3.
    ASSERT_TRUE(waitCalls(3)) << server.failureText();
    host->net().disconnect();
    EXPECT_TRUE(server.finish()) << server.failureText();
    EXPECT_EQ(client.codes(), std::vector<int>{kUIMsgOnConnect});
}

TEST_F(Transport, ServerClosingIsReportedAsLostAndRequestsAreThenRefused) {
    ScriptedGameServer server({Step::accept(), Step::close()});
    CGameNetEvent::ShareInstance().Connect("127.0.0.1", server.port());
    ASSERT_TRUE(waitCalls(2));
    EXPECT_EQ(client.codes(), (std::vector<int>{kUIMsgOnConnect, kUIMsgOnDisconnect}));
    // The loss has already been delivered at this point, and a request made after it must be
    // refused at once with false rather than kept for a later connection.
    EXPECT_FALSE(CSendDataHelper::SendClientRequest(1, CSendDataHelper::CreateParamsObj()));
    EXPECT_TRUE(server.finish());
}

// Each way of failing gives one call with a code and a text. A refused port and a port number
// above 65535 share the failed code; only a connect that runs out of time has the timeout code.
TEST_F(Transport, FailedAndTimedOutConnectsHaveTheirOwnCodes) {
    testing::UnansweredListener unanswered;
    struct Case {
        const char* name;
        int port;
        int code;
    } cases[] = {
        {"refused", testing::refusedPort(), kUIMsgOnConnectFailed},
        {"no answer", unanswered.port(), kUIMsgOnConnectTimeout},
        {"invalid port", 70000, kUIMsgOnConnectFailed},
    };
    for (const auto& c : cases) {
        // The client is shared by all the cases, and both the wait and the list of codes count
        // from the first recorded call.
        client.calls.clear();
        CGameNetEvent::ShareInstance().Connect("127.0.0.1", c.port);
        ASSERT_TRUE(waitCalls(1)) << c.name;
        EXPECT_EQ(client.codes(), std::vector<int>{c.code}) << c.name;
        EXPECT_FALSE(client.calls[0].text.empty()) << c.name;
        // A failed connect must leave the session idle, and the next case connects again on this
        // same host.
        EXPECT_EQ(host->net().state(), NetSession::State::Idle) << c.name;
    }
}

// The same loss and reconnect are played once for each way of reporting: Code4 gives the reconnect
// code, SendReLoginPacket a ReLogin call and no code. Either way the client answers with request
// 2.
TEST_F(Transport, ReconnectAfterSetReloginIsReportedAsReconnect) {
    for (auto mode : {ReloginReport::Code4, ReloginReport::SendReLoginPacket}) {
        makeHost(mode);
        client.calls.clear();
        // One server accepts twice, so the second connect goes to the same port as the one that
        // was lost.
        ScriptedGameServer server({
            Step::accept(),
            Step::close(),
            Step::accept(),
            Step::expect(2,
                         [](const Value& p) {
                             return p["token"].asText() == "t" && p["account_id"].asText() == "a";
                         }),
            Step::send(2, 1, Value::record({{"token", "t-new"}})),
            Step::awaitClose(),
        });
        auto relogin = [] {
            EXPECT_TRUE(CSendDataHelper::SendClientRequest(
                2, params({{"token", "t"}, {"account_id", "a"}})));
        };
        client.react = [&](const Call& call) {
            if (call.kind == Call::Kind::UIMsg && call.code == kUIMsgOnDisconnect) {
                // The mark comes before the connect it applies to; it is what sets this connect
                // apart from a plain one.
                AllConf::sharedInstance().SetRelogin(true);
                CGameNetEvent::ShareInstance().Connect("127.0.0.1", server.port());
            }
            // Either report sends the login again, so the server's script is the same in both
            // rounds.
            if ((call.kind == Call::Kind::UIMsg && call.code == kUIMsgOnReconnect) ||
                call.kind == Call::Kind::ReLogin) {
                relogin();
            }
        };
        CGameNetEvent::ShareInstance().Connect("127.0.0.1", server.port());
        // Four calls in both modes: connect, loss, the reconnect in its own form, and the reply to
        // request 2.
        ASSERT_TRUE(waitCalls(4)) << server.failureText();
        host->net().disconnect();
        EXPECT_TRUE(server.finish()) << server.failureText();
        if (mode == ReloginReport::Code4) {
            EXPECT_EQ(client.codes(),
                      (std::vector<int>{kUIMsgOnConnect, kUIMsgOnDisconnect, kUIMsgOnReconnect}));
            EXPECT_EQ(client.count(Call::Kind::ReLogin), 0u);
        } else {
            EXPECT_EQ(client.codes(), (std::vector<int>{kUIMsgOnConnect, kUIMsgOnDisconnect}));
            EXPECT_EQ(client.count(Call::Kind::ReLogin), 1u);
        }
        ASSERT_EQ(client.messages().size(), 1u);
        EXPECT_EQ(client.messages()[0].envelope.msg_data["token"].asText(), "t-new");
        // The relogin mark is used up: a later connect is a plain one again.
        EXPECT_FALSE(host->net().relogin());
        // The handler refers to this round's server and relogin, which end with the loop body, so
        // it must not stay set beyond them.
        client.react = nullptr;
    }
}

// A frame within the size cap whose values would take about 40 times its size.
std::string emptyTablesFrame(std::size_t size) {
    // Every further three bytes add one more empty array. For a size of 524,288 the opening takes
    // 28 bytes and the loop runs 174,754 times, which gives 174,755 arrays in a body of 524,292
    // bytes once it is closed.
    std::string body = R"({"id":12,"flag":1,"data":[[])";
    while (body.size() < size) body += ",[]";
    return encodeFrame(body + "]}");
}

TEST_F(Transport, BadFramesCloseTheConnectionAsLost) {
    // The header announces far more than the two bytes put after it, so the loss has to be decided
    // from the length and not from a complete body.
    const std::string hugeHeader("\x7f\xff\xff\xff", 4);
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"oversized", hugeHeader + "{}"},
        {"not json", encodeFrame("{\"id\":1,")},
        {"not a message", encodeFrame("[1,2,3]")},
        {"id not an integer", encodeFrame(R"({"id":1.5,"flag":1,"data":{}})")},
        {"data a scalar", encodeFrame(R"({"id":1,"flag":1,"data":7})")},
        {"empty frame", encodeFrame("")},
        {"over the value budget", emptyTablesFrame(512u << 10)},
    };
    for (const auto& c : cases) {
        client.calls.clear();
        ScriptedGameServer server({
            Step::accept(),
            Step::send(10, 1, Value::record({{"ok", true}})),
            Step::rawBytes(c.bytes),
            Step::send(11, 1, Value::table()),  // after the bad frame: never delivered
            Step::awaitClose(),
        });
        CGameNetEvent::ShareInstance().Connect("127.0.0.1", server.port());
        // The connect code, message 10 and the loss: a good message received ahead of the bad
        // frame is still delivered.
        ASSERT_TRUE(waitCalls(3)) << c.name;
        // The test never disconnects here, so the server's wait for a close ends only because the
        // client's side closed the connection itself.
        EXPECT_TRUE(server.finish()) << c.name << ": " << server.failureText();
        ASSERT_EQ(client.calls.size(), 3u) << c.name;
        EXPECT_EQ(client.calls[0].code, kUIMsgOnConnect) << c.name;
        EXPECT_EQ(client.calls[1].kind, Call::Kind::Data) << c.name;
        EXPECT_EQ(client.calls[1].envelope.msg_id, 10) << c.name;
        // With the loss in third place, message 11 did not get in ahead of it.
        EXPECT_EQ(client.calls[2].kind, Call::Kind::UIMsg) << c.name;
        EXPECT_EQ(client.calls[2].code, kUIMsgOnDisconnect) << c.name;
        // The text tells a loss caused by a bad frame from one where the server closed, as both
        // have the same code.
        EXPECT_NE(client.calls[2].text.find("bad frame"), std::string::npos) << c.name;
    }
}

TEST_F(Transport, AFloodWaitsForTheClientInABoundedQueue) {
    ScriptedGameServer server({Step::accept(), Step::flood(900, 1, Value::record({{"n", 1}}))});
    CGameNetEvent::ShareInstance().Connect("127.0.0.1", server.port());
    // One delivered message proves that the flood has begun; from here on nothing pumps the queue.
    ASSERT_TRUE(client.pumpUntil(queue, [&] { return client.messages().size() > 0; }));
    // The client stops taking messages: the queue fills to its bound, and the server is
    // pushed back rather than read.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_LE(queue.pending(), TcpTransportOptions{}.maxWaitingMessages + 1);
    // The server has sent more messages than may wait, so it was the bound, not a lack of
    // messages, that kept the queue short.
    EXPECT_GT(server.flooded(), TcpTransportOptions{}.maxWaitingMessages);
    host->net().disconnect();
    EXPECT_TRUE(server.finish()) << "the close was served: " << server.failureText();
    host.reset();  // and so is the stop
}

// The script accepts the second connection only after the first is closed, so connecting again
// must itself close the old one.
TEST_F(Transport, ConnectingAgainDropsTheOldConnectionWithoutALoss) {
    ScriptedGameServer server({Step::accept(), Step::awaitClose(), Step::accept(),
                               Step::send(3, 1, Value::table()), Step::awaitClose()});
    client.react = [&](const Call& call) {
        // Only the first connect code connects again; without the count, the second code would
        // start a third connection, for which the script has no step.
        if (call.kind == Call::Kind::UIMsg && call.code == kUIMsgOnConnect &&
            client.count(Call::Kind::UIMsg) == 1) {
            CGameNetEvent::ShareInstance().Connect("127.0.0.1", server.port());
        }
    };
    CGameNetEvent::ShareInstance().Connect("127.0.0.1", server.port());
    ASSERT_TRUE(waitCalls(3)) << server.failureText();
    host->net().disconnect();
    EXPECT_TRUE(server.finish()) << server.failureText();
    // Two connect codes with no disconnect between them: replacing a connection is not reported as
    // a loss.
    EXPECT_EQ(client.codes(), (std::vector<int>{kUIMsgOnConnect, kUIMsgOnConnect}));
    EXPECT_EQ(client.messages().size(), 1u);
}

TEST_F(Transport, RestartDropsWhatIsOnItsWayToTheOldClient) {
    ScriptedGameServer server({Step::accept(), Step::expect(5), Step::send(5, 1, Value::table()),
                               Step::send(6, 1, Value::table()), Step::awaitClose()});
    CGameNetEvent::ShareInstance().Connect("127.0.0.1", server.port());
    ASSERT_TRUE(waitCalls(1));
    ASSERT_TRUE(CSendDataHelper::SendClientRequest(5, CSendDataHelper::CreateParamsObj()));
    // Both messages wait in the queue, undelivered, when the restart is asked for.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The loop sleeps without draining, so the replies 5 and 6 stay in the queue; the time limit
    // keeps a missing reply from hanging the test.
    while (queue.pending() < 2 && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(queue.pending(), 2u);
    // Asked for twice before any drain, the restart must still reach the client once, though both
    // commands are accepted.
    EXPECT_TRUE(AllConf::sharedInstance().sendCmd(AllConf::kRestartCommand));
    EXPECT_TRUE(AllConf::sharedInstance().sendCmd(AllConf::kRestartCommand));
    EXPECT_EQ(client.count(Call::Kind::Restart), 0u);  // deferred to the next drain
    ASSERT_TRUE(client.pumpUntil(queue, [&] { return client.count(Call::Kind::Restart) > 0; }));
    EXPECT_TRUE(server.finish()) << server.failureText();  // the connection was closed
    // One more drain would bring out a second restart or an old message still in the queue, so the
    // counts below are taken after it.
    queue.drain();
    EXPECT_EQ(client.count(Call::Kind::Restart), 1u);
    EXPECT_EQ(client.messages().size(), 0u);
    EXPECT_EQ(client.codes(), std::vector<int>{kUIMsgOnConnect});  // no loss reported
    EXPECT_FALSE(AllConf::sharedInstance().sendCmd("reboot"));
}

}  // namespace
}  // namespace platform
