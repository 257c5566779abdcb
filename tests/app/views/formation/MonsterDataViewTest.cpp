#include "app/views/formation/MonsterDataView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/cache/CacheExtend.h"
#include "app/common/FunctionsIcons.h"
#include "app/views/formation/FormationView.h"
#include "app/views/formation/PartnersView.h"
#include "app/views/formation/TeamFixtures.h"
#include <set>

#include "platform/Json.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using teamtest::tableOf;
using teamtest::teamMonster;
using teamtest::withFields;
using testsupport::StandInViews;
using testsupport::ViewHarness;

constexpr const char* kView = "MONSTERDATA_VIEW";
constexpr int kFull = 7001;   // stages 1-4, reborn once, talents, four intimacies
constexpr int kShort = 7002;  // stages 1 and 2 only, no rebirth rows, no intimacy

// Row ids and picture names come from species and stage: species 7003 at stage 1 has id 70031 and
// the head icon "head70031.png", which the intimacy test expects.
Value stage(int species, int s, const char* name) {
    return Value::record({{"id", species * 10 + s}, {"monsterId", species}, {"stage", s}, {"name", name},
                          {"icon", "card" + std::to_string(species * 10 + s) + ".png"},
                          {"headIcon", "head" + std::to_string(species * 10 + s) + ".png"}});
}

Value gift(int id, int stage, int level, const char* intro) {
    return Value::record({{"id", id}, {"stage", stage}, {"level", level}, {"intro", intro}});
}

// The order picks the place img_intimate1 to img_intimate4. The base monster is fixed to the full
// species, which is why the short one has no intimacy panel.
Value match(int id, int order, int target, int buff, const char* name) {
    return Value::record({{"id", id}, {"baseMonsterId", kFull}, {"targetMonsterId", target}, {"order", order},
                          {"buffid", buff}, {"name", name}});
}

