/*
 * A single macro list of name and id pairs is expanded twice at compile time: first into integer
 * constants, then into an array of records holding the same names as text beside the same ids. The
 * range bounds feed inRange, which wellFormed applies to the array while it also compares the
 * entries pair by pair, and a static_assert turns a false result into a build error. Because both
 * expansions read one list, a constant and its array entry cannot disagree, and a new message is
 * one new line there. The constants and the array are fixed at compile time, so they need no
 * set-up call and have no start-up order.
 */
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
//   2000 - 3999  the other requests, in a block of 50 per request service, numbered once
//                when they are added, never reused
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
    X(GET_TEAM_ADDITION_INFO, 34)                                                            \
    X(UPGRADE_TEAM_ADDITION, 35)                                                             \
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
    X(GET_ROLEMONSTERS, 101)                                                                 \
    X(DEPLOY_MONSTER, 102)                                                                   \
    X(EMBATTLE_MONSTERS, 103)                                                                \
    X(MONSTER_UPGRADE, 104)                                                                  \
    X(MONSTER_EVOLVE, 105)                                                                   \
    X(MONSTER_RETURN, 106)                                                                   \
    X(CROSS_HOME, 114)                                                                       \
    X(CROSS_MATCH, 115)                                                                      \
    X(CROSS_ACHIEVE, 116)                                                                    \
    X(CROSS_RANK, 117)                                                                       \
    X(CROSS_BATTLEINFO, 119)                                                                 \
    X(CROSS_WINNER, 120)                                                                     \
    X(CROSS_CLICKLIKE, 121)                                                                  \
    X(CROSS_TOGUESS, 122)                                                                    \
    X(CROSS_VIDEO, 123)                                                                      \
    X(CROSS_LINEUP, 124)                                                                     \
    X(CROSS_GUESSINFO, 125)                                                                  \
    X(CROSS_MODIFYMSG, 126)                                                                  \
    X(CROSS_BUYNUM, 128)                                                                     \
    X(GET_ROLE_EQUIPS, 201)                                                                  \
    X(WEAR_EQUIP, 202)                                                                       \
    X(EQUIP_STRENGTHEN, 203)                                                                 \
    X(EQUIP_RETURN, 204)                                                                     \
    X(EQUIP_REFINE, 205)                                                                     \
    X(GET_FRUITCONFIG, 601)                                                                  \
    X(FRUIT_COMPOSE, 602)                                                                    \
    X(GET_FRUITSTUFF, 603)                                                                   \
    X(GET_CHIPS, 701)                                                                        \
    X(WEAR_CHIP, 702)                                                                        \
    X(CHIP_STRENGTHEN, 703)                                                                  \
    X(CALL_CHIP, 704)                                                                        \
    X(RECEIVE_CHIP, 705)                                                                     \
    X(CALLGALAXY_CHIP, 706)                                                                  \
    X(EXCHANGE_CHIP, 707)                                                                    \
    X(GUIDE_WAR, 1099)                                                                       \
    /* other requests: 2000 - 3999, a block of 50 per request service */                     \
    /* RoleService: 2000- */                                                                 \
    X(BUY_FATIGUE, 2001)                                                                     \
    /* BagService: 2050- */                                                                  \
    X(GET_ITEMS, 2051)                                                                       \
    X(BAG_USEITEMS, 2052)                                                                    \
    X(BAG_SELLITEM, 2053)                                                                    \
    /* MonsterTechService: 2100- */                                                          \
    X(MONSTER_TECH_INFO, 2101)                                                               \
    X(MONSTER_TECH_DETAIL, 2102)                                                             \
    X(MONSTER_TECH_TAKEIN, 2103)                                                             \
    X(MONSTER_TECH_TAKEOUT, 2104)                                                            \
    X(MONSTER_TECH_TYPEAWARD, 2105)                                                          \
    X(MONSTER_TECH_MONAWARD, 2106)                                                           \
    /* ChapterService: 2150- */                                                              \
    X(GET_ENABLE_CHAPTER_INFO, 2151)                                                         \
    X(GET_ROLE_CHAPTER_INFO, 2152)                                                           \
    X(GET_CHAPTER_STAR_AWARD, 2153)                                                          \
    X(FIGHT_CHAPTER, 2154)                                                                   \
    X(FIGHT_SAO_DANG, 2155)                                                                  \
    /* CommonService: 2200- */                                                               \
    X(PLAY_VIDEO, 2201)                                                                      \
    /* ChatService: 2250- */                                                                 \
    X(SEND_CHATMSG, 2251)                                                                    \
    /* EmailService: 2300- */                                                                \
    X(GET_EMAILS, 2301)                                                                      \
    X(EMAIL_OPERATION, 2302)                                                                 \
    X(EMAIL_ALLOPERATION, 2303)                                                              \
    X(EMAIL_PRIVATEEMAIL, 2304)                                                              \
    /* RedBagService: 2350- */                                                               \
    X(SEND_REDBAG, 2351)                                                                     \
    /* UnionService: 2400- */                                                                \
    X(UNION_CREATE, 2401)                                                                    \
    X(UNION_INFO, 2402)                                                                      \
    X(GET_UNIONLIST, 2403)                                                                   \
    X(UNION_DEP_FIGHT, 2404)                                                                 \
    X(UNION_BUY_DEP_COUNT, 2405)                                                             \
    X(UNION_GET_DEP_GIFT, 2406)                                                              \
    X(UNION_DEP_GIFT_STATE, 2407)                                                            \
    X(UNION_DEP_FIGHT_GIFT, 2408)                                                            \
    X(UNION_APPLY, 2409)                                                                     \
    X(UNION_CANCELAPPLY, 2410)                                                               \
    X(SET_UNION_NOTICE, 2411)                                                                \
    X(SET_UNION_MINFIGHT, 2412)                                                              \
    X(QUIT_UNION, 2413)                                                                      \
    X(GET_UNION_VERIFYINFO, 2414)                                                            \
    X(GET_UNION_MEMBERINFO, 2415)                                                            \
    X(AGREE_JOIN_UNION, 2416)                                                                \
    X(REFUSE_JOIN_UNION, 2417)                                                               \
    X(ONEKEY_CLEAN_VERIFY, 2418)                                                             \
    X(GET_UNION_SHOP, 2419)                                                                  \
    X(BUY_UNION_GOODS, 2420)                                                                 \
    X(GET_UNION_RESEARCH, 2421)                                                              \
    X(TO_UNION_RESEARCH, 2422)                                                               \
    X(GET_RESEARCHBOX, 2423)                                                                 \
    X(GET_UNION_NEWS, 2424)                                                                  \
    X(ACCUSE_UNION_CHAIRMAN, 2425)                                                           \
    X(DELETE_UNION_MEMBER, 2426)                                                             \
    X(APPOINT_UNION_MEMBER, 2427)                                                            \
    /* CrossService: 2450- */                                                                \
    X(CROSS_PLAYERINFO, 2451)                                                                \
    /* ActivityService: 2500- */                                                             \
    X(GET_VIALITYINFO, 2501)                                                                 \
    X(DAILY_GIFTINFO, 2502)                                                                  \
    X(DAILY_SINGLEINFO, 2503)                                                                \
    X(DAILY_ACCUMULATEINFO, 2504)                                                            \
    X(TO_BRING_COIN, 2505)                                                                   \
    X(TO_GET_VIALITY, 2506)                                                                  \
    X(TO_GET_DAILYGIFT, 2507)                                                                \
    X(TO_GET_DAILYSINGLE, 2508)                                                              \
    X(TO_GET_DAILYACCUMULATE, 2509)                                                          \
    X(GET_VIPSHOPINFO, 2510)                                                                 \
    X(BUY_VIPSHOPGOODS, 2511)                                                                \
    /* DisShopService: 2550- */                                                              \
    X(GET_DISCOUNT_DATA, 2551)                                                               \
    X(DIS_BUY_GOODS, 2552)                                                                   \
    X(GET_TURNTABLE_AWARD, 2553)                                                             \
    X(GET_SINGLEREC_AWARD, 2554)                                                             \
    X(GET_TOTALREC_AWARD, 2555)                                                              \
    X(GET_SEVENSTAR_AWARD, 2556)                                                             \
    X(GET_CONSUME_AWARD, 2557)                                                               \
    X(GET_SIGN_AWARD, 2558)                                                                  \
    /* RechargeService: 2600- */                                                             \
    X(RECHARGE_SHOUCHONG, 2601)                                                              \
    X(RECHARGE_TEST, 2602)                                                                   \
    X(GET_AWARD_SHOUCHONG, 2603)                                                             \
    /* ShopService: 2650- */                                                                 \
    X(SHOP_GET_INFO, 2651)                                                                   \
    X(SHOP_BUY_ITEM, 2652)                                                                   \
    X(SHOP_REFRESH, 2653)                                                                    \
    X(SHOP_BUY_DAOJU_ITEM, 2654)                                                             \
    X(VIP_GIFT, 2655)                                                                        \
    X(BUG_VIP_GIFT, 2656)                                                                    \
    /* TaskService: 2700- */                                                                 \
    X(GET_ACHIEVEMENT_INFO, 2701)                                                            \
    X(GET_ACHIEVEMENT_AWARD, 2702)                                                           \
    X(GET_TASK_INFO, 2703)                                                                   \
    X(GET_TASK_AWARD, 2704)                                                                  \
    X(GET_ACTIVESHOP_INFO, 2705)                                                             \
    X(BUY_ACTIVESHOP_GOODS, 2706)                                                            \
    X(REFRESH_ACTIVESHOP, 2707)                                                              \
    X(GET_ACTIVE_AWARD, 2708)                                                                \
    /* LuckyExtractService: 2750- */                                                         \
    X(LUCKYEXTRACT, 2751)                                                                    \
    X(LUCKYEXTRACT_BUY, 2752)                                                                \
    /* AbyssService: 2800- */                                                                \
    X(ABYSS_MAIN, 2801)                                                                      \
    X(ABYSS_RANK, 2802)                                                                      \
    X(ABYSS_INSPIRE, 2803)                                                                   \
    X(ABYSS_FIGHT, 2804)                                                                     \
    X(ABYSS_GET_AWARD, 2805)                                                                 \
    X(ABYSS_BUY_AWARD, 2806)                                                                 \
    X(ABYSS_SAO_DANG_START, 2807)                                                            \
    X(ABYSS_SAO_DANG, 2808)                                                                  \
    X(RESET_ABYSS, 2809)                                                                     \
    /* SlayerService: 2850- */                                                               \
    X(SLAYER_BASE, 2851)                                                                     \
    X(SLAYER_KILL, 2852)                                                                     \
    X(SLAYER_BUYSKILLCOUNT, 2853)                                                            \
    /* TrainService: 2900- */                                                                \
    X(TRAIN_MAIN, 2901)                                                                      \
    X(TRAIN_APPLY, 2902)                                                                     \
    X(TRAIN_GUESS, 2903)                                                                     \
    X(TRAIN_GROUP, 2904)                                                                     \
    X(TRAIN_DISCOUNT_SHOP, 2905)                                                             \
    X(TRAIN_VEDIO, 2906)                                                                     \
    X(TRAIN_KING, 2907)                                                                      \
    X(TRAIN_CLICK_GIFT, 2908)                                                                \
    X(TRAIN_SET_LIKES, 2909)                                                                 \
    X(TRAIN_KING_RANK, 2910)                                                                 \
    X(TRAIN_BUY_DISCOUNT_ITEM, 2911)                                                         \
    X(TRAIN_TARGET_VEDIO, 2912)                                                              \
    /* TreasureHuntService: 2950- */                                                         \
    X(TREASURE_HUNT_INFO, 2951)                                                              \
    X(TREASURE_HUNT_FIGHT, 2952)                                                             \
    X(TREASURE_HUNT_BUY, 2953)                                                               \
    /* UltimaFightService: 3000- */                                                          \
    X(ULTIMAFIGHT_JOIN, 3001)                                                                \
    X(ULTIMAFIGHT_AUTOFIND, 3002)                                                            \
    X(ULTIMAFIGHT_INFO, 3003)                                                                \
    X(ULTIMAFIGHT_FIND, 3004)                                                                \
    X(ULTIMAFIGHT_BUYBUFF, 3005)                                                             \
    X(ULTIMAFIGHT_TEAMLIST, 3006)                                                            \
    X(ULTIMAFIGHT_EXIT, 3007)                                                                \
    /* WorkService: 3050- */                                                                 \
    X(WORK_MAININFO, 3051)                                                                   \
    X(WORK_WORKINFO, 3052)                                                                   \
    X(WORK_HUNTPLAYERINFO, 3053)                                                             \
    X(WORK_INVITEASS, 3054)                                                                  \
    X(WORK_STARTWORK, 3055)                                                                  \
    X(WORK_GETFIREND, 3056)                                                                  \
    X(WORK_REVENGELIST, 3057)                                                                \
    X(WORK_INVITEHELPLIST, 3058)                                                             \
    X(WORK_INVITEHELP, 3059)                                                                 \
    X(WORK_HUNT, 3060)                                                                       \
    X(WORK_RESCUE, 3061)                                                                     \
    X(WORK_FIRENDMAININFO, 3062)                                                             \
    X(WORK_FIRENDWORKINFO, 3063)                                                             \
    X(WORK_GETAWARD, 3064)                                                                   \
    X(WORK_SPEEDGET, 3065)                                                                   \
    X(WORK_CHALLENGE, 3066)                                                                  \
    /* WorldBossService: 3100- */                                                            \
    X(WORLDBOSS_INFO, 3101)                                                                  \
    X(WORLDBOSS_FIGHT, 3102)                                                                 \
    X(WORLDBOSS_EXIT, 3103)                                                                  \
    X(WORLDBOSS_GUWU, 3104)                                                                  \
    X(WORLDBOSS_RANKINFO, 3105)                                                              \
    X(WORLDBOSS_AUTOFIGHT, 3106)                                                             \
    /* GuideService: 3150- */                                                                \
    X(GUIDE_VERIFY, 3151)                                                                    \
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

