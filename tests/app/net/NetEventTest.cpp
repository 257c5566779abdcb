/*
 * Sends messages, refusals and connection codes into the client and checks what comes out: journal
 * entries, toasts, open views, sent requests and restarts. A message passes from the fake host
 * through NetEvent to global listeners, the push handling, the open views and last the tutorial,
 * while flag -1 leaves that path and leads to a prompt. Two fixtures connect in their
 * constructors; ConnectionTest leaves that to its tests, because some codes are tried before a
 * session exists. Tokens, the kick mark and the caches carry over from step to step, so the order
 * inside a test matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/cache/CacheExtend.h"
#include "app/cache/ChatCache.h"
#include "app/common/FunctionsText.h"
#include "app/const/EventConfig.h"
#include "app/core/guide/PlayerGuide.h"
#include "app/net/NetCenterMgr.h"
#include "app/net/NetEvent.h"
#include "app/net/NetViews.h"
#include "app/utils/Print.h"
#include "support/ConfigTables.h"
#include "support/ProbeObject.h"
#include "support/SessionFixture.h"

namespace {

using platform::Value;
using qorble::g_LoginServer;
namespace MsgID = qorble::MsgID;
using Calls = std::vector<std::string>;

// Records, in one journal, each step of the receive order a message reaches.
class ReceiveOrderTest : public testsupport::SessionTest {
  protected:
    // Subscribes after connect(), so events raised while connecting leave no trace in the journal.
    // The view's hook appends to the same list as the listener, which makes the order between
    // events and views comparable.
    ReceiveOrderTest() {
        connect();
        listener->listenGlobalEvent("NetEvent", "onA");
        listener->listenGlobalEvent(qorble::EVENT_DEFINE::ACCEPT_CHAT_MESSAGE, "onB");
        view = h.open("BAG_VIEW");
        view->onNetMessage = [this](testsupport::ProbeView&, const Value& id) {
            journal->calls.push_back("view(" + id.toText() + ")");
        };
    }

    // Stays above the listener: members are initialised in declaration order, and the listener's
    // initialiser already uses the journal.
    std::shared_ptr<testsupport::Journal> journal = std::make_shared<testsupport::Journal>();
    std::shared_ptr<testsupport::ProbeObject> listener =
        testsupport::ProbeObject::make(journal, "listener");
    std::shared_ptr<testsupport::ProbeView> view;
};

Value chatPush(int channel) {
    return Value::record(
        {{"chatObject",
          Value::record({{"chatChannel", channel}, {"content", "hi"}, {"senderName", "Ann"}})}});
}

// Sends one chat push with different flags and builds the expected journal from a template. Flag
// 2, for instance, gives onA with 2 in place of FLAG, then the view entry, but no onB, since the
// push is applied for flag 1 alone. Flag -1 expects an empty journal and one toast.
TEST_F(ReceiveOrderTest, OneMessageMeetsEveryStepInOrderAndAnErrorNone) {
    const int chat = MsgID::PUSH_CHATMSG;
    const std::string id = std::to_string(chat);
    const Calls all = {"listener.onA(" + id + ",FLAG,{1})",
                       "listener.onB(1)", "view(" + id + ")"};
    struct Case {
        int flag;
        bool pushApplied;
        bool reachesAll;
    };
    const std::vector<Case> cases = {
        {1, true, true},  {0, false, true}, {2, false, true},
        {3, false, true}, {4, false, true}, {-1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("flag " + std::to_string(c.flag));
        journal->calls.clear();
        // Opened anew in each round, so finding it closed afterwards proves that this message
        // closed it, the error included.
        h.open("LOADING_VIEW");
        const auto toastsBefore = h.toasts().size();
        push(chat, chatPush(1), c.flag);
        EXPECT_FALSE(isOpen("LOADING_VIEW"));
        Calls expected;
        if (c.reachesAll) {
            // Copies each step, because the flag is written into the text and the template must
            // stay intact for the next round.
            for (std::string step : all) {
                if (step == "listener.onB(1)" && !c.pushApplied) continue;
                if (auto at = step.find("FLAG"); at != std::string::npos)
                    step.replace(at, 4, std::to_string(c.flag));
                expected.push_back(step);
            }
        }
        EXPECT_EQ(journal->calls, expected);
        EXPECT_EQ(h.toasts().size(), toastsBefore + (c.flag == -1 ? 1 : 0));
    }
    // The chat cache is not reset between rounds, so a single message left after the loop shows
    // that the other flags stored nothing.
    EXPECT_EQ(qorble::ChatCache::getMessageList(1).length(), 1u) << "applied once, for flag 1";
}

// The first step throws, yet the view and the tutorial behind it must still get the message: an
// exception from one listener may not end the whole dispatch.
TEST_F(ReceiveOrderTest, AStepThatFailsDoesNotStopTheOnesAfterIt) {
    listener->onCall("onA", [](testsupport::ProbeObject&, const platform::Args&) {
        throw std::runtime_error("a listener failed");
    });
    // Carrying the tutorial end's id makes the last step visible, as isGuideOver() then shows that
    // the message got that far.
    push(MsgID::PUSH_ROLEINFO_CHANGE, Value::record({{"__guide_id__", 99999999}}));
    const std::string id = std::to_string(MsgID::PUSH_ROLEINFO_CHANGE);
    EXPECT_TRUE(qorble::PlayerGuide::getInstance().isGuideOver()) << "the tutorial had it";
    EXPECT_NE(std::find(journal->calls.begin(), journal->calls.end(), "view(" + id + ")"),
              journal->calls.end());
}

// The tutorial is the last to see a message, after every view, and never sees an error: here a
// push carrying the end's id ends the tutorial only when it is not an error.
TEST_F(ReceiveOrderTest, TheTutorialSeesAMessageLastAndNeverAnError) {
    auto& guide = qorble::PlayerGuide::getInstance();
    // Empty until the view is called, so the comparison with false below fails both when the view
    // saw a finished tutorial and when it saw no message at all.
    std::optional<bool> overWhenTheViewSawIt;
    view->onNetMessage = [&](testsupport::ProbeView&, const Value&) {
        overWhenTheViewSawIt = guide.isGuideOver();
    };
    Value data = chatPush(1);
    data.set("__guide_id__", 99999999);
    // The error has to go first: once the guide is over, a wrongly accepted error could no longer
    // be noticed.
    push(MsgID::PUSH_CHATMSG, data, -1);
    EXPECT_FALSE(guide.isGuideOver()) << "an error reaches no one";
    push(MsgID::PUSH_CHATMSG, data);
    EXPECT_EQ(overWhenTheViewSawIt, false);
    EXPECT_TRUE(guide.isGuideOver());
    const auto verify = fake.lastRequest(MsgID::GUIDE_VERIFY);
    ASSERT_TRUE(verify) << "the end is reported";
    EXPECT_EQ(verify->params.get("__guide_id__"), Value(99999999));
}

// ---- errors --------------------------------------------------------------------------------

class ErrorTest : public testsupport::SessionTest {
  protected:
    // Tip texts exist for codes 1, 3 and 7. Code 99 has no row, which lets the tests reach the
    // fallback texts.
    ErrorTest() {
        connect();
        testsupport::putTable("ShowTipsConfig",
                              {Value::record({{"id", 1}, {"content", "金币不足"}}),
                               Value::record({{"id", 3}, {"content", "徽章不足"}}),
                               Value::record({{"id", 7}, {"content", "等级不够"}})});
        // 5003 differs from a usable stamina item in the middle number of its attribute, 5004 in
        // its type. Both end in a smaller number (10 and 5) than the 30 of 5002, so either would
        // win the search for the least restoring item if its difference were overlooked.
        testsupport::putTable(
            "OutfitConfig",
            {Value::record({{"id", 5001}, {"type", 2001}, {"attribute", "1&4&60"}}),
             Value::record({{"id", 5002}, {"type", 2001}, {"attribute", "1&4&30"}}),
             Value::record({{"id", 5003}, {"type", 2001}, {"attribute", "1&1&10"}}),
             Value::record({{"id", 5004}, {"type", 1001}, {"attribute", "1&4&5"}})});
    }
    void error(int id, Value data) { reply(id, -1, std::move(data)); }
};

// The text comes from the configured tip for ret_msgId, else from the server's ret_msg, else from
// a fixed default. Code 7 shows 等级不够 and drops "ignored"; code 99 has no tip, so ret_msg is shown,
// with < turned into the full-width ＜. Texts from the last two sources get a suffix that goes with
// the request, not with the code: (16) here, (2) for a refused RELOGIN.
TEST_F(ErrorTest, AnErrorShowsExactlyOnePrompt) {
    struct Case {
        const char* name;
        Value data;
        std::string toast;
    };
    // These are 1,048,576 characters. The expected toast adds the suffix after the cut, so it has
    // to survive however long the text is.
    const std::string huge(1 << 20, 'e');
    const std::vector<Case> cases = {
        {"a code with a text", Value::record({{"ret_msgId", 7}, {"ret_msg", "ignored"}}),
         "等级不够"},
        {"coins short", Value::record({{"ret_msgId", 1}}), "金币不足"},
        {"badges short", Value::record({{"ret_msgId", "3"}}), "徽章不足"},
        {"a code without a text", Value::record({{"ret_msgId", 99}, {"ret_msg", "出错<了>"}}),
         "出错＜了>(16)"},
        {"no text at all", Value::record({{"ret_msgId", 99}}), "未知错误(16)"},
        {"no data", Value(), "未知错误(16)"},
        {"a text too long for a screen",
         Value::record({{"ret_msgId", 99}, {"ret_msg", huge}}),
         qorble::functions::boundOutsideText(huge) + "(16)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = h.toasts().size();
        error(MsgID::GET_ARENA_FIGHT, c.data);
        auto toasts = h.toasts();
        // Ends the test when no toast was added, because back() on an empty list is undefined.
        ASSERT_EQ(toasts.size(), before + 1);
        EXPECT_EQ(toasts.back(), c.toast);
        EXPECT_FALSE(isOpen("CONFIRMTIPVIEW"));
    }
}

// Screens that wait on a reply learn of its refusal from one global event, raised after the
// prompt with the message id and the error data; a lost connection raises its own, session or not.
TEST_F(ErrorTest, ARefusalAndALostConnectionAreAnnounced) {
    auto journal = std::make_shared<testsupport::Journal>();
    auto listener = testsupport::ProbeObject::make(journal, "listener");
    listener->listenGlobalEvent(qorble::NetEvent::kRequestRefused, "onA");
    listener->listenGlobalEvent(qorble::NetEvent::kConnectionLost, "onB");
    std::size_t toastsAtRefusal = 0;
    // Counts the toasts while the event is being raised; a count taken after error() has returned
    // could not tell which came first.
    listener->onCall("onA", [&](testsupport::ProbeObject&, const platform::Args& args) {
        toastsAtRefusal = h.toasts().size();
        EXPECT_EQ(args.at(1).get("ret_msgId"), Value(7));
    });
    error(MsgID::EMBATTLE_MONSTERS, Value::record({{"ret_msgId", 7}}));
    // A reply with flag 0 is no refusal and must add nothing; the comparison of the whole journal
    // below would reveal an extra onA.
    reply(MsgID::EMBATTLE_MONSTERS, 0, Value::table());
    qorble::NetEvent::OnUIMsg(1, "lost");
    EXPECT_EQ(journal->calls, (Calls{"listener.onA(" + std::to_string(MsgID::EMBATTLE_MONSTERS) +
                                         ",{1})",
                                     "listener.onB()"}));
    EXPECT_EQ(toastsAtRefusal, 1u) << "the prompt comes first";
}

// Code 2 leads to a dialog instead of a toast, and ret_msg is not shown. Accepting opens the shop
// at page index 4.
TEST_F(ErrorTest, DiamondsShortOfferTheRechargePage) {
    error(MsgID::GET_ARENA_FIGHT, Value::record({{"ret_msgId", 2}, {"ret_msg", "x"}}));
    EXPECT_TRUE(h.toasts().empty());
    EXPECT_EQ(dataOf("CONFIRMTIPVIEW").get("content").asText(),
              qorble::functions::getString("3000086"));
    EXPECT_TRUE(dataOf("CONFIRMTIPVIEW").get("cancelFunc").isNil()) << "cancel only closes";
    press("CONFIRMTIPVIEW", "sureFunc");
    EXPECT_EQ(dataOf("SHOP_VIEW").get("pageIndex").asNumber(), 4);
    EXPECT_EQ(dataOf("SHOP_VIEW").get("costRMB").asNumber(), 0);
}

// Walks through the outcomes of code 4: an item to use, a request for the purchase state, the
// purchase offer, and the shop dialog once the purchases are used up. ADDPOWER_VIEW is closed in
// between so that a later isOpen() check does not see an old one.
TEST_F(ErrorTest, StaminaShortOffersTheLeastRestoringItemOrThePurchase) {
    qorble::Cache::setItems(Value::list({
        Value::record({{"id", 11}, {"baseOutfitId", 5001}, {"count", 2}}),  // 60
        Value::record({{"id", 12}, {"baseOutfitId", 5002}, {"count", 1}}),  // 30
        Value::record({{"id", 13}, {"baseOutfitId", 5003}, {"count", 9}}),  // diamonds
        Value::record({{"id", 14}, {"baseOutfitId", 5004}, {"count", 9}}),  // another kind
    }));
    // Items 11 and 12 qualify, restoring 60 and 30, so 5002 is offered although the player holds
    // more of 5001.
    error(MsgID::GET_ARENA_FIGHT, Value::record({{"ret_msgId", 4}}));
    Value offer = dataOf("ADDPOWER_VIEW");
    EXPECT_EQ(offer.get("itemObj").get("id").asNumber(), 5002);
    EXPECT_EQ(offer.get("isUseOpen"), Value(true));
    EXPECT_FALSE(fake.lastRequest(MsgID::GET_FATIGUE_BUY_INFO));
    h.close("ADDPOWER_VIEW");

    qorble::Cache::setItems(Value::list({Value::record({{"id", 13}, {"baseOutfitId", 5003}})}));
    error(MsgID::GET_ARENA_FIGHT, Value::record({{"ret_msgId", 4}}));
    EXPECT_FALSE(isOpen("ADDPOWER_VIEW"));
    EXPECT_TRUE(fake.lastRequest(MsgID::GET_FATIGUE_BUY_INFO)) << "asks for the purchase state";
    EXPECT_TRUE(h.toasts().empty());

    Value state = Value::record({{"nowBuyCount", 2}, {"maxBuyCount", 5}, {"price", 50}});
    reply(MsgID::GET_FATIGUE_BUY_INFO, 1, state);
    EXPECT_EQ(dataOf("ADDPOWER_VIEW"), state);
    h.close("ADDPOWER_VIEW");

    // With 5 of 5 purchases used there is nothing left to offer, so the same reply that opened the
    // purchase view at 2 of 5 now leads to the dialog.
    reply(MsgID::GET_FATIGUE_BUY_INFO, 1, Value::record({{"nowBuyCount", 5}, {"maxBuyCount", 5}}));
    EXPECT_FALSE(isOpen("ADDPOWER_VIEW"));
    EXPECT_EQ(dataOf("CONFIRMTIPVIEW").get("content").asText(),
              qorble::functions::getString("3000061"));
    EXPECT_EQ(dataOf("CONFIRMTIPVIEW").get("sureText").asText(),
              qorble::functions::getString("3000062"));
    press("CONFIRMTIPVIEW", "sureFunc");
    EXPECT_EQ(dataOf("SHOP_VIEW").get("pageIndex").asNumber(), 4);
}

// ---- connection codes, kick and reconnect --------------------------------------------------

class ConnectionTest : public testsupport::SessionTest {
  protected:
    // Presses a button of the reconnect dialog and lets the host act on it.
    void pressReconnect(const char* button) {
        press("RECONNECTTIPVIEW", button);
        fake.deliver();
    }
};

// Runs without connect() at first, so the three codes meet a client that holds no token and must
// open nothing. A refused connect does open the dialog despite the missing token, but without a
// label for the sure button, and both callbacks restart.
TEST_F(ConnectionTest, ConnectionCodesBeforeAndAfterTheSession) {
    using qorble::NetEvent::OnUIMsg;
    OnUIMsg(1, "lost");
    OnUIMsg(3, "timed out");
    OnUIMsg(9, "");
    EXPECT_FALSE(isOpen("RECONNECTTIPVIEW")) << "no token: nothing to reconnect";

    // A failed connect offers only a restart, also before any session exists.
    fake.host().gameNetEvent().Connect("10.1.2.3", 7001);
    fake.refuseConnect();
    fake.deliver();
    Value dialog = dataOf("RECONNECTTIPVIEW");
    EXPECT_EQ(dialog.get("content").asText(), "   连接失败");
    EXPECT_TRUE(dialog.get("sureText").isNil());
    pressReconnect("sureFunc");
    EXPECT_EQ(restarts, 1);
    // Reopening with the saved data brings back the same callbacks, so the other button can be
    // tried without a second failed connect.
    h.open("RECONNECTTIPVIEW", dialog);
    pressReconnect("cancelFunc");
    EXPECT_EQ(restarts, 2);
}

// The kick opens nothing by itself; it sets a mark that changes what the next disconnect shows.
// The dialog then carries the kick text and still labels its button 重连, but pressing it restarts
// instead of connecting again.
TEST_F(ConnectionTest, AKickTurnsEveryLaterDisconnectIntoTheKickDialog) {
    connect();
    push(MsgID::PUSH_USER_KICK, Value::record({{"kick_msg", "其它设备登录"}}), 0);
    EXPECT_FALSE(qorble::NetEvent::beKick()) << "only a kick with flag 1 counts";
    push(MsgID::PUSH_USER_KICK, Value::record({{"kick_msg", "你在<别处>登录"}}));
    EXPECT_TRUE(qorble::NetEvent::beKick());
    EXPECT_FALSE(isOpen("RECONNECTTIPVIEW"));

    fake.loseConnection();
    fake.deliver();
    Value dialog = dataOf("RECONNECTTIPVIEW");
    EXPECT_EQ(dialog.get("content").asText(), "你在＜别处>登录");
    EXPECT_EQ(dialog.get("sureText").asText(), "重连");
    pressReconnect("sureFunc");
    EXPECT_EQ(restarts, 1) << "reconnect restarts after a kick";
    EXPECT_EQ(fake.connects().size(), 1u) << "no reconnect";
    h.open("RECONNECTTIPVIEW", dialog);
    pressReconnect("cancelFunc");
    EXPECT_EQ(restarts, 2);
}

// The 131,072 characters arrive with the kick and are shown at the later disconnect, cut just as
// boundOutsideText cuts them.
TEST_F(ConnectionTest, ALongKickTextIsCutAndItsDialogKeepsItsButtons) {
    connect();
    const std::string huge(128 * 1024, 'k');
    push(MsgID::PUSH_USER_KICK, Value::record({{"kick_msg", huge}}));
    fake.loseConnection();
    fake.deliver();
    EXPECT_EQ(dataOf("RECONNECTTIPVIEW").get("content").asText(),
              qorble::functions::boundOutsideText(huge));
    pressReconnect("cancelFunc");
    EXPECT_EQ(restarts, 1) << "the dialog's buttons still answer";
}

// An id or flag that a 32-bit integer does not hold exactly would be read as another message
// (2^32 + 1 as LOGIN, 2^32 + 9006 as the kick, 2^32 - 1 as the flag -1): it is dropped whole.
TEST_F(ConnectionTest, AnIdOrFlagOutOfRangeIsDroppedAndChangesNothing) {
    connect("tok-1");
    auto journal = std::make_shared<testsupport::Journal>();
    auto listener = testsupport::ProbeObject::make(journal, "listener");
    listener->listenGlobalEvent("NetEvent", "onA");
    std::vector<std::string> printed;
    // The sink refers to the local vector, so it has to be removed before the test ends, or later
    // output would be written to a destroyed object.
    qorble::setPrintSink([&printed](std::string_view line) { printed.emplace_back(line); });
    // Adding 2^32 leaves the low 32 bits unchanged, so plain narrowing would turn each sum back
    // into a valid id. In the same way -1 - 2^32 would become -1, which for RELOGIN means a
    // refusal and a restart.
    const double two32 = 4294967296.0;
    struct Case {
        const char* name;
        Value id;
        Value flag;
    } cases[] = {
        {"LOGIN plus 2^32", Value(two32 + MsgID::LOGIN), Value(1)},
        {"the kick plus 2^32", Value(two32 + MsgID::PUSH_USER_KICK), Value(1)},
        {"RELOGIN with 2^32 - 1", Value(MsgID::RELOGIN), Value(two32 - 1)},
        {"RELOGIN with -1 - 2^32", Value(MsgID::RELOGIN), Value(-1 - two32)},
        {"a fractional id", Value(1.5), Value(1)},
        {"a fractional flag", Value(MsgID::LOGIN), Value(0.5)},
        {"a negative id", Value(-1), Value(1)},
        {"an id of 2^31", Value(2147483648.0), Value(1)},
        {"a flag below -2^31", Value(MsgID::RELOGIN), Value(-2147483649.0)},
        {"an id as text", Value("1"), Value(1)},
        {"no flag", Value(MsgID::LOGIN), Value()},
        {"a huge id", Value(1e300), Value(1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        printed.clear();
        // Filled by hand, because the ids and flags here are doubles, text or nil. The handle
        // shares its table with what OnData() reads, so nothing needs to be written back.
        const Value netdata = qorble::g_netdata();
        netdata.set("msg_id", c.id);
        netdata.set("msg_flag", c.flag);
        netdata.set("msg_data", Value::record({{"token", ""}, {"kick_msg", "踢"}}));
        qorble::NetEvent::OnData();
        fake.deliver();
        EXPECT_EQ(g_LoginServer().get("token").toText(), "tok-1");
        EXPECT_FALSE(qorble::NetEvent::beKick());
        EXPECT_EQ(restarts, 0);
        // front() is evaluated only when the check fails, which is when the journal has an entry.
        EXPECT_TRUE(journal->calls.empty()) << journal->calls.front();
        EXPECT_TRUE(h.toasts().empty());
        EXPECT_TRUE(std::any_of(printed.begin(), printed.end(), [](const std::string& line) {
            return line.find("bad id or flag") != std::string::npos;
        })) << "logged";
    }
    // The edges of the range still count.
    reply(MsgID::RELOGIN, 1, Value::record({{"token", "tok-2"}}));
    EXPECT_EQ(g_LoginServer().get("token").toText(), "tok-2");
    // The accepted RELOGIN reply was journaled too; clearing it lets the next message be counted
    // alone.
    journal->calls.clear();
    // The lowest int is written as -2147483647 - 1 because the literal 2147483648 does not fit an
    // int.
    fake.reply(2147483647, -2147483647 - 1);
    fake.deliver();
    EXPECT_EQ(journal->calls.size(), 1u) << "the last id and the lowest flag are read";
    fake.loseConnection();
    fake.deliver();
    EXPECT_EQ(dataOf("RECONNECTTIPVIEW").get("content").asText(), "   您断线了~")
        << "the session survives to prompt";
    qorble::setPrintSink(nullptr);
}

// Follows the token through several losses. LOGIN replaces tok-1 with tok-2, which the first
// RELOGIN sends; the reply brings tok-3, which the second one sends. A client that kept an older
// token would fail one of these checks.
TEST_F(ConnectionTest, ALostConnectionReconnectsWithTheTokenOfTheLastLogin) {
    connect("tok-1");
    reply(MsgID::LOGIN, 1, Value::record({{"token", "tok-2"}}));
    fake.loseConnection();
    fake.deliver();
    EXPECT_EQ(dataOf("RECONNECTTIPVIEW").get("content").asText(), "   您断线了~");
    EXPECT_EQ(dataOf("RECONNECTTIPVIEW").get("sureText").asText(), "重连");
    // Requests sent during connect() would otherwise still be found, and the check for a missing
    // LOGIN would say nothing about the reconnect.
    fake.clearRequests();
    pressReconnect("sureFunc");
    EXPECT_EQ(restarts, 0);
    ASSERT_EQ(fake.connects().size(), 2u);
    EXPECT_EQ(fake.connects().back().address, "10.1.2.3");
    fake.acceptConnect();  // code 4: relogin
    fake.deliver();
    auto relogin = fake.lastRequest(MsgID::RELOGIN);
    ASSERT_TRUE(relogin);
    EXPECT_EQ(relogin->params.get("token").asText(), "tok-2");
    EXPECT_FALSE(fake.lastRequest(MsgID::LOGIN)) << "a reconnect does not log in again";

    reply(MsgID::RELOGIN, 1, Value::record({{"token", "tok-3"}}));
    fake.loseConnection();
    fake.deliver();
    pressReconnect("sureFunc");
    fake.acceptConnect();
    fake.deliver();
    EXPECT_EQ(fake.lastRequest(MsgID::RELOGIN)->params.get("token").asText(), "tok-3");

    // The cancel button gives up the session.
    fake.loseConnection();
    fake.deliver();
    pressReconnect("cancelFunc");
    EXPECT_EQ(restarts, 1);
}

// A refused RELOGIN does two things: it restarts, and it still shows ret_msg as a toast like other
// refusals.
TEST_F(ConnectionTest, ARefusedRelogRestartsAndShowsTheError) {
    connect();
    reply(MsgID::RELOGIN, -1, Value::record({{"ret_msgId", 500}, {"ret_msg", "会话过期"}}));
    fake.deliver();
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(h.toasts(), (Calls{"会话过期(2)"}));
}

// The entry point and the connection code each send one RELOGIN. Clearing the requests first is
// what allows the comparison with an exact list.
TEST_F(ConnectionTest, TheHostMayAskForTheRelogPacketByName) {
    connect("tok-1");
    fake.clearRequests();
    fake.host().entryPoints().SendReLoginPacket();
    qorble::NetEvent::OnUIMsg(qorble::NetEvent::UIMSG_ON_RECONNECT, "");
    EXPECT_EQ(requestIds(), (std::vector<std::int64_t>{MsgID::RELOGIN, MsgID::RELOGIN}));
}

}  // namespace
