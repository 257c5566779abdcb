#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Config.h"
#include "app/cache/Player.h"
#include "app/common/FunctionsSettings.h"
#include "app/common/GData.h"
#include "app/net/AccServerMgr.h"
#include "app/sdk/SdkHandler.h"
#include "app/utils/FunctionsEvents.h"
#include "app/views/common/ConfirmationBoxUpdate.h"
#include "app/views/login/LoginView.h"
#include "platform/Json.h"
#include "platform/UserDefault.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "support/LoginFixture.h"

namespace qorble {
namespace {

using platform::TargetPlatform;
using platform::Value;
using platform::testing::CannedAnswer;
using ::testing::ElementsAre;

class LoginViewTest : public testsupport::LoginTest {
  protected:
    std::shared_ptr<LoginView> login() { return h.view<LoginView>("LOGIN_VIEW"); }
    // Servers with these ids, the list shown.
    void showServers(const std::vector<int>& ids) {
        std::vector<Value> servers;
        for (int id : ids) servers.push_back(server(id, "服" + std::to_string(id)));
        serveServers(servers);
        openLogin();
    }
    std::string picture(const std::string& list, int row, const std::string& node) {
        auto image = std::dynamic_pointer_cast<platform::ui::ImageView>(
            h.node("LOGIN_VIEW", list, row, node));
        return image ? image->getPicture().name : "<no image>";
    }
    // Types the login fields and chooses a server from the all-servers list.
    void fillLogin(const std::string& name, const std::string& password, int row = 0) {
        h.type("LOGIN_VIEW", "text_name", name);
        h.type("LOGIN_VIEW", "text_password", password);
        if (row == 0) return;
        ASSERT_TRUE(h.tap("LOGIN_VIEW", "img_server"));
        ASSERT_TRUE(h.tap("LOGIN_VIEW", "scroll_server_all", row, "btn_server1")) << h.tree();
    }
    bool tapStart() { return h.tap("LOGIN_VIEW", "btn_start"); }
    std::string stored(const char* key) {
        return platform::UserDefault::shared().getString(key).value_or("<none>");
    }
};

TEST_F(LoginViewTest, ServersAreSortedPairedAndTheRecentOnesKeptInTheirOrder) {
    functions::setUserLocalInfo("recentServerList", "5;3;;x;7");
    std::vector<Value> servers = {server(3, "三"), server(1, "一", {}, 0), server(5, "五"),
                                  server(2, "二", {}, 0), server(4, "四")};
    serveServers(servers);
    openLogin();
    EXPECT_EQ(LoginView::getRecentServerIdlist(), (std::vector<double>{5, 3, 7}));
    struct Cell {
        const char* list;
        int row;
        int cell;
        const char* name;  // nullptr: hidden
        const char* scope;
        bool isNew;
    };
    const std::vector<Cell> cells = {
        {"scroll_server_all", 1, 1, "五", "5区", true},
        {"scroll_server_all", 1, 2, "四", "4区", true},
        {"scroll_server_all", 2, 1, "三", "3区", true},
        {"scroll_server_all", 2, 2, "二", "2区", false},
        {"scroll_server_all", 3, 1, "一", "1区", false},
        {"scroll_server_all", 3, 2, nullptr, "", false},
        {"scroll_server_recent", 1, 1, "五", "5区", true},
        {"scroll_server_recent", 1, 2, "三", "3区", true},  // 7 is not listed: left out
    };
    for (const auto& c : cells) {
        const std::string n = std::to_string(c.cell);
        SCOPED_TRACE(std::string(c.list) + " row " + std::to_string(c.row) + " cell " + n);
        auto button = h.node("LOGIN_VIEW", c.list, c.row, "btn_server" + n);
        ASSERT_TRUE(button);
        EXPECT_EQ(button->isVisible(), c.name != nullptr);
        if (!c.name) continue;
        EXPECT_EQ(h.text("LOGIN_VIEW", c.list, c.row, "text_name" + n), c.name);
        EXPECT_EQ(h.text("LOGIN_VIEW", c.list, c.row, "text_scope" + n), c.scope);
        EXPECT_EQ(picture(c.list, c.row, "img_point" + n),
                  c.isNew ? "resource/load/load_green.png" : "resource/load/load_red.png");
        EXPECT_EQ(picture(c.list, c.row, "img_fresh" + n),
                  c.isNew ? "resource/load/load_newser.png" : "resource/load/load_fullser.png");
    }
    EXPECT_FALSE(h.node("LOGIN_VIEW", "scroll_server_recent", 2, "btn_server1"));
}

TEST_F(LoginViewTest, TheStoredServerIsChosenWhenItsRowIsBuilt) {
    functions::setUserLocalInfo("serverID", "2");
    std::vector<int> ids;
    for (int id = 1; id <= 30; ++id) ids.push_back(id);
    showServers(ids);
    EXPECT_TRUE(login()->chosenServer().isNil()) << "its row is not in view yet";
    EXPECT_EQ(h.text("LOGIN_VIEW", "text_serverName"), "");
    EXPECT_FALSE(h.shown("LOGIN_VIEW", "img_serverFresh"));
    h.node("LOGIN_VIEW", "scroll_server_all")->setVisible(true);
    std::dynamic_pointer_cast<platform::ui::ScrollView>(h.node("LOGIN_VIEW", "scroll_server_all"))
        ->jumpToBottom();
    h.stepFrames(2);
    EXPECT_EQ(login()->chosenServer().get("ServerID"), Value(2));
    EXPECT_EQ(h.text("LOGIN_VIEW", "text_serverName"), "服2");
    EXPECT_EQ(h.text("LOGIN_VIEW", "text_serverScope"), "2区");
}

TEST_F(LoginViewTest, ServerRecordsThatCouldCarryAnythingElseAreLeftOut) {
    std::vector<Value> servers;
    auto with = [&](int id, const char* field, Value value) {
        Value record = server(id, "服" + std::to_string(id));
        record.set(field, value);
        servers.push_back(record);
    };
    with(9, "scope", "fine");
    with(8, "scope", "../admin");
    with(7, "scope", "a/b");
    with(6, "scope", "");
    with(5, "ip", "10.0.0.1/x?y");
    with(4, "ip", "user@host");
    with(3, "port", 0);
    with(2, "hport", 70000);
    with(1, "port", "7001");
    serveServers(servers);
    openLogin();
    EXPECT_EQ(h.text("LOGIN_VIEW", "scroll_server_all", 1, "text_name1"), "服9");
    EXPECT_FALSE(h.node("LOGIN_VIEW", "scroll_server_all", 1, "btn_server2")->isVisible());
    EXPECT_FALSE(h.node("LOGIN_VIEW", "scroll_server_all", 2, "btn_server1"));
    int leftOut = 0;
    for (const auto& line : h.printed) leftOut += line.find("left out") != std::string::npos;
    EXPECT_EQ(leftOut, 8);
}

TEST_F(LoginViewTest, AListTheScreenCannotSortStopsAtTheRetryBox) {
    Value broken = server(3, "三");
    broken.set("ServerID", "three");
    serveServers({server(1, "一"), broken});
    openLogin();
    EXPECT_EQ(ConfirmationBoxUpdate::getInstance()->getConfigData().get("content"),
              Value("解析服务器列表失败"));
    EXPECT_FALSE(login()->hasServerList());
}

TEST_F(LoginViewTest, TheRecentListIsNewestFirstAndTen) {
    struct Case {
        const char* stored;
        int chosen;
        const char* saved;
    };
    const std::vector<Case> cases = {
        {"1;2;3;4;5;6;7;8;9;10", 11, "11;1;2;3;4;5;6;7;8;9"},
        {"1;2;3;4;5;6;7;8;9;10", 5, "5;1;2;3;4;6;7;8;9;10"},
        {"", 3, "3"},
        {"5;3;;x;7", 3, "3;5;7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        functions::setUserLocalInfo("recentServerList", c.stored);
        LoginView::saveRecentServerIdList(c.chosen);
        EXPECT_EQ(stored("recentServerList"), c.saved);
    }
}

TEST_F(LoginViewTest, StartChecksTheFieldsInOrder) {
    showServers({1});
    EXPECT_EQ(login()->fieldText("text_name"), "") << "nothing stored: empty fields";
    struct Case {
        const char* name;
        const char* password;
        bool server;
        const char* tip;
    };
    const std::vector<Case> cases = {
        {"ann", "pw", false, "请选择服务器"},  // a first start: no server preselected
        {"", "", false, "请输入账号名"},
        {"", "pw", true, "请输入账号名"},
        {"ann", "", false, "请输入密码"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "/" + c.password);
        fillLogin(c.name, c.password, c.server ? 1 : 0);
        ASSERT_TRUE(tapStart());
        EXPECT_EQ(h.toasts().back(), c.tip);
    }
    EXPECT_TRUE(exchanges("/user/getToken").empty());
}

// The own-account road from start to the LOGIN packet: the token, the validation at the chosen
// server, the role, the connection.
TEST_F(LoginViewTest, AnOwnAccountIsValidatedAndLogsInWithItsRole) {
    struct Case {
        const char* name;
        const char* roles;
        Value roleId;  // nil: no LOGIN
    };
    const std::vector<Case> cases = {
        {"one role", R"([{"roleId":7,"name":"A"}])", 7},
        {"no role", "[]", ""},
        {"two roles", R"([{"roleId":7},{"roleId":8}])", Value()},
    };
    http.serveTokenServer({200, R"({"state":1,"data":{"token":"tok-9","userID":42}})"});
    showServers({5});
    h.host().setAutoAccept(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        h.clearRequests();
        http.serveSessionValidation(
            "s5",
            {200, std::string(R"({"ret_code":1,"token":"game-1","accountId":"g42","content":)") +
                      c.roles + "}"});
        fillLogin("ann", "pw", 1);
        const std::size_t before = exchanges("/s5/SdkLogin.jsp").size();
        ASSERT_TRUE(tapStart());
        ASSERT_TRUE(waitForExchanges("/s5/SdkLogin.jsp", before + 1));
        const auto validation = exchanges("/s5/SdkLogin.jsp").back();
        EXPECT_EQ(validation.method, "POST");
        for (auto [header, value] : {std::pair{"serverID", "5"},
                                     {"version", "13"},
                                     {"sessionId", "tok-9"},
                                     {"extraData", ""},
                                     {"accountId", "42"},
                                     {"imei", ""},
                                     {"platform", "kz"},
                                     {"channel", "0"}})
            EXPECT_EQ(validation.header(header), value) << header;
        EXPECT_THAT(validation.header("time"), ::testing::MatchesRegex("[0-9]+"));
        h.stepFrames(1);
        auto sent = h.lastRequest("LOGIN");
        if (c.roleId.isNil()) {
            EXPECT_FALSE(sent);
            EXPECT_EQ(h.toasts().back(), "该账号在此服务器上有多个角色，无法进入");
            continue;
        }
        ASSERT_TRUE(sent) << h.requestLog();
        h.close("LOADING_VIEW");  // the answer is another test's
        EXPECT_EQ(sent->fields.get("roleId"), c.roleId);
        EXPECT_EQ(sent->fields.get("token"), Value("game-1"));
        EXPECT_EQ(sent->fields.get("accountId"), Value("g42"));
        EXPECT_EQ(h.host().connects().back().port, 7005) << "the game port, not the HTTP one";
        EXPECT_EQ(stored("serverID"), "5");
        EXPECT_EQ(stored("recentServerList"), "5");
        // and they reach the file, so the next start preselects the server
        const auto file = h.media.storedSettings();
        EXPECT_EQ(file.getString("serverID").value_or("<none>"), "5");
        EXPECT_EQ(file.getString("recentServerList").value_or("<none>"), "5");
    }
}

TEST_F(LoginViewTest, TheLoginAnswerLeadsToRoleCreationOrTheTables) {
    showServers({5});
    h.reply("LOGIN", Value::record({{"role", Value::record({{"id", 3}, {"name", "Ann"}})}}), -1);
    EXPECT_TRUE(login()) << "an error reaches no screen";
    h.clearRequests();
    h.reply("LOGIN", Value::record({{"role", Value::record({{"id", 3}, {"name", "Ann"}})}}));
    EXPECT_EQ(Player::getRoleName(), Value("Ann"));
    EXPECT_TRUE(h.lastRequest("GET_BASEDATA_MD5")) << h.requestLog();
    h.clearRequests();
    h.reply("LOGIN", Value::record({{"token", "t"}}));
    auto war = h.lastRequest("GUIDE_WAR");
    ASSERT_TRUE(war) << "no role: the tutorial battle first\n" << h.requestLog();
    EXPECT_TRUE(war->fields.get("__guide_id__").isNil()) << "no step before the tutorial";
    EXPECT_TRUE(login()) << "the login stays until the battle's end";
    // One unit a side and no rounds: the tutorial battle ends by itself, without a result.
    const Value units = Value::list({Value::record(
        {{"index", 1}, {"monsterStageConfigId", 50051}, {"hp", 100}, {"maxHp", 100}, {"anger", 0}})});
    h.reply("GUIDE_WAR", Value::record({{"fightType", 9}, {"attList", units}, {"defList", units},
                                        {"warRecordList", Value::table()}}));
    for (int frame = 0; frame < 1200 && !h.view<BaseUI>("SELECTROLE_VIEW"); ++frame) h.stepFrames(1);
    EXPECT_FALSE(login());
    EXPECT_TRUE(h.view<BaseUI>("SELECTROLE_VIEW"));
    h.clearRequests();
    h.reply("LOGIN", Value::record({{"token", "t"}}));
    EXPECT_FALSE(h.lastRequest("GUIDE_WAR")) << "asked for once";
}

TEST_F(LoginViewTest, TheServerMaySwitchDebuggingOffButNeverOn) {
    struct Case {
        Value type;
        int debugBefore;
        int debugAfter;
    };
    const std::vector<Case> cases = {
        {Value(), 2, 0}, {2, 1, 0}, {1, 0, 0}, {1, 2, 2}, {"3", 0, 0},
    };
    std::vector<Value> servers;
    for (std::size_t i = 0; i < cases.size(); ++i)
        servers.push_back(server(static_cast<int>(i) + 1, "服", cases[i].type));
    serveServers(servers);
    openLogin();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE("type " + c.type.toText() + ", debug " + std::to_string(c.debugBefore));
        config().debug = c.debugBefore;
        config().fmtPrint = c.debugBefore > 0;
        functions::setUserLocalInfo("serverID", static_cast<int>(i) + 1);
        login()->successReg("", "");  // stays on the screen
        // The chosen server, as a tap on its cell makes it.
        const int id = static_cast<int>(i) + 1;
        const int row = (static_cast<int>(cases.size()) - id) / 2 + 1;
        const std::string cell =
            (static_cast<int>(cases.size()) - id) % 2 == 0 ? "btn_server1" : "btn_server2";
        ASSERT_TRUE(h.tap("LOGIN_VIEW", "img_server"));
        ASSERT_TRUE(h.tap("LOGIN_VIEW", "scroll_server_all", row, cell));
        h.reply("LOGIN", Value::record({{"role", Value::record({{"id", 3}})}}));
        h.close("LOADING_VIEW");  // the table synchronisation is another test's
        EXPECT_EQ(config().debug, c.debugAfter);
        EXPECT_EQ(config().fmtPrint, c.debugAfter > 0);
        EXPECT_EQ(g_ServerType(), c.type);
        h.open<LoginView>("LOGIN_VIEW");  // the table synchronisation would close it
    }
}

TEST_F(LoginViewTest, AFinishedCheckAsksTheChannelOrRestarts) {
    useActivity(TargetPlatform::iOS);
    showServers({1});
    EXPECT_THAT(activityMessages(SdkHandler::MSG_SDK_LOGIN), ElementsAre(""));
    functions::dispatchGlobalEvent("global_update_asset_finished",
                                   {Value::record({{"hasUpdate", true}})});
    h.stepFrames(1);
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(activityMessages(SdkHandler::MSG_SDK_LOGIN).size(), 1u);
    EXPECT_EQ(h.text("LOGIN_VIEW", "Text_ver"), "当前版本号：1.0.3");
}

TEST_F(LoginViewTest, TheStoredAccountFillsTheFieldsAndItsPasswordLeavesTheSettings) {
    struct Case {
        const char* name;
        const char* oldPassword;   // in the key-value store; nullptr: none
        const char* keptPassword;  // in the protected storage; nullptr: none
        const char* shown;
    };
    const std::vector<Case> cases = {
        {"ann", "old", nullptr, "old"},   {"ann", "old", "kept", "kept"},
        {"ann", nullptr, "kept", "kept"}, {"", nullptr, "kept", ""},
        {"ann", nullptr, nullptr, ""},
    };
    serveServers({server(1, "一")});
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "/" + (c.oldPassword ? c.oldPassword : "-") + "/" +
                     (c.keptPassword ? c.keptPassword : "-"));
        h.close("LOGIN_VIEW");
        auto& store = platform::UserDefault::shared();
        store.setStringForKey("accname", c.name);
        if (c.oldPassword) store.setStringForKey("password", c.oldPassword);
        auto& credentials = h.host().host().credentials();
        credentials.remove(AccServerMgr::kPasswordKey);
        if (c.keptPassword) credentials.set(AccServerMgr::kPasswordKey, c.keptPassword);
        openLogin();
        EXPECT_EQ(login()->fieldText("text_name"), c.shown[0] ? c.name : "");
        EXPECT_EQ(login()->fieldText("text_password"), c.shown);
        EXPECT_EQ(stored("password"), "<none>");
        EXPECT_EQ(h.media.storedSettings().getString("password"), std::nullopt) << "flushed";
    }
}

