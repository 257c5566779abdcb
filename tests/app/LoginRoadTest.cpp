// The login road end to end, as the executable runs it: the client's start on a real host
// (TCP game connection, HTTP, the asset updater) against the test servers over loopback, from
// the server list to the home screen's request, with the player's taps.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "DevServer.h"
#include "PictureList.h"
#include "Store.h"
#include "app/Deployment.h"
#include "app/DevLogin.h"
#include "app/Entry.h"
#include "app/Runtime.h"
#include "app/cache/CacheExtend.h"
#include "app/cache/ChatCache.h"
#include "app/cache/Player.h"
#include "app/cache/TableModule.h"
#include "app/common/GData.h"
#include "app/const/ViewConst.h"
#include "app/core/guide/PlayerGuide.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/utils/Print.h"
#include "app/views/login/LoginView.h"
#include "platform/Clock.h"
#include "platform/Director.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/host/Host.h"
#include "platform/host/MD5.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/Text.h"
#include "support/FakeActivity.h"
#include "support/Files.h"
#include "support/LocalMedia.h"
#include "support/LoopbackHttpServer.h"
#include "support/ScriptedGameServer.h"
#include "support/TouchInjector.h"
#include "support/ZipMaker.h"

namespace qorble {
namespace {

using platform::Value;
using platform::testing::CannedAnswer;
using platform::testing::HttpExchange;
using platform::testing::ScriptedGameServer;
using platform::testing::Step;

// start() writes this key into the client's deployment.json and the token handler signs with it.
// The two must agree, or /user/getToken answers state 0.
constexpr const char* kAppKey = "0123456789abcdef0123456789abcdef";

// Runs the whole client and its servers in one process. A test creates `game` first, because
// serveList() reads its port, then sets the HTTP answers, calls start() and lets until() run the
// frames. The tests against the development server need neither `game` nor the canned answers.
class LoginRoad : public ::testing::Test {
  protected:
    LoginRoad() : director(&platform::Director::resetForTests()) {
        http.handle("POST", "/user/getToken", [](const HttpExchange& e) {
            // The signed text is the three fields run together without separators, then the key.
            // The extension is taken from the request itself, so this checks the signing and not
            // what the extension holds.
            const std::string sign = platform::MD5::EncodeString(
                "appID=3channelID=1002extension=" + e.formValue("extension") + kAppKey);
            // A wrong signature still gets HTTP status 200; only the state in the body tells the
            // client that it was refused.
            if (e.formValue("sign") != sign) return CannedAnswer{200, R"({"state":0})"};
            return CannedAnswer{200, R"({"state":1,"data":{"token":"tok-1","userID":77}})"};
        });
        http.serveRegistration({200, R"({"result":200})"});
    }
    // The order matters: the runtime ends while its host still exists, and the host goes before
    // the director whose main thread queue it was given. The target platform is put back because
    // the phone test changes it for the whole process.
    ~LoginRoad() override {
        platform::Device::resetTargetPlatform();
        Runtime::shutdown();
        host.reset();
        platform::Director::shutdown();
    }

    // The roles the validation names for account 77 on server 1.
    void serveValidation(const char* roles) {
        // `roles` is pasted into the JSON as it is, so it must be a JSON array, such as [] for an
        // account without a role. The token "game-1" and the account "77" are what the LOGIN step
        // of enteringTheGame() expects back.
        http.serveSessionValidation(
            "s1",
            {200, std::string(R"({"ret_code":1,"token":"game-1","accountId":"77","content":)") +
                      roles + "}"});
    }
    // The shipped version.json says 13. A list with 13 lets the client go on to the login, while
    // 14 sends it through the update first.
    void serveList(int clientVersion) {
        const Value server = Value::record({{"ServerID", 1},
                                            {"ip", "127.0.0.1"},
                                            {"name", "一区"},
                                            {"new", 1},
                                            {"port", game->port()},
                                            {"hport", http.port()},
                                            {"scope", "s1"}});
        http.serveServerList(
            {200, platform::toJson(Value::record(
                      {{"client_ver", clientVersion}, {"list", Value::list({server})}}))});
    }

