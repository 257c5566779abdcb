/*
 * Checks the bridge between the client and a channel's SDK, with a fake activity standing at the
 * far end. One direction follows messages the client sends: the activity records them and the
 * tests compare ids and payloads. The other direction feeds answers in and steps frames until they
 * take effect on the login record, the login flag or the open views. The platform code picks a
 * handler, the handler's paramTable carries the session and server data, and the pay tests read
 * that record back out of the messages. Start covers bare start-up, while the fixtures add a login
 * server and views.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Config.h"
#include "app/cache/Player.h"
#include "app/common/FunctionsSession.h"
#include "app/common/FunctionsSettings.h"
#include "app/common/GData.h"
#include "app/utils/ToString.h"
#include "app/sdk/ChannelSdk.h"
#include "app/sdk/SdkHandler.h"
#include "app/views/login/LoginView.h"
#include "platform/Clock.h"
#include "platform/Json.h"
#include "support/CanonicalJson.h"
#include "support/FakeHost.h"
#include "support/LoginFixture.h"

namespace qorble {
namespace {

using platform::TargetPlatform;
using platform::Value;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testsupport::canonicalJson;

class ChannelBridgeTest : public testsupport::LoginTest {
  protected:
    // Throws instead of returning null, so a test whose platform code has no handler fails with a
    // message and not on a dereference.
    sdkbase& handler() {
        sdkbase* chosen = SdkHandler::GetPlatformHandler();
        if (!chosen) throw std::logic_error("no handler");
        return *chosen;
    }
    // Searches for a part of a line, so a negative check also catches text buried in a longer log
    // line.
    bool printed(std::string_view text) const {
        for (const auto& line : h.printed)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
};

// One start of the client's logic on a host whose activity answers `code` to GetPlatform.
struct Start {
    // The members are built before this body runs, so the host and runtime already exist when the
    // target platform is set and the activity is attached. SdkHandler::Init is left to the test,
    // which may still change the activity first.
    Start(TargetPlatform target, const char* code) {
        platform::Device::setTargetPlatform(target);
        activity = std::make_shared<platform::testing::FakeActivity>(fake.host().activity());
        activity->platform = code;
        activity->channel = 7;
        activity->versionCode = 3;
        activity->imei = "imei-1";
        fake.host().activity().setActivity(activity);
    }
    // The target platform is global to the process and would otherwise leak into the next test.
    ~Start() { platform::Device::resetTargetPlatform(); }
    // Keeps the order of arrival, so a comparison with a whole vector also checks how many
    // messages were sent.
    std::vector<std::string> sent(int id) const {
        std::vector<std::string> payloads;
        for (const auto& message : activity->received)
            if (message.id == id) payloads.push_back(message.payload);
        return payloads;
    }

    // Declaration order matters: the runtime starts after the host and, as members die in reverse,
    // ends before it.
    platform::testing::FakeHost fake;
    ScopedRuntime runtime;
    std::shared_ptr<platform::testing::FakeActivity> activity;
};

TEST(ChannelBridge, ThePlatformCodePicksTheHandlerOnce) {
    struct Case {
        const char* code;
        const char* handler;  // nullptr: none
        bool outer;
    };
    // Codes and handler names are not one to one: 360 gives m360, and apple and kz share savrin. A
    // code without a handler does not count as an outer account.
    const std::vector<Case> cases = {
        {"360", "m360", true},     {"apple", "savrin", false},   {"kz", "savrin", false},
        {"wdj", "wdj", true},      {"downjoy", "downjoy", true}, {"qq", nullptr, false},
        {"sogou", nullptr, false}, {"nokia", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Start start(TargetPlatform::Android, c.code);
        SdkHandler::Init();
        sdkbase* first = SdkHandler::GetPlatformHandler();
        // The second call must return the very same pointer, null included.
        EXPECT_EQ(first, SdkHandler::GetPlatformHandler());
        EXPECT_EQ(first ? first->name() : std::string("none"), c.handler ? c.handler : "none");
        EXPECT_EQ(SdkHandler::isOuterAccount(), c.outer);
        EXPECT_EQ(SdkHandler::platform(), c.code);
        // Exactly one line is expected although the handler was asked for more than once, so the
        // choice is reported a single time, even when it finds no handler.
        EXPECT_EQ(start.sent(SdkHandler::MSG_SDK_PRINT),
                  std::vector<std::string>{std::string("getPlatformHandler") + c.code});
    }
}

TEST(ChannelBridge, AndroidReadsTheActivityAndStopsWithoutAPlatform) {
    {
        Start start(TargetPlatform::Android, "uc");
        SdkHandler::Init();
        EXPECT_EQ(SdkHandler::channel(), 7);
        EXPECT_EQ(SdkHandler::versioncode(), 3);
        EXPECT_EQ(SdkHandler::imei(), "imei-1");
    }
    for (const char* broken : {"", "channel"}) {
        SCOPED_TRACE(broken);
        Start start(TargetPlatform::Android, broken);
        // In this round the platform code is present and the channel is what the activity cannot
        // give; start-up must stop with the same error.
        if (std::string(broken) == "channel") start.activity->channel.reset();
        // The catch lets the test compare the message as well as the type; an exception of another
        // type escapes and fails the test.
        try {
            SdkHandler::Init();
            ADD_FAILURE() << "start-up went on";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "set platform error");
        }
    }
}

TEST(ChannelBridge, OnlyPhonesAndMacsReachTheActivityAndTheRestKeepTheOwnAccounts) {
    for (auto target : {TargetPlatform::Windows, TargetPlatform::Linux, TargetPlatform::Mac,
                        TargetPlatform::iOS}) {
        SCOPED_TRACE(std::string(platform::Device::name(target)));
        Start start(target, "360");  // asked for on Android only
        SdkHandler::Init();
        SdkHandler::SendMsgToActivity(SdkHandler::MSG_SDK_LOGIN, "");
        // On Windows and Linux the login message is dropped, giving 0 received, while Mac and iOS
        // deliver 1. The activity's code 360 is ignored on all four, so the platform stays kz.
        const bool reaches = target == TargetPlatform::Mac || target == TargetPlatform::iOS;
        EXPECT_EQ(start.sent(SdkHandler::MSG_SDK_LOGIN).size(), reaches ? 1u : 0u);
        EXPECT_EQ(SdkHandler::platform(), "kz");
        EXPECT_FALSE(SdkHandler::isOuterAccount());
    }
}

TEST_F(ChannelBridgeTest, AndroidTextsSplitAtTheFirstBar) {
    config().fmtPrint = true;  // the debug log
    useActivity(TargetPlatform::Android, "anzhi");
    struct Case {
        const char* text;
        const char* session;  // the login record's session_id afterwards; nullptr: unchanged
    };
    // The first row has a second bar inside its JSON: cutting at the first one gives id 4 and a
    // payload whose session is still S|1. Cutting at the last bar would break both.
    const std::vector<Case> cases = {
        {R"(4|{"sessionid":"S|1","accountId":77})", "S|1"},
        {R"(4{"sessionid":"T"})", nullptr},   // no separator: dropped
        {R"(x|{"sessionid":"U"})", nullptr},  // no id
        {R"(5|{"sessionid":"V"})", nullptr},  // a login failure changes nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The record and the flag start afresh for each row, so a nil session means that this row
        // wrote nothing, not that an earlier value was kept.
        handler().paramTable = Value::table();
        SdkHandler::setLoginSuc(false);
        activity->answerText(c.text);
        h.stepFrames(1);
        EXPECT_EQ(handler().paramTable.get("session_id"), c.session ? Value(c.session) : Value());
        EXPECT_EQ(SdkHandler::isLoginSuc(), c.session != nullptr);
    }
    EXPECT_EQ(handler().paramTable.get("accountId"), Value()) << "the record was reset";
    EXPECT_TRUE(printed("G_FromJavaCall: msgid is nil"));
    // Rows one and four are the two with a usable id, so the malformed texts add no message here.
    // The log names the id without the payload.
    EXPECT_THAT(activityMessages(SdkHandler::MSG_SDK_PRINT),
                ElementsAre("getPlatformHandleranzhi", "G_FromJavaCall4", "G_FromJavaCall5"));
    // The debug log is switched on above, yet no line may show the key that every payload in the
    // table contains.
    for (const auto& line : h.printed) EXPECT_THAT(line, ::testing::Not(HasSubstr("sessionid")));
}

TEST_F(ChannelBridgeTest, TheChannelsLogoutEmptiesTheRecordAndRestarts) {
    useActivity(TargetPlatform::Android, "xiaomi");
    handler().paramTable.set("session_id", "S");
    SdkHandler::setLoginSuc(true);
    // Nothing follows the bar: the logout needs its id but no payload.
    activity->answerText("18|");
    h.stepFrames(2);
    // Adds the sequence length to the size of the underlying table, so zero requires both to be
    // empty.
    EXPECT_EQ(handler().paramTable.length() + handler().paramTable.asTable()->size(), 0u);
    EXPECT_FALSE(SdkHandler::isLoginSuc());
    EXPECT_EQ(restarts, 1);
}

TEST_F(ChannelBridgeTest, AnOwnAccountsLoginSuccessOnlyKeepsThePayloadAsTheSession) {
    useActivity(TargetPlatform::iOS);
    // The payload is not JSON on purpose. It is stored whole as the session, with no account taken
    // from it, unlike the channel handlers that read fields from their result.
    activity->answer(SdkHandler::MSG_SDK_LOGINSUC, "opaque");
    h.stepFrames(1);
    EXPECT_TRUE(SdkHandler::isLoginSuc());
    EXPECT_EQ(handler().paramTable.get("session_id"), Value("opaque"));
    EXPECT_EQ(handler().paramTable.get("accountId"), Value());
}

TEST_F(ChannelBridgeTest, TheStartButtonMessageReachesAnOpenLoginScreenOnly) {
    useActivity(TargetPlatform::iOS);
    activity->answer(SdkHandler::MSG_SDK_SHOW_START_BTN, "");
    h.stepFrames(1);  // no login screen: nothing happens
    serveServers({server(1, "一区")});
    openLogin();
    // Hidden first, so that finding it shown after the next frame is the work of the message and
    // not of opening the screen.
    h.node("LOGIN_VIEW", "btn_start")->setVisible(false);
    activity->answer(SdkHandler::MSG_SDK_SHOW_START_BTN, "");
    h.stepFrames(1);
    EXPECT_TRUE(h.shown("LOGIN_VIEW", "btn_start"));
}

TEST_F(ChannelBridgeTest, EnteringTheGameSubmitsTheRoleAndTheServer) {
    useActivity(TargetPlatform::iOS);
    // Two sources feed the message: the server's id and name come from serverData in the handler's
    // record, the role's fields from the Player cache. Both must be filled before the submit.
    handler().paramTable.set("serverData", server(12, "十二区"));
    Player::initPlayerData(Value::record(
        {{"role", Value::record({{"id", 501}, {"level", 9}, {"name", "Ann"}, {"money", 40}})}}));
    SdkHandler::SubmitUserDataToSdk();
    auto sent = activityMessages(SdkHandler::MSG_SDK_SUBMIT_USERDATA);
    ASSERT_EQ(sent.size(), 1u);
    // A payload that does not parse becomes a nil Value and fails the comparison, without reading
    // an empty optional.
    EXPECT_EQ(canonicalJson(platform::tryParseJson(sent[0]).value_or(Value())),
              canonicalJson(Value::record({{"Server_id", 12},
                                           {"Role_id", 501},
                                           {"Role_level", 9},
                                           {"Role_name", "Ann"},
                                           {"Server_name", "十二区"},
                                           {"money", 40}})));
}

// The log-out road: from a game screen back to a login screen that fetches its list again.
TEST_F(ChannelBridgeTest, LoggingOffEmptiesTheRecordsClosesTheViewsAndOpensTheLoginScreen) {
    config().fmtPrint = true;  // the SDK lines
    useActivity(TargetPlatform::iOS);
    serveServers({server(1, "一区")});
    handler().paramTable.set("session_id", "s-hidden");
    handler().paramTable.set("roleId", 501);
    g_LoginServer().set("token", "t-hidden");
    Player::initPlayerData(Value::record({{"role", Value::record({{"id", 501}})}}));
    ASSERT_TRUE(h.open<BaseUI>("ATTRIBUTEINTRO_VIEW"));
    ASSERT_TRUE(h.open<BaseUI>("SELECTFIRSTMONSTER_VIEW"));
    // Counted before logging off, because opening a login screen fetches the list; the check below
    // waits for one more than this.
    const std::size_t lists = exchanges("/serverlist").size();

    functions::loginOff();
    // These checks come before any waiting, so the records must be empty and the views replaced by
    // the time loginOff returns.
    EXPECT_TRUE(table::isEmpty(handler().paramTable));
    EXPECT_TRUE(table::isEmpty(g_LoginServer()));
    EXPECT_FALSE(h.view<BaseUI>("ATTRIBUTEINTRO_VIEW"));
    EXPECT_FALSE(h.view<BaseUI>("SELECTFIRSTMONSTER_VIEW"));
    ASSERT_TRUE(h.view<LoginView>("LOGIN_VIEW"));
    EXPECT_EQ(Player::getRoleId(), Value(501)) << "the profile stays";
    EXPECT_TRUE(printed("before == ") && printed("after == "));
    // The record is logged around its clearing, so the debug lines run while the session id still
    // exists.
    EXPECT_FALSE(printed("s-hidden")) << "the session id is not logged";
    ASSERT_TRUE(waitForExchanges("/serverlist", lists + 1)) << "the login screen starts again";
    // A finished exchange does not mean that the view has taken the list in, hence the second
    // wait.
    EXPECT_TRUE(h.waitFor([&] { return h.view<LoginView>("LOGIN_VIEW")->hasServerList(); }));
}

TEST(ChannelBridge, TheSupportQuestionCarriesTheMethodName) {
    Start start(TargetPlatform::iOS, "kz");
    SdkHandler::Init();
    functions::isSupport("showLogo");
    EXPECT_EQ(start.sent(SdkHandler::MSG_SDK_ISSUPPORT), std::vector<std::string>{"showLogo"});
}

// --- the handlers' login results and pay messages -------------------------------------------

TEST(ChannelHandlers, LoginResultsFillTheRecord) {
    struct Case {
        const char* module;
        const char* payload;
        Value session;
        Value account;
    };
    // Each module reads its own account field: sdk_anzhi takes accountId and ignores uid, sdk_uc
    // takes uid. A payload that is not JSON, or is an array where an object is needed, writes none
    // of the three fields.
    const std::vector<Case> cases = {
        {"sdk_anzhi", R"({"sessionid":"S","accountId":77})", "S", 77},
        {"sdk_anzhi", R"({"sessionid":"S","uid":77})", "S", ""},
        {"sdk_uc", R"({"sessionid":"S","uid":"u-5"})", "S", "u-5"},
        {"sdk_wandoujia", R"({"accountId":"w"})", "", "w"},
        {"sdk_huawei", "not json", Value(), Value()},  // the record stays as it was
        {"sdk_360", R"(["sessionid"])", Value(), Value()},
    };
    // The extra 500 ms show that the time is kept in whole seconds: 1700000000500 becomes
    // 1700000000.
    platform::Clock::setOverrideMilliseconds(1700000000500);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.module) + " " + c.payload);
        auto handler = ChannelSdk::make(c.module);
        ASSERT_TRUE(handler);
        handler->LoginSuc(c.payload);
        EXPECT_EQ(handler->paramTable.get("session_id"), c.session);
        EXPECT_EQ(handler->paramTable.get("accountId"), c.account);
        EXPECT_EQ(handler->paramTable.get("time"), c.session.isNil() ? Value() : Value(1700000000));
    }
    // The override is global, so it is lifted before other tests read the clock.
    platform::Clock::clearOverride();
    EXPECT_FALSE(ChannelSdk::make("sdk_pp")) << "a reserved module this client does not have";
}

// The pay messages, on a phone that reaches its activity.
class PayTest : public ChannelBridgeTest {
  protected:
    PayTest() {
        Player::initPlayerData(Value::record(
            {{"role",
              Value::record({{"id", 501}, {"name", "Ann"}, {"level", 9}, {"vipLevel", 2}})}}));
        // The stored server id is 5 while serverData below says 12, so each pay message reveals
        // which of the two its handler uses.
        functions::setUserLocalInfo("serverID", 5);
    }
    // The pay message of a purchase of 30 after the validation of account "game-9".
    Value pay(sdkbase& handler) {
        handler.paramTable.set("serverData", server(12, "十二区"));
        // Differs from the validated account on purpose: the messages must carry game-9, the id
        // given by AfterValidateAccount, so validation has to come before Recharge.
        handler.paramTable.set("accountId", "channel-user");
        handler.AfterValidateAccount("game-9", "tok", Value::table());
        // Drops whatever the steps before sent, so that the count below covers the recharge alone.
        activity->received.clear();
        handler.Recharge(30);
        auto sent = activityMessages(SdkHandler::MSG_SDK_PAY);
        // A fatal assertion cannot be used in a function that returns a value, so a wrong count is
        // returned as text and shows up in the caller's comparison.
        if (sent.size() != 1) return "messages: " + std::to_string(sent.size());
        return platform::tryParseJson(sent[0]).value_or("not JSON");
    }
};

TEST_F(PayTest, EachHandlerSendsItsOwnPayMessage) {
    useActivity(TargetPlatform::Android, "kz");
    // Builds the fields these messages share. The extra ones are set last, so a repeated key would
    // override the shared value.
    auto base = [](std::initializer_list<std::pair<platform::Key, Value>> more) {
        Value pay = Value::record({{"Payamount", 30},
                                   {"accountid", "game-9"},
                                   {"Role_Id", 501},
                                   {"Role_Name", "Ann"},
                                   {"Role_Level", 9},
                                   {"Type", "diamond"}});
        for (const auto& [key, value] : more) pay.set(key, value);
        return pay;
    };
    struct Case {
        const char* module;
        Value pay;
    };
    // sdk_xiaomi and sdk_downjoy send the stored server id as the text "5". The other two send the
    // number 12 from serverData with the address, and a scope made of "s" and that id.
    const std::vector<Case> cases = {
        {"sdk_xiaomi", base({{"serverid", "5"}})},
        {"sdk_downjoy", base({{"serverid", "5"}})},
        {"sdk_baidu",
         base({{"serverid", 12}, {"ip", "127.0.0.1"}, {"port", http.port()}, {"scope", "s12"}})},
        {"sdk_usdk", base({{"serverid", 12},
                           {"ip", "127.0.0.1"},
                           {"port", http.port()},
                           {"scope", "s12"},
                           {"vipLevel", 2}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.module);
        // Made by module name, past the platform code, so one activity started as kz can serve all
        // rows.
        auto handler = ChannelSdk::make(c.module);
        EXPECT_EQ(canonicalJson(pay(*handler)), canonicalJson(c.pay));
    }
    SCOPED_TRACE("kz: the web pay, with the HTTP port as the port");
    EXPECT_EQ(
        canonicalJson(pay(handler())),
        canonicalJson(base(
            {{"serverid", 12}, {"ip", "127.0.0.1"}, {"port", http.port()}, {"scope", "s12"}})));
}

TEST_F(PayTest, TheAppStoreGetsTheProductAndThePayServer) {
    useActivity(TargetPlatform::Android, "apple");
    // No role fields here: the amount appears only at the end of the product id, so 30 gives the
    // suffix _30.
    EXPECT_EQ(canonicalJson(pay(handler())),
              canonicalJson(Value::record(
                  {{"serverid", 12},
                   {"productid", "qorble_pay_30"},
                   {"accountid", "game-9"},
                   {"payurl", http.url("/QorbleRechargeServer/recharge/apple.jsp")}})));
}

}  // namespace
}  // namespace qorble
