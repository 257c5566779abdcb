/*
 * Follows the monster technology screens from the overview of four types, through a type's chests
 * and their chains of entries, to the monster chooser and the reward dialog. Small configuration
 * tables and a few monsters form the fixture, and hand-made replies play the server's part. The
 * helpers depend on an order: openOverview answers the info request, then enter taps through to
 * the chests and answers the detail request. Later replies are checked for their effect on several
 * open screens at once. The lock rule is also tested alone as a static function.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/common/FunctionsView.h"
#include "app/utils/FunctionsEvents.h"
#include "app/views/formation/TeamFixtures.h"
#include "app/views/formation/tech/MonsterTechAwardView.h"
#include "app/views/formation/tech/MonsterTechSwallowView.h"
#include "app/views/formation/tech/MonsterTechView.h"
#include "app/views/formation/tech/SelectTechMonsterView.h"
#include "platform/Armature.h"
#include "platform/Json.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"
#include "support/ProbeObject.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::NodePtr;
using platform::Value;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using teamtest::tableOf;
using teamtest::teamMonster;
using teamtest::withFields;
using testsupport::StandInViews;
using testsupport::ViewHarness;

constexpr const char* kTech = "MONSTERTECH_VIEW";
constexpr const char* kChests = "MONSTERTECHSWALLOW_VIEW";
constexpr const char* kAward = "MONSTERTECHAWARD_VIEW";
constexpr const char* kChooser = "SELECTTECHMONSTER_VIEW";

// Chest ids are separated by semicolons. A reward reads type&baseId&count: "1&1&100;1&2&500" is
// later expected as the items {1, 1, 100} and {1, 2, 500}.
Value type(int id, const char* name, int needLv, const char* chests) {
    return Value::record({{"id", id}, {"name", name}, {"needLv", needLv}, {"technologyChest", chests},
                          {"award", "1&1&100;1&2&500"}});
}

// The bonuses grow with the stage, which lets a test tell entries apart by their numbers. Stage 2
// gives "104:20;105:200", shown on the chain as attack 20 and life 200.
Value entry(int id, int species, int stage) {
    return Value::record({{"id", id}, {"monsterId", species}, {"stage", stage},
                          {"keyValues", "104:" + std::to_string(stage * 10) + ";105:" + std::to_string(stage * 100)},
                          {"weight", 1}});
}

// Type 3 holds chest 301 (a chain of four stages of species 5001, four rewards) and 302 (one
// entry). Owned: two fresh 5001 at stage 3, one at stage 1; a grown one and a deployed one
// that never count.
ViewHarness::Fixture techFixture(int level = 90) {
    // Fresh here means level 1 and slot 0; teamMonster's default level of 10 would not count. 84
    // breaks the first condition with level 2, and 85 the second with slot 2.
    auto fresh = [](int id, int stage) { return teamMonster(id, 5001, stage, 5, 0, {{"level", 1}}); };
    // The level decides which types open (40, 40, 85, 100), so it is a parameter. Chest 401 has
    // two entries, which is why type 4 later shows a strip of two.
    return ViewHarness::Fixture{
        .profile = Value::record({{"level", level}}),
        .owned = Value::record({{"RoleMonster", Value::list({fresh(81, 3), fresh(82, 3), fresh(83, 1),
                                                             withFields(fresh(84, 3), {{"level", 2}}),
                                                             withFields(fresh(85, 3), {{"index", 2}})})}}),
        .tables = {
            {"TechnologyConfig", tableOf({type(1, "力量核心", 40, "101"), type(2, "守护核心", 40, "201"),
                                          type(3, "智慧核心", 85, "301;302"), type(4, "传说核心", 100, "401")})},
            {"TechnologyChestConfig",
             tableOf({Value::record({{"id", 301}, {"chestName", "暗影狼宝箱"}, {"technologyAttribute", "3011;3012;3013;3014"},
                                     {"award", "1&1&100;1&2&500;1&3&7;1&4&9"}}),
                      Value::record({{"id", 302}, {"chestName", "孤狼宝箱"}, {"technologyAttribute", "3021"}, {"award", "1&2&1"}}),
                      Value::record({{"id", 101}, {"chestName", "一"}, {"technologyAttribute", "3021"}, {"award", ""}}),
                      Value::record({{"id", 201}, {"chestName", "二"}, {"technologyAttribute", "3021"}, {"award", ""}}),
                      Value::record({{"id", 401}, {"chestName", "四"}, {"technologyAttribute", "3011;3012"}, {"award", ""}})})},
            {"TechnologyAttributeConfig", tableOf({entry(3011, 5001, 1), entry(3012, 5001, 2), entry(3013, 5001, 3),
                                                   entry(3014, 5001, 4), entry(3021, 5001, 1)})},
        }};
}

// Builds the info reply. States are given in type order: 0 not complete, 1 reward waiting, 2
// claimed. Percentages are keyed by the type's id as text; by default only type 3 has one.
Value info(std::initializer_list<int> states, Value percents = Value::record({{"3", 35}})) {
    Value list = Value::table();
    for (int s : states) list.asTable()->push(Value::record({{"state", s}}));
    return Value::record({{"list", list}, {"percentMap", percents}});
}

// Builds the detail reply from the entries put in and the chests claimed. The totals are not
// computed from putIn: the default 30 and 300 are the sums for 3011 and 3012 (10 + 20 and 100 +
// 200), and stay the same for other entries unless passed.
Value detail(std::initializer_list<int> putIn, std::initializer_list<int> claimed = {},
             Value attMap = Value::record({{"104", 30}, {"105", 300}})) {
    Value in = Value::table(), done = Value::table();
    for (int id : putIn) in.asTable()->push(Value(id));
    for (int id : claimed) done.asTable()->push(Value(id));
    return Value::record({{"record", Value::record({{"attributeStrList", in}, {"chestIdStrList", done}})},
                          {"attMap", attMap}});
}

class MonsterTechTest : public ::testing::Test {
  protected:
    // Takes the fixture as an argument so that a derived test class can run the same helpers at
    // another level.
    explicit MonsterTechTest(ViewHarness::Fixture f = techFixture()) : h(std::move(f)) {}

    // Opens the overview and answers its request. It throws because ASSERT macros work only in
    // functions returning void; the message carries the request log.
    std::shared_ptr<MonsterTechView> openOverview(const Value& reply) {
        h.open(kTech);
        if (!h.lastRequest("MONSTER_TECH_INFO")) throw std::runtime_error("no info request:\n" + h.requestLog());
        h.reply("MONSTER_TECH_INFO", reply);
        return h.view<MonsterTechView>(kTech);
    }
    // Needs the overview open with a type selected. The chest view is looked up after the reply
    // has been delivered.
    std::shared_ptr<MonsterTechSwallowView> enter(const Value& reply) {
        if (!h.tap(kTech, "Button_enter")) throw std::runtime_error("no enter:\n" + h.tree());
        h.reply("MONSTER_TECH_DETAIL", reply);
        return h.view<MonsterTechSwallowView>(kChests);
    }
    // The chain strip's entry views, in chain order (only those shown).
    std::vector<NodePtr> strip() {
        // Positions in the result count from 0, unlike list rows, which count from 1. Fetch the
        // strip again after a reply instead of keeping old nodes.
        std::vector<NodePtr> shown;
        if (auto list = h.node(kChests, "Node_monList"))
            for (const NodePtr& e : list->getChildren())
                if (e->isVisible()) shown.push_back(e);
        return shown;
    }
    // Part names repeat in every entry, so the search starts from one entry and not from the whole
    // view.
    static NodePtr part(const NodePtr& entryView, const char* name) {
        return functions::getBoundNode(*entryView, name);
    }
    // Per entry: "add" (with its tip), "out", or "-".
    std::vector<std::string> offers() {
        // The two checks are independent, so an entry that showed both buttons would read
        // "add:...out" and fail the comparison.
        std::vector<std::string> result;
        for (const NodePtr& e : strip()) {
            std::string s;
            if (part(e, "Image_add")->isVisible()) s += "add:" + ViewHarness::textOf(part(e, "Text_tipName"), "tip");
            if (part(e, "Button_takeout")->isVisible()) s += "out";
            result.push_back(s.empty() ? "-" : s);
        }
        return result;
    }
    // A missing node, or one that is not a text, yields a default-built colour.
    platform::Color4B colourOf(std::string_view view, std::string_view name) {
        auto text = std::dynamic_pointer_cast<platform::ui::Text>(h.node(view, name));
        return text ? text->getTextColor() : platform::Color4B{};
    }
    NodePtr chestCell(int row, const char* name) { return h.node(kChests, "ScrollView_list", row, name); }

    ViewHarness h;
    StandInViews others{"GETITEM_VIEW", "RULETIP_VIEW"};
};

TEST(MonsterTechLocks, TypesOpenInOrderByLevelAndThePreviousClaim) {
    struct Case {
        // States by type, counted from 0, as are the locks below; selected counts from 1. So
        // locked[3] and selected 4 both mean type 4.
        MonsterTechView::PerType states;
        double level;
        int selected;
        std::array<bool, 4> locked;
    };
    const MonsterTechView::PerType need{40, 40, 85, 100};
    // The selected type is the first whose state is not 2, or the last when all are claimed, and
    // being locked does not prevent it. With {2, 2, 0, 0} at level 84, type 3 is selected although
    // 84 is below 85. A type opens when its level is reached and the type before it is claimed;
    // type 1 has none before it.
    const Case cases[] = {
        {{2, 2, 0, 0}, 90, 3, {false, false, false, true}},
        {{2, 2, 2, 2}, 90, 4, {false, false, false, false}},
        {{0, 0, 0, 0}, 39, 1, {true, true, true, true}},
        {{0, 0, 0, 0}, 40, 1, {false, true, true, true}},  // type 2 waits for type 1's claim
        {{2, 1, 0, 0}, 90, 2, {false, false, true, true}},
        {{2, 2, 0, 0}, 84, 3, {false, false, true, true}},
    };
    for (const Case& c : cases) {
        const auto locks = MonsterTechView::lockTypes(c.states, need, c.level);
        EXPECT_EQ(locks.selected, c.selected) << c.level;
        EXPECT_EQ(locks.locked, c.locked) << c.level;
    }
}


TEST_F(MonsterTechTest, OverviewLocksTheTypesAndSelectsTheFirstUnclaimed) {
    auto tech = openOverview(info({2, 2, 0, 0}));
    ASSERT_TRUE(tech) << h.tree();
    EXPECT_EQ(tech->selectedType(), 3);
    // Type 4 fails both conditions: 90 is below 100, and type 3 is not claimed. Type 3 passes
    // both.
    for (int t = 1; t <= 4; ++t) EXPECT_EQ(h.shown(kTech, "Image_lock" + std::to_string(t)), t == 4) << t;
    EXPECT_FALSE(std::dynamic_pointer_cast<platform::ui::Widget>(h.node(kTech, "Image_icon4"))->isBright());
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::ui::Widget>(h.node(kTech, "Image_icon3"))->isBright());
    EXPECT_EQ(h.text(kTech, "Text_name"), "智慧核心");
    // 35 is what the default info reply holds under key "3".
    EXPECT_EQ(h.text(kTech, "Text_jd"), "35%");
    EXPECT_FLOAT_EQ(std::dynamic_pointer_cast<platform::ui::LoadingBar>(h.node(kTech, "LoadingBar_jd"))->getPercent(), 35);
    EXPECT_FALSE(h.shown(kTech, "Node_unlock"));

    // The locked type 4: both conditions unmet, the core shows its locked movement.
    ASSERT_TRUE(h.tap(kTech, "Image_item4"));
    // A locked type can still be selected; the unlock panel then lists what it waits for.
    EXPECT_EQ(tech->selectedType(), 4);
    EXPECT_TRUE(h.shown(kTech, "Node_unlock"));
    EXPECT_EQ(h.text(kTech, "Text_unlock1"), "100级解锁");
    // Red marks an unmet condition. White marks a met one, as the level 45 test shows.
    EXPECT_EQ(colourOf(kTech, "Text_unlock1"), (platform::Color4B{255, 0, 0, 255}));
    EXPECT_TRUE(h.shown(kTech, "Image_unlock2"));
    // The second condition names the type before it, here type 3.
    EXPECT_THAT(h.text(kTech, "Text_unlock2"), ::testing::HasSubstr("智慧核心"));
    EXPECT_EQ(colourOf(kTech, "Text_unlock2"), (platform::Color4B{255, 0, 0, 255}));
    EXPECT_EQ(h.node(kTech, "ArmatureNode_enter") ? std::dynamic_pointer_cast<platform::Armature>(h.node(kTech, "ArmatureNode_enter"))
                                                        ->getAnimation().getCurrentMovementID()
                                                  : "<none>",
              "suo4");
    EXPECT_TRUE(h.shown(kTech, "Button_award"));
}

TEST_F(MonsterTechTest, AllClaimedSelectsTheLastType) {
    auto tech = openOverview(info({2, 2, 2, 2}));
    ASSERT_TRUE(tech);
    EXPECT_EQ(tech->selectedType(), 4);
    // Type 4's reward has been claimed, so its button is dimmed and the light that marks a waiting
    // reward is off.
    EXPECT_FALSE(std::dynamic_pointer_cast<platform::ui::Widget>(h.node(kTech, "Button_award"))->isBright());
    EXPECT_FALSE(h.shown(kTech, "ArmatureNode_light"));
}

// Level 45 lies between the 40 of the first two types and the 85 of the third, so type 2 is held
// back by the missing claim alone.
class MonsterTechLowLevelTest : public MonsterTechTest {
  protected:
    MonsterTechLowLevelTest() : MonsterTechTest(techFixture(45)) {}
};

TEST_F(MonsterTechLowLevelTest, TypeOneLockedShowsOnlyItsLevel) {
    // 45 opens the feature (game row 904); type 1 asks 40, type 2 also the claim of type 1.
    auto tech = openOverview(info({0, 0, 0, 0}));
    ASSERT_TRUE(tech);
    EXPECT_EQ(tech->selectedType(), 1);
    // 45 reaches 40, and type 1 has no earlier type to wait for.
    EXPECT_FALSE(tech->isLocked(1));
    EXPECT_TRUE(tech->isLocked(2));
    ASSERT_TRUE(h.tap(kTech, "Image_item2"));
    // The two conditions are coloured separately: the level is met, the claim of type 1 is not.
    EXPECT_EQ(colourOf(kTech, "Text_unlock1"), (platform::Color4B{255, 255, 255, 255})) << "45 reaches 40";
    EXPECT_EQ(colourOf(kTech, "Text_unlock2"), (platform::Color4B{255, 0, 0, 255}));
}

TEST_F(MonsterTechTest, TypeRewardClaimsInStateOneAndMovesTheSelection) {
    // State 1 for type 2 means its reward is waiting, which also makes it the first unclaimed
    // type.
    auto tech = openOverview(info({2, 1, 0, 0}));
    ASSERT_TRUE(tech);
    EXPECT_EQ(tech->selectedType(), 2);
    EXPECT_TRUE(h.shown(kTech, "ArmatureNode_light"));
    ASSERT_TRUE(h.tap(kTech, "Button_award"));
    ASSERT_TRUE(h.view<MonsterTechAwardView>(kAward)) << h.tree();
    EXPECT_EQ(h.text(kAward, "Text_title"), "守护核心");
    EXPECT_TRUE(h.shown(kAward, "Text_tip1"));
    EXPECT_FALSE(h.shown(kAward, "Text_tip2"));
    EXPECT_EQ(h.text(kAward, "Text_get"), "领取");
    // Comes from the first part of the type's reward, "1&1&100". There are just two parts, so the
    // third panel stays hidden.
    EXPECT_EQ(h.text(kAward, "Text_name1"), "钻石x100");
    EXPECT_FALSE(h.shown(kAward, "Panel_item3"));
    ASSERT_TRUE(h.tap(kAward, "Button_get"));
    auto sent = h.lastRequest("MONSTER_TECH_TYPEAWARD");
    ASSERT_TRUE(sent) << h.requestLog();
    EXPECT_EQ(sent->fields.get("type"), Value(2));

    // The reply names only the type. The items in the pop-up therefore come from the
    // configuration.
    h.reply("MONSTER_TECH_TYPEAWARD", Value::record({{"type", 2}}));
    EXPECT_FALSE(h.view<BaseUI>(kAward));
    ASSERT_TRUE(others.last("GETITEM_VIEW"));
    EXPECT_EQ(platform::toJson(others.last("GETITEM_VIEW")->data.get("list")),
              R"([{"type":1,"baseId":1,"count":100},{"type":1,"baseId":2,"count":500}])");
    // No new info reply is needed: the overview marks type 2 as claimed itself, and this both
    // moves the selection and opens type 3.
    EXPECT_EQ(tech->selectedType(), 3) << "type 3 opens at 85: the player is 90";
    EXPECT_FALSE(tech->isLocked(3));
}

TEST_F(MonsterTechTest, AwardDialogCannotClaimBeforeCompletionOrTwice) {
    // The two states in which nothing can be claimed: 0 is too early, 2 is already done. The label
    // differs only for 2.
    for (int state : {0, 2}) {
        SCOPED_TRACE(state);
        h.open(kAward, Value::record({{"awardType", 1}, {"awardId", 3}, {"state", state}}));
        EXPECT_FALSE(h.enabled(kAward, "Button_get"));
        EXPECT_EQ(h.text(kAward, "Text_get"), state == 2 ? "已领取" : "领取");
        // The result of the tap is not checked, since the button is disabled; what counts is that
        // no request goes out.
        h.tap(kAward, "Button_get");
        EXPECT_FALSE(h.lastRequest("MONSTER_TECH_TYPEAWARD"));
        // Closed so that the next round opens the dialog with its own state.
        h.close(kAward);
    }
}

TEST_F(MonsterTechTest, ChainOfFourWithTwoInOffersTheThirdAndTakesOutOnlyTheSecond) {
    openOverview(info({2, 2, 0, 0}));
    auto chests = enter(detail({3011, 3012}));
    ASSERT_TRUE(chests) << h.tree();
    auto sent = h.lastRequest("MONSTER_TECH_DETAIL");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->fields.get("type"), Value(3));
    EXPECT_EQ(chests->selectedChest(), 301);
    // The chain fills and empties at its end. Entries 1 and 2 are in, so 2 can be taken out, 3 is
    // the next to put in, and 1 and 4 offer nothing.
    EXPECT_EQ(offers(), (std::vector<std::string>{"-", "out", "add:放入暗影狼·超越可激活", "-"}));
    auto entries = strip();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(part(entries[0], "Image_card")->getOpacity(), 255);
    // Half opacity marks an entry that has not been put in.
    EXPECT_EQ(part(entries[3], "Image_card")->getOpacity(), 128);
    EXPECT_TRUE(part(entries[2], "Image_arrow")->isVisible());
    // The arrow points to the following entry, and the last one has none.
    EXPECT_FALSE(part(entries[3], "Image_arrow")->isVisible());
    // Entry 3012 has stage 2, so its own bonus is 2 * 10 and 2 * 100. The totals further down are
    // the reply's 30 and 300.
    EXPECT_EQ(ViewHarness::textOf(part(entries[1], "Text_addVal1"), "bonus"), "攻击:20");
    EXPECT_EQ(ViewHarness::textOf(part(entries[1], "Text_addVal2"), "bonus"), "生命:200");
    // The sixteen totals, 0 where the reply has none.
    EXPECT_EQ(h.text(kChests, "Text_attVal1"), "30");
    EXPECT_EQ(h.text(kChests, "Text_attVal2"), "300");
    EXPECT_EQ(h.text(kChests, "Text_attVal16"), "0");
    // Chest 301 has two fresh stage-3 monsters for its next entry; 302 (one entry, none in) has
    // a fresh stage-1 monster.
    EXPECT_TRUE(chestCell(1, "Image_red")->isVisible());
    EXPECT_TRUE(chestCell(1, "Image_line")->isVisible());
    EXPECT_FALSE(chestCell(2, "Image_line")->isVisible()) << "a chain of one";
    // Two of four entries are in, which makes 50 percent.
    EXPECT_FLOAT_EQ(std::dynamic_pointer_cast<platform::ui::LoadingBar>(chestCell(1, "LoadingBar_jd"))->getPercent(), 50);
    EXPECT_EQ(chests->freshCount(Value(5001), Value(3)), 2) << "the grown and the deployed one do not count";
}

TEST_F(MonsterTechTest, PuttingInGoesThroughTheChooserAndEveryScreenSeesTheReply) {
    auto tech = openOverview(info({2, 2, 0, 0}));
    auto chests = enter(detail({3011, 3012}));
    ASSERT_TRUE(chests);
    // The button is tapped as a node because its name exists once per entry; index 2 is the third
    // entry.
    h.tap(part(strip()[2], "Image_add"));
    auto chooser = h.view<SelectTechMonsterView>(kChooser);
    ASSERT_TRUE(chooser) << h.tree();
    // Monsters 81 and 82. 84 and 85 have the right species and stage but are not fresh.
    EXPECT_EQ(chooser->listed(), 2u);
    EXPECT_EQ(h.text(kChooser, "scroll_view", 1, "Text_name"), "暗影狼·超越");
    ASSERT_TRUE(h.tap(kChooser, "scroll_view", 1, "btn_toggle"));
    auto sent = h.lastRequest("MONSTER_TECH_TAKEIN");
    ASSERT_TRUE(sent) << h.requestLog();
    // The id is that of the chain entry to fill, not of the chest 301.
    EXPECT_EQ(sent->fields.get("configId"), Value(3013));

    // The reply's totals replace the old ones entirely: 105 is absent, so life falls from 300 to 0
    // below.
    h.reply("MONSTER_TECH_TAKEIN", Value::record({{"configId", 3013}, {"attMap", Value::record({{"104", 60}})}}));
    EXPECT_FALSE(h.view<BaseUI>(kChooser));
    // The end of the chain has moved on by one. The fourth entry is offered although no stage 4
    // monster is owned, so the offer does not depend on having one.
    EXPECT_EQ(offers(), (std::vector<std::string>{"-", "-", "out", "add:放入暗影狼·神化可激活"}));
    // One of the two was used up by the reply; the test itself did not touch the cache.
    EXPECT_EQ(chests->freshCount(Value(5001), Value(3)), 1);
    EXPECT_EQ(h.text(kChests, "Text_attVal1"), "60");
    EXPECT_EQ(h.text(kChests, "Text_attVal2"), "0");
    // The overview underneath now holds old data. The flag makes it ask again when the chests
    // close, and is cleared once the request is sent, before any answer.
    EXPECT_TRUE(tech->dataChanged());

    // Back on the overview the info is asked for once.
    h.clearRequests();
    ASSERT_TRUE(h.tap(kChests, "Button_close"));
    ASSERT_TRUE(h.lastRequest("MONSTER_TECH_INFO")) << h.requestLog();
    EXPECT_EQ(h.requests().size(), 1u);
    EXPECT_FALSE(tech->dataChanged());
}

TEST_F(MonsterTechTest, TakingOutTheOnlyEntryAsksFirstAndGivesTheMonsterBack) {
    openOverview(info({2, 2, 0, 0}));
    auto chests = enter(detail({3011}));
    ASSERT_TRUE(chests);
    // Entry 1 can be taken out even though it is the only one, because it is also the last one in.
    EXPECT_EQ(offers(), (std::vector<std::string>{"out", "add:放入暗影狼·觉醒可激活", "-", "-"}));
    h.tap(part(strip()[0], "Button_takeout"));
    EXPECT_FALSE(h.lastRequest("MONSTER_TECH_TAKEOUT")) << "a confirmation first";
    // The request goes out after this confirmation, not on the first tap.
    ASSERT_TRUE(h.tap("CONFIRMTIPVIEW", "Button_sure")) << h.tree();
    auto sent = h.lastRequest("MONSTER_TECH_TAKEOUT");
    ASSERT_TRUE(sent) << h.requestLog();
    EXPECT_EQ(sent->fields.get("configId"), Value(3011));
    h.reply("MONSTER_TECH_TAKEOUT", Value::record({{"configId", 3011}, {"attMap", Value::table()}}));
    EXPECT_EQ(offers(), (std::vector<std::string>{"add:放入暗影狼可激活", "-", "-", "-"}));
    // Monster 83 plus the one given back, which again counts as fresh.
    EXPECT_EQ(chests->freshCount(Value(5001), Value(1)), 2);
}

TEST_F(MonsterTechTest, ACompleteChestClaimsOnceAndThenOffersNoTakeOut) {
    openOverview(info({2, 2, 0, 0}));
    auto chests = enter(detail({3011, 3012, 3013, 3014}));
    ASSERT_TRUE(chests);
    // 1 means complete with the reward waiting; it becomes 2 after the claim.
    EXPECT_EQ(chests->awardState(), 1);
    // As long as the reward is unclaimed, the last entry can still be taken out of a full chain.
    EXPECT_EQ(offers(), (std::vector<std::string>{"-", "-", "-", "out"}));
    EXPECT_TRUE(chestCell(1, "Image_red")->isVisible()) << "complete, not claimed";
    EXPECT_TRUE(h.shown(kChests, "ArmatureNode_light"));

    ASSERT_TRUE(h.tap(kChests, "Button_award"));
    auto dialog = h.view<MonsterTechAwardView>(kAward);
    ASSERT_TRUE(dialog) << h.tree();
    EXPECT_EQ(h.text(kAward, "Text_awardName"), "暗影狼宝箱");
    EXPECT_EQ(h.text(kAward, "Text_title"), "智慧核心");
    EXPECT_FALSE(h.shown(kAward, "Text_tip1"));
    EXPECT_TRUE(h.shown(kAward, "Panel_item3"));
    // The third part of the chest's reward, "1&3&7".
    EXPECT_EQ(h.text(kAward, "Text_name3"), "魂玉x7");
    ASSERT_TRUE(h.tap(kAward, "Button_get"));
    auto sent = h.lastRequest("MONSTER_TECH_MONAWARD");
    ASSERT_TRUE(sent) << h.requestLog();
    // Here configId is the chest's id, while putting in and taking out send the entry's id.
    EXPECT_EQ(sent->fields.get("configId"), Value(301));
    h.reply("MONSTER_TECH_MONAWARD", Value::record({{"configId", 301}}));
    EXPECT_FALSE(h.view<BaseUI>(kAward));
    ASSERT_TRUE(others.last("GETITEM_VIEW"));
    // All four rewards come from the chest's configuration, as the reply carries just its id.
    EXPECT_EQ(others.last("GETITEM_VIEW")->data.get("list").length(), 4u) << "the pop-up lists them all";
    EXPECT_EQ(chests->awardState(), 2);
    // The claim freezes the chain: the last entry loses its take-out button.
    EXPECT_EQ(offers(), (std::vector<std::string>{"-", "-", "-", "-"}));
    EXPECT_TRUE(h.shown(kChests, "Image_finish"));
    EXPECT_FALSE(chestCell(1, "Image_red")->isVisible());
}

TEST_F(MonsterTechTest, ALockedTypeCanBeEnteredButOffersNothingToPutIn) {
    auto tech = openOverview(info({2, 2, 0, 0}));
    ASSERT_TRUE(h.tap(kTech, "Image_item4"));
    ASSERT_TRUE(tech->isLocked(4));
    // The steps of enter() are written out, with the request checked between the tap and the
    // reply.
    ASSERT_TRUE(h.tap(kTech, "Button_enter"));
    auto sent = h.lastRequest("MONSTER_TECH_DETAIL");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->fields.get("type"), Value(4));
    h.reply("MONSTER_TECH_DETAIL", detail({}));
    ASSERT_TRUE(h.view<MonsterTechSwallowView>(kChests)) << h.tree();
    // Chest 401 has two entries. Monster 83 would fit the first one, 3011, so it is the lock that
    // suppresses the offer.
    EXPECT_EQ(offers(), (std::vector<std::string>{"-", "-"}));
    EXPECT_FALSE(chestCell(1, "Image_red")->isVisible()) << "a fresh monster waits, but the type is locked";
}

TEST_F(MonsterTechTest, ClosingTheOverviewTellsTheTeamScreenToRedraw) {
    openOverview(info({2, 2, 0, 0}));
    auto journal = std::make_shared<testsupport::Journal>();
    auto probe = testsupport::ProbeObject::make(journal, "team");
    // The listener is registered before the overview closes, since closing is what raises the
    // event.
    ASSERT_TRUE(functions::addGlobalCallback("global_formation_info_change", probe->getObjectID(), "onA"));
    ASSERT_TRUE(h.tap(kTech, "Button_close"));
    EXPECT_FALSE(h.view<BaseUI>(kTech));
    EXPECT_EQ(journal->calls.size(), 1u);
}

TEST_F(MonsterTechTest, RepliesWithAnotherFlagChangeNothing) {
    auto tech = openOverview(info({2, 2, 0, 0}));
    auto chests = enter(detail({3011, 3012}));
    // The last argument is the reply's flag, left at its default elsewhere. The content is that of
    // a successful put-in of 3013, which would have moved the take-out button to the third entry
    // and set the flag on the overview.
    h.reply("MONSTER_TECH_TAKEIN", Value::record({{"configId", 3013}, {"attMap", Value::table()}}), 0);
    EXPECT_EQ(offers(), (std::vector<std::string>{"-", "out", "add:放入暗影狼·超越可激活", "-"}));
    EXPECT_FALSE(tech->dataChanged());
}

}  // namespace
}  // namespace qorble
