/*
 * Checks the upgrade screen, where a monster is fed other monsters, item units or bought stones,
 * and the chooser in which the food is picked. The view holds the choice as monster ids, item ids
 * and a stone count; updateView, auto-add and the chooser's confirm change it, and upgrading sends
 * it. The three kinds share five slots, and the player's level caps the gain. A test makes a
 * choice, sends it, replies and steps through the effect, after which the choice is empty. The
 * clock is fixed because the stone prompt can be silenced for a day.
 */
#include "app/views/formation/MonsterUpgradeView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "app/cache/CacheExtend.h"
#include "app/views/formation/GrowthFixtures.h"
#include "app/views/formation/SelectStuffMonsterView.h"
#include "app/views/formation/UpgradeStonePrompt.h"
#include "platform/Clock.h"
#include "platform/Json.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/ScrollView.h"
#include "support/ProbeObject.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Clock;
using platform::Value;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using teamtest::expItem;
using teamtest::freshMonster;
using teamtest::growthFixture;
using teamtest::teamMonster;
using testsupport::ViewHarness;

constexpr const char* kView = "MONSTERUPGRADE_VIEW";
constexpr const char* kChooser = "SELECTSTUFFMONSTER_VIEW";
// kLevelCap comes from the upgrade screen when the monster already stands at the player's level,
// kLimit from the chooser when no further row may be ticked.
constexpr const char* kLevelCap = "灵宠等级不能超过玩家等级";
constexpr const char* kLimit = "选择数量已达上限";
constexpr std::int64_t kJan12 = 1768212000000;  // 10:00 on 12 January 2026

std::string json(const Value& v) { return v.length() ? platform::toJson(v) : "[]"; }

// Monster 11 (species 5001: attack 10, life 100) stands in battle slot 1 at level 9 with 400 of
// the 1000 it needs; 12 is the second battle monster. Items: 31 is item 1001 (300) ×3, 32 is
// 1003 (700) ×2.
class MonsterUpgradeViewTest : public ::testing::Test {
  protected:
    // The members are built before this body runs, so the harness starts on the real clock and the
    // tests run on the fixed one. The offset of 0 makes 10:00 the local hour on any machine.
    MonsterUpgradeViewTest() {
        Clock::setUtcOffsetOverride(0);
        Clock::setOverrideMilliseconds(kJan12);
    }
    // The overrides are static and would otherwise carry over into tests that run later in the
    // same process.
    ~MonsterUpgradeViewTest() override {
        Clock::clearOverride();
        Clock::setUtcOffsetOverride(std::nullopt);
    }
    // 21, 22 and 23 are fit to be fed. 24 to 27 each break one condition: level 2, evolved,
    // partner, reborn. Without items the bag key is left out altogether, which is what makes
    // auto-add turn to stones.
    static ViewHarness::Fixture fixture(int playerLevel, bool items = true) {
        auto f = growthFixture(
            playerLevel,
            {teamMonster(11, 5001, 1, 5, 1, {{"level", 9}, {"exp", 400}}),
             teamMonster(12, 5002, 1, 5, 2, {{"level", 5}}), freshMonster(21, 5003, 5),
             freshMonster(22, 6001, 6), freshMonster(23, 4001, 4),
             freshMonster(24, 5004, 5, {{"level", 2}}), freshMonster(25, 5005, 5, {{"evolveLevel", 1}}),
             freshMonster(26, 3001, 3, {{"index", 7}}), freshMonster(27, 3002, 3, {{"reincarnationNum", 1}})},
            {});
        if (items)
            f.owned.set("RoleOutfit", Value::list({expItem(31, 1001, 3), expItem(32, 1003, 2)}));
        return f;
    }
    // The default argument is evaluated at each call, so it reads the record the cache holds at
    // that moment, including a test's edits.
    std::shared_ptr<MonsterUpgradeView> open(const Value& data = Cache::getMonsters().get("11")) {
        view = h.open<MonsterUpgradeView>(kView, data);
        return view;
    }
    float bar(const char* name) {
        auto b = std::dynamic_pointer_cast<platform::ui::LoadingBar>(h.node(kView, name));
        return b ? b->getPercent() : -1;
    }
    // A fresh client on another player level or bag.
    void restart(int playerLevel, bool items = true) {
        view.reset();
        harness.emplace(fixture(playerLevel, items));
        bars = testsupport::standInBars(true);
        others = testsupport::StandInViews{"MONSTERRETURN_VIEW", "MONSTEREVOLUTION_VIEW", "UPBAR_VIEW"};
    }

