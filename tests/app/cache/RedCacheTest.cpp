/*
 * Pushes records into the badge store and compares the values it holds with the events it raises.
 * A push is merged key by key, and its pushType then picks the badge to announce. A badge that
 * belongs to a group also raises the group's event, and the group's sum is read from the store.
 * The fixture logs the badge events in one list, so the tests check exact order, and take()
 * empties that list between steps. Values stay held within a test, so later sums include earlier
 * pushes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/cache/CacheExtend.h"
#include "app/cache/Player.h"
#include "app/cache/RedCache.h"
#include "support/ConfigTables.h"
#include "support/ProbeObject.h"
#include "support/ViewHarness.h"

namespace {

using platform::Value;
using namespace qorble;
using Events = std::vector<std::string>;

// The events that get a probe. One left out would go unheard, and a check that expects silence
// would pass without proving it. The names must keep the spelling they are raised with, because
// the subscription goes by the text.
const std::vector<std::string> kEveryEvent = {
    "global_red_train",         "SHOW_NEW_EAMIL_COUNT",       "global_red_login_award",
    "global_red_task",          "global_red_achievement",     "global_red_kill_monster",
    "global_red_chat",          "global_red_vip_gift",        "global_red_compound",
    "global_red_bag",           "global_red_luckyextract",    "global_red_union",
    "global_red_fatigue",       "global_red_arena",           "global_red_venture",
    "global_red_endless",       "global_red_venture_train",   "global_red_zhaocai",
    "global_red_act_fatigue",   "global_red_everydaygift",    "global_red_singlerecharge",
    "global_red_cumurecharge",  "global_red_vipshop",         "global_red_monthcard",
    "global_red_levelgift",     "global_red_singlerebate",    "global_red_accumurebate",
    "global_red_consumawards",  "global_red_sevenstarawards", "global_red_luxurysignawards",
    "global_red_newland",       "global_red_cindervale",      "global_red_hostlevel",
    "global_red_endfight",      "global_red_world_boss",      "global_red_war_max_speed",
    "global_red_activity",      "global_red_cycleactivity",   "global_red_task_add",
    "global_role_level_upgrade"};

// Strips "global_red_" so that the expected lists stay readable.
std::string shortName(std::string_view event) {
    // A name without the prefix passes unchanged: global_red_bag becomes bag, while
    // SHOW_NEW_EAMIL_COUNT and global_role_level_upgrade stay whole.
    constexpr std::string_view kPrefix = "global_red_";
    return std::string(event.starts_with(kPrefix) ? event.substr(kPrefix.size()) : event);
}

class RedCacheTest : public ::testing::Test {
  protected:
    RedCacheTest() {
        // Every badge event, "name=payload" in firing order. The store subscribes first, so a
        // member's event is heard before the group event the store raises inside it.
        red();
        for (const auto& event : kEveryEvent) {
            // The short event name becomes the probe's name, which the handler reads back through
            // self.name(), so the same handler suits each probe.
            auto probe = testsupport::ProbeObject::make(journal, shortName(event));
            probe->listenGlobalEvent(event, "onA");
            probe->onCall("onA", [this](testsupport::ProbeObject& self,
                                        const platform::Args& args) {
                const Value& payload = args.at(0);
                // A table payload is logged as {} whatever it holds, so these checks tell tables
                // from counts but do not show a table's fields.
                events.push_back(self.name() + "=" + (payload.isTable() ? "{}" : payload.toText()));
            });
            // Kept as a member for the length of the test; the local pointer ends with each pass
            // of the loop.
            probes.push_back(probe);
        }
    }
    RedCache& red() { return RedCache::getInstance(); }
    // Cleared after the move because a moved-from vector has no promised content. Each check then
    // sees only what came since the last take().
    Events take() {
        Events out = std::move(events);
        events.clear();
        return out;
    }
    void add(std::initializer_list<std::pair<platform::Key, Value>> fields) {
        red().addCache(Value::record(fields));
    }

    // Comes first among the members, so the harness is up before the probes are made and is
    // destroyed after them.
    testsupport::ViewHarness h;
    std::shared_ptr<testsupport::Journal> journal = std::make_shared<testsupport::Journal>();
    std::vector<std::shared_ptr<testsupport::ProbeObject>> probes;
    Events events;
};

// The defaults differ in kind: the speed limit is 1, the arena count, chapter list and level-up
// record are nil, and the numbers in the loop are 0. A caller that adds up the arena count has to
// allow for nil.
TEST_F(RedCacheTest, BeforeAnyPushEveryGetterGivesItsDefault) {
    EXPECT_EQ(red().getMaxSpeed(), 1);
    EXPECT_TRUE(red().getArenaValue().isNil());
    EXPECT_TRUE(red().getMaxChapterIdList().isNil());
    EXPECT_TRUE(red().getUpgradeValue().isNil());
    for (double value : {red().getTaskValue(), red().getUnionValue(), red().getLoginAwardValue(),
                         red().getVentureValue(), red().getActivityValue(),
                         red().getCycleActivityValue(), red().getLuckyExtractAllValue(),
                         red().getBagValue(), red().getBagValueByType(2), red().getChatValue()})
        EXPECT_EQ(value, 0);
    // If the reads above had stored 0, the ticket count would be fixed before the items are known,
    // and the later count from the item map would not take place.
    EXPECT_TRUE(red().allCache().get("luckyextractCount").isNil())
        << "no item map yet: the held tickets are not remembered";
}

TEST_F(RedCacheTest, APushMergesEveryKeyButAnnouncesOnlyItsOwnBadge) {
    // Type 3 belongs to the task badge, so the email and arena counts in the same push are stored
    // without an event.
    add({{"pushType", 3}, {"taskCount", 2}, {"emailCount", 4}, {"arenaCount", 1}});
    EXPECT_EQ(take(), (Events{"task=2"}));
    EXPECT_EQ(red().getEmailValue(), 4);
    EXPECT_EQ(red().getArenaValue(), Value(1));
    EXPECT_EQ(red().allCache().get("pushType"), Value(3)) << "the type is stored as well";

    // These types have no badge of their own: the push is merged and nothing is raised.
    for (int type : {1, 5, 16, 998}) {
        add({{"pushType", type}, {"taskCount", type}});
        EXPECT_TRUE(take().empty()) << type;
        EXPECT_EQ(red().getTaskValue(), type) << "stored all the same";
    }
    // The text "7" replaces the number 998 held from the loop, yet the getter gives 0 because it
    // does not convert texts.
    add({{"pushType", "3"}, {"taskCount", "7"}});
    EXPECT_TRUE(take().empty()) << "a type as text names no badge";
    EXPECT_EQ(red().getTaskValue(), 0) << "getters read numbers only";
    EXPECT_EQ(red().allCache().get("taskCount"), Value("7")) << "stored as received";
}

TEST_F(RedCacheTest, EachTypeAnnouncesItsBadgeAndGroupMembersTheirGroup) {
    struct Case {
        const char* name;
        Value push;
        Events events;
    };
    // Where two events are listed, the badge's own comes first with its value and the group's
    // follows with a table. The login award turns its state round: the number 0 gives 1, while 1
    // and the text "0" give 0. The cases run against one store without a restart, so their order
    // matters: guild research shows 3 because the 2 applications pushed just before are still
    // held, 2 + 1.
    const std::vector<Case> cases = {
        {"mail", Value::record({{"pushType", 6}, {"emailCount", 3}}), {"SHOW_NEW_EAMIL_COUNT=3"}},
        {"trainer tournament, home entry",
         Value::record({{"pushType", 11}, {"topGameLikeState", 1}}),
         {"train={}"}},
        {"endless tower",
         Value::record({{"pushType", 17}, {"abyssState", 1}}),
         {"endless=1", "venture={}"}},
        {"single rebate",
         Value::record({{"pushType", 32}, {"singleRebateState", 2}}),
         {"singlerebate=2", "cycleactivity={}"}},
        {"fortune",
         Value::record({{"pushType", 19}, {"zhaoCaiCount", 4}}),
         {"zhaocai=4", "activity={}"}},
        {"lucky draw", Value::record({{"pushType", 42}, {"pushLingShu", 1}}), {"luckyextract=1"}},
        {"speed limit", Value::record({{"pushType", 43}, {"speed", 3}}), {"war_max_speed=3"}},
        {"task completed", Value::record({{"pushType", 25}}), {"task_add={}"}},
        {"arena without a count", Value::record({{"pushType", 14}}), {"arena=nil", "venture={}"}},
        {"login award unclaimed",
         Value::record({{"pushType", 12}, {"loginAwardState", 0}}),
         {"login_award=1"}},
        {"login award claimed",
         Value::record({{"pushType", 12}, {"loginAwardState", 1}}),
         {"login_award=0"}},
        {"login award as text",
         Value::record({{"pushType", 12}, {"loginAwardState", "0"}}),
         {"login_award=0"}},
        {"guild applications", Value::record({{"pushType", 21}, {"newCount", 2}}), {"union=2"}},
        {"guild research",
         Value::record({{"pushType", 23}, {"influenceSearchType", 1}}),
         {"union=3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        red().addCache(c.push);
        EXPECT_EQ(take(), c.events);
    }
    EXPECT_EQ(red().getVentureValue(), 1) << "endless 1, arena none";
    // The fortune count of 4 is the one activity value pushed above, and the single rebate's 2 is
    // the one cycle-activity value.
    EXPECT_EQ(red().getActivityValue(), 4);
    EXPECT_EQ(red().getCycleActivityValue(), 2);
    EXPECT_EQ(red().getLuckyExtractAllValue(), 1);
}

TEST_F(RedCacheTest, Type999RefreshesEveryBadgeInItsOrderFromTheValuesHeld) {
    add({{"pushType", 3}, {"taskCount", 2}});
    take();
    // Brings no values of its own, so each badge is announced from what is held: 2 for tasks from
    // the push before, and otherwise the defaults, such as nil for the arena and 1 for the speed
    // limit.
    add({{"pushType", 999}});
    // A group event follows each of its members instead of coming once at the end, so a listener
    // of venture or activity runs many times in one refresh. The comparison is exact, so a badge
    // moved in the store's order has to move here too.
    EXPECT_EQ(take(), (Events{
                          "train={}",
                          "SHOW_NEW_EAMIL_COUNT=0",
                          "login_award=0",
                          "task=2",
                          "achievement=0",
                          "kill_monster=0",
                          "chat=0",
                          "vip_gift=0",
                          "compound=0",
                          "bag=0",
                          "luckyextract=0",
                          "union=0",
                          "fatigue=0",
                          "arena=nil",
                          "venture={}",
                          "venture={}",
                          "endless=0",
                          "venture={}",
                          "venture_train=0",
                          "venture={}",
                          "zhaocai=0",
                          "activity={}",
                          "act_fatigue=0",
                          "activity={}",
                          "everydaygift=0",
                          "activity={}",
                          "singlerecharge=0",
                          "activity={}",
                          "cumurecharge=0",
                          "activity={}",
                          "vipshop=0",
                          "activity={}",
                          "monthcard=0",
                          "activity={}",
                          "levelgift=0",
                          "activity={}",
                          "singlerebate=0",
                          "cycleactivity={}",
                          "accumurebate=0",
                          "cycleactivity={}",
                          "consumawards=0",
                          "cycleactivity={}",
                          "sevenstarawards=0",
                          "cycleactivity={}",
                          "luxurysignawards=0",
                          "cycleactivity={}",
                          "newland=0",
                          "venture={}",
                          "cindervale=0",
                          "venture={}",
                          "hostlevel=0",
                          "venture={}",
                          "endfight=0",
                          "venture={}",
                          "world_boss=0",
                          "venture={}",
                          "war_max_speed=1",
                      }));
    EXPECT_EQ(red().getTaskValue(), 2) << "nothing is cleared";
}

TEST_F(RedCacheTest, ALevelUpNeedsBothLevelsAsNumbers) {
    // Three incomplete pushes: no level map, an old level given as text, and no old level. None
    // may raise the event or open a prompt.
    add({{"pushType", 2}});
    add({{"pushType", 2}, {"levelUpMap", Value::record({{"preLevel", "11"}, {"level", 12}})}});
    add({{"pushType", 2}, {"levelUpMap", Value::record({{"level", 12}})}});
    EXPECT_TRUE(take().empty());
    EXPECT_TRUE(h.openedEvents.empty());

    // Level 12 opens the slayer (the harness's level row 901): its new-feature prompt.
    Value record = Value::record({{"preLevel", 11}, {"level", 12}, {"fagtiue", 60}});
    // Both levels are numbers here, so the push raises the upgrade event, opens one prompt and
    // keeps the record for getUpgradeValue.
    add({{"pushType", 2}, {"levelUpMap", record}});
    EXPECT_EQ(take(), (Events{"global_role_level_upgrade={}"}));
    EXPECT_EQ(h.openedEvents, (testsupport::Calls{"NEWFUNCOPEN_VIEW"}));
    EXPECT_EQ(h.view("NEWFUNCOPEN_VIEW")->getData().get("vConstKey"), Value("SLAYER_VIEW"));
    EXPECT_EQ(red().getUpgradeValue(), record);
}

TEST_F(RedCacheTest, Type0RefillsTheProfile) {
    // The record goes on to the profile, which raises events of its own that these probes do not
    // listen to. Reaching level 31 this way is no level-up: the upgrade event stays silent.
    add({{"pushType", 0}, {"role", Value::record({{"level", 31}, {"money", 900}})}});
    EXPECT_EQ(Player::getLevel(), Value(31));
    EXPECT_EQ(Player::getMoneyByBaseId(1), 900);
    EXPECT_TRUE(take().empty());
}

TEST_F(RedCacheTest, AnAchievementPushOpensItsNoticeOnlyWithIds) {
    // The badge is announced with or without ids; only the notice depends on them.
    for (Value ids : {Value(), Value("")}) {
        Value push = Value::record({{"pushType", 4}, {"achievenmentCount", 1}, {"achIds", ids}});
        red().addCache(push);
        EXPECT_EQ(take(), (Events{"achievement=1"}));
        EXPECT_EQ(h.view("ACHTIPS_VIEW"), nullptr);
    }
    Value push = Value::record({{"pushType", 4}, {"achievenmentCount", 2}, {"achIds", "101;102"}});
    red().addCache(push);
    EXPECT_EQ(take(), (Events{"achievement=2"}));
    // Asserted because the next line calls a method on the view, which must not be null.
    ASSERT_NE(h.view("ACHTIPS_VIEW"), nullptr);
    // The notice receives the whole push record, not just the ids.
    EXPECT_EQ(h.view("ACHTIPS_VIEW")->getData(), push);
}

TEST_F(RedCacheTest, SettersStoreAndAnnounce) {
    // The event carries the total over the bag types, not the value of the type that was set. It
    // says 3 at first, as the 5 is added only afterwards and silently; setting type 4 to 0 then
    // announces 0 + 5 = 5.
    red().setBagValueByType(4, 3);
    red().addBagValueByType(2, 5);
    EXPECT_EQ(red().getBagValue(), 8);
    EXPECT_EQ(take(), (Events{"bag=3"})) << "adding announces nothing";
    red().setBagValueByType(4, 0);
    EXPECT_EQ(take(), (Events{"bag=5"}));

    // A text that reads as a number is converted before it is stored. One that does not is
    // ignored: the 7 stays and no event comes.
    red().setEmailValue("7");
    red().setEmailValue("seven");
    EXPECT_EQ(red().allCache().get("emailCount"), Value(7)) << "stored as a number";
    EXPECT_EQ(take(), (Events{"SHOW_NEW_EAMIL_COUNT=7"}));

    // The second argument sets the boxes and may be left out. The first call gives 1 + 4 = 5; the
    // second changes only the first part, 0 + 4 = 4.
    red().setUnionSearchValue(1, 4);
    red().setUnionSearchValue(0);
    EXPECT_EQ(red().getUnionSearchValue(), 4) << "the boxes are left as they were";
    EXPECT_EQ(take(), (Events{"union=5", "union=4"}));

    // Endless, arena and venture training are members of the venture group and raise its event
    // after their own; killed monsters are not. The group's sum is therefore 1 + 3 + 1 = 5,
    // without the 6.
    red().setEndLess(1);
    red().setArenaVaue(3);
    red().setVentureTrainValue(1);
    red().setKillMonsterValue(6);
    EXPECT_EQ(take(), (Events{"endless=1", "venture={}", "arena=3", "venture={}", "venture_train=1",
                              "venture={}", "kill_monster=6"}));
    EXPECT_EQ(red().getVentureValue(), 5);

    // Nil as the first argument leaves the tickets alone and sets the other part to 1. The next
    // call sets 2 tickets and keeps that part, so the badge shows 2 + 1 = 3.
    red().setLuckyExtractValue(Value(), 1);
    red().setLuckyExtractValue(2);
    EXPECT_EQ(take(), (Events{"luckyextract=1", "luckyextract=3"}));
}

TEST_F(RedCacheTest, HeldTicketsAreCountedOnceTheItemsHaveArrived) {
    testsupport::putTable("GameConfig", {Value::record({{"id", 15}, {"value", 9001}})});
    // This read finds no item map, so its 0 is not remembered. The read after the items arrive
    // counts them and keeps the 3, even when the map is emptied later.
    EXPECT_EQ(red().getLuckyExtractValue(), 0);
    Cache::setItems(
        Value::list({Value::record({{"id", 1}, {"baseOutfitId", 9001}, {"count", 3}})}));
    EXPECT_EQ(red().getLuckyExtractValue(), 3);
    Cache::setItems(Value::table());
    EXPECT_EQ(red().getLuckyExtractValue(), 3) << "from then on only the setter changes it";
}

}  // namespace
