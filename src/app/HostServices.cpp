/*
 * Connects services built in earlier steps to the session's functions by storing callbacks in
 * them; beyond registering the host's entry points, nothing is sent or opened here. Table
 * synchronisation gets one hooks object, handed over whole, while the view manager's callbacks are
 * set field by field. The callbacks look up their singletons when they run, not when they are
 * installed.
 */
#include "app/HostServices.h"

#include "app/cache/CacheExtend.h"
#include "app/cache/Player.h"
#include "app/common/GData.h"
#include "app/manager/ViewManager.h"
#include "app/net/NetCenterMgr.h"
#include "app/net/NetEvent.h"
#include "app/net_service/BaseDataService.h"
#include "app/net_service/LoginService.h"
#include "app/net_service/UltimaFightService.h"
#include "app/net_service/WorldBossService.h"
#include "app/port/ScreenPort.h"
#include "app/sdk/SdkHandler.h"
#include "app/utils/Misc.h"
#include "platform/host/Host.h"

namespace qorble::HostServices {

using platform::Value;

namespace {

// Turns an empty result from Send into -1, because the hooks expect a plain int.
int sent(int msgId, const Value& fields) { return NetCenterMgr::Send(msgId, fields).value_or(-1); }

}  // namespace

void install() {
    // Without a host only the entry points are skipped; the hooks below are still installed.
    if (platform::Host* host = platform::Host::find()) NetEvent::registerEntryPoints(*host);

    BaseDataService::Hooks hooks;
    hooks.send = sent;
    hooks.sendClientRequest = sent;  // one number field per table: Send builds the same object
    hooks.requestOwnedLists = LoginService::request;
    hooks.closeView = [](std::string_view viewId) { screens().closeView(std::string(viewId)); };
    hooks.logSdk = [](std::string_view text) { Misc::print(PRINT_SDK, std::string(text)); };
    hooks.submitUserData = SdkHandler::SubmitUserDataToSdk;
    hooks.openView = [](std::string_view viewId) { screens().openView(std::string(viewId)); };
    BaseDataService::setHooks(std::move(hooks));

    auto& views = ViewManager::getInstance().services();
    // A level that does not convert to a number reads as 0.
    views.playerLevel = [] { return Player::getLevel().toNumber().value_or(0); };
    views.serverType = g_ServerType;
    views.exitUltimaFight = [] { UltimaFightService::exitFightView(); };
    views.exitWorldBoss = [] { WorldBossService::exitFightView(); };
    Cache::setMoneySource(Player::getMoneyByBaseId);
}

}  // namespace qorble::HostServices