    // Optional so that restart can replace it. h below is bound to this storage, so the harness
    // must be declared first.
    std::optional<ViewHarness> harness{std::in_place, fixture(12)};
    ViewHarness& h = *harness;  // emplace reuses the storage
    testsupport::StandInViews bars = testsupport::standInBars(true);
    testsupport::StandInViews others{"MONSTERRETURN_VIEW", "MONSTEREVOLUTION_VIEW", "UPBAR_VIEW"};
    std::shared_ptr<MonsterUpgradeView> view;
};

// A level here needs 1000. With 400 in hand 600 reaches level 10 and 599 does not; 1600 reaches
// 11, while 1599 stops at 10 with 999 of the 1000. 2600 reaches 12, the player's level, and 50000
// goes no further.
TEST_F(MonsterUpgradeViewTest, TheReachableLevelTakesAMetNeedAndStopsAtThePlayersLevel) {
    const Value monster = Cache::getMonsters().get("11");  // level 9, 400 of 1000; player 12
    struct Case {
        double gain, level;
    };
    for (const Case& c : {Case{0, 9}, Case{600, 10}, Case{599, 9}, Case{1600, 11}, Case{1599, 10},
                          Case{2600, 12}, Case{50000, 12}}) {
        SCOPED_TRACE(c.gain);
        EXPECT_EQ(MonsterUpgradeView::getAfterLevel(monster, c.gain), c.level);
    }
}

TEST_F(MonsterUpgradeViewTest, ThePreviewShowsTheGainWithinTheLevelAndTheComputedPower) {
    ASSERT_TRUE(open()) << h.tree();
    EXPECT_EQ(h.text(kView, "text_curLevel"), "9");
    EXPECT_EQ(h.text(kView, "text_curPower"), "11") << "10 × 0.515 + 100 × 0.0625, not `fight`";
    EXPECT_FALSE(h.shown(kView, "text_addLevel"));
    EXPECT_FLOAT_EQ(bar("bar_blue"), 40);
    EXPECT_FLOAT_EQ(bar("bar_yellow"), 0);
    EXPECT_TRUE(h.shown(kView, "img_add1"));
    EXPECT_FALSE(h.shown(kView, "img_card1"));
    EXPECT_TRUE(h.shown(kView, "img_return")) << "level 9 has something to refund";

    view->updateView(Value::table(), Value::list({31, 31}));  // 600: exactly the need
    EXPECT_EQ(h.text(kView, "text_addLevel"), "+1");
    // One level takes attack from 10 to 40 and life from 100 to 400; 40 × 0.515 + 400 × 0.0625 =
    // 45.6.
    EXPECT_EQ(h.text(kView, "text_nextAtt"), "+30");
    EXPECT_EQ(h.text(kView, "text_nextHP"), "+300");
    EXPECT_EQ(h.text(kView, "text_nextPower"), "+34") << "45.6 − 11.4 (33 with a weight of 0.5)";
    EXPECT_EQ(h.text(kView, "text_exp"), "获得经验:600");
    EXPECT_FLOAT_EQ(bar("bar_yellow"), 100);
    EXPECT_EQ(h.picture(kView, "img_card1"), "resource/bg/bg_logo_1.png");
    EXPECT_FLOAT_EQ(h.node(kView, "img_card1")->getScale(), 0.5f);
    EXPECT_FALSE(h.shown(kView, "img_add2"));
    EXPECT_TRUE(h.shown(kView, "img_add3"));

    // Monster 21 gives 2500 and one unit of 31 gives 300. With the 400 in hand that makes 3200,
    // enough for the three levels up to 12 with 200 left over.
    view->updateView(Value::list({21, 99}), Value::list({31, 77}));  // 99 and 77 are not owned
    EXPECT_EQ(h.text(kView, "text_exp"), "获得经验:2800");
    EXPECT_EQ(h.text(kView, "text_addLevel"), "+3") << "2800 would pass 12: the player's level";
    EXPECT_FLOAT_EQ(bar("bar_yellow"), 100) << "progress within the level only";
    // Monsters take the slots before items, so slot 1 now holds 21 at full scale and the unit of
    // 31 moves to slot 2.
    EXPECT_FLOAT_EQ(h.node(kView, "img_card1")->getScale(), 1.0f) << "a monster's card";
    EXPECT_TRUE(h.shown(kView, "img_card2"));
    EXPECT_TRUE(h.shown(kView, "img_add3")) << "gone materials take no slot";
}

