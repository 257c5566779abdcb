/*
 * Drives the client through the login, and on request through the main road after it, with
 * synthetic taps and direct service requests. start admits only loopback account hosts, puts a
 * Driver in the runtime's slot and repeats step on the scene. step handles the login screens until
 * the home screen is requested, then either finishes or hands each tick to playStep. Neither
 * blocks: each looks at the views and caches, does at most one thing and returns, with progress
 * kept in the Driver. finish ends the road, and unfinished reports from the same Driver where it
 * stands.
 */
#include "app/DevLogin.h"

#include <memory>
#include <string>

#include "app/Deployment.h"
#include "app/Entry.h"
#include "app/Runtime.h"
#include "app/cache/CacheExtend.h"
#include "app/cache/ChatCache.h"
#include "app/cache/Player.h"
#include "app/common/GData.h"
#include "app/core/fight/WarController.h"
#include "app/core/guide/ClickLayer.h"
#include "app/core/guide/PlayerGuide.h"
#include "app/const/ViewConst.h"
#include "app/manager/ViewManager.h"
#include "app/utils/Misc.h"
#include "app/net_service/ChatService.h"
#include "app/net_service/EmailService.h"
#include "app/net_service/FormationService.h"
#include "app/net_service/ShopService.h"
#include "app/views/login/LoginView.h"
#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"
#include "platform/Director.h"
#include "platform/EventDispatcher.h"
#include "platform/host/HttpRequest.h"
#include "platform/ui/ScrollView.h"