// One row of the table, an aggregate that the entry macro below fills by position, name first and
// id second. Reordering the two members therefore breaks that macro, as an int does not convert to
// a string_view. A further member with a default value could be added at the end without touching
// the list. The type has to stay usable in constant expressions, since wellFormed reads rows while
// the program is being compiled.
struct MsgIdEntry {
    // A view, not an owned string. For table rows it points at the string literal the entry macro
    // makes, which lives as long as the program, so the view may be kept and passed around freely.
    // A row built elsewhere from a temporary std::string would be left dangling. The text is the
    // exact identifier from the list, and comparing views is byte by byte: "Login" and "LOGIN" are
    // different names.
    std::string_view name;
    // Zero is a real id here, that of GET_ROLERLIST, so it cannot stand for "no message". Code
    // that needs to express absence has to do it outside the number, as idOf does with an
    // optional. The type is signed, which is why inRange also has to test the lower bound: -1 is a
    // possible value and must be turned down.
    int id;
};

namespace MsgID {

// Turns X(LOGIN, 1) into "inline constexpr int LOGIN = 1;". The semicolon belongs to the macro
// because the list puts nothing between its entries. With inline, the source files that include
// this header share one definition of each constant; constexpr lets the names serve as case labels
// and template arguments. A name listed twice already fails here as a redefinition. An id listed
// twice does not, since two constants may hold the same value, so that mistake is left for the
// static_assert further down to find.
#define QORBLE_MSG_ID_CONSTANT(name, id) inline constexpr int name = id;
// The list declares nothing by itself; it applies whatever macro it is given to each pair, so the
// constants land in the namespace open at this point. Two rules hold when editing the list: each
// line but the last must end in its backslash, and notes inside must be block comments. Lines are
// joined before comments are removed, so a "//" note would swallow the entries after it. The
// helper macro is undefined right after use, while QORBLE_MSG_IDS stays defined for whoever
// includes this header.
QORBLE_MSG_IDS(QORBLE_MSG_ID_CONSTANT)
#undef QORBLE_MSG_ID_CONSTANT

inline constexpr int kFixedLast = 1099;
// Lowest id for a request the client's own numbering covers. The gap from 1100 to 1999 belongs to
// no range, so an entry numbered 1500 stops the build instead of passing for a fixed id. In the
// list the first id of a block is left unused: the entries of the first block start at 2001, those
// of the second at 2051.
inline constexpr int kRequestFirst = 2000;
// Inclusive, so the range holds 3999 - 2000 + 1 = 2000 ids, or 40 blocks of 50. The blocks in the
// list begin at 2000 and run up to the one at 3150, so the next new service would start at 3200.
// The blocks are kept by hand: the compile-time check knows just the outer bounds, and an id such
// as 2075 would compile under any service's heading as long as no other entry has it.
inline constexpr int kRequestLast = 3999;
// Both inRange and isPush read this bound, so moving it changes which ids compile and which ids
// count as pushes at the same time. It has to stay above kRequestLast. If it were lowered to 3000,
// the entry 3001 would still be unique and in range, wellFormed would still pass, and isPush(3001)
// would answer true for a request. The value 9000 itself lies outside: 4000 to 9000 is a gap like
// the one below the requests.
inline constexpr int kPushFirst = 9001;
// Inclusive as well, which leaves room for 99 pushes. The list uses 9001 to 9010, so 9011 is the
// next one available. An id past this bound, 9100 for example, is rejected by the build until the
// bound is raised, and isPush follows the new bound without further change.
inline constexpr int kPushLast = 9099;

// Turns X(LOGIN, 1) into MsgIdEntry{"LOGIN", 1}, with a comma that separates it from the next row;
// the comma left after the last row is allowed in a braced list. The # operator takes the spelling
// as written in the list, without expanding it. The constant macro above does expand its name, so
// if another header had defined a macro called like one of the messages, the constant would be
// renamed or broken while the text kept the listed spelling. Message names must therefore not be
// macros where this header is included.
#define QORBLE_MSG_ID_ENTRY(name, id) MsgIdEntry{#name, id},
// std::to_array works out the length from the rows, so there is no count to adjust when the list
// grows. The element type is spelled out because the braces alone would not let it be deduced.
// Rows keep the order of the list, which is grouped by range and service; nothing here requires
// the ids to ascend, so a search that relies on sorted rows would need its own check first. Being
// constexpr, the array can be read by wellFormed during compilation, and it cannot be written to
// at run time.
inline constexpr auto kEntries = std::to_array<MsgIdEntry>({QORBLE_MSG_IDS(QORBLE_MSG_ID_ENTRY)});
#undef QORBLE_MSG_ID_ENTRY

// Tells whether a number lies in one of the three ranges, not whether a message has it. The id 9
// passes although no entry uses it, so a caller who needs a known message has to look it up in the
// table. At the edges, 1099, 2000, 3999, 9001 and 9099 pass, while -1, 1100, 1999, 4000, 9000 and
// 9100 do not. A new range needs its own pair of bounds and one more term here; without the term,
// its entries do not compile.
constexpr bool inRange(int id) {
    // Each term tests both ends of one range, and the terms are joined by "or" because the ranges
    // lie apart. A single test from 0 to kPushLast would let the gaps through. The fixed range has
    // no named first bound; its lower end is the literal 0.
    return (id >= 0 && id <= kFixedLast) || (id >= kRequestFirst && id <= kRequestLast) ||
           (id >= kPushFirst && id <= kPushLast);
}

// Checks the whole table and stops at the first problem. A range error, a shared id and a shared
// name give the same false, so the result does not say which entry is at fault. It compares each
// pair once, which for n entries makes n * (n - 1) / 2 comparisons: 200 entries take 19,900. That
// work is done by the compiler in each source file that includes this header and costs nothing at
// run time, but compilers limit how much they evaluate, which matters if the table grows many
// times over.
constexpr bool wellFormed() {
    // Runs up to the last row even though that row has no later partner, because its range still
    // has to be tested. Stopping one short would let a bad id in the final entry go unnoticed, and
    // the end of the list is where new pushes are added.
    for (std::size_t i = 0; i < kEntries.size(); ++i) {
        // Each row is tested against the ranges before it is paired with others. An entry numbered
        // 1500 fails at this step even when its id and name are unique. The reverse also holds:
        // passing here says nothing about duplicates, which the inner loop handles.
        if (!inRange(kEntries[i].id)) return false;
        // Starts at i + 1 so that a row is never compared with itself, which would match at once
        // and fail each table. Earlier rows need no second look, as they were compared with this
        // one when they were row i. With ids 4, 5, 4 the pair (0, 1) differs, then (0, 2) finds 4
        // twice and the check fails. Ids and names are compared separately: one id under two names
        // would make the name of that id ambiguous, and one name with two ids would do the same to
        // the id of that name.
        for (std::size_t j = i + 1; j < kEntries.size(); ++j)
            if (kEntries[i].id == kEntries[j].id || kEntries[i].name == kEntries[j].name)
                return false;
    }
    // Reached when each row is in range and no two rows share an id or a name. The ids may still
    // have holes and be out of order.
    return true;
}
// Stands after the array and both functions because a constant expression can use a constexpr
// function only once its body has been seen. The text is the same for each kind of failure, so
// after a build error here look at the entries added last: first at their range, then for another
// line with the same number. What it cannot see are the rules kept by hand, namely the block of 50
// per service, the ids the server fixes, and the ban on giving a retired id to a new message.
static_assert(wellFormed(), "message ids must be unique and inside their ranges");

// Every entry in table order.
inline std::span<const MsgIdEntry> entries() { return kEntries; }
// The id of a name; nothing for a name the table lacks.
std::optional<int> idOf(std::string_view name);
// The name of an id; empty for an id the table lacks.
std::string_view nameOf(int id);
// Decides by number alone, without reading the table. It answers true for 9050, which no entry
// uses, so true does not mean that nameOf knows the id. The name is no guide either:
// CROSS_BATTLEPUSH has 9010 and is a push despite lacking the PUSH_ prefix, while CROSS_BATTLEINFO
// has 119 and is a request. Since requests and replies share an id, false covers both directions
// of a request. Being constexpr, it can also be used in compile-time checks.
constexpr bool isPush(int id) { return id >= kPushFirst && id <= kPushLast; }

}  // namespace MsgID

// The table as a shared record (name -> id), for dynamic readers. A fresh copy per call: no
// caller can change the ids others see.
platform::Value g_MsgID();

}  // namespace qorble