TEST_F(MonsterUpgradeViewTest, AtThePlayersLevelAutoAddAndTheSlotsRefuseAndNoGainShows) {
    Cache::getMonsters().get("11").set("level", 12);
    ASSERT_TRUE(open());
    view->updateView(Value::list({21}), Value::table());
    EXPECT_FALSE(h.shown(kView, "text_addLevel"));
    ASSERT_TRUE(h.tap(kView, "img_autoadd"));
    ASSERT_TRUE(h.tap(kView, "img_add2"));
    EXPECT_THAT(h.toasts(), ElementsAre(kLevelCap, kLevelCap));
    EXPECT_FALSE(h.view<BaseUI>(kChooser));
    EXPECT_EQ(json(view->itemIds()), "[]");
}

TEST_F(MonsterUpgradeViewTest, AutoAddTakesItemUnitsInOrderAndStonesOnlyWithoutItemsOrMonsters) {
    struct Case {
        int playerLevel;
        bool items;
        Value chosenUnits;
        std::string units;
        int stones;
    };
    // With items: 1001's three units, then 1003's until five entries. Without: stones until the
    // preview reaches the player's level (three reach 12) or five.
    for (const Case& c : {Case{30, true, Value::table(), "[31,31,31,32,32]", 0},
                          Case{30, true, Value::list({31, 32}), "[31,32,31,31,32]", 0},
                          Case{12, false, Value::table(), "[]", 3},
                          Case{30, false, Value::table(), "[]", 5}}) {
        SCOPED_TRACE(c.units + " " + std::to_string(c.stones));
        // A new client per case, so no choice or bag is left over. In the second case one unit
        // each of 31 and 32 is chosen already; that choice stays in front and is filled up with
        // the two units of 31 and the one of 32 that remain.
        restart(c.playerLevel, c.items);
        ASSERT_TRUE(open());
        view->updateView(Value::table(), c.chosenUnits);
        ASSERT_TRUE(h.tap(kView, "img_autoadd"));
        EXPECT_EQ(json(view->itemIds()), c.units);
        // Three stones stop at level 12, so two give less than the 2600 needed and three at least
        // that.
        EXPECT_EQ(view->stones(), c.stones);
        EXPECT_TRUE(h.shown(kView, "img_card" + std::to_string(c.stones ? c.stones : 5)));
        for (const auto& line : h.printed)
            EXPECT_EQ(line.find("stones"), std::string::npos) << "a debug line, printed: " << line;
    }

    // One owned unit of any item: it is taken, and no stone is bought.
    restart(30, false);
    // A single owned unit is enough to rule out stones, even with four slots still free and the
    // player's level far off.
    Cache::setItems(Value::list({expItem(35, 1005, 1)}));
    ASSERT_TRUE(open());
    ASSERT_TRUE(h.tap(kView, "img_autoadd"));
    EXPECT_EQ(json(view->itemIds()), "[35]");
    EXPECT_EQ(view->stones(), 0);
}

