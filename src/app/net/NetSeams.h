#pragma once

// What the network session calls in modules that are not built yet: the tutorial, the login
// road, the channel bridge and the updater.
// Each module fills its members when it loads (in its own start-up step) and deletes them
// here; until then an empty member does nothing and answers nothing.
//
//   net::seams().guideIdToServer = [] { return PlayerGuide::getInstance().getGuideIDToServer(); };
//
// One set per runtime: a restart of the client's logic starts with empty seams.

#include <functional>
#include <string>

#include "platform/Value.h"

namespace qorble::net {

using platform::Value;

struct NetSeams {
    // PlayerGuide: getGuideIDToServer (a number, or nothing while no step is current) and
    // verifyGuideByNet (id, flag, data) for every message that is not an error.
    std::function<Value()> guideIdToServer;
    std::function<void(const Value& id, const Value& flag, const Value& data)> verifyGuideByNet;

    // LoginService: response (id, flag, data), which fills the owned-object caches from the
    // login lists; request, which asks for those lists on entering the game.
    std::function<void(const Value& id, const Value& flag, const Value& data)> loginResponse;
    std::function<void()> requestOwnedLists;

    // SdkHandler: the platform code of the channel bridge; the role chosen for this login
    // (`roleId` of the platform handler's login record); the platform handler's
    // AfterValidateAccount (account id, token, roles), absent when there is no handler; the
    // user-data submit on entering the game.
    std::function<Value()> platformCode;
    std::function<Value()> loginRoleId;
    std::function<void(const Value& accountId, const Value& token, const Value& roles)>
        afterValidateAccount;
    std::function<void()> submitUserData;

    // UpdateManager: onAssetUpdateCallback (codes 5-8 and their text).
    std::function<void(int code, const std::string& text)> onAssetUpdateCallback;
};

NetSeams& seams();

}  // namespace qorble::net