// In the battle team: 71 (the full species, slot 1), 72 (slot 3), 73 (slot 5); 74 rests; 75 is
// the first partner.
ViewHarness::Fixture sheetFixture() {
    // The arguments of teamMonster are id, species, stage, star and slot, then fields to override.
    // The fractions in 71 are deliberate, as the sheet must cut 4321.9 to 4321 and 12.5 to 12. Its
    // matchList names match row 501, so only the intimacy of order 1 is active.
    Value team = Value::list({
        teamMonster(71, kFull, 1, 5, 1, {{"evolveLevel", 5}, {"level", 33}, {"fight", 4321.9}, {"att", 250.8},
                                         {"hp", 3000}, {"crit", 12.5}, {"matchList", Value::list({501})}}),
        teamMonster(72, kShort, 1, 3, 3),
        teamMonster(73, 5001, 2, 4, 5),
        teamMonster(74, kShort, 1, 5, 0),
        teamMonster(75, kShort, 2, 4, 7),
    });
    // The gaps in the tables are part of the tests: gift 99 has no row, attribute 999 has no type,
    // and target 7999 has no stage. Filling one of them would remove the edge case that an
    // expectation relies on.
    return ViewHarness::Fixture{
        .profile = Value::record({{"level", 50}}),
        .owned = Value::record({{"RoleMonster", team}}),
        .tables = {
            {"MonsterConfig",
             tableOf({Value::record({{"id", kFull}, {"star", 5}, {"giftShow", "火系输出"}}),
                      Value::record({{"id", kShort}, {"star", 3}, {"giftShow", "水系辅助"}}),
                      Value::record({{"id", 4003}, {"star", 1}, {"giftShow", ""}})})},
            {"MonsterStageConfig",
             tableOf({stage(kFull, 1, "火灵"), stage(kFull, 2, "炎灵"), stage(kFull, 3, "焰灵"), stage(kFull, 4, "炽灵"),
                      stage(kShort, 1, "水灵"), stage(kShort, 2, "潮灵"), stage(7003, 1, "风灵")})},
            {"MonsterReincarnationConfig",
             tableOf({Value::record({{"id", kFull * 10}, {"monsterId", kFull}, {"reincarnation", 0}, {"skill", 11},
                                     {"bigSkill", 12}, {"monsterGift", "1;2;3;99;7"}}),
                      Value::record({{"id", kFull * 10 + 1}, {"monsterId", kFull}, {"reincarnation", 1}, {"skill", 21},
                                     {"bigSkill", 22}, {"monsterGift", "8;9"}})})},
            {"MonsterGiftConfig",
             tableOf({gift(1, 1, 2, "攻击提升"), gift(2, 1, 5, "暴击提升"), gift(3, 2, 0, "生命提升"),
                      gift(7, 4, 0, "终极觉醒"), gift(8, 2, 3, "重生之火"), gift(9, 4, 0, "涅槃")})},
            {"SkillConfig",
             tableOf({Value::record({{"id", 11}, {"intro", "火球"}}), Value::record({{"id", 12}, {"intro", "火雨"}}),
                      Value::record({{"id", 21}, {"intro", "圣火球"}}), Value::record({{"id", 22}, {"intro", "天火"}}),
                      Value::record({{"id", 601006}, {"intro", "普通攻击"}})})},
            // Order 1 with target 7003 (active), order 2 with a target without rows, order 4 to
            // kShort; no order 3; an order 5 that no place shows.
            {"MonsterMatchConfig",
             tableOf({match(501, 1, 7003, 31, "风火"), match(502, 2, 7999, 32, "未知"),
                      match(504, 4, kShort, 33, "水火"), match(505, 5, kShort, 31, "多余")})},
            {"BuffConfig",
             tableOf({Value::record({{"id", 31}, {"keyValues", "104:0.15;999:3;105:450"}}),
                      Value::record({{"id", 32}, {"keyValues", "106:1"}}),
                      Value::record({{"id", 33}, {"keyValues", ""}})})},
            {"AttributeTypeConfig",
             tableOf({Value::record({{"id", 104}, {"name", "攻击"}}), Value::record({{"id", 105}, {"name", "生命"}}),
                      Value::record({{"id", 106}, {"name", "防御"}})})},
        }};
}

class MonsterDataViewTest : public ::testing::Test {
  protected:
    std::shared_ptr<MonsterDataView> openOn(const Value& record, int mode) {
        auto view = h.open<MonsterDataView>(kView, Value::record({{"data", record}, {"mode", mode}}));
        // Throws because GoogleTest's fatal assertions need a void function. The test fails with
        // the tree in its message, and callers can use the returned view without checking it.
        if (!view) throw std::runtime_error("MONSTERDATA_VIEW did not open:\n" + h.tree());
        return view;
    }
    // Reads the record from the monster cache by its id as text, so a call after a push gets the
    // record as the cache then holds it.
    Value cached(const char* id) { return Cache::getMonsters().get(id); }
    std::string placeText(int k, const char* name) {
        auto place = h.node(kView, "img_intimate" + std::to_string(k));
        // A missing place gives a text that no expectation uses, so the comparison fails readably
        // instead of following a null pointer.
        return place ? ViewHarness::textOf(place->getChildByName(name), name) : "<no place>";
    }
    platform::Color4B colourOf(const platform::NodePtr& node) {
        auto text = std::dynamic_pointer_cast<platform::ui::Text>(node);
        // A missing node, or one that is not a text, gives a default colour rather than a crash.
        return text ? text->getTextColor() : platform::Color4B{};
    }
    platform::Color4B colourOf(const char* name) { return colourOf(h.node(kView, name)); }

    const platform::Color4B kActive = functions::getQualityColorByStar(6);
    const platform::Color4B kInactive = functions::getColorByIndex(1);