TEST_F(MonsterUpgradeViewTest, UpgradeSendsTheChoiceAndBuysStonesThroughThePromptUnlessSilenced) {
    // Without items auto-add queues stones, the case in which the prompt must ask before anything
    // is sent.
    restart(12, false);
    ASSERT_TRUE(open());
    ASSERT_TRUE(h.tap(kView, "img_upgrade"));
    EXPECT_THAT(h.toasts(), ElementsAre("请选择材料"));
    EXPECT_THAT(h.requests(), IsEmpty());

    ASSERT_TRUE(h.tap(kView, "img_autoadd"));  // three stones
    ASSERT_TRUE(h.tap(kView, "img_upgrade"));
    EXPECT_THAT(h.requests(), IsEmpty()) << "the prompt asks first";
    EXPECT_EQ(h.text("BUYUPGRADESTONE_VIEW", "text_num"), "3");
    ASSERT_TRUE(h.tap("BUYUPGRADESTONE_VIEW", "img_check"));
    ASSERT_TRUE(h.tap("BUYUPGRADESTONE_VIEW", "btn_sure"));
    auto sent = h.lastRequest("MONSTER_UPGRADE");
    ASSERT_TRUE(sent) << h.requestLog();
    EXPECT_EQ(sent->fields.get("monsterId"), Value("11"));
    EXPECT_EQ(sent->fields.get("buyNums"), Value(3));
    EXPECT_EQ(json(sent->fields.get("monsterIdList")), "[]");
    h.clearRequests();

    // 1.2 s outlasts the feeding effect; before that the taps below would be ignored. The cached
    // monster is unchanged, so auto-add queues three stones again.
    h.reply("MONSTER_UPGRADE");
    h.stepSeconds(1.2);

    // Silenced for today: the next upgrade with stones goes out at once.
    ASSERT_TRUE(UpgradeStonePrompt::silencedToday());
    ASSERT_TRUE(h.tap(kView, "img_autoadd"));
    ASSERT_TRUE(h.tap(kView, "img_upgrade"));
    sent = h.lastRequest("MONSTER_UPGRADE");
    ASSERT_TRUE(sent) << h.requestLog();
    EXPECT_EQ(sent->fields.get("buyNums"), Value(3));
    EXPECT_FALSE(h.view<BaseUI>("BUYUPGRADESTONE_VIEW"));
}

TEST_F(MonsterUpgradeViewTest, TheReplyPlaysTheFeedingEffectWithInputLockedThenEmptiesTheChoice) {
    auto journal = std::make_shared<testsupport::Journal>();
    auto team = testsupport::ProbeObject::make(journal, "team");
    team->listenGlobalEvent("global_formation_info_change", "onA");
    ASSERT_TRUE(open());
    view->updateView(Value::list({21}), Value::list({31, 32}));
    ASSERT_TRUE(h.tap(kView, "img_upgrade"));
    ASSERT_TRUE(h.lastRequest("MONSTER_UPGRADE"));
    h.clearRequests();

    // The record must be replaced before the reply, since the level 12 checked after the effect is
    // read from it.
    Cache::getMonsters().set("11", teamMonster(11, 5001, 1, 5, 1, {{"level", 12}, {"exp", 0}}));
    h.reply("MONSTER_UPGRADE");
    EXPECT_EQ(journal->calls.size(), 1u) << "global_formation_info_change";
    EXPECT_TRUE(view->busy());
    // Three entries are chosen, one monster and two units, so three of the feeding nodes play and
    // the fourth stays hidden.
    EXPECT_TRUE(h.shown(kView, "ArmatureNode_monster3"));
    EXPECT_FALSE(h.shown(kView, "ArmatureNode_monster4"));
    EXPECT_FALSE(h.shown(kView, "img_card1"));
    ASSERT_TRUE(h.tap(kView, "img_close"));
    ASSERT_TRUE(h.tap(kView, "img_autoadd"));
    EXPECT_TRUE(h.view<MonsterUpgradeView>(kView)) << "taps are ignored while the effect plays";

    // The feeding part is over after 0.65 s and the upgrade animation takes its place; after 0.5 s
    // more the lock is released and the new level is on screen.
    h.stepSeconds(0.65);
    EXPECT_FALSE(h.shown(kView, "ArmatureNode_monster1"));
    EXPECT_TRUE(h.shown(kView, "ArmatureNode_upgrade"));
    EXPECT_TRUE(view->busy());
    h.stepSeconds(0.5);
    EXPECT_FALSE(view->busy());
    EXPECT_FALSE(h.shown(kView, "ArmatureNode_upgrade"));
    EXPECT_EQ(h.text(kView, "text_curLevel"), "12");
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(h.shown(kView, "img_add" + std::to_string(i)));
    EXPECT_EQ(json(view->itemIds()), "[]");
    EXPECT_THAT(h.requests(), IsEmpty());
}

