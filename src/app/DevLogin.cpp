#include "app/DevLogin.h"

#include <memory>
#include <string>

#include "app/Deployment.h"
#include "app/Entry.h"
#include "app/Runtime.h"
#include "app/common/GData.h"
#include "app/const/ViewConst.h"
#include "app/manager/ViewManager.h"
#include "app/utils/Misc.h"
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

constexpr float kTick = 0.25f;
constexpr float kGiveUpAfter = 60;
constexpr float kAfterTap = 0.5f;
constexpr float kAfterRequest = 3;
constexpr int kFinger = 9;

struct Driver {
    bool endRun = false;
    bool done = false;
    float elapsed = 0;
    float waitUntil = 0;
    std::string where = "the login screen";
};

// This start's road: a restart of the client's logic starts another.
struct DevLoginState {
    std::shared_ptr<Driver> driver;
};

void say(const std::string& line) { ccerr("dev-login: " + line); }

bool loopbackOrigin(const std::string& url) {
    auto origin = platform::urlOrigin(url);
    return origin && platform::isLoopbackHost(origin->host);
}

BaseUIPtr openView(const ViewEntryPtr& entry) { return ViewManager::getInstance().getView(entry); }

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
    for (const NodePtr& item : scroll->getChildren())
        if (item->isVisible() && item->getUserData("__scroll_index__").toNumber() == 1.0)
            return item->seekByName("btn_server1");
    return nullptr;
}

void finish(Driver& d, bool reached, const std::string& line) {
    d.done = true;
    say(line);
    if (d.endRun) Entry::requestExit(reached ? 0 : 1);
}

// One look at the screen; at most one tap.
void step(Driver& d) {
    if (d.done) return;
    d.elapsed += kTick;
    if (g_LoginServer().get("mainViewOpened").asBool()) {
        finish(d, true, "the home screen is requested (MAIN_VIEW)");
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
    auto act = [&](const NodePtr& node, const std::string& what, float wait = kAfterTap) {
        if (!node) return;
        d.where = what;
        d.waitUntil = d.elapsed + wait;
        tap(node);
    };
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
    if (login->fieldText("text_name").empty()) {
        if (!login->isRegistering())
            act(login->ui("btn_register"), "the registration panel");
        else
            act(login->ui("btn_sure"), "the registration", kAfterRequest);
        return;
    }
    if (login->isRegistering()) {
        act(login->ui("btn_cancel"), "the login panel");
        return;
    }
    const Value server = login->chosenServer();
    if (server.isNil()) {
        auto panel = login->ui("Panel_server");
        if (panel && panel->isVisible())
            act(firstServerCell(*login), "the server list");
        else
            act(login->ui("img_server"), "the server box");
        return;
    }
    if (!platform::isLoopbackHost(server.get("ip").toText())) {
        finish(d, false, "the chosen server is not on this machine; nothing is tapped");
        return;
    }
    act(login->ui("btn_start"), "the login of server " + server.get("ServerID").toText(),
        kAfterRequest);
}

}  // namespace

std::optional<std::string> unfinished() {
    if (!Runtime::hasCurrent()) return std::nullopt;
    auto* state = Runtime::current().findSlot<DevLoginState>();
    if (!state || !state->driver || state->driver->done) return std::nullopt;
    return state->driver->where;
}

void start(platform::Node& scene, bool endRun) {
    const Deployment& hosts = deployment();
    for (const std::string* url : {&hosts.accountHost, &hosts.registerHost, &hosts.tokenHost}) {
        if (!loopbackOrigin(*url)) {
            say("the account system is not on this machine; nothing is tapped");
            if (endRun) Entry::requestExit(1);
            return;
        }
    }
    auto driver = std::make_shared<Driver>();
    driver->endRun = endRun;
    Runtime::current().slot<DevLoginState>().driver = driver;
    say("playing the login road against the development server");
    scene.runAction(platform::RepeatForever::create(
        platform::Sequence::create({platform::DelayTime::create(kTick),
                                    platform::CallFunc::create([driver] { step(*driver); })})));
}

}  // namespace qorble::DevLogin
