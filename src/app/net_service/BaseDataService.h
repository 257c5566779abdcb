#pragma once

// Bringing the local configuration tables up to date with the game server by digest, after a
// login with a role or a role creation: ask for every table's digest, fetch in one request the
// tables whose digest differs or that do not load, put them into Cache.baseData, write each
// to the table folder and then the list file, and enter the game.

#include <functional>
#include <string>
#include <string_view>

#include "platform/Value.h"

namespace qorble::BaseDataService {

using platform::Value;

inline constexpr int GET_BASEDATA_MD5 = 10;
inline constexpr int GET_BASE_TABLE = 11;

// What the synchronisation calls of the network session and the screens. The defaults do
// nothing (sending answers 0).
struct Hooks {
    // NetCenterMgr:Send (message id, fields) -> message id.
    std::function<int(int msgId, const Value& fields)> send;
    // NetCenterMgr:SendClientRequest (message id, the host's parameter object) -> message id.
    std::function<int(int msgId, const Value& params)> sendClientRequest;
    // Entering the game, in this order: LoginService:request(), closing LOGIN_VIEW, the log
    // line under PRINT_SDK, SdkHandler:SubmitUserDataToSdk(), opening ANNOUNCEMENT_VIEW.
    std::function<void()> requestOwnedLists;
    std::function<void(std::string_view viewId)> closeView;
    std::function<void(std::string_view text)> logSdk;
    std::function<void()> submitUserData;
    std::function<void(std::string_view viewId)> openView;
};
void setHooks(Hooks hooks);

// Starts a synchronisation: sends GET_BASEDATA_MD5.
void GetTableList();
// The GET_BASEDATA_MD5 reply: a map from table name to digest.
void processTableList(int msgId, int flag, const Value& data);
// The GET_BASE_TABLE reply: a map from table name to the list of its rows.
void processTableData(int msgId, int flag, const Value& data);
void OnInit();

// The synchronisation state: the server's digests from the digest reply until the list file
// has been written (nil otherwise), and the table folder of the current synchronisation.
Value tableListMd5();
std::string tableDataPath();

}  // namespace qorble::BaseDataService