    ViewHarness h{sheetFixture()};
    StandInViews bars = testsupport::standInBars();
    StandInViews others{"SELECTFIGHTMONSTER_VIEW", "SELECTPARTNER_VIEW", "MONSTERUPGRADE_VIEW",
                        "MONSTEREVOLUTION_VIEW", "UPBAR_VIEW"};
};

TEST_F(MonsterDataViewTest, HeaderShowsTheCardNameStarsAndTheStagesAhead) {
    struct Case {
        Value record;
        std::vector<bool> places;  // img_panel2..4
        bool arrow1, arrow2;
    };
    // The places show the stages after the current one, and the arrows stand between them. From
    // stage 1 of 4 there are three places and two arrows; from stage 3, or stage 1 of 2, there is
    // one place and no arrow.
    const Case cases[] = {
        {teamMonster(1, kFull, 1, 5, 0), {true, true, true}, true, true},
        {teamMonster(1, kFull, 3, 5, 0), {true, false, false}, false, false},
        {teamMonster(1, kFull, 4, 5, 0), {false, false, false}, false, false},
        {teamMonster(1, kShort, 1, 3, 0), {true, false, false}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::toJson(c.record));
        openOn(c.record, 3);
        // The first place is img_panel2, hence the shift by 2.
        for (int p = 0; p < 3; ++p) EXPECT_EQ(h.shown(kView, "img_panel" + std::to_string(p + 2)), c.places[p]) << p;
        EXPECT_EQ(h.shown(kView, "img_arrow1"), c.arrow1);
        EXPECT_EQ(h.shown(kView, "img_arrow2"), c.arrow2);
        h.close(kView);
    }
    openOn(cached("71"), 1);
    EXPECT_EQ(h.text(kView, "text_name"), "火灵+5");
    EXPECT_EQ(colourOf("text_name"), functions::getQualityColorByStar(5));
    auto third = h.node(kView, "img_panel4");
    // From stage 1, the third place holds stage 4.
    EXPECT_EQ(ViewHarness::textOf(third->getChildByName("l_text_jingjie"), "caption"), "（四阶）");
    EXPECT_TRUE(h.shown(kView, "img_star5"));
    EXPECT_FALSE(h.shown(kView, "img_star6"));
    EXPECT_EQ(h.text(kView, "text_tianfu"), "火系输出");
    EXPECT_FALSE(h.shown(kView, "img_zhuang"));
}

TEST_F(MonsterDataViewTest, ControlsFollowTheModeAndTheStars) {
    struct Case {
        const char* id;
        int mode;
        bool growth, changeOff, steps;
    };
    // Growth needs both team mode and enough stars: 72 fails on its three stars, while 71 in
    // partner mode fails on the mode although it has five. Stepping depends on the mode alone.
    const Case cases[] = {
        {"71", 1, true, true, true},    // five stars in the team
        {"72", 1, false, true, true},   // three stars: no upgrade, no evolution
        {"71", 2, false, true, false},  // partner
        {"71", 3, false, false, false}, // view only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " mode " + std::to_string(c.mode));
        openOn(cached(c.id), c.mode);
        EXPECT_EQ(h.shown(kView, "img_shengji"), c.growth);
        EXPECT_EQ(h.shown(kView, "img_jinhua"), c.growth);
        EXPECT_EQ(h.shown(kView, "img_change"), c.changeOff);
        EXPECT_EQ(h.shown(kView, "img_off"), c.changeOff);
        EXPECT_EQ(h.shown(kView, "img_left"), c.steps);
        EXPECT_EQ(h.shown(kView, "img_right"), c.steps);
        EXPECT_TRUE(h.shown(kView, "img_close"));
        h.close(kView);
    }
}

