/*
 * Pins the numeric message ids that client and server must agree on. Two hand-written lists hold
 * the expected ids and push names, and the tests compare them with the MsgID table in both
 * directions, so a changed or missing id fails as well as an extra one inside a reserved range.
 * The last test covers the table handed out as a dynamic value and lookups that find nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/net/MsgID.h"
#include "app/net/NetPushManager.h"

namespace {

using qorble::MsgID::idOf;
using qorble::MsgID::nameOf;

// The ids the game server fixes, as it numbers them.
const std::vector<std::pair<std::string, int>> kServerIds = {
    {"GET_ROLERLIST", 0},
    {"LOGIN", 1},
    {"RELOGIN", 2},
    {"CREATE_ROLE", 3},
    {"GET_ROLE_INFO", 4},
    {"GET_SYSTEM_TIME", 5},
    {"GET_FATIGUE_BUY_INFO", 6},
    {"SET_ROLE_HEAD", 7},
    {"SET_ROLE_TITLE", 8},
    {"GET_BASEDATA_MD5", 10},
    {"GET_BASE_TABLE", 11},
    {"GET_LOGINBONUSLIST", 12},
    {"GET_LOGINBONUS", 13},
    {"OPEN_REDBAG", 14},
    {"GET_ARENA", 15},
    {"GET_ARENA_FIGHT", 16},
    {"GET_ARENA_SAO_DANG_START", 17},
    {"GET_ARENA_SAO_DANG", 18},
    {"ARENA_BUY_ITEM", 19},
    {"GET_ALL_FRIENDSINFO", 20},
    {"GET_RANDOM_PLAYERS", 21},
    {"INVITE_ADD_FRIEND", 22},
    {"DELETE_FRIEND", 23},
    {"SEARCH_FRIEND", 24},
    {"GIVE_FATIGUE", 25},
    {"GET_FATIGUE", 26},
    {"LOOK_PLAYER_INFO", 27},
    {"LOOK_PLAYER_TEAM", 28},
    {"LOOK_MONSTER_INFO", 29},
    {"GET_ROLE_INVITE_INFO", 40},
    {"INPUT_INVITE_CODE", 41},
    {"GET_MONTH_CARD_INFO", 42},
    {"GET_LEVEL_AWARD_GOODS", 43},
    {"GET_LEVEL_AWARD_INFO", 44},
    {"INPUT_GIFT_CODE", 45},
    {"TO_COMPOSE", 50},
    {"TO_DECOMPOSE", 51},
    {"BRING_COININFO", 52},
    {"GET_MONTH_CARD_AWARD", 83},
    {"GET_TEAM_ADDITION_INFO", 34}, {"UPGRADE_TEAM_ADDITION", 35},
    {"GET_ROLEMONSTERS", 101},     {"DEPLOY_MONSTER", 102},
    {"EMBATTLE_MONSTERS", 103},    {"MONSTER_UPGRADE", 104},
    {"MONSTER_EVOLVE", 105},       {"MONSTER_RETURN", 106},
    {"CROSS_HOME", 114},           {"CROSS_MATCH", 115},
    {"CROSS_ACHIEVE", 116},        {"CROSS_RANK", 117},
    {"CROSS_BATTLEINFO", 119},     {"CROSS_WINNER", 120},
    {"CROSS_CLICKLIKE", 121},      {"CROSS_TOGUESS", 122},
    {"CROSS_VIDEO", 123},          {"CROSS_LINEUP", 124},
    {"CROSS_GUESSINFO", 125},      {"CROSS_MODIFYMSG", 126},
    {"CROSS_BUYNUM", 128},         {"GET_ROLE_EQUIPS", 201},
    {"WEAR_EQUIP", 202},           {"EQUIP_STRENGTHEN", 203},
    {"EQUIP_RETURN", 204},         {"EQUIP_REFINE", 205},
    {"GET_FRUITCONFIG", 601},      {"FRUIT_COMPOSE", 602},
    {"GET_FRUITSTUFF", 603},       {"GET_CHIPS", 701},
    {"WEAR_CHIP", 702},            {"CHIP_STRENGTHEN", 703},
    {"CALL_CHIP", 704},            {"RECEIVE_CHIP", 705},
    {"CALLGALAXY_CHIP", 706},      {"EXCHANGE_CHIP", 707},
    {"GUIDE_WAR", 1099},
};

// The full set of names allowed in the push range. CROSS_BATTLEPUSH lacks the PUSH_ prefix, so a
// push is recognised by its id and not by its spelling.
const std::vector<std::string> kPushes = {
    "PUSH_REDPOINT",       "PUSH_CHATMSG",    "PUSH_ITEM_CHANGE",     "PUSH_ITEM_CHANGE2",
    "PUSH_REDBAG",         "PUSH_USER_KICK",  "PUSH_ROLEINFO_CHANGE", "PUSH_ULTIMAFIGHT",
    "PUSH_WORLDBOSSFIGHT", "CROSS_BATTLEPUSH"};

TEST(MessageIds, TheServersFixedIdsAreKeptExactly) {
    // Looking up both ways also catches two names sharing one number: nameOf(83) has to lead back
    // to GET_MONTH_CARD_AWARD. An unknown name gives an empty optional, which simply compares
    // unequal.
    for (const auto& [name, id] : kServerIds) {
        EXPECT_EQ(idOf(name), id) << name;
        EXPECT_EQ(nameOf(id), name) << id;
    }
    // Names the server does not number stay out of its range.
    for (const auto& entry : qorble::MsgID::entries()) {
        // The fixed range includes kFixedLast itself; ids above it are free for names of the
        // client's own.
        if (entry.id > qorble::MsgID::kFixedLast) continue;
        // Matching by name is enough, since the loop above has already compared the numbers. Gaps
        // count as the server's too: an unlisted name fails even on an id that no listed message
        // uses.
        const bool fixed =
            std::any_of(kServerIds.begin(), kServerIds.end(),
                        [&](const auto& known) { return known.first == entry.name; });
        EXPECT_TRUE(fixed) << entry.name << " takes the server's id " << entry.id;
    }
}

TEST(MessageIds, PushesHaveIdsOfTheirOwnRange) {
    std::set<int> pushIds;
    for (const auto& name : kPushes) {
        auto id = idOf(name);
        // The id is dereferenced next, so a missing name has to end the test here.
        ASSERT_TRUE(id) << name;
        EXPECT_TRUE(qorble::MsgID::isPush(*id)) << name;
        pushIds.insert(*id);
    }
    // The requests never fall in the push range, and every handled push is one of the ten.
    for (const auto& entry : qorble::MsgID::entries()) {
        const bool listed = std::find(kPushes.begin(), kPushes.end(), entry.name) != kPushes.end();
        // Comparing two booleans covers both mistakes, a request inside the push range and a
        // listed push outside it.
        EXPECT_EQ(qorble::MsgID::isPush(entry.id), listed) << entry.name;
        // Checked in one direction only: a handled id must be a known push, but a push without a
        // handler passes.
        if (qorble::NetPushManager::handles(entry.id)) {
            EXPECT_TRUE(pushIds.count(entry.id)) << entry.name;
        }
    }
}

TEST(MessageIds, TheDynamicTableIsACopyNoReaderCanChange) {
    platform::Value table = qorble::g_MsgID();
    EXPECT_EQ(table.get("GET_MONTH_CARD_AWARD").asNumber(), 83);
    // Changes only the local table. The next line asks for a fresh one, which would show 77
    // instead of 1 if the two shared storage.
    table.set("LOGIN", 77);
    EXPECT_EQ(qorble::g_MsgID().get("LOGIN").asNumber(), 1);
    // Misses are ordinary results: an unknown name gives an empty optional and an unused id gives
    // an empty text.
    EXPECT_FALSE(idOf("NO_SUCH_MESSAGE"));
    EXPECT_EQ(nameOf(8999), "");
}

}  // namespace