    // The client's start as the executable makes it, with the account system at `origin`.
    void start(std::string origin = {}, const std::string& appKey = kAppKey) {
        makeHost(std::move(origin), appKey);
        // A failed ASSERT leaves only this helper; the calling test goes on to its own checks.
        ASSERT_TRUE(Entry::startLogic(settings, platform::FileUtils::shared()));
    }
    // The folders and the host of that start, before it.
    void makeHost(std::string origin = {}, const std::string& appKey = kAppKey) {
        // Without an origin the account system is this fixture's own HTTP server. The development
        // server's tests pass that server's address instead.
        if (origin.empty()) origin = http.url("");
        // Both files are written afresh for each start, so the ports chosen for this run reach the
        // client through its ordinary configuration.
        settings.assetsFolder = testsupport::shippedFolderWith(
            media.dir,
            {{"version.json", platform::toJson(Value::record({{"client_version", 13},
                                                              {"show_version", "1.0.3"},
                                                              {"getPatchUrl", http.patchUrl()}}))},
             {"deployment.json", platform::toJson(Value::record({{"accountHost", origin},
                                                                 {"registerHost", origin},
                                                                 {"tokenHost", origin},
                                                                 {"appKey", appKey}}))}});
        settings.generatedFolder = QORBLE_GENERATED_DIR;
        settings.writableFolder = media.writable();
        settings.workingFolder = media.dir.path();
        platform::HostConfig config;
        config.writablePath = media.writable();
        host = std::make_unique<platform::Host>(director->getMainThreadQueue(), config);
        platform::HostEntryPoints points;
        // The restart uses the same settings, and with them the same writable folder, so what an
        // update stored there is found by the second start. The counter lets a test see that it
        // happened exactly once.
        points.Restart = [this] {
            ++restarts;
            ASSERT_TRUE(Entry::startLogic(settings, platform::FileUtils::shared()));
        };
        host->setEntryPoints(std::move(points));
    }

    // The development server on free ports, its data in the test's folder.
    devserver::Options devServerOptions() const {
        devserver::Options options;
        // Port 0 asks the system for any free port; startAgainst() reads the chosen one from
        // httpPort(). The data folder comes out the same at each call, which lets a test open a
        // Store on the data the server wrote.
        options.httpPort = 0;
        options.gamePort = 0;
        options.assetsFolder = QORBLE_ASSETS;
        options.fixtureFile = QORBLE_SOURCE_DIR "/tools/devserver/fixture.json";
        options.dataFolder = media.dir.path() + "devserver";
        options.quiet = true;
        return options;
    }
    // The start against it with the shipped development key.
    void startAgainst(const devserver::DevServer& dev) {
        // The key has to be handed over explicitly, because start() writes a new deployment.json
        // and would otherwise put kAppKey in it.
        const Value shipped =
            *platform::tryParseJson(testsupport::readShipped("src/deployment.json"));
        start("http://127.0.0.1:" + std::to_string(dev.httpPort()), shipped.get("appKey").asText());
    }