TEST_F(MonsterDataViewTest, BasePanelShowsLevelPowerAndTheTenStatsInOrder) {
    openOn(cached("71"), 3);
    EXPECT_EQ(h.text(kView, "text_baseLv"), "33");
    EXPECT_EQ(h.text(kView, "text_basePower"), "4321");
    std::vector<std::string> lines;
    // Joins name and value into one line, so that a stat with the right value in the wrong place
    // fails as well. Stats not given for 71 show 0.
    for (int i = 1; i <= 10; ++i)
        lines.push_back(h.text(kView, "text_baseName" + std::to_string(i)) + h.text(kView, "text_baseValue" + std::to_string(i)));
    EXPECT_THAT(lines, ElementsAre("攻击:250", "命中:0", "生命:3000", "闪避:0", "破甲:0", "暴击伤害:0", "防御:0",
                                   "格挡:0", "暴击:12", "坚韧:0"));
}

TEST_F(MonsterDataViewTest, PanelsShowByTheTablesAndStackFromTheTop) {
    openOn(cached("71"), 3);
    // Reborn-capable, talents of rebirth 0, intimacies; the new talents only after one rebirth.
    for (const char* panel : {"img_specialPanel", "img_baseInfoPanel", "img_skillPanel", "img_talentPanel", "img_intimatePanel"})
        EXPECT_TRUE(h.shown(kView, panel)) << panel;
    EXPECT_FALSE(h.shown(kView, "img_newTalentPanel"));
    auto body = std::dynamic_pointer_cast<platform::ui::ScrollView>(h.node(kView, "scroll_view"));
    ASSERT_TRUE(body);
    auto special = h.node(kView, "img_specialPanel");
    auto base = h.node(kView, "img_baseInfoPanel");
    // Positions are relative to the parent, so comparing them with the inner container's height
    // has meaning only when the panel sits directly in it.
    EXPECT_EQ(special->getParent(), body->getInnerContainer().get());
    const float top = body->getInnerContainerSize().height;
    // The y axis points up and a panel's position is its lower edge, so its upper edge is position
    // plus height. The first panel touches the top, and the next begins 10 below it.
    EXPECT_FLOAT_EQ(special->getPositionY() + special->getContentSize().height, top);
    EXPECT_FLOAT_EQ(base->getPositionY() + base->getContentSize().height, special->getPositionY() - 10);
    EXPECT_FLOAT_EQ(special->getPositionX(), 0);
    h.close(kView);

    openOn(cached("72"), 3);  // no rebirth rows, no intimacy
    body = std::dynamic_pointer_cast<platform::ui::ScrollView>(h.node(kView, "scroll_view"));
    EXPECT_FALSE(h.shown(kView, "img_specialPanel"));
    EXPECT_FALSE(h.shown(kView, "img_talentPanel"));
    EXPECT_FALSE(h.shown(kView, "img_intimatePanel"));
    EXPECT_TRUE(h.shown(kView, "img_skillPanel"));
    auto skill = h.node(kView, "img_skillPanel");
    base = h.node(kView, "img_baseInfoPanel");
    // With the special panel hidden, the base panel moves up to the top; a hidden panel leaves no
    // gap.
    EXPECT_FLOAT_EQ(base->getPositionY() + base->getContentSize().height, body->getInnerContainerSize().height);
    EXPECT_FLOAT_EQ(skill->getPositionY() + skill->getContentSize().height, base->getPositionY() - 10);
}

