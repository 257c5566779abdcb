/*
 * Takes the client from an entered scene to its first screen, along either the login road or the
 * debug battle. Both roads load the composition root first, then the local data, then make the
 * view root, and only then open a view or start a battle. Failures end in one of two ways: a
 * missing login view class is printed and the run goes on, while other standard exceptions reach
 * onEnterTransitionFinish and request exit code 1.
 */
#include "app/MainScene.h"

#include <exception>

#include "app/Config.h"
#include "app/DebugBattle.h"
#include "app/DevLogin.h"
#include "app/Entry.h"
#include "app/GameInit.h"
#include "app/const/ViewConst.h"
#include "app/core/fight/WarController.h"
#include "app/manager/ViewFactory.h"
#include "app/manager/ViewManager.h"
#include "app/sdk/SdkHandler.h"
#include "platform/Json.h"
#include "app/cache/TableStore.h"
#include "app/utils/Misc.h"

namespace qorble {

using platform::Value;

PLATFORM_DEFINE_METHODS(MainScene, (platform::Node)) {
    t.add("onEnterTransitionFinish", &MainScene::onEnterTransitionFinish);
    t.add("enterLogin", &MainScene::enterLogin);
}

std::shared_ptr<MainScene> MainScene::create() { return std::make_shared<MainScene>(); }

MainScene::MainScene() {
    setName("MainScene");
    onCreate();
}

void MainScene::onCreate() {
    // The trainer tournament's main view module defines its constant tables here, once it
    // exists.
}

void MainScene::onEnterTransitionDidFinish() {
    // The engine's own handling runs first, then the start-up, which is a separate method so that
    // it can also be reached by name through the method table.
    Node::onEnterTransitionDidFinish();
    onEnterTransitionFinish();
}

void MainScene::onEnterTransitionFinish() {
    // Runs from a node event, outside the entry's protected call: a failure is reported here.
    try {
        if (config().warDebug)
            enterDebugBattle();
        else
            enterLogin();
    } catch (const std::exception& e) {
        ccerr("MainScene: start-up failed:", e.what());
        Entry::requestExit(1);
    }
}

void MainScene::makeViewRoot() {
    // Repeated calls keep the first root, so views already attached to it stay in the tree and
    // ViewManager's root does not change.
    if (viewRoot_) return;
    viewRoot_ = platform::Node::create();
    viewRoot_->setName("viewRoot");
    addChild(viewRoot_);
    ViewManager::getInstance().setViewRoot(viewRoot_);
}

void MainScene::enterLogin() {
    GameInit::load();
    loadLocalData();
    SdkHandler::Init();
    SdkHandler::SendMsgToActivity(
        SdkHandler::MSG_SDK_VIDEO_PLAY,
        platform::toJson(Value::record({{"name", "piantou.mp4"}, {"bShowSkip", false}})));
    // ViewManager has its root before the development login starts and before the login view is
    // opened.
    makeViewRoot();
    // devPlay is tested first, so with both switches set the longer run is started.
    if (Entry::currentSettings().devPlay)
        DevLogin::start(*this, true, true);
    else if (Entry::currentSettings().devLogin)
        DevLogin::start(*this, Entry::currentSettings().headless);
    Misc::print(PRINT_CORE, "MainScene: login");
    try {
        ViewManager::getInstance().openView(ViewConst::LOGIN_VIEW());
    } catch (const ViewClassMissing& e) {
        // The client runs on without its first screen; the line says which class is missing.
        ccerr("MainScene:", e.what());
    }
}

void MainScene::enterDebugBattle() {
    GameInit::load();
    loadLocalData();
    makeViewRoot();
    const std::string path = Entry::currentSettings().workingFolder + std::string(kDebugBattleFile);
    DebugBattleRecord read = readDebugBattleRecord(path);
    // An unreadable record is reported without an exception, so the exit is requested here and not
    // by the caller's catch.
    if (!read.record) {
        ccerr(read.error);
        Entry::requestExit(1);
        return;
    }
    // Kept before the battle starts, so debugBattleRecord already returns it while starWar runs.
    debugRecord_ = read.record;
    Misc::print(PRINT_FIGHT, *read.record);
    WarController::getInstance().starWar(*read.record);
}

}  // namespace qorble