TEST_F(LoginViewTest, RegistrationSwapsThePanelsAndChecksTheFields) {
    showServers({1});
    const float startX = h.node("LOGIN_VIEW", "btn_start")->getPositionX();
    const float sureX = h.node("LOGIN_VIEW", "btn_sure")->getPositionX();
    EXPECT_GT(sureX, 640) << "off the screen, to the right";
    ASSERT_TRUE(h.tap("LOGIN_VIEW", "btn_register"));
    EXPECT_EQ(h.node("LOGIN_VIEW", "btn_start")->getPositionX(), startX - 1000);
    EXPECT_EQ(h.node("LOGIN_VIEW", "btn_sure")->getPositionX(), sureX - 1000);
    EXPECT_THAT(login()->fieldText("text_regname"), ::testing::MatchesRegex("[a-z]{3}[0-9]{6}"));
    EXPECT_THAT(login()->fieldText("text_regpsw1"), ::testing::MatchesRegex("[0-9]{6}"));
    EXPECT_EQ(login()->fieldText("text_regpsw2"), login()->fieldText("text_regpsw1"));

    struct Case {
        const char* name;
        const char* password;
        const char* repeated;
        const char* tip;  // nullptr: registered
    };
    const std::vector<Case> cases = {
        {" ", "pw", "pw", "请输入账号名"},   {"bob", "  ", "pw", "请输入密码"},
        {"bob", "pw", "", "请再次输入密码"}, {"bob", "pw", "pw2", "两次输入的密码不一致"},
        {" bob ", " pw", "pw  ", nullptr},
    };
    http.serveRegistration({200, R"({"result":200})"});
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "/" + c.password + "/" + c.repeated);
        h.type("LOGIN_VIEW", "text_regname", c.name);
        h.type("LOGIN_VIEW", "text_regpsw1", c.password);
        h.type("LOGIN_VIEW", "text_regpsw2", c.repeated);
        ASSERT_TRUE(h.tap("LOGIN_VIEW", "btn_sure"));
        if (c.tip) {
            EXPECT_EQ(h.toasts().back(), c.tip);
            continue;
        }
        ASSERT_TRUE(waitForExchanges("/User/Register", 1));
        EXPECT_EQ(exchanges("/User/Register").back().formValue("userName"), "bob");
        EXPECT_EQ(exchanges("/User/Register").back().formValue("password"), "pw");
    }
    // Registered: the login panel is back with the new account in its fields.
    EXPECT_EQ(h.node("LOGIN_VIEW", "btn_start")->getPositionX(), startX);
    EXPECT_EQ(login()->fieldText("text_name"), "bob");
    // Going back and forth keeps the panels where they belong.
    ASSERT_TRUE(h.tap("LOGIN_VIEW", "btn_register"));
    ASSERT_TRUE(h.tap("LOGIN_VIEW", "btn_cancel"));
    login()->successReg("late", "answer");
    EXPECT_EQ(h.node("LOGIN_VIEW", "btn_start")->getPositionX(), startX);
}