    // Frames until the condition holds (the servers answer in real time).
    bool until(const std::function<bool()>& condition,
               std::chrono::seconds deadline = std::chrono::seconds(5)) {
        // The steady clock keeps the deadline right when the system time is changed. A frame runs
        // before each look at the condition, so even one that already holds costs a frame. The
        // short sleep leaves time to the servers' threads, and false means that the deadline
        // passed.
        const auto end = std::chrono::steady_clock::now() + deadline;
        while (std::chrono::steady_clock::now() < end) {
            director->stepFrames(1);
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    BaseUIPtr view(const char* id) {
        return ViewManager::getInstance().getView(ViewConst::get(id));
    }
    bool isOpen(const char* id) { return view(id) != nullptr; }
    platform::NodePtr node(const char* id, const char* name) {
        // Names the view has bound come first, then a search through its tree. A closed view gives
        // null, like a missing node, so callers must check before they use the result.
        auto v = view(id);
        if (!v) return nullptr;
        if (auto bound = v->ui(name)) return bound;
        return v->seekByName(name);
    }
    void tap(const char* id, const char* name) {
        auto target = node(id, name);
        ASSERT_TRUE(target) << id << " " << name;
        finger.tap(*target);
        // The frame gives the client the chance to react to the touch before the caller looks at
        // the result.
        director->stepFrames(1);
    }
    void type(const char* id, const char* name, const std::string& text) {
        // The cast gives null for a missing node and also for a node of another type, so one
        // assertion covers both.
        auto box = std::dynamic_pointer_cast<platform::ui::EditBox>(node(id, name));
        ASSERT_TRUE(box) << name;
        box->setText(text);
    }
    void chooseTheServer() {
        // The tap opens the full list. serveList() names a single server, so the row wanted is the
        // visible one with index 1, and its first button picks that server.
        tap("LOGIN_VIEW", "img_server");
        auto scroll = node("LOGIN_VIEW", "scroll_server_all");
        ASSERT_TRUE(scroll);
        for (const auto& item : scroll->getChildren())
            if (item->isVisible() && item->getUserData("__scroll_index__").toNumber() == 1.0) {
                finger.tap(*item->seekByName("btn_server1"));
                director->stepFrames(1);
            }
    }
    // Returns copies, in the order the server holds them, so index 0 is the first request for that
    // path. The path is compared whole and without the query, which is read through queryValue().
    std::vector<HttpExchange> exchanges(const std::string& path) const {
        std::vector<HttpExchange> found;
        for (const auto& e : http.exchanges())
            if (e.path == path) found.push_back(e);
        return found;
    }

    // The game server's part of entering the game: LOGIN (with the role `roleId`, or none to
    // create), the tables by digest (the notices fetched afresh), the five lists.
    static std::vector<Step> enteringTheGame(Value roleId) {
        namespace MsgID = qorble::MsgID;
        // Both branches report this role: an existing one comes with the LOGIN reply, a new one
        // with the CREATE_ROLE reply. From there on the two scripts are the same.
        const Value role =
            Value::record({{"id", 7}, {"name", "Ann"}, {"level", 3}, {"newPlayerHelp", 0}});
        // Starting from the shipped digests makes the client's tables count as current. Changing
        // only one of them means that the client should fetch NoticeConfig and nothing else, which
        // the GET_BASE_TABLE step checks by the absence of MonsterConfig.
        Value digests =
            readTableModule(testsupport::readShipped("src/basedata/list.lua"), "list.lua").table;
        digests.set("NoticeConfig", "changed");
        // The times are in milliseconds: the notice began 1,000 seconds ago and ends 100,000
        // seconds, nearly 28 hours, from now. It is therefore current for the whole test.
        const double now = static_cast<double>(platform::Clock::nowMilliseconds());
        const Value notice = Value::record({{"id", 1},
                                            {"title", "开服公告"},
                                            {"time", "今天"},
                                            {"info", "欢迎"},
                                            {"starttime", now - 1e6},
                                            {"endtime", now + 1e8}});
        std::vector<Step> steps = {
            Step::accept(),
            Step::expect(MsgID::LOGIN,
                         [roleId](const Value& p) {
                             // The token must be "game-1" from the validation, not "tok-1" from
                             // /user/getToken. The account id is text here, although the token
                             // answer gave it as the number 77.
                             return p.get("roleId") == roleId &&
                                    p.get("token") == Value("game-1") &&
                                    p.get("accountId") == Value("77") &&
                                    p.get("platform") == Value("kz");
                         }),
        };
        // The type of roleId picks the branch: the number 7 means an account with a role, a text
        // means one that still has to create it.
        if (roleId.isText()) {
            // This reply carries no role, which is what sends the client to the tutorial battle
            // and the role creation.
            steps.push_back(Step::send(MsgID::LOGIN, 1, Value::record({{"token", "game-2"}})));
            // The tutorial battle, asked for before any step: it carries no step id.
            steps.push_back(Step::expect(MsgID::GUIDE_WAR, [](const Value& p) {
                return p.get("__guide_id__").isNil();
            }));
            // The same single unit serves as attacker and defender, at full health, which is
            // enough for a battle the client can accept.
            const Value units = Value::list({Value::record({{"index", 1},
                                                            {"monsterStageConfigId", 50051},
                                                            {"hp", 100},
                                                            {"maxHp", 100},
                                                            {"anger", 0}})});
            steps.push_back(Step::send(MsgID::GUIDE_WAR, 1,
                                       Value::record({{"fightType", 9},
                                                      {"attList", units},
                                                      {"defList", units},
                                                      {"warRecordList", Value::table()}})));
            // The test types no role name, so the script cannot know it and checks only the shape:
            // a name that is not empty and a number for the sex.
            steps.push_back(Step::expect(MsgID::CREATE_ROLE, [](const Value& p) {
                return p.get("name").isText() && !p.get("name").asText().empty() &&
                       p.get("sex").isNumber();
            }));
            steps.push_back(Step::send(MsgID::CREATE_ROLE, 1, Value::record({{"role", role}})));
        } else {
            steps.push_back(
                Step::send(MsgID::LOGIN, 1, Value::record({{"token", "game-2"}, {"role", role}})));
        }
        steps.push_back(Step::expect(MsgID::GET_BASEDATA_MD5));
        steps.push_back(Step::send(MsgID::GET_BASEDATA_MD5, 1, digests));
        steps.push_back(Step::expect(MsgID::GET_BASE_TABLE, [](const Value& p) {
            return p.get("NoticeConfig") == Value(1) && p.get("MonsterConfig").isNil();
        }));
        steps.push_back(Step::send(MsgID::GET_BASE_TABLE, 1,
                                   Value::record({{"NoticeConfig", Value::list({notice})}})));
        // Each message is paired with the field its reply must use. The record's id is just the
        // message id, a filler; what matters later is that each list holds one record.
        const std::pair<int, const char*> lists[] = {{MsgID::GET_ROLEMONSTERS, "roleMonsterInfo"},
                                                     {MsgID::GET_ROLE_EQUIPS, "roleEquipInfo"},
                                                     {MsgID::GET_FRUITSTUFF, "FruitMaterialList"},
                                                     {MsgID::GET_CHIPS, "roleChipInfo"},
                                                     {MsgID::GET_ITEMS, "roleOutfits"}};
        // All five requests are expected before the first reply goes out. A client that waited for
        // one list before asking for the next would get stuck here.
        for (const auto& [id, field] : lists) steps.push_back(Step::expect(id));
        for (const auto& [id, field] : lists)
            steps.push_back(Step::send(
                id, 1, Value::record({{field, Value::list({Value::record({{"id", id}})})}})));
        return steps;
    }

    // From the notice board to the home screen's request.
    void leaveTheNotices() {
        // An ASSERT, because the lines below use nodes of the board and would have nothing to work
        // on if it had not opened.
        ASSERT_TRUE(until([&] { return isOpen("ANNOUNCEMENT_VIEW"); }));
        EXPECT_FALSE(isOpen("LOGIN_VIEW"));
        auto board = node("ANNOUNCEMENT_VIEW", "scroll_view");
        auto title =
            std::dynamic_pointer_cast<platform::ui::Text>(board->seekByName("text_subtitle"));
        EXPECT_TRUE(title && title->getString() == "开服公告")
            << "the notice fetched with the tables";
        // The lists' replies may come after the board has opened.
        EXPECT_TRUE(until([] {
            for (const char* map :
                 {"RoleMonster", "RoleEquip", "RoleFruitMaterial", "RoleChip", "RoleOutfit"}) {
                // Each reply held exactly one record. A map that is missing or has another size
                // counts as not yet stored, and until() goes on waiting.
                const auto records = Cache::getRoleMap(map).asTable();
                if (!records || records->size() != 1) return false;
            }
            return true;
        })) << "the five lists are stored";
        tap("ANNOUNCEMENT_VIEW", "img_enter");
        // No wait is needed, since tap() has already run a frame after the touch.
        EXPECT_TRUE(g_LoginServer().get("mainViewOpened").asBool()) << "MAIN_VIEW was requested";
    }

    // The login of account "ann" on server 1, from the filled fields to the validation.
    void logIn() {
        // The view opens before the server list has arrived over HTTP, so the wait is for both.
        // Choosing a server earlier would find no row to tap.
        ASSERT_TRUE(until([&] {
            auto login = std::dynamic_pointer_cast<LoginView>(view("LOGIN_VIEW"));
            return login && login->hasServerList();
        }));
        type("LOGIN_VIEW", "text_name", "ann");
        // The password contains & and =, the characters that separate form fields. It arrives
        // whole only if the client escapes it, which the first test checks in the token request.
        type("LOGIN_VIEW", "text_password", "pw&=1");
        chooseTheServer();
        tap("LOGIN_VIEW", "btn_start");
    }

    // Checks what the login sent, after the road is done. Exactly one token request and one
    // validation are allowed, even when an update restarted the client on the way. The session id
    // is the token from /user/getToken, the account id its userID, and the version the one the
    // client was running at login: 13 as shipped or 14 after the patch.
    void expectValidated(const char* version) {
        ASSERT_EQ(exchanges("/user/getToken").size(), 1u);
        ASSERT_EQ(exchanges("/s1/SdkLogin.jsp").size(), 1u);
        const auto validation = exchanges("/s1/SdkLogin.jsp")[0];
        EXPECT_EQ(validation.header("serverID"), "1");
        EXPECT_EQ(validation.header("version"), version);
        EXPECT_EQ(validation.header("sessionId"), "tok-1");
        EXPECT_EQ(validation.header("accountId"), "77");
        EXPECT_EQ(validation.header("platform"), "kz");
    }

    // The folders and servers are members, so they are destroyed after the destructor's body has
    // ended the client, and nothing it still uses disappears under it.
    testsupport::LocalMedia media{testsupport::LocalMedia::kShipped};
    platform::testing::LoopbackHttpServer http;
    // Each test makes its own, because the script differs. It stays null in the tests against the
    // development server, which never call serveList().
    std::unique_ptr<ScriptedGameServer> game;
    platform::Director* director;
    std::unique_ptr<platform::Host> host;
    // Kept as a member because the Restart entry point starts again from it. Flags such as
    // devLogin must be set before start().
    Entry::Settings settings;
    testsupport::TouchInjector finger;
    int restarts = 0;
};

TEST_F(LoginRoad, AnAccountWithARoleReachesTheHomeScreen) {
    game = std::make_unique<ScriptedGameServer>(enteringTheGame(7));
    serveList(13);
    serveValidation(R"([{"roleId":7,"name":"Ann"}])");
    start();
    logIn();
    // Eight requests in all: LOGIN, the digests, the changed table and the five lists.
    ASSERT_TRUE(until([&] { return game->requests().size() >= 8; })) << game->failureText();
    leaveTheNotices();
    EXPECT_TRUE(game->finish()) << game->failureText();
    expectValidated("13");
    const auto token = exchanges("/user/getToken")[0];
    // The extension is JSON inside a form field, so the password has passed through two encodings
    // when it is compared here.
    EXPECT_EQ(platform::tryParseJson(token.formValue("extension"))->get("password"),
              Value("pw&=1"));
    EXPECT_EQ(Player::getRoleName(), Value("Ann"));
}

// The validation lists no roles, so the client logs in without one and must take the script's
// longer branch.
TEST_F(LoginRoad, ANewAccountCreatesItsRoleOnTheWay) {
    game = std::make_unique<ScriptedGameServer>(enteringTheGame(""));
    serveList(13);
    serveValidation("[]");
    start();
    ASSERT_TRUE(until([&] {
        auto login = std::dynamic_pointer_cast<LoginView>(view("LOGIN_VIEW"));
        return login && login->hasServerList();
    }));
    tap("LOGIN_VIEW", "btn_register");
    tap("LOGIN_VIEW", "btn_sure");  // the suggested account
    // The field is filled only when the registration has been answered, so its text is the sign
    // that the account exists.
    ASSERT_TRUE(until([&] {
        return !std::dynamic_pointer_cast<LoginView>(view("LOGIN_VIEW"))
                    ->fieldText("text_name")
                    .empty();
    }));
    // The client makes up the account name itself. The test learns it from the registration
    // request and then expects the same name in the login field.
    const std::string name = exchanges("/User/Register")[0].formValue("userName");
    EXPECT_EQ(std::dynamic_pointer_cast<LoginView>(view("LOGIN_VIEW"))->fieldText("text_name"),
              name);
    chooseTheServer();
    tap("LOGIN_VIEW", "btn_start");
    // The script answers the tutorial battle before it expects CREATE_ROLE, so a stop on either
    // side of the battle shows up here; the server's failure text helps to tell which.
    ASSERT_TRUE(until([&] { return isOpen("SELECTROLE_VIEW"); })) << game->failureText();
    EXPECT_FALSE(isOpen("LOGIN_VIEW"));
    tap("SELECTROLE_VIEW", "img_next");
    // Ten requests here: the eight of an account with a role, plus GUIDE_WAR and CREATE_ROLE.
    ASSERT_TRUE(until([&] { return game->requests().size() >= 10; })) << game->failureText();
    leaveTheNotices();
    EXPECT_TRUE(game->finish()) << game->failureText();
}

TEST_F(LoginRoad, AnUpdateRestartsTheClientWhichThenTakesTheRoadAgain) {
    game = std::make_unique<ScriptedGameServer>(enteringTheGame(7));
    serveList(14);
    serveValidation(R"([{"roleId":7}])");
    // The patch replaces version.json, and its version must be the 14 of the server list. With
    // anything lower the client would find itself out of date again after the update.
    const Value patched = Value::record(
        {{"client_version", 14}, {"show_version", "1.0.4"}, {"getPatchUrl", http.patchUrl()}});
    http.servePatch(
        {14, platform::testing::zipBytes({{"src/version.json", platform::toJson(patched)}})});
    start();
    ASSERT_TRUE(until([&] { return restarts == 1; })) << "downloaded, applied, checked again";
    // This is the login view of the second start; the version text below comes from the patched
    // file, not from the shipped 1.0.3.
    ASSERT_TRUE(until([&] { return isOpen("LOGIN_VIEW"); }));
    auto version = std::dynamic_pointer_cast<platform::ui::Text>(node("LOGIN_VIEW", "Text_ver"));
    EXPECT_EQ(version->getString(), "当前版本号：1.0.4");
    EXPECT_FALSE(isOpen("UPDATE_LAYER"));
    logIn();
    ASSERT_TRUE(until([&] { return game->requests().size() >= 8; })) << game->failureText();
    leaveTheNotices();
    EXPECT_TRUE(game->finish()) << game->failureText();
    expectValidated("14");
    EXPECT_EQ(exchanges("/serverlist").size(), 3u)
        << "the check, the check after the patch, the restart's";
    // The client asks for a patch by the version it has, 13, not by the one it wants.
    EXPECT_EQ(exchanges("/getPatchUrl.jsp")[0].queryValue("version"), "13");
    EXPECT_EQ(restarts, 1);
}

// On a phone the start reaches the activity: the platform's handler, the intro video without a
// skip button, then, once the client is up to date, the channel login.
TEST_F(LoginRoad, OnAPhoneTheStartPlaysTheIntroAndAsksTheChannelToLogIn) {
    // The empty script expects no game traffic. The server exists only because serveList() needs a
    // port to name.
    game = std::make_unique<ScriptedGameServer>(std::vector<Step>{});
    serveList(13);
    platform::Device::setTargetPlatform(platform::TargetPlatform::iOS);
    // makeHost() instead of start(), because the activity must be attached between the host's
    // creation and the start, which already sends it the first message.
    makeHost();
    auto activity = std::make_shared<platform::testing::FakeActivity>(host->activity());
    host->activity().setActivity(activity);
    ASSERT_TRUE(Entry::startLogic(settings, platform::FileUtils::shared()));
    ASSERT_TRUE(until([&] { return activity->received.size() >= 3; }));
    // The wait ends at three or more; this catches a fourth message that came in the same frame.
    ASSERT_EQ(activity->received.size(), 3u);
    EXPECT_EQ(activity->received[0].id, 16);
    EXPECT_EQ(activity->received[0].payload, "getPlatformHandlerkz");
    EXPECT_EQ(activity->received[1].id, 101);
    EXPECT_EQ(activity->received[1].payload, R"({"name":"piantou.mp4","bShowSkip":false})");
    EXPECT_EQ(activity->received[2].id, 2);
    EXPECT_EQ(activity->received[2].payload, "");
}

// What scripts/run.sh --headless --dev-login does: the development server and the client's own
// taps, from the first screen to the home screen's request, which ends the run with code 0.
TEST_F(LoginRoad, TheDevelopmentLoginPlaysTheRoadAgainstTheDevelopmentServer) {
    devserver::DevServer dev(devServerOptions());
    settings.devLogin = true;
    settings.headless = true;
    // Every picture of the road is found, shipped or generated.
    std::vector<std::string> missingPictures;
    // The phrase must stay the same as the one in the engine's log line, or missing pictures go
    // unnoticed. The sink is held by pointer so that it can be removed before the checks.
    auto sink = std::make_unique<platform::Log::ScopedSink>([&](std::string_view line) {
        if (line.find("texture cache: cannot load") != std::string_view::npos)
            missingPictures.emplace_back(line);
    });
    startAgainst(dev);
    // The client drives itself here, so the test only runs frames until an exit is requested. The
    // whole road needs more than the usual five seconds.
    ASSERT_TRUE(until([] { return Entry::exitRequest().has_value(); }, std::chrono::seconds(20)));
    sink.reset();
    EXPECT_EQ(*Entry::exitRequest(), 0);
    EXPECT_EQ(missingPictures, std::vector<std::string>{});
    EXPECT_TRUE(g_LoginServer().get("mainViewOpened").asBool());
    EXPECT_EQ(Player::getLevel(), Value(1)) << "the role the development server made";
}

// What scripts/run.sh --dev-play does, headless: on past the home screen along the main road
// (the tutorial by its finger, the campaign, the team, the shop, the mail, the chat), which
// ends the run with code 0; the server then holds what the road did.
TEST_F(LoginRoad, TheDevelopmentPlayPlaysTheMainRoadAgainstTheDevelopmentServer) {
    devserver::DevServer dev(devServerOptions());
    settings.devPlay = true;
    settings.headless = true;
    startAgainst(dev);
    std::vector<std::string> lines;
    // Only the road's own lines are kept. They are printed when the wait fails, so that the output
    // shows how far the road came.
    setPrintSink([&lines](std::string_view line) {
        if (line.find("dev-login:") != std::string_view::npos) lines.emplace_back(line);
    });
    ASSERT_TRUE(until([] { return Entry::exitRequest().has_value(); }, std::chrono::seconds(120)))
        << ::testing::PrintToString(lines);
    EXPECT_EQ(*Entry::exitRequest(), 0) << ::testing::PrintToString(lines);
    EXPECT_TRUE(PlayerGuide::getInstance().isGuideOver());
    EXPECT_GE(ChatCache::getMessageList(1).length(), 1u) << "the chat line came back";
    // The road has to run into the shop's refusal, not only buy successfully.
    EXPECT_THAT(lines, ::testing::Contains(::testing::HasSubstr("the shop refused after")));

    // A second Store on the server's data folder reads what was really saved, independent of the
    // client's caches.
    devserver::Store store(devServerOptions().dataFolder);
    const auto roleId = Player::getRoleId().asInt();
    const auto first = store.pass(roleId, 100101), second = store.pass(roleId, 100102);
    ASSERT_TRUE(first);
    EXPECT_GE(first->stars, 1) << "the tutorial's pass won";
    // The lost battle may have left no record at all or one without stars; both are accepted.
    EXPECT_FALSE(second && second->stars > 0) << "the weaker team lost";
    EXPECT_EQ(store.tutorialStep(roleId), 99999999);
    ASSERT_EQ(store.mails(roleId).size(), 1u);
    EXPECT_EQ(store.mails(roleId)[0].get("state"), Value(2)) << "the welcome mail claimed";
}

// With account hosts on another machine the development login must refuse at once: exit code 1 and
// a single line with the reason. It needs no host and no server, because nothing is ever sent.
TEST(DevLogin, TapsNothingAgainstAnotherMachine) {
    ScopedRuntime runtime;
    std::vector<std::string> lines;
    setPrintSink([&lines](std::string_view line) { lines.emplace_back(line); });
    deployment() = {"https://accounts.example", "https://accounts.example",
                    "https://accounts.example", "", "", {}};
    auto scene = platform::Node::create();
    DevLogin::start(*scene, true);
    EXPECT_EQ(Entry::exitRequest(), 1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], ::testing::HasSubstr("not on this machine"));
    // No action was left on the scene, so no tap can follow later either.
    EXPECT_EQ(scene->getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace qorble