TEST_F(MonsterUpgradeViewTest, AnErrorReplyKeepsTheChoice) {
    ASSERT_TRUE(open());
    view->updateView(Value::list({21}), Value::table());
    ASSERT_TRUE(h.tap(kView, "img_upgrade"));
    h.reply("MONSTER_UPGRADE", Value::record({{"ret_msgId", 1}, {"ret_msg", "金币不足"}}), -1);
    // An error starts no effect, so the view is free at once and 21 is still chosen.
    EXPECT_FALSE(view->busy());
    EXPECT_EQ(json(view->monsterIds()), "[21]");
}

TEST_F(MonsterUpgradeViewTest, SteppingWalksTheBattleTeamAndDropsTheChoice) {
    ASSERT_TRUE(open());
    view->updateView(Value::list({21}), Value::list({31}));
    ASSERT_TRUE(h.tap(kView, "img_right"));
    EXPECT_EQ(view->monster().get("id"), Value(12));
    EXPECT_EQ(json(view->monsterIds()), "[]");
    EXPECT_EQ(json(view->itemIds()), "[]");
    EXPECT_EQ(h.text(kView, "text_curLevel"), "5");
    ASSERT_TRUE(h.tap(kView, "img_right"));
    EXPECT_EQ(view->monster().get("id"), Value(11)) << "wraps round";
    ASSERT_TRUE(h.tap(kView, "img_left"));
    EXPECT_EQ(view->monster().get("id"), Value(12));

    // The new roster has nobody in a battle slot. The view keeps the record of 12 it already
    // holds.
    Cache::setMonsters(Value::list({freshMonster(21, 5003, 5)}));
    ASSERT_TRUE(h.tap(kView, "img_left"));
    EXPECT_EQ(view->monster().get("id"), Value(12)) << "an empty team: nothing";
}

TEST_F(MonsterUpgradeViewTest, WithoutAnIntensifyRowTheBarsStandFullAndEmpty) {
    // Player level 50 keeps level 45 below the cap, so what is tested is the missing table row.
    // With no need to measure against, the blue bar stands at 100, and a gain of any size that the
    // test adds fills the yellow one.
    restart(50);
    Cache::getMonsters().get("11").set("level", 45);
    ASSERT_TRUE(open());
    EXPECT_FLOAT_EQ(bar("bar_blue"), 100);
    EXPECT_FLOAT_EQ(bar("bar_yellow"), 0);
    view->updateView(Value::table(), Value::list({31}));
    EXPECT_FLOAT_EQ(bar("bar_yellow"), 100);
}

TEST_F(MonsterUpgradeViewTest, TheOtherControlsOpenTheirScreens) {
    ASSERT_TRUE(open());
    ASSERT_TRUE(h.tap(kView, "img_return"));
    ASSERT_TRUE(others.last("MONSTERRETURN_VIEW"));
    EXPECT_EQ(others.last("MONSTERRETURN_VIEW")->data.get("id"), Value(11));
    // The refund opens on top and the upgrade screen stays; the evolution screen replaces it.
    EXPECT_TRUE(h.view<MonsterUpgradeView>(kView));
    h.close("MONSTERRETURN_VIEW");
    ASSERT_TRUE(h.tap(kView, "btn_evolve"));
    ASSERT_TRUE(others.last("MONSTEREVOLUTION_VIEW"));
    EXPECT_EQ(others.last("MONSTEREVOLUTION_VIEW")->data.get("id"), Value(11));
    EXPECT_FALSE(h.view<MonsterUpgradeView>(kView));

    // Without view data: the first battle monster.
    ASSERT_TRUE(open(Value()));
    EXPECT_EQ(view->monster().get("id"), Value(11));
}