TEST_F(MonsterDataViewTest, TalentsLightUpByStageAndEvolveLevelAndAllAfterARebirth) {
    struct Case {
        int stage, evolve, rebirths;
        std::vector<int> active;  // talent lines 1..7 that hold a talent (1, 2, 3, 7)
        const char* title;
        const char* skills;
    };
    // Talent 2 needs evolve level 5 at stage 1: 4 is too low and 5 is just enough. Reaching stage
    // 2 lights both talents of stage 1 even at evolve level 0. In the last case one rebirth lights
    // talent 7 too, although the monster is at stage 1 and the talent asks for stage 4.
    const Case cases[] = {
        {1, 4, 0, {1}, "resource/formation/formation_zi3.png", "火球|火雨"},
        {1, 5, 0, {1, 2}, "resource/formation/formation_zi3.png", "火球|火雨"},
        {2, 0, 0, {1, 2, 3}, "resource/formation/formation_zi3.png", "火球|火雨"},
        {1, 0, 1, {1, 2, 3, 7}, "resource/formation/formation_zi29.png", "圣火球|天火"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + "/" + std::to_string(c.evolve) + "/" + std::to_string(c.rebirths));
        openOn(teamMonster(1, kFull, c.stage, 5, 0, {{"evolveLevel", c.evolve}, {"reincarnationNum", c.rebirths}}), 3);
        // The talent texts stay those of rebirth 0 in all the cases, while the skills switch to
        // the row of the current rebirth count: 11 and 12 become 21 and 22.
        EXPECT_EQ(h.text(kView, "Text_talent1"), "进化+2解锁：攻击提升");
        EXPECT_EQ(h.text(kView, "Text_talent4"), "") << "no talent for stage 2, evolve 5";
        for (int line : {1, 2, 3, 7}) {
            const bool on = std::find(c.active.begin(), c.active.end(), line) != c.active.end();
            // The temporary string lives until the end of the whole expression, so the pointer
            // from c_str() is valid for the call.
            EXPECT_EQ(colourOf(("Text_talent" + std::to_string(line)).c_str()), on ? kActive : kInactive) << line;
        }
        EXPECT_EQ(h.picture(kView, "img_giftName"), c.title);
        EXPECT_EQ(h.text(kView, "text_skill1") + "|" + h.text(kView, "text_skill2"), c.skills);
        h.close(kView);
    }
}

TEST_F(MonsterDataViewTest, NewTalentsShowAfterOneRebirthActiveFromTheirStage) {
    openOn(teamMonster(1, kFull, 2, 5, 0, {{"reincarnationNum", 1}}), 3);
    EXPECT_TRUE(h.shown(kView, "img_newTalentPanel"));
    EXPECT_TRUE(h.shown(kView, "img_zhuang"));
    EXPECT_EQ(h.text(kView, "text_zhuang"), "1次转生");
    EXPECT_THAT(h.text(kView, "Text_newTalent1"), ::testing::HasSubstr("重生之火"));  // any evolve level
    EXPECT_EQ(h.text(kView, "Text_newTalent2"), "");
    EXPECT_THAT(h.text(kView, "Text_newTalent3"), ::testing::HasSubstr("涅槃"));
    // The monster is at stage 2: gift 8 asks for that stage and is lit, and gift 9 asks for stage
    // 4 and is not.
    EXPECT_EQ(colourOf("Text_newTalent1"), kActive);
    EXPECT_EQ(colourOf("Text_newTalent3"), kInactive);
}