TEST_F(LoginViewTest, AChannelAccountLogsInThroughItsChannel) {
    useActivity(TargetPlatform::Android, "360");
    showServers({5});
    for (const char* hidden : {"img_name", "img_password", "btn_register"})
        EXPECT_FALSE(h.shown("LOGIN_VIEW", hidden)) << hidden;
    activity->received.clear();
    ASSERT_TRUE(tapStart());
    EXPECT_THAT(activityMessages(SdkHandler::MSG_SDK_LOGIN), ElementsAre(""))
        << "not logged in yet";
    activity->answer(SdkHandler::MSG_SDK_LOGINSUC, R"({"sessionid":"cs-1","uid":"u-1"})");
    h.stepFrames(1);
    ASSERT_TRUE(tapStart());
    EXPECT_EQ(h.toasts().back(), "请选择服务器");
    EXPECT_TRUE(exchanges("/s5/SdkLogin.jsp").empty());
    http.serveSessionValidation(
        "s5", {200, R"({"ret_code":1,"token":"g","accountId":"a","content":[]})"});
    ASSERT_TRUE(h.tap("LOGIN_VIEW", "img_server"));
    ASSERT_TRUE(h.tap("LOGIN_VIEW", "scroll_server_all", 1, "btn_server1"));
    ASSERT_TRUE(tapStart());
    ASSERT_TRUE(waitForExchanges("/s5/SdkLogin.jsp", 1));
    const auto validation = exchanges("/s5/SdkLogin.jsp").back();
    EXPECT_EQ(validation.header("sessionId"), "cs-1");
    EXPECT_EQ(validation.header("accountId"), "u-1");
    EXPECT_EQ(validation.header("platform"), "360");
    EXPECT_EQ(validation.header("channel"), "7");
    EXPECT_EQ(validation.header("imei"), "imei-1");
    EXPECT_TRUE(exchanges("/user/getToken").empty());
}