// --- the material chooser -----------------------------------------------------------------------

class SelectStuffMonsterViewTest : public MonsterUpgradeViewTest {
  protected:
    // Null once the chooser has closed, which a test uses to check that it is gone.
    std::shared_ptr<SelectStuffMonsterView> chooser() {
        return h.view<SelectStuffMonsterView>(kChooser);
    }
    // False also for a row that is not on screen, so a test that needs the row to exist must look
    // it up first.
    bool ticked(int row) {
        auto tick = h.node(kChooser, "scr_list", row, "img_gou");
        return tick && tick->isVisible();
    }
};

TEST_F(SelectStuffMonsterViewTest, ListsEveryUnitThenTheChosenAndOtherFreshMonstersByStar) {
    restart(30);
    ASSERT_TRUE(open());
    // 23 is chosen and so leads the monsters although its star is the lowest; 22 (star 6) and 21
    // (star 5) follow in order of star.
    view->updateView(Value::list({23}), Value::list({32}));
    ASSERT_TRUE(h.tap(kView, "img_add3"));
    auto c = chooser();
    ASSERT_TRUE(c) << h.tree();
    std::vector<std::string> rows;
    // Rows count from 1 and listed() from 0. unitOf numbers the units of one item and is 0 for a
    // monster.
    for (std::size_t i = 1; i <= c->listed().size(); ++i)
        rows.push_back(c->listed()[i - 1].get("id").toText() + "#" +
                       std::to_string(c->unitOf(static_cast<int>(i))));
    // Never: 11 and 12 (in slots), 24 (level 2), 25 (evolved), 26 (partner), 27 (reborn).
    EXPECT_THAT(rows, ElementsAre("31#1", "31#2", "31#3", "32#1", "32#2", "23#0", "22#0", "21#0"));
    EXPECT_TRUE(ticked(4)) << "32's first unit";
    EXPECT_FALSE(ticked(5));
    EXPECT_TRUE(ticked(6));
    EXPECT_EQ(h.text(kChooser, "text_expNeed"), "600");
    EXPECT_EQ(h.text(kChooser, "text_expGet"), "2300") << "1600 + 700";
    EXPECT_EQ(h.text(kChooser, "scr_list", 1, "text_name"), "经验1001");
    EXPECT_EQ(h.text(kChooser, "scr_list", 1, "text_exp"), "300");
    EXPECT_EQ(h.text(kChooser, "scr_list", 6, "text_exp"), "1600");
}

TEST_F(SelectStuffMonsterViewTest, UnitsAreNumberedTicksToggleAndOnlyConfirmHandsThemBack) {
    restart(30);
    ASSERT_TRUE(open());
    view->updateView(Value::table(), Value::list({31, 31, 88}));  // 88 is not owned: dropped
    ASSERT_TRUE(h.tap(kView, "img_card1"));
    ASSERT_TRUE(chooser());
    EXPECT_TRUE(ticked(1));
    EXPECT_TRUE(ticked(2));
    EXPECT_FALSE(ticked(3));

    ASSERT_TRUE(h.tap(kChooser, "scr_list", 1, "img_check"));
    EXPECT_FALSE(ticked(1));
    ASSERT_TRUE(h.tap(kChooser, "scr_list", 1, "img_check"));
    // Rows 1 to 5 are the item units, so the monsters start at row 6 with the highest star.
    ASSERT_TRUE(h.tap(kChooser, "scr_list", 6, "img_check"));  // monster 22
    EXPECT_TRUE(ticked(1));
    EXPECT_EQ(json(chooser()->itemIds()), "[31,31]") << "unit 2, then unit 1 again, once";
    ASSERT_TRUE(h.tap(kChooser, "img_close"));
    EXPECT_EQ(json(view->itemIds()), "[31,31,88]") << "closing applies nothing";

    ASSERT_TRUE(h.tap(kView, "img_add4"));
    ASSERT_TRUE(h.tap(kChooser, "scr_list", 6, "img_check"));
    ASSERT_TRUE(h.tap(kChooser, "img_sure"));
    EXPECT_FALSE(chooser());
    EXPECT_EQ(json(view->monsterIds()), "[22]");
    // Confirming hands back the chooser's own lists, in which the unowned 88 no longer appears.
    EXPECT_EQ(json(view->itemIds()), "[31,31]");
}