namespace qorble::DevLogin {

using platform::NodePtr;
using platform::Value;

namespace {

// Each step adds this to `elapsed`, so all the times below are counted in ticks and not read from
// a clock: 60 is 240 steps.
constexpr float kTick = 0.25f;
constexpr float kGiveUpAfter = 60;
// Counted from the start of the driver, so the time spent on the login is part of it.
constexpr float kPlayGivesUpAfter = 300;
constexpr int kMostPurchases = 50;
constexpr float kAfterTap = 0.5f;
constexpr float kAfterRequest = 3;
constexpr int kFinger = 9;

// The road past the home screen, in its order.
enum class Stage { Tutorial, Withdraw, WeakFight, Redeploy, Shop, Mail, Chat, Done };

// All that must survive from one tick to the next. `before` and `sentAt` have a meaning only for
// the request last sent, and each stage sets them anew when it needs them.
struct Driver {
    bool endRun = false;
    bool play = false;
    Stage stage = Stage::Tutorial;
    bool sent = false;  // the stage's request is out; its effect is looked for next
    float sentAt = 0;
    Value withdrawn;    // the monster taken off the team
    double before = 0;  // a count the stage's request should change
    int purchases = 0;
    Value lastResult;   // ret_result of the last battle played
    bool done = false;
    float elapsed = 0;
    float waitUntil = 0;
    std::string where = "the login screen";
};

// This start's road: a restart of the client's logic starts another.
struct DevLoginState {
    // Shared with the repeating action, so the driver stays alive for whichever of the two lasts
    // longer.
    std::shared_ptr<Driver> driver;
};

void say(const std::string& line) { ccerr("dev-login: " + line); }

bool loopbackOrigin(const std::string& url) {
    auto origin = platform::urlOrigin(url);
    return origin && platform::isLoopbackHost(origin->host);
}

BaseUIPtr openView(const ViewEntryPtr& entry) { return ViewManager::getInstance().getView(entry); }

// Aims at the middle of the node in world coordinates and goes through the event dispatcher, as a
// real finger would, instead of calling the node's callback. Both touches carry the same finger id
// so that they form one tap.
void tap(const NodePtr& node) {
    const platform::Size size = node->getContentSize();
    const platform::Vec2 at = node->convertToWorldSpace({size.width / 2, size.height / 2});
    auto& touches = platform::Director::getInstance().getEventDispatcher();
    touches.touchBegan(kFinger, at);
    touches.touchEnded(kFinger, at);
}

// The first row's first server of the all-servers list.
NodePtr firstServerCell(const LoginView& login) {
    auto scroll = login.ui("scroll_server_all");
    if (!scroll) return nullptr;
    // The row is found by its stored index, not by its place among the children, and hidden rows
    // are passed over.
    for (const NodePtr& item : scroll->getChildren())
        if (item->isVisible() && item->getUserData("__scroll_index__").toNumber() == 1.0)
            return item->seekByName("btn_server1");
    return nullptr;
}

// The repeating action is not stopped; `done` makes every later step return at once. The exit code
// is 0 for a road played to its end and 1 otherwise, and is requested only when the run should end
// with it.
void finish(Driver& d, bool reached, const std::string& line) {
    d.done = true;
    say(line);
    if (d.endRun) Entry::requestExit(reached ? 0 : 1);
}

void tapCentre() {
    const platform::Size size = platform::Director::getInstance().getWinSize();
    auto& touches = platform::Director::getInstance().getEventDispatcher();
    touches.touchBegan(kFinger, {size.width / 2, size.height / 2});
    touches.touchEnded(kFinger, {size.width / 2, size.height / 2});
}

// The deployed monster with the most attack; nothing when fewer than two are deployed.
Value strongestOfTwoOrMore() {
    Value best;
    int deployed = 0;
    if (const auto monsters = Cache::getMonsters().asTable())
        monsters->forEach([&](const platform::Key&, const Value& m) {
            // A monster without an index counts as 0 and so as not deployed; places 1 to 6 are the
            // team.
            const auto index = m.get("index").toNumber().value_or(0);
            if (index < 1 || index > 6) return;
            ++deployed;
            // On equal attack the monster visited first is kept.
            if (best.isNil() || m.get("att").asNumber() > best.get("att").asNumber()) best = m;
        });
    // Two are required so that at least one is left to fight after the strongest is withdrawn.
    return deployed >= 2 ? best : Value();
}

// Gives -1 for an unknown monster or one without an index, which keeps it apart from 0, the index
// of a withdrawn one.
double monsterIndex(const Value& id) {
    const auto monsters = Cache::getMonsters();
    return monsters.get(id.toText()).get("index").toNumber().value_or(-1);
}

// The road past the home screen: the tutorial by its own finger and dialogues, then the
// campaign with a weaker team, the team again, the shop until it refuses, the mail, a chat
// line. One request at a time; its effect on the caches says it went through.
void playStep(Driver& d) {
    auto& views = ViewManager::getInstance();
    // Clearing `sent` is what makes the new stage begin with its own request on a later tick.
    auto next = [&](Stage stage, const std::string& where) {
        d.stage = stage;
        d.sent = false;
        d.where = where;
    };
    // The effect of a request comes with the pushes after its reply: it is waited for a while.
    auto fail = [&](const std::string& why) {
        // Called on every tick while an effect is missing, and silent until the wait is over: for
        // a request sent at 40.25 the road stops at 43.25. Before the first request `sentAt` is 0,
        // so the wait then counts from the start.
        if (d.elapsed - d.sentAt < kAfterRequest) return;
        finish(d, false, "the road stopped: " + why);
    };
    auto send = [&] {
        d.sent = true;
        d.sentAt = d.elapsed;
    };
    // The checks from here to the switch each end the tick, so a stage acts only when nothing is
    // loading, no dialogue, result or guide finger needs a tap, and no battle is running.
    if (views.getView(ViewConst::LOADING_VIEW())) return;
    if (auto dialogue = views.getView(ViewConst::GUIDE_DIALOGUE_VIEW());
        dialogue && dialogue->isVisible()) {
        tapCentre();
        return;
    }
    if (auto result = views.getView(ViewConst::FIGHT_WAR_RESULT())) {
        // Saved before the tap, which may close the view; WeakFight later takes this value as
        // proof that its battle was fought.
        d.lastResult = result->getData().get("ret_result");
        tapCentre();
        return;
    }
    if (auto finger = views.getViewAs<ClickLayer>(ViewConst::GUIDE_CLICK_VIEW());
        finger && finger->isVisible() && finger->getTarget()) {
        if (auto button = finger->ui("Button_click")) tap(button);
        return;
    }
    if (WarController::getInstance().isWar()) return;
    switch (d.stage) {
        case Stage::Tutorial:
            // Nothing is tapped in this stage: the dialogue, result and finger branches above
            // carry the tutorial forward. The step is noted for the message given if time runs
            // out.
            if (!PlayerGuide::getInstance().isGuideOver()) {
                const Value step = PlayerGuide::getInstance().currentStep();
                d.where = "the tutorial, step " + step.get("id").toText();
                return;
            }
            say("the tutorial is over");
            next(Stage::Withdraw, "the team");
            return;
        case Stage::Withdraw:
            if (!d.sent) {
                d.withdrawn = strongestOfTwoOrMore();
                if (d.withdrawn.isNil()) return fail("fewer than two monsters on the team");
                // Index 0 takes the monster off the team. Redeploy later sends the same id with
                // index 1 and expects to read 1 back.
                FormationService::deployMonster(
                    Value::record({{"monsterId", d.withdrawn.get("id")}, {"index", 0}}));
                send();
                return;
            }
            if (monsterIndex(d.withdrawn.get("id")) != 0) return fail("the withdrawal was refused");
            next(Stage::WeakFight, "the second pass with a weaker team");
            return;
        case Stage::WeakFight:
            if (!d.sent) {
                // Drops the result of an earlier tutorial battle, which would otherwise pass for
                // this one.
                d.lastResult = Value();
                WarController::getInstance().sendForRelevantFightStart(1, 1001, 100102);
                send();
                return;
            }
            // A long battle does not use up the wait, because the isWar check returns before the
            // switch. Any result ends the stage, a defeat included.
            if (d.lastResult.isNil()) return fail("the second pass was not fought");
            say("the second pass with a weaker team: result " + d.lastResult.toText());
            next(Stage::Redeploy, "the team again");
            return;
        case Stage::Redeploy:
            if (!d.sent) {
                FormationService::deployMonster(
                    Value::record({{"monsterId", d.withdrawn.get("id")}, {"index", 1}}));
                send();
                return;
            }
            if (monsterIndex(d.withdrawn.get("id")) != 1) return fail("the team change was refused");
            next(Stage::Shop, "the shop");
            return;
        case Stage::Shop: {
            const double coin = Player::getCoin().toNumber().value_or(0);
            // Coins tell the outcome. If they fall from 1000 to 900, the purchase is counted and
            // another is sent with 900 as the new mark; if they are still 900 after the wait, the
            // shop has refused, which is the expected end of this stage. The first visit has
            // nothing sent and goes straight to buying.
            if (d.sent && coin >= d.before && d.elapsed - d.sentAt < kAfterRequest) return;
            if (d.sent && coin >= d.before) {
                say("the shop refused after " + std::to_string(d.purchases) + " purchases");
                next(Stage::Mail, "the mail");
                return;
            }
            if (d.sent) ++d.purchases;
            if (d.purchases > kMostPurchases) return fail("the shop never refused");
            d.before = coin;
            ShopService::buyDaojuShopItem(Value::record({{"id", 6}, {"count", 1}}));
            send();
            return;
        }
        case Stage::Mail:
            if (!d.sent) {
                d.before = Player::getCoin().toNumber().value_or(0);
                EmailService::emailAllOperation(1);
                send();
                return;
            }
            // The coins must really rise; an unchanged count is waited on first and then ends the
            // road.
            if (Player::getCoin().toNumber().value_or(0) <= d.before)
                return fail("the welcome mail gave nothing");
            next(Stage::Chat, "the world chat");
            return;
        case Stage::Chat:
            if (!d.sent) {
                d.before = static_cast<double>(ChatCache::getMessageList(1).length());
                ChatService::sendMessage(1, "开发服务器，你好");
                send();
                return;
            }
            // The length of the list is compared, not the text, so growth by any line counts as
            // the answer.
            if (static_cast<double>(ChatCache::getMessageList(1).length()) <= d.before)
                return fail("the chat line did not come back");
            next(Stage::Done, "the end");
            return;
        case Stage::Done:
            finish(d, true, "the road is played: tutorial, campaign, team, shop, mail, chat");
            return;
    }
}

// One look at the screen; at most one tap.
void step(Driver& d) {
    if (d.done) return;
    // Time moves on even on ticks that only wait, so the limits below can be reached during a
    // pause.
    d.elapsed += kTick;
    if (g_LoginServer().get("mainViewOpened").asBool()) {
        if (!d.play) {
            finish(d, true, "the home screen is requested (MAIN_VIEW)");
            return;
        }
        if (d.elapsed > kPlayGivesUpAfter) {
            finish(d, false, "the road stopped at " + d.where);
            return;
        }
        // The pause set by the last login tap still applies here, so the first stage does not
        // start in the middle of it.
        if (d.elapsed >= d.waitUntil) playStep(d);
        return;
    }
    if (d.elapsed > kGiveUpAfter) {
        finish(d, false, "the road stopped at " + d.where);
        return;
    }
    if (d.elapsed < d.waitUntil) return;
    if (openView(ViewConst::LOADING_VIEW())) return;
    if (openView(ViewConst::NET_CONFIRMTIPVIEW())) {
        d.where = "the retry box of the server list (is the development server running?)";
        return;
    }
    // A missing node changes nothing, so the same screen is tried again on the next tick. After a
    // tap at 10 with the default wait, the next action comes at 10.5, two ticks later; a tap that
    // sends a request waits twelve.
    auto act = [&](const NodePtr& node, const std::string& what, float wait = kAfterTap) {
        if (!node) return;
        d.where = what;
        d.waitUntil = d.elapsed + wait;
        tap(node);
    };
    // The notice board and role creation are looked for before the login view, so either one is
    // answered first when it is open.
    if (auto board = openView(ViewConst::ANNOUNCEMENT_VIEW())) {
        act(board->ui("img_enter"), "the notice board", kAfterRequest);
        return;
    }
    if (auto role = openView(ViewConst::SELECTROLE_VIEW())) {
        act(role->ui("img_next"), "role creation", kAfterRequest);
        return;
    }
    auto login = std::dynamic_pointer_cast<LoginView>(openView(ViewConst::LOGIN_VIEW()));
    if (!login || !login->hasServerList()) return;
    // An empty name means there is no account to log in with: one tick opens the registration
    // panel and a later one confirms it.
    if (login->fieldText("text_name").empty()) {
        if (!login->isRegistering())
            act(login->ui("btn_register"), "the registration panel");
        else
            act(login->ui("btn_sure"), "the registration", kAfterRequest);
        return;
    }
    // The name is filled but the registration panel is still open, so it is closed before a server
    // is chosen.
    if (login->isRegistering()) {
        act(login->ui("btn_cancel"), "the login panel");
        return;
    }
    const Value server = login->chosenServer();
    // Choosing takes two taps on separate ticks: the first opens the list, the second picks from
    // it once it is visible.
    if (server.isNil()) {
        auto panel = login->ui("Panel_server");
        if (panel && panel->isVisible())
            act(firstServerCell(*login), "the server list");
        else
            act(login->ui("img_server"), "the server box");
        return;
    }
    // start could check only the account hosts. The game server's address comes from the server
    // list, so it is checked here, before the tap that would log in to it.
    if (!platform::isLoopbackHost(server.get("ip").toText())) {
        finish(d, false, "the chosen server is not on this machine; nothing is tapped");
        return;
    }
    act(login->ui("btn_start"), "the login of server " + server.get("ServerID").toText(),
        kAfterRequest);
}

}  // namespace

// Gives nothing without a runtime, before any start and after the road has ended, so a value
// always means a road still under way.
std::optional<std::string> unfinished() {
    if (!Runtime::hasCurrent()) return std::nullopt;
    auto* state = Runtime::current().findSlot<DevLoginState>();
    if (!state || !state->driver || state->driver->done) return std::nullopt;
    return state->driver->where;
}

void start(platform::Node& scene, bool endRun, bool play) {
    const Deployment& hosts = deployment();
    // The deployment settings must be loaded before this call. One host that is not loopback is
    // enough to stop everything before a driver exists.
    for (const std::string* url : {&hosts.accountHost, &hosts.registerHost, &hosts.tokenHost}) {
        if (!loopbackOrigin(*url)) {
            say("the account system is not on this machine; nothing is tapped");
            if (endRun) Entry::requestExit(1);
            return;
        }
    }
    auto driver = std::make_shared<Driver>();
    driver->endRun = endRun;
    driver->play = play;
    Runtime::current().slot<DevLoginState>().driver = driver;
    say(play ? "playing the main road against the development server"
             : "playing the login road against the development server");
    // The action holds its own share of the driver, and the road advances only while this scene
    // runs its actions.
    scene.runAction(platform::RepeatForever::create(
        platform::Sequence::create({platform::DelayTime::create(kTick),
                                    platform::CallFunc::create([driver] { step(*driver); })})));
}

}  // namespace qorble::DevLogin
