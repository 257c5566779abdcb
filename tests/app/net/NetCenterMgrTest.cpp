/*
 * Drives NetCenterMgr over a fake game connection and a loopback HTTP server, checking what is
 * sent, which views and toasts appear and what the session record holds afterwards. The first half
 * covers requests, login and relogin on the connection; the second covers session validation, from
 * building the HTTP request to handling its answer. The halves meet in g_LoginServer(): a valid
 * answer stores the token and account id there, and reconnecting takes its address from there.
 * Tests that need an accepted request call connect() first, since an unconnected host refuses
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/Config.h"
#include "app/Deployment.h"
#include "app/Runtime.h"
#include "app/core/guide/PlayerGuide.h"
#include "app/net/NetCenterMgr.h"
#include "app/net_service/RoleService.h"
#include "app/port/ScreenPort.h"
#include "app/sdk/SdkHandler.h"
#include "app/utils/Print.h"
#include "support/ConfigTables.h"
#include "support/LoopbackHttpServer.h"
#include "support/SessionFixture.h"

namespace {

using platform::Value;
using qorble::g_LoginServer;
using qorble::NetCenterMgr::Send;
namespace MsgID = qorble::MsgID;
using testsupport::SessionTest;

// The fields of a request as the server reads them: name -> "number:5" / "text:x".
std::vector<std::string> fieldsOf(const Value& params) {
    // The kind is part of each text so that the number 5 and the text "5" stay apart. Sorting
    // removes any dependence on table order, and a value that is not a table gives an empty list.
    std::vector<std::string> out;
    if (const auto& table = params.asTable()) {
        table->forEach([&](const platform::Key& key, const Value& value) {
            out.push_back(key.text() + "=" + std::string(platform::kindName(value.kind())) + ":" +
                          value.toText());
        });
    }
    std::sort(out.begin(), out.end());
    return out;
}

using Fields = std::vector<std::string>;

// For a refused case, expected is not looked at: the loop moves on once it has seen that nothing
// was sent.
struct SendCase {
    const char* name;
    Value fields;
    bool sent;
    Fields expected;
};

TEST_F(SessionTest, SendKeepsNumbersAndTextsAndDropsEveryOtherKind) {
    // Passing no fields is valid and sends an empty request, but a bare text or number in their
    // place refuses the whole send. Inside a table, the boolean and the list are dropped while the
    // rest still goes. The 15-digit id stays a text and is not turned into a number.
    const std::vector<SendCase> cases = {
        {"no fields", Value(), true, {}},
        {"number, text, boolean, list",
         Value::record({{"equipId", "123456789012345"},
                        {"oneKey", 0},
                        {"flag", true},
                        {"ids", Value::list({1, 2})}}),
         true,
         {"equipId=string:123456789012345", "oneKey=number:0"}},
        {"a text for the fields", Value("equipId"), false, {}},
        {"a number for the fields", Value(5), false, {}},
    };
    connect();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Requests and the overlay both outlast a case. A leftover request would break the check
        // that nothing was sent, and an overlay left open by a successful send would look like one
        // opened by a refused send.
        fake.clearRequests();
        h.close("LOADING_VIEW");
        std::optional<int> id = Send(MsgID::GET_ROLE_INFO, c.fields);
        EXPECT_EQ(id.has_value(), c.sent);
        EXPECT_EQ(isOpen("LOADING_VIEW"), c.sent);
        if (!c.sent) {
            EXPECT_TRUE(fake.requests().empty());
            continue;
        }
        EXPECT_EQ(*id, MsgID::GET_ROLE_INFO);
        auto request = fake.lastRequest(MsgID::GET_ROLE_INFO);
        ASSERT_TRUE(request);
        EXPECT_EQ(fieldsOf(request->params), c.expected);
    }
}

// Nothing before the tutorial has a step, the current step's id while one is current, and
// 99999999 once it is over.
TEST_F(SessionTest, TheTutorialsStepIdRidesOnEveryRequestWhileItGivesOne) {
    // The two tables chain together: goto 1020 names logic "10203", which is the id of the guide
    // row below. Starting goto 1020 therefore makes 10203 the current step, and that is the id
    // expected on the requests.
    testsupport::putTable("GotoConfig", {Value::record({{"id", 1020}, {"gotoLogic", "10203"}})});
    testsupport::putTable("GuideConfig",
                          {Value::record({{"id", 10203}, {"group", -1}, {"type", 1},
                                          {"ui", "EMAIL_VIEW"}, {"buttonName", "btn_x"}})});
    auto& guide = qorble::PlayerGuide::getInstance();
    struct Case {
        const char* name;
        std::function<void()> before;
        std::optional<double> guideId;
    };
    // The order matters, because the guide is one shared object whose state runs on from case to
    // case: no step, then a step, then over.
    const std::vector<Case> cases = {
        {"no step yet", [] {}, std::nullopt},
        {"a current step",
         [&] {
             // A failed ASSERT leaves only this lambda, not the test, so the checks after before()
             // still run.
             ASSERT_TRUE(guide.startGuideByGoto(1020));
             h.stepFrames(1);
         },
         10203},
        {"the tutorial is over", [&] { guide.guideOver(); }, 99999999},
    };
    connect();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        Send(MsgID::GET_SYSTEM_TIME, Value::record({{"__system_time__", 1}}));
        qorble::RoleService::GetFatigueInfo();  // a service's request carries it too
        // One request went out through Send directly and the other through a service, and both
        // must carry the same step id.
        for (int id : {MsgID::GET_SYSTEM_TIME, MsgID::GET_FATIGUE_BUY_INFO}) {
            Value sent = fake.lastRequest(id)->params.get("__guide_id__");
            if (c.guideId)
                EXPECT_EQ(sent.toNumber(), c.guideId);
            else
                EXPECT_TRUE(sent.isNil()) << sent.toText();
        }
    }
}

TEST_F(SessionTest, ARequestTheHostRefusesRunsTheLostConnectionHandlingAndIsNotReplayed) {
    // Never connected: the host refuses every request.
    EXPECT_FALSE(Send(MsgID::GET_ROLE_INFO));
    EXPECT_FALSE(isOpen("RECONNECTTIPVIEW")) << "no session yet: nothing to offer";
    EXPECT_FALSE(isOpen("LOADING_VIEW"));

    // With a token and an address on record there is a session to resume, so the next refused
    // request opens the reconnect prompt that the first one did not.
    g_LoginServer().set("token", "tok-1");
    g_LoginServer().set("ip", "10.1.2.3");
    g_LoginServer().set("port", 7001);
    EXPECT_FALSE(Send(MsgID::SET_ROLE_HEAD, Value::record({{"head", 3}})));
    EXPECT_EQ(dataOf("RECONNECTTIPVIEW").get("content").asText(), "   您断线了~");
    EXPECT_FALSE(isOpen("LOADING_VIEW"));

    press("RECONNECTTIPVIEW", "sureFunc");  // reconnect
    // Asserted because the lines below index the first connect.
    ASSERT_EQ(fake.connects().size(), 1u);
    EXPECT_EQ(fake.connects()[0].address, "10.1.2.3");
    EXPECT_EQ(fake.connects()[0].port, 7001);
    fake.acceptConnect();
    fake.deliver();
    // The whole list is compared: a relogin goes out instead of a login, and the refused
    // SET_ROLE_HEAD is absent, so whoever sent it has to send it again.
    EXPECT_EQ(requestIds(), (std::vector<std::int64_t>{MsgID::RELOGIN}));
}

TEST_F(SessionTest, StartConnectsToTheChosenServerAndLogsInOnConnect) {
    struct Case {
        const char* name;
        Value roleId;
        Value sent;
    };
    // A role id made of digits is converted to a number, so "1001" goes out as 1001. An empty or
    // missing one goes out as an empty text, which keeps the field present.
    const std::vector<Case> cases = {
        {"one role", Value(1001), Value(1001)},
        {"a role id sent as digits", Value("1001"), Value(1001)},
        {"no role", Value(""), Value("")},
        {"no login record", Value(), Value("")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake.clearRequests();
        // Set before connecting, because the login packet is sent as part of connecting and reads
        // the role id then.
        qorble::SdkHandler::GetPlatformHandler()->paramTable.set("roleId", c.roleId);
        connect("tok-1");
        EXPECT_TRUE(fake.netThreadStarted());
        // Each case connects again, so the latest connect is the one to look at.
        EXPECT_EQ(fake.connects().back().address, "10.1.2.3");
        EXPECT_EQ(g_LoginServer().get("scope").asText(), "s1");
        auto login = fake.lastRequest(MsgID::LOGIN);
        ASSERT_TRUE(login);
        EXPECT_EQ(login->params.get("roleId"), c.sent);
        // Comparing the complete list makes an extra field fail too. The role id's entry is
        // "roleId=number:1001" in the first two cases and "roleId=string:" in the others.
        EXPECT_EQ(fieldsOf(login->params),
                  (Fields{"accountId=string:acc-9", "platform=string:kz",
                          "roleId=" + std::string(platform::kindName(c.sent.kind())) + ":" +
                              c.sent.toText(),
                          "token=string:tok-1"}));
    }
}

TEST_F(SessionTest, TheRelogPacketUsesTheStoredSessionAndItsOwnSpelling) {
    connect("tok-1");
    qorble::NetCenterMgr::SendReLoginPacket();
    auto relogin = fake.lastRequest(MsgID::RELOGIN);
    ASSERT_TRUE(relogin);
    // The relogin packet spells the field account_id where the login packet has accountId; the two
    // are not interchangeable.
    EXPECT_EQ(fieldsOf(relogin->params), (Fields{"account_id=string:acc-9", "token=string:tok-1"}));
}

TEST_F(SessionTest, NoTokenReachesTheLogAtDebugLevelTwo) {
    qorble::config().debug = 2;
    qorble::config().fmtPrint = true;
    std::vector<std::string> lines;
    // The sink writes into the local vector by reference, so it has to be taken out again before
    // that vector goes away.
    qorble::setPrintSink([&](std::string_view line) { lines.emplace_back(line); });
    connect("secret-token-42");
    qorble::NetCenterMgr::SendReLoginPacket();
    // The connect token and the two reply tokens share a prefix and differ in their number, so one
    // search below covers all three.
    reply(MsgID::LOGIN, 1, Value::record({{"token", "secret-token-43"}, {"role", Value::table()}}));
    reply(MsgID::RELOGIN, 1, Value::record({{"token", "secret-token-44"}}));
    qorble::setPrintSink({});
    // Shows that the relogin reply was really processed and replaced the earlier token; otherwise
    // its absence from the log would prove little.
    EXPECT_EQ(g_LoginServer().get("token").asText(), "secret-token-44");
    // An empty log would let the loop below pass without checking a line.
    ASSERT_FALSE(lines.empty()) << "debug level 2 logs the messages";
    for (const auto& line : lines) EXPECT_EQ(line.find("secret-token"), std::string::npos) << line;
}

// ---- session validation --------------------------------------------------------------------

Value validationParams(const char* ip, Value port, const char* scope) {
    // Fixed values for everything except the address parts, so a case varies only what decides the
    // URL. The time is a double because 1700000000000 does not fit a 32-bit int. There is no
    // extraData entry, which the header test relies on.
    return Value::record({{"ip", ip},
                          {"port", port},
                          {"scope", scope},
                          {"serverID", 3},
                          {"version", "1.0.3"},
                          {"time", 1700000000000.0},
                          {"sessionId", "sess-1"},
                          {"accountId", "acc-9"},
                          {"imei", "imei-1"},
                          {"platform", 2},
                          {"channel", 101}});
}

TEST(Validation, TheRequestGoesOverHttpsExceptToALoopbackAddress) {
    qorble::ScopedRuntime runtime;  // the deployment's settings
    struct Case {
        const char* ip;
        Value port;
        const char* scope;
        const char* url;  // nullptr: refused
    };
    // Loopback is judged on the whole host, so a longer name that merely begins with the loopback
    // digits still gets HTTPS. An IPv6 host is put in brackets to keep its colons apart from the
    // port. The port may be a number or digits in a text. A host containing "@" or "/", an empty
    // host, and a port that is 0 or missing give no request.
    const std::vector<Case> cases = {
        {"10.0.0.5", 8080, "s1", "https://10.0.0.5:8080/s1/SdkLogin.jsp"},
        {"game.example.com", "8080", "s1", "https://game.example.com:8080/s1/SdkLogin.jsp"},
        {"127.0.0.1", 8080, "s1", "http://127.0.0.1:8080/s1/SdkLogin.jsp"},
        {"localhost", 8080, "s1", "http://localhost:8080/s1/SdkLogin.jsp"},
        {"::1", 8080, "s1", "http://[::1]:8080/s1/SdkLogin.jsp"},
        {"127.0.0.1.evil.com", 80, "s1", "https://127.0.0.1.evil.com:80/s1/SdkLogin.jsp"},
        {"127.0.0.1@evil.com", 80, "s1", nullptr},
        {"evil.com/x", 80, "s1", nullptr},
        {"10.0.0.5", 0, "s1", nullptr},
        {"10.0.0.5", Value(), "s1", nullptr},
        {"", 80, "s1", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ip);
        auto request =
            qorble::NetCenterMgr::validationRequest(validationParams(c.ip, c.port, c.scope));
        if (!c.url) {
            EXPECT_FALSE(request);
            continue;
        }
        ASSERT_TRUE(request);
        EXPECT_EQ(request->url, c.url);
        EXPECT_EQ(request->method, "POST");
        // The parameters travel in the headers, so the POST has no body.
        EXPECT_TRUE(request->body.empty());
        EXPECT_EQ(request->timeout, std::chrono::seconds(15));
    }
    // The scope is one path segment: nothing in it climbs out or starts a query.
    auto request =
        qorble::NetCenterMgr::validationRequest(validationParams("10.0.0.5", 80, "../x?y"));
    ASSERT_TRUE(request);
    // The dots are kept while "/" becomes %2F and "?" becomes %3F, which leaves SdkLogin.jsp as
    // the last path segment.
    EXPECT_EQ(request->url, "https://10.0.0.5:80/..%2Fx%3Fy/SdkLogin.jsp");
}

TEST(Validation, AHostTheDeploymentNamesForPlainHttpIsValidatedOverHttp) {
    qorble::ScopedRuntime runtime;
    qorble::deployment().plainHttpHosts = {"10.0.0.5", "game.example.com"};
    struct Case {
        const char* ip;
        const char* url;
    };
    // The host is matched without regard to case, yet the URL keeps the spelling it was given. The
    // third host differs from a listed one in its last digit and stays on HTTPS, so a near match
    // does not count.
    for (const Case& c : {Case{"10.0.0.5", "http://10.0.0.5:8080/s1/SdkLogin.jsp"},
                          Case{"GAME.example.com", "http://GAME.example.com:8080/s1/SdkLogin.jsp"},
                          Case{"10.0.0.6", "https://10.0.0.6:8080/s1/SdkLogin.jsp"}}) {
        SCOPED_TRACE(c.ip);
        auto request =
            qorble::NetCenterMgr::validationRequest(validationParams(c.ip, 8080, "s1"));
        ASSERT_TRUE(request);
        EXPECT_EQ(request->url, c.url);
    }
}

TEST(Validation, TheNineHeadersGoInOrderEachAsText) {
    qorble::ScopedRuntime runtime;
    Value params = validationParams("10.0.0.5", 80, "s1");
    auto request = qorble::NetCenterMgr::validationRequest(params);
    ASSERT_TRUE(request);
    // Numbers are written as plain digits, the time included, with no exponent or fraction.
    // extraData has no value in the parameters and is sent as an empty header instead of being
    // left out.
    EXPECT_EQ(request->headers, (platform::HttpHeaders{{"serverID", "3"},
                                                       {"version", "1.0.3"},
                                                       {"time", "1700000000000"},
                                                       {"sessionId", "sess-1"},
                                                       {"extraData", ""},
                                                       {"accountId", "acc-9"},
                                                       {"imei", "imei-1"},
                                                       {"platform", "2"},
                                                       {"channel", "101"}}));
}

// Adds a real HTTP round trip to the session fixture, so the request, the answer's parsing and the
// overlay are tested together.
class ValidationTest : public SessionTest {
  protected:
    platform::testing::LoopbackHttpServer server;

    // Runs a validation against the loopback server; true when the completion ran.
    bool validate(platform::testing::CannedAnswer answer) {
        // The answer has to be in place before the request starts.
        server.serveSessionValidation("s1", std::move(answer));
        bool done = false;
        qorble::NetCenterMgr::regSession(validationParams("127.0.0.1", server.port(), "s1"),
                                         [&] { done = true; });
        EXPECT_TRUE(isOpen("LOADING_VIEW"));
        // Waits at most about 5 seconds, 500 rounds of 10 ms, handing over pending events in each
        // round. The closed overlay is the end signal because the completion runs only for a valid
        // answer; waiting for done would use up the full time on every refusal.
        for (int i = 0; i < 500 && isOpen("LOADING_VIEW"); ++i) {
            fake.deliver();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_FALSE(isOpen("LOADING_VIEW")) << "the answer closes the overlay";
        return done;
    }
};

TEST_F(ValidationTest, OnlyAValidAnswerStoresTheSessionAndGoesOn) {
    struct Case {
        const char* name;
        int status;
        const char* body;
        bool valid;
        const char* toast;  // nullptr: none
    };
    // A valid answer needs a 200 status as well as ret_code 1, so the 500 case is turned down
    // despite its body. White space around the JSON does no harm, but a body of nothing else gets
    // its own toast. The refusal's message is shown with "<" made full-width.
    const std::vector<Case> cases = {
        {"white space only", 200, " \r\n\t ", false, "密码错误，或账号不存在"},
        {"refused", 200, R"({"ret_code":0,"ret_msg":"账号<b>被封</b>"})", false,
         "账号＜b>被封＜/b>"},
        {"not a JSON object", 200, "<html>", false, "无法连接服务器"},
        {"server error", 500, R"({"ret_code":1,"token":"x"})", false, "无法连接服务器"},
        {"valid", 200,
         "  {\"ret_code\":1,\"token\":\"tok-7\",\"accountId\":\"acc-7\","
         "\"content\":[{\"roleId\":1001,\"name\":\"A\"}]}\n",
         true, nullptr},
    };
    // What the platform handler was handed, as "account/token/first role".
    auto handed = [] {
        // A record without a token means that nothing was handed over, which is what the failing
        // cases expect.
        const Value record = qorble::SdkHandler::GetPlatformHandler()->paramTable;
        if (record.get("token").isNil()) return std::vector<std::string>{};
        // The answer's content list is found here as playerList, and list positions count from 1,
        // so index 1 is the first role.
        return std::vector<std::string>{record.get("accountId").toText() + "/" +
                                        record.get("token").toText() + "/" +
                                        record.path({"playerList", 1, "roleId"}).toText()};
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Old values are planted so that a failing answer which cleared or overwrote the session
        // would be noticed.
        g_LoginServer().set("token", "old");
        g_LoginServer().set("account_id", "old-acc");
        // Emptied for each case, so that handed() cannot report a record left by another one.
        qorble::SdkHandler::GetPlatformHandler()->paramTable = Value::table();
        const auto toastsBefore = h.toasts().size();
        const bool done = validate({c.status, c.body});
        EXPECT_EQ(done, c.valid);
        EXPECT_EQ(g_LoginServer().get("token").asText(), c.valid ? "tok-7" : "old");
        EXPECT_EQ(g_LoginServer().get("account_id").asText(), c.valid ? "acc-7" : "old-acc");
        EXPECT_EQ(handed(), c.valid ? std::vector<std::string>{"acc-7/tok-7/1001"}
                                  : std::vector<std::string>{});
        auto toasts = h.toasts();
        if (c.toast) {
            ASSERT_EQ(toasts.size(), toastsBefore + 1);
            EXPECT_EQ(toasts.back(), c.toast);
        } else {
            EXPECT_EQ(toasts.size(), toastsBefore);
        }
    }
    auto exchange = server.exchanges().back();
    // Read from what the server received, which shows that the headers survive the actual
    // transfer.
    EXPECT_EQ(exchange.header("sessionId"), "sess-1");
}

TEST_F(ValidationTest, TheAnswerIsLoggedWithoutItsToken) {
    qorble::config().debug = 2;
    qorble::config().fmtPrint = true;
    std::vector<std::string> lines;
    qorble::setPrintSink([&](std::string_view line) { lines.emplace_back(line); });
    EXPECT_TRUE(validate({200, R"({"ret_code":1,"token":"tok-secret-7","accountId":"acc-7"})"}));
    qorble::setPrintSink({});
    // The stored session gets the real token; only the log text has it hidden.
    EXPECT_EQ(g_LoginServer().get("token").asText(), "tok-secret-7");
    // Without this flag the test would also pass if the answer were not logged at all. The account
    // id is not hidden, so it has to turn up in at least one line.
    bool logged = false;
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("tok-secret-7"), std::string::npos) << line;
        EXPECT_EQ(line.find("sess-1"), std::string::npos) << line;
        logged = logged || line.find("acc-7") != std::string::npos;
    }
    EXPECT_TRUE(logged) << "the answer is logged, its secrets hidden";
}

TEST_F(SessionTest, AValidationThatTimesOutShowsThatTheServerCannotBeReached) {
    g_LoginServer().set("token", "old");
    // The answer handler is called directly here, so the overlay that regSession would have open
    // by then is opened by hand.
    qorble::screens().openView("LOADING_VIEW");
    // A response built by hand tests the timeout without sitting through the request's 15 seconds.
    platform::HttpResponse timedOut;
    timedOut.error = platform::HttpResponse::Error::TimedOut;
    timedOut.errorText = "Timeout was reached";
    bool done = false;
    qorble::NetCenterMgr::onValidationAnswer("https://10.0.0.5:80/s1/SdkLogin.jsp", timedOut,
                                             [&] { done = true; });
    EXPECT_FALSE(done);
    EXPECT_FALSE(isOpen("LOADING_VIEW"));
    EXPECT_EQ(h.toasts(), (std::vector<std::string>{"无法连接服务器"}));
    // A timeout says nothing about the session, so the stored token is left as it was.
    EXPECT_EQ(g_LoginServer().get("token").asText(), "old");
}

}  // namespace