TEST_F(SelectStuffMonsterViewTest, TheLimitCountsQueuedStonesAndTakesTheRowThatReachesThePlayer) {
    // Player 12: 2600 more reach it. Row 7 (monster 21, 2500) alone does not; with row 4 (700)
    // it does, and the row that reaches it is still taken. Then nothing more is, though
    // unticking still is.
    ASSERT_TRUE(open());
    ASSERT_TRUE(h.tap(kView, "img_add1"));
    ASSERT_TRUE(h.tap(kChooser, "scr_list", 7, "img_check"));
    ASSERT_TRUE(h.tap(kChooser, "scr_list", 4, "img_check"));
    // 2500 + 700 = 3200 passes the 2600 needed, so a third row is refused with a message and stays
    // unticked.
    ASSERT_TRUE(h.tap(kChooser, "scr_list", 1, "img_check"));
    EXPECT_THAT(h.toasts(), ElementsAre(kLimit));
    EXPECT_FALSE(ticked(1));
    EXPECT_TRUE(ticked(4));
    ASSERT_TRUE(h.tap(kChooser, "scr_list", 4, "img_check"));
    EXPECT_FALSE(ticked(4));
    ASSERT_TRUE(h.tap(kChooser, "img_close"));

    // Five stones queued: the chooser takes nothing, so no sixth slot is ever needed.
    restart(30, false);
    ASSERT_TRUE(open());
    ASSERT_TRUE(h.tap(kView, "img_autoadd"));
    ASSERT_EQ(view->stones(), 5);
    ASSERT_TRUE(h.tap(kView, "img_card2"));
    ASSERT_TRUE(h.tap(kChooser, "scr_list", 1, "img_check"));
    EXPECT_THAT(h.toasts(), ElementsAre(kLimit));
    EXPECT_EQ(json(chooser()->monsterIds()), "[]");
    ASSERT_TRUE(h.tap(kChooser, "img_close"));

    // A chooser's result with a monster leaves room for four of the five stones.
    view->updateView(Value::list({21}), Value::table());
    // One monster and five stones would need six slots, so one stone is dropped.
    EXPECT_EQ(view->stones(), 4);
    EXPECT_TRUE(h.shown(kView, "img_card5"));
}

TEST_F(SelectStuffMonsterViewTest, TicksStayWithTheirUnitWhenRowsAreReusedByScrolling) {
    restart(30, false);
    // Twenty units make the list longer than the screen, so row nodes are used again for other
    // units.
    Cache::setItems(Value::list({expItem(31, 1001, 20)}));
    ASSERT_TRUE(open());
    ASSERT_TRUE(h.tap(kView, "img_add1"));
    ASSERT_TRUE(h.tap(kChooser, "scr_list", 2, "img_check"));
    auto scroll = std::dynamic_pointer_cast<platform::ui::ScrollView>(h.node(kChooser, "scr_list"));
    ASSERT_TRUE(scroll);
    scroll->jumpToBottom();
    // Gives the list time to fill its rows at the new position.
    h.stepFrames(2);
    ASSERT_TRUE(h.node(kChooser, "scr_list", 20, "img_gou")) << "the last unit is on screen";
    // A tick kept by the node and not by the unit could show up on one of these rows.
    for (int row = 14; row <= 20; ++row) EXPECT_FALSE(ticked(row)) << row;
    scroll->jumpToTop();
    h.stepFrames(2);
    EXPECT_FALSE(ticked(1));
    EXPECT_TRUE(ticked(2));
    EXPECT_EQ(json(chooser()->itemIds()), "[31]");
}

}  // namespace
}  // namespace qorble