TEST_F(MonsterDataViewTest, IntimaciesShowTheirEffectsTargetsAndState) {
    openOn(cached("71"), 1);
    // Order 1: fraction as percent, a bonus without a type row dropped, a large value plain.
    EXPECT_EQ(placeText(1, "l_text_info"), "风火\n攻击 +15%\n生命 +450\n与风灵同时上阵");
    EXPECT_EQ(colourOf(h.node(kView, "img_intimate1")->getChildByName("l_text_info")), kActive);
    EXPECT_EQ(h.picture(kView, "img_intimate1"), functions::getMonsterHeadIcon("head70031.png"));
    // Order 2: the target has no stage-1 row.
    EXPECT_EQ(placeText(2, "l_text_info"), "敬请期待\n\n防御 +100%\n与???同时上阵");
    EXPECT_EQ(colourOf(h.node(kView, "img_intimate2")->getChildByName("l_text_info")), kInactive);
    EXPECT_EQ(h.picture(kView, "img_intimate2"), "resource/common/common_add1.png");
    // No match row has order 3, so the place is hidden rather than closed up, and order 4 keeps
    // its own place.
    EXPECT_FALSE(h.shown(kView, "img_intimate3"));
    EXPECT_EQ(placeText(4, "l_text_info"), "水火\n与水灵同时上阵");
    EXPECT_EQ(colourOf(h.node(kView, "img_intimate4")->getChildByName("l_text_info")), kInactive);
    EXPECT_EQ(h.picture(kView, "img_intimate4"), functions::getMonsterHeadIcon("head70021.png"));
    auto frame = h.node(kView, "img_intimate4")->getChildByName("l_img_quality");
    // The frame expected is that of five stars, although the target's row in MonsterConfig has
    // three.
    EXPECT_EQ(ViewHarness::pictureOf(frame, "frame"), functions::getQualityIconByStar(5));
    h.close(kView);

    // A record built from a table row has no matchList: nothing is active.
    openOn(withFields(teamMonster(1, kFull, 1, 5, 0), {{"matchList", Value()}}), 3);
    EXPECT_EQ(colourOf(h.node(kView, "img_intimate1")->getChildByName("l_text_info")), kInactive);
}

TEST_F(MonsterDataViewTest, TeamModeStepsThroughTheBattleTeamWrappingAtBothEnds) {
    auto view = openOn(cached("71"), 1);
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(h.tap(kView, "img_right"));
        seen.push_back(view->shownRecord().get("id").toText());
    }
    EXPECT_EQ(seen.back(), "71") << "three steps round a team of three";
    // The steps are compared as a set, so the test requires that each team member is met once but
    // not in which order.
    EXPECT_EQ(std::set<std::string>(seen.begin(), seen.end()), (std::set<std::string>{"71", "72", "73"}));
    ASSERT_TRUE(h.tap(kView, "img_left"));
    // One step left from 71 must return to the monster met just before it, the second of the three
    // steps.
    EXPECT_EQ(view->shownRecord().get("id").toText(), seen[1]);
    // 10 is the level of a fixture monster that sets none; 71 itself would show 33.
    EXPECT_EQ(h.text(kView, "text_baseLv"), "10") << "redrawn for the other monster";
    EXPECT_THAT(h.requests(), IsEmpty());

    // A monster outside the team steps from the first place.
    h.close(kView);
    view = openOn(cached("74"), 1);
    ASSERT_TRUE(h.tap(kView, "img_right"));
    // 74 is in no slot, so there is no place to step from; the test asks only that the sheet
    // leaves it.
    EXPECT_NE(view->shownRecord().get("id").toText(), "74");
}

TEST_F(MonsterDataViewTest, ChangeAndGrowthHandOverWithTheRightData) {
    openOn(cached("71"), 1);
    ASSERT_TRUE(h.tap(kView, "img_change"));
    ASSERT_TRUE(others.last("SELECTFIGHTMONSTER_VIEW"));
    // In team mode the selection screen gets the slot number, which is 1 for monster 71, and not
    // the monster's id.
    EXPECT_EQ(others.last("SELECTFIGHTMONSTER_VIEW")->data, Value(1));
    EXPECT_FALSE(h.view<BaseUI>(kView));

    // 74 rests in the fixture, so slot 9 is given here to make it a partner. That number must
    // reach the partner selection.
    openOn(withFields(cached("74"), {{"index", 9}}), 2);
    ASSERT_TRUE(h.tap(kView, "img_change"));
    ASSERT_TRUE(others.last("SELECTPARTNER_VIEW"));
    EXPECT_EQ(others.last("SELECTPARTNER_VIEW")->data, Value(9));

    for (const auto& [control, screen] : {std::pair{"img_shengji", "MONSTERUPGRADE_VIEW"},
                                          std::pair{"img_jinhua", "MONSTEREVOLUTION_VIEW"}}) {
        SCOPED_TRACE(control);
        // Forgets the earlier openings, so that last() cannot find a screen from the run before.
        others.clear();
        openOn(cached("71"), 1);
        ASSERT_TRUE(h.tap(kView, control));
        ASSERT_TRUE(others.last(screen));
        EXPECT_EQ(others.last(screen)->data, cached("71")) << "the same record";
        EXPECT_EQ(others.openings().back().id, "UPBAR_VIEW") << "the top bar last";
        EXPECT_FALSE(h.view<BaseUI>(kView));
        // Closes both screens the tap opened, so that the second control starts from the same
        // state as the first.
        h.close(screen);
        h.close("UPBAR_VIEW");
    }
}

