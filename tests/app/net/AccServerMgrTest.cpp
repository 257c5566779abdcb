/*
 * Exercises account login and registration in AccServerMgr against canned HTTP answers, checking
 * the callback, the toasts, what is stored and the exact form that was sent. A test first tells
 * the local server what to answer, then starts the call and waits for the exchange to be recorded
 * before it looks at the result. Exchanges and toasts pile up during a test, so the loops compare
 * with a count taken beforehand or look at the last one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Deployment.h"
#include "app/cache/Player.h"
#include "app/common/FunctionsSettings.h"
#include "app/net/AccServerMgr.h"
#include "app/sdk/SdkHandler.h"
#include "app/views/login/LoginView.h"
#include "platform/Json.h"
#include "platform/UserDefault.h"
#include "platform/host/MD5.h"
#include "support/LoginFixture.h"

namespace qorble {
namespace {

using platform::Value;
using platform::testing::CannedAnswer;

class AccountServerTest : public testsupport::LoginTest {
  protected:
    // Logs in and lets the answer arrive; true when the callback ran.
    bool logIn(const std::string& name, const std::string& password) {
        bool called = false;
        // Counted before the call, so that the wait is for this login's exchange. On the second
        // login of a test the count is 1 and the wait is for 2; a fixed 1 would be met at once by
        // the older exchange.
        const std::size_t before = exchanges("/user/getToken").size();
        AccServerMgr::login(Value::record({{"name", name}, {"password", password}}),
                            [&called] { called = true; });
        waitForExchanges("/user/getToken", before + 1);
        return called;
    }
    // The password and the account name are read from different stores: this one asks
    // AccServerMgr, while stored() below reads the plain key-value store.
    std::optional<std::string> kept() const { return AccServerMgr::storedPassword(); }
    std::optional<std::string> stored(const char* key) const {
        return platform::UserDefault::shared().getString(key);
    }
};

TEST_F(AccountServerTest, TheTokenLoginsOutcomes) {
    struct Case {
        const char* name;
        CannedAnswer answer;
        bool called;
        const char* toast;  // nullptr: none
        bool passwordKept;
    };
    // Acceptance takes both a 200 status and state 1: the last case carries state 1 but comes with
    // a 500, so the callback stays unrun. A body of white space has a toast of its own, apart from
    // text that fails to parse.
    const std::vector<Case> cases = {
        {"accepted",
         {200, R"( {"state":1,"data":{"token":"t-1","userID":9}} )"},
         true,
         nullptr,
         true},
        {"refused", {200, R"({"state":0,"data":{"token":"t-0"}})"}, false, "无法连接服务器", false},
        {"empty body", {200, " \n"}, false, "密码错误，或账号不存在", false},
        {"not JSON", {200, "<html>"}, false, "无法连接服务器", false},
        {"server error", {500, R"({"state":1})"}, false, "无法连接服务器", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The accepted case leaves "pw-1" behind. Without this removal the refused case would find
        // it and seem to have kept a password.
        h.host().host().credentials().remove(AccServerMgr::kPasswordKey);
        http.serveTokenServer(c.answer);
        const auto toastsBefore = h.toasts().size();
        EXPECT_EQ(logIn("ann", "pw-1"), c.called);
        EXPECT_EQ(kept(), c.passwordKept ? std::optional<std::string>("pw-1") : std::nullopt);
        EXPECT_EQ(stored("accname"), "ann") << "the name of every attempt is kept";
        EXPECT_EQ(stored("password"), std::nullopt) << "never in the key-value store";
        EXPECT_EQ(Player::getAccName(), Value("ann"));
        const auto toasts = h.toasts();
        // Asserted, not just expected, because back() below needs a toast that belongs to this
        // case.
        ASSERT_EQ(toasts.size(), toastsBefore + (c.toast ? 1 : 0));
        if (c.toast) {
            EXPECT_EQ(toasts.back(), c.toast);
        }
    }
    // The answer is kept whatever its state: the last one that decoded was the refusal's.
    http.serveTokenServer({200, R"({"state":0,"data":{"token":"t-0"}})"});
    // Refused again, so the callback's result is ignored; only the kept answer matters here.
    logIn("ann", "pw-1");
    EXPECT_EQ(SdkHandler::getLoginExtension().path({"data", "token"}), Value("t-0"));
}

TEST_F(AccountServerTest, AnEmptyFieldSendsNothingAndKeepsNothing) {
    http.serveTokenServer({200, R"({"state":1})"});
    // Either field being empty is enough to stop the login, whichever one it is.
    for (auto [name, password] : {std::pair{"ann", ""}, std::pair{"", "pw"}}) {
        bool called = false;
        AccServerMgr::login(Value::record({{"name", name}, {"password", password}}),
                            [&called] { called = true; });
        // Gives a late callback one frame to show itself before the test claims that none ran.
        h.stepFrames(1);
        EXPECT_FALSE(called);
        EXPECT_EQ(h.toasts().back(), "登陆失败");
    }
    // A record with no password key at all is treated like an empty password. It adds the third
    // toast to the two from the loop.
    AccServerMgr::login(Value::record({{"name", "ann"}}), [] {});
    EXPECT_EQ(h.toasts().size(), 3u);
    EXPECT_TRUE(exchanges("/user/getToken").empty());
    EXPECT_EQ(stored("accname"), std::nullopt);
    EXPECT_EQ(kept(), std::nullopt);
}

TEST_F(AccountServerTest, TheSignedFormCarriesThePasswordUnchanged) {
    http.serveTokenServer({200, R"({"state":1,"data":{}})"});
    // Holds characters that have a meaning in a form body: an unescaped "&" would start a new
    // field, and "+" or "%" would be decoded into something else.
    const std::string password = "a&b=c d+%";
    ASSERT_TRUE(logIn("名字", password));
    const auto exchange = exchanges("/user/getToken").back();
    EXPECT_EQ(exchange.formValue("appID"), "3");
    EXPECT_EQ(exchange.formValue("channelID"), "1002");
    const std::string extension = exchange.formValue("extension");
    auto decoded = platform::tryParseJson(extension);
    // decoded is an optional, so it has to be known to hold a value before the lines below
    // dereference it.
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->get("userName"), Value("名字"));
    EXPECT_EQ(decoded->get("password"), Value(password));
    // The key is never sent; the signature covers the very text that was.
    EXPECT_EQ(exchange.body.find(deployment().appKey), std::string::npos);
    // The signed text joins the fields as name=value with nothing between them and ends with the
    // app key. It starts "appID=3channelID=1002extension=", followed by the extension as read back
    // from the form, so signing a differently escaped text would not match.
    EXPECT_EQ(exchange.formValue("sign"),
              platform::MD5::EncodeString("appID=3channelID=1002extension=" + extension +
                                          deployment().appKey));
    EXPECT_EQ(exchange.body.find("&password"), std::string::npos) << "encoded in the body";
}

TEST_F(AccountServerTest, RegistrationOutcomesAndTheLoginScreen) {
    serveServers({server(1, "一区")});
    openLogin();
    struct Case {
        const char* name;
        CannedAnswer answer;
        const char* toast;
        bool filled;
    };
    // A refusal shows the server's desc with each "<" replaced by the full-width "＜", while ">"
    // stays as it is. Without a desc, or with a body that cannot be used, a general text appears,
    // and a failed status is added in brackets.
    const std::vector<Case> cases = {
        {"registered", {200, R"({"result":200})"}, "注册成功", true},
        {"refused",
         {200, R"({"result":1,"desc":"名字<b>已占用</b>"})"},
         "名字＜b>已占用＜/b>",
         false},
        {"refused without a reason", {200, R"({"result":1})"}, "注册异常", false},
        {"empty body", {200, "  "}, "注册异常", false},
        {"not JSON", {200, "oops"}, "注册异常", false},
        {"server error", {500, ""}, "无法连接服务器(500)", false},
    };
    auto login = h.view<LoginView>("LOGIN_VIEW");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One login screen serves all the cases. Empty texts clear what the registered case filled
        // in, so that a later "bob" could only come from the case being run.
        login->successReg("", "");
        http.serveRegistration(c.answer);
        const std::size_t before = exchanges("/User/Register").size();
        AccServerMgr::Register(Value::record({{"name", "bob"}, {"password", "p&=1"}}));
        ASSERT_TRUE(waitForExchanges("/User/Register", before + 1));
        EXPECT_EQ(h.toasts().back(), c.toast);
        EXPECT_EQ(login->fieldText("text_name"), c.filled ? "bob" : "");
        EXPECT_EQ(login->fieldText("text_password"), c.filled ? "p&=1" : "");
        const auto exchange = exchanges("/User/Register").back();
        EXPECT_EQ(exchange.header("User-Agent"), "windows");
        EXPECT_EQ(exchange.formValue("userName"), "bob");
        EXPECT_EQ(exchange.formValue("password"), "p&=1");
    }
    // Still "bob" after the failing cases that follow the one success.
    EXPECT_EQ(Player::getAccName(), Value("bob"));
}

TEST_F(AccountServerTest, ChannelAccountsNeverReachTheTokenServer) {
    // Selects a channel build before the login. There the callback runs before login() returns,
    // and the empty name that stops a token login is accepted.
    useActivity(platform::TargetPlatform::Android, "huawei");
    bool called = false;
    AccServerMgr::login(Value::record({{"name", ""}}), [&called] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_TRUE(exchanges("/user/getToken").empty());
}

TEST_F(AccountServerTest, AnUnusableHostSendsNothing) {
    // With both hosts empty no request can be formed, and each call reports its own failure.
    deployment().tokenHost.clear();
    deployment().registerHost.clear();
    bool called = false;
    AccServerMgr::login(Value::record({{"name", "a"}, {"password", "b"}}), [&] { called = true; });
    AccServerMgr::Register(Value::record({{"name", "a"}, {"password", "b"}}));
    EXPECT_FALSE(called);
    // The "(0)" stands where a server's status would be, as in "(500)" for an answered
    // registration, because no answer exists.
    EXPECT_THAT(h.toasts(), ::testing::ElementsAre("无法连接服务器", "无法连接服务器(0)"));
    EXPECT_TRUE(http.exchanges().empty());
}

}  // namespace
}  // namespace qorble
