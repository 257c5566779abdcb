// The in-process fake host and the activity bridge, as client tests will use them.

#include <gtest/gtest.h>

#include "platform/host/AllConf.h"
#include "platform/host/CGameNetEvent.h"
#include "platform/host/CSendDataHelper.h"
#include "support/FakeActivity.h"
#include "support/FakeHost.h"
#include "support/RecordingClient.h"

namespace platform {
namespace {

using testing::FakeActivity;
using testing::FakeHost;
using testing::RecordingClient;
using Call = RecordingClient::Call;

// Connects a recording client to an in-process host. The tests call the same shared instances as
// the client does, play the server's part through `fake`, and then call deliver() to let the
// queued results reach the client.
class WithFakeHost : public ::testing::Test {
  protected:
    void SetUp() override { fake.host().setEntryPoints(client.entryPoints()); }

    FakeHost fake;
    RecordingClient client;
};

// Follows one session from connect to reconnect. Each server step is paired with a deliver(),
// because the step only queues its result.
TEST_F(WithFakeHost, CapturesRequestsAndDeliversCodesRepliesAndPushes) {
    AllConf::sharedInstance().SetGameSrvIP("10.0.0.5");
    AllConf::sharedInstance().StartNetThread();
    EXPECT_TRUE(fake.netThreadStarted());
    // The connect is only recorded at first. It stays pending until the test accepts, refuses or
    // times it out.
    CGameNetEvent::ShareInstance().Connect("10.0.0.5", 8001);
    ASSERT_EQ(fake.connects().size(), 1u);
    EXPECT_EQ(fake.connects()[0].address, "10.0.0.5");
    EXPECT_EQ(fake.connects()[0].port, 8001);

    // Nothing is sent before the connection is reported open.
    EXPECT_FALSE(CSendDataHelper::SendClientRequest(1, CSendDataHelper::CreateParamsObj()));
    fake.acceptConnect();
    EXPECT_TRUE(client.calls.empty());  // delivered only on the main thread's drain
    fake.deliver();
    EXPECT_EQ(client.codes(), std::vector<int>{kUIMsgOnConnect});

    auto login = CSendDataHelper::CreateParamsObj();
    CSendDataHelper::AddStringToParamObj(login, "token", "secret-token");
    // An empty text must still be sent as a text field; the isText check below would notice if it
    // were dropped or turned into another type.
    CSendDataHelper::AddStringToParamObj(login, "roleId", "");
    ASSERT_TRUE(CSendDataHelper::SendClientRequest(1, login));
    auto request = fake.lastRequest(1);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->params["token"].asText(), "secret-token");
    EXPECT_TRUE(request->params["roleId"].isText());

    fake.reply(1, 1, Value::record({{"token", "t2"}}));
    // Reply and push are queued together and delivered by one call, so the order checked below is
    // the order in which they were queued.
    fake.push(300, Value::record({{"type", 1}}));
    fake.deliver();
    auto messages = client.messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].envelope.msg_id, 1);
    EXPECT_EQ(messages[0].envelope.msg_data["token"].asText(), "t2");
    EXPECT_EQ(messages[1].envelope.msg_id, 300);

    fake.loseConnection();
    fake.deliver();
    EXPECT_EQ(client.codes().back(), kUIMsgOnDisconnect);
    // With the relogin flag set, the next successful connect is reported as kUIMsgOnReconnect and
    // not as kUIMsgOnConnect.
    AllConf::sharedInstance().SetRelogin(true);
    // From here a connect is accepted by itself, so no acceptConnect call is needed before the
    // delivery.
    fake.setAutoAccept(true);
    CGameNetEvent::ShareInstance().Connect("10.0.0.5", 8001);
    fake.deliver();
    EXPECT_EQ(client.codes().back(), kUIMsgOnReconnect);
    // The token sent above contains "secret". Finding that word in no log line of the whole
    // session shows that request values are kept out of the log.
    for (const auto& line : fake.logLines())
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
}

// A refused and a timed-out connect have codes of their own. Comparing the whole list also rules
// out extra reports.
TEST_F(WithFakeHost, FailedConnectsAndRestartReachTheClientAsTheRealHostWould) {
    CGameNetEvent::ShareInstance().Connect("127.0.0.1", 1);
    fake.refuseConnect();
    fake.deliver();
    CGameNetEvent::ShareInstance().Connect("127.0.0.1", 1);
    fake.timeOutConnect();
    fake.deliver();
    EXPECT_EQ(client.codes(), (std::vector<int>{kUIMsgOnConnectFailed, kUIMsgOnConnectTimeout}));

    CGameNetEvent::ShareInstance().Connect("127.0.0.1", 1);
    fake.acceptConnect();
    fake.deliver();
    // The reply is queued but not yet delivered when the restart command is given. The restart has
    // to discard it, or the new client would receive an answer to a request it never made.
    fake.reply(5, 1);
    AllConf::sharedInstance().sendCmd(AllConf::kRestartCommand);
    fake.deliver();
    EXPECT_EQ(client.count(Call::Kind::Restart), 1u);
    EXPECT_TRUE(client.messages().empty());  // the reply was for the old client
}

// Without an activity a send returns false and does nothing else. With one attached, the message
// is received during the send while the answers wait for the next drain.
TEST_F(WithFakeHost, TheDesktopHasNoActivityAndAFakeOneAnswersLater) {
    ActivityBridge& bridge = fake.host().activity();
    EXPECT_FALSE(bridge.hasActivity());
    EXPECT_FALSE(bridge.SendMsgToActivity(101, R"({"name":"piantou.mp4","bShowSkip":false})"));

    auto activity = std::make_shared<FakeActivity>(bridge);
    activity->platform = "360";
    // The script reacts to message 2 alone and answers it twice, once with a numbered object and
    // once with plain text, so that both return routes are used.
    activity->onReceive = [](FakeActivity& self, const FakeActivity::Message& message) {
        if (message.id == 2) {
            self.answer(4, R"({"uid":"u1","sid":"s|1"})");
            self.answerText("10|");
        }
    };
    bridge.setActivity(activity);
    EXPECT_TRUE(bridge.SendMsgToActivity(2, ""));
    ASSERT_EQ(activity->received.size(), 1u);
    EXPECT_EQ(activity->received[0].id, 2);
    EXPECT_EQ(bridge.activity()->GetPlatform().value_or(""), "360");
    // The platform was set on the fake activity and the channel was not. An unset value comes back
    // as an empty optional, not as an empty text.
    EXPECT_FALSE(bridge.activity()->GetChannel().has_value());

    EXPECT_TRUE(client.calls.empty());  // answers come on the next drain, not inside the send
    fake.deliver();
    ASSERT_EQ(client.calls.size(), 2u);
    // The numbered answer arrives as ObjectCCall with its number in `code`, the plain one as
    // JavaCall, in the order given. Both texts come through unchanged, including the "|" inside
    // the first.
    EXPECT_EQ(client.calls[0].kind, Call::Kind::ObjectCCall);
    EXPECT_EQ(client.calls[0].code, 4);
    EXPECT_EQ(client.calls[0].text, R"({"uid":"u1","sid":"s|1"})");
    EXPECT_EQ(client.calls[1].kind, Call::Kind::JavaCall);
    EXPECT_EQ(client.calls[1].text, "10|");
}

}  // namespace
}  // namespace platform