TEST_F(MonsterDataViewTest, WithdrawWaitsForTheReplyThenRedrawsTheTeamAndCloses) {
    others.add("EMBATTLE_VIEW");
    // The formation page is the real one, because the test reads the redrawn slot from it.
    auto team = h.open<FormationView>("FORMATION_VIEW");
    ASSERT_TRUE(team) << h.tree();
    openOn(cached("71"), 1);
    ASSERT_TRUE(h.tap(kView, "img_off"));
    auto sent = h.lastRequest("DEPLOY_MONSTER");
    ASSERT_TRUE(sent) << h.requestLog();
    EXPECT_EQ(sent->fields.get("monsterId"), Value("71"));
    // Withdrawing is a deployment to slot 0, which is the same value that a resting monster has.
    EXPECT_EQ(sent->fields.get("index"), Value(0));
    EXPECT_TRUE(h.view<BaseUI>(kView)) << "open until the reply";

    h.reply("DEPLOY_MONSTER", Value::record({{"ret_msgId", 1}, {"ret_msg", "不可下阵"}}), -1);
    EXPECT_TRUE(h.view<BaseUI>(kView)) << "an error leaves it open";

    // The push empties the slot in the cache first. The slot must still look filled after it,
    // which shows that the redraw comes from the reply and not from the push.
    h.push("PUSH_ITEM_CHANGE", Value::record({{"type", 1}, {"RoleMonster", Value::list({withFields(cached("71"), {{"index", 0}})})}}));
    EXPECT_FALSE(h.node("FORMATION_VIEW", "scroll_view", 1, "l_img_add")->isVisible()) << "not redrawn before the reply";
    h.reply("DEPLOY_MONSTER");
    EXPECT_FALSE(h.view<BaseUI>(kView));
    EXPECT_TRUE(h.node("FORMATION_VIEW", "scroll_view", 1, "l_img_add")->isVisible()) << "slot 1 is empty now";
}

TEST_F(MonsterDataViewTest, WithdrawingAPartnerRedrawsThePartnerPage) {
    ASSERT_TRUE(h.open<PartnersView>("PARTNERS_VIEW")) << h.tree();
    // Looks the node up again on each call, so the answer stays right even if the redraw replaces
    // the nodes of the page.
    auto nameShown = [&] { return h.node("PARTNERS_VIEW", "img_partner1")->getChildByName("l_text_name")->isVisible(); };
    // The name must be visible at the start, or its absence at the end would prove nothing.
    ASSERT_TRUE(nameShown());
    openOn(cached("75"), 2);
    ASSERT_TRUE(h.tap(kView, "img_off"));
    ASSERT_TRUE(h.lastRequest("DEPLOY_MONSTER"));
    // Monster 75 is in slot 7, the first partner place. As in the team, the cache must hold its
    // new slot before the reply makes the page draw again.
    h.push("PUSH_ITEM_CHANGE", Value::record({{"type", 1}, {"RoleMonster", Value::list({withFields(cached("75"), {{"index", 0}})})}}));
    h.reply("DEPLOY_MONSTER");
    EXPECT_FALSE(h.view<BaseUI>(kView));
    EXPECT_FALSE(nameShown()) << "the first place is empty now";
}

}  // namespace
}  // namespace qorble
