#pragma once

// The message ids of the game connection (module `MsgID`, the global `g_MsgID`): one upper-case
// name per request kind and push. A request and its reply share the name and the id.
//
//   NetCenterMgr::Send(MsgID::GET_ROLE_INFO);          // a constant where the name is known
//   MsgID::idOf("GET_ROLE_INFO") == 4;                  // by name, for dynamic callers
//   MsgID::nameOf(4) == "GET_ROLE_INFO";
//
// This is the one table of message ids: every id of the client and of the test servers comes
// from QORBLE_MSG_IDS below. Id ranges:
//   0 - 1099     ids the game server fixes; kept exactly as it numbers them
//   2000 - 3999  the other requests, numbered once when they are added, never reused
//   9001 - 9099  pushes (messages the server sends unasked)
// Names are spelled as the server's protocol spells them (GET_ROLERLIST included). A
// duplicate id or an id outside these ranges does not compile.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "platform/Value.h"

// X(name, id), grouped by range.
#define QORBLE_MSG_IDS(X)                                                                    \
    /* fixed ids */                                                                          \
    X(GET_ROLERLIST, 0)                                                                      \
    X(LOGIN, 1)                                                                              \
    X(RELOGIN, 2)                                                                            \
    X(CREATE_ROLE, 3)                                                                        \
    X(GET_ROLE_INFO, 4)                                                                      \
    X(GET_SYSTEM_TIME, 5)                                                                    \
    X(GET_FATIGUE_BUY_INFO, 6)                                                               \
    X(SET_ROLE_HEAD, 7)                                                                      \
    X(SET_ROLE_TITLE, 8)                                                                     \
    X(GET_BASEDATA_MD5, 10)                                                                  \
    X(GET_BASE_TABLE, 11)                                                                    \
    X(GET_LOGINBONUSLIST, 12)                                                                \
    X(GET_LOGINBONUS, 13)                                                                    \
    X(OPEN_REDBAG, 14)                                                                       \
    X(GET_ARENA, 15)                                                                         \
    X(GET_ARENA_FIGHT, 16)                                                                   \
    X(GET_ARENA_SAO_DANG_START, 17)                                                          \
    X(GET_ARENA_SAO_DANG, 18)                                                                \
    X(ARENA_BUY_ITEM, 19)                                                                    \
    X(GET_ALL_FRIENDSINFO, 20)                                                               \
    X(GET_RANDOM_PLAYERS, 21)                                                                \
    X(INVITE_ADD_FRIEND, 22)                                                                 \
    X(DELETE_FRIEND, 23)                                                                     \
    X(SEARCH_FRIEND, 24)                                                                     \
    X(GIVE_FATIGUE, 25)                                                                      \
    X(GET_FATIGUE, 26)                                                                       \
    X(LOOK_PLAYER_INFO, 27)                                                                  \
    X(LOOK_PLAYER_TEAM, 28)                                                                  \
    X(LOOK_MONSTER_INFO, 29)                                                                 \
    X(GET_ROLE_INVITE_INFO, 40)                                                              \
    X(INPUT_INVITE_CODE, 41)                                                                 \
    X(GET_MONTH_CARD_INFO, 42)                                                               \
    X(GET_LEVEL_AWARD_GOODS, 43)                                                             \
    X(GET_LEVEL_AWARD_INFO, 44)                                                              \
    X(INPUT_GIFT_CODE, 45)                                                                   \
    X(TO_COMPOSE, 50)                                                                        \
    X(TO_DECOMPOSE, 51)                                                                      \
    X(BRING_COININFO, 52)                                                                    \
    X(GET_MONTH_CARD_AWARD, 83)                                                              \
    /* other requests: 2000 - 3999 */                                                        \
    /* pushes */                                                                             \
    X(PUSH_REDPOINT, 9001)                                                                   \
    X(PUSH_CHATMSG, 9002)                                                                    \
    X(PUSH_ITEM_CHANGE, 9003)                                                                \
    X(PUSH_ITEM_CHANGE2, 9004)                                                               \
    X(PUSH_REDBAG, 9005)                                                                     \
    X(PUSH_USER_KICK, 9006)                                                                  \
    X(PUSH_ROLEINFO_CHANGE, 9007)                                                            \
    X(PUSH_ULTIMAFIGHT, 9008)                                                                \
    X(PUSH_WORLDBOSSFIGHT, 9009)                                                             \
    X(CROSS_BATTLEPUSH, 9010)

namespace qorble {

struct MsgIdEntry {
    std::string_view name;
    int id;
};

namespace MsgID {

#define QORBLE_MSG_ID_CONSTANT(name, id) inline constexpr int name = id;
QORBLE_MSG_IDS(QORBLE_MSG_ID_CONSTANT)
#undef QORBLE_MSG_ID_CONSTANT

inline constexpr int kFixedLast = 1099;
inline constexpr int kRequestFirst = 2000;
inline constexpr int kRequestLast = 3999;
inline constexpr int kPushFirst = 9001;
inline constexpr int kPushLast = 9099;

#define QORBLE_MSG_ID_ENTRY(name, id) MsgIdEntry{#name, id},
inline constexpr auto kEntries = std::to_array<MsgIdEntry>({QORBLE_MSG_IDS(QORBLE_MSG_ID_ENTRY)});
#undef QORBLE_MSG_ID_ENTRY

constexpr bool inRange(int id) {
    return (id >= 0 && id <= kFixedLast) || (id >= kRequestFirst && id <= kRequestLast) ||
           (id >= kPushFirst && id <= kPushLast);
}

constexpr bool wellFormed() {
    for (std::size_t i = 0; i < kEntries.size(); ++i) {
        if (!inRange(kEntries[i].id)) return false;
        for (std::size_t j = i + 1; j < kEntries.size(); ++j)
            if (kEntries[i].id == kEntries[j].id || kEntries[i].name == kEntries[j].name)
                return false;
    }
    return true;
}
static_assert(wellFormed(), "message ids must be unique and inside their ranges");

// Every entry in table order.
inline std::span<const MsgIdEntry> entries() { return kEntries; }
// The id of a name; nothing for a name the table lacks.
std::optional<int> idOf(std::string_view name);
// The name of an id; empty for an id the table lacks.
std::string_view nameOf(int id);
constexpr bool isPush(int id) { return id >= kPushFirst && id <= kPushLast; }

}  // namespace MsgID

// The table as a shared record (name -> id), for dynamic readers. A fresh copy per call: no
// caller can change the ids others see.
platform::Value g_MsgID();

}  // namespace qorble