TEST_F(LoginViewTest, TheServerBoxAndPanel) {
    serveServers({});  // an empty list shows nothing
    openLogin();
    EXPECT_FALSE(login()->hasServerList());
    serveServers({server(4, "四", {}, 0)});
    ASSERT_TRUE(h.tap("LOGIN_VIEW", "img_server")) << "no list yet: the check again";
    ASSERT_TRUE(waitForExchanges("/serverlist", 2));
    EXPECT_FALSE(h.shown("LOGIN_VIEW", "Panel_server"));
    ASSERT_TRUE(h.tap("LOGIN_VIEW", "img_server"));
    EXPECT_TRUE(h.shown("LOGIN_VIEW", "Panel_server"));
    ASSERT_TRUE(h.tap("LOGIN_VIEW", "img_close"));
    EXPECT_FALSE(h.shown("LOGIN_VIEW", "Panel_server"));
    ASSERT_TRUE(h.tap("LOGIN_VIEW", "img_server"));
    ASSERT_TRUE(h.tap("LOGIN_VIEW", "scroll_server_all", 1, "btn_server1"));
    EXPECT_FALSE(h.shown("LOGIN_VIEW", "Panel_server"));
    EXPECT_EQ(h.text("LOGIN_VIEW", "text_serverName"), "四");
    EXPECT_EQ(h.text("LOGIN_VIEW", "text_serverScope"), "4区");
    auto mark =
        std::dynamic_pointer_cast<platform::ui::ImageView>(h.node("LOGIN_VIEW", "img_serverFresh"));
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(mark->getPicture().name, "resource/load/load_fullser.png");
}

TEST_F(LoginViewTest, TheBackgroundsPanUpAfterHalfASecond) {
    showServers({1});
    auto top = [&](const char* name) {
        auto node = h.node("LOGIN_VIEW", name);
        return node->getPositionY() +
               (1 - node->getAnchorPoint().y) * node->getContentSize().height;
    };
    auto bottom = [&](const char* name) {
        auto node = h.node("LOGIN_VIEW", name);
        return node->getPositionY() - node->getAnchorPoint().y * node->getContentSize().height;
    };
    EXPECT_EQ(bottom("img_bg2"), top("img_bg1"));
    EXPECT_EQ(bottom("img_bg3"), top("img_bg2"));
    const float before = top("img_bg3");
    h.stepSeconds(0.45);
    EXPECT_EQ(top("img_bg3"), before);
    h.stepSeconds(0.05 + 7.5);
    EXPECT_NEAR(top("img_bg3"), (before + 960) / 2, 30) << "half way";
    h.stepSeconds(8);
    EXPECT_FLOAT_EQ(top("img_bg3"), 960);
    EXPECT_EQ(bottom("img_bg2"), top("img_bg1")) << "still stacked";
}

}  // namespace
}  // namespace qorble
