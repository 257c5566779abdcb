/*
 * Exercises the strengthen screen against a price table of its own and four pieces chosen to test
 * how prices, stats and the arrows treat them. A tap sends a request without judging coins or
 * level, and the simulated server answers with a refusal or with a new record followed by a reply.
 * After a success the screen plays an effect for a second, ignores taps meanwhile and then draws
 * the new record, whereas the team screen below is redrawn at once. The last tests cover the
 * arrows and the ways out to the refine and refund screens.
 */
#include "app/views/formation/EquipStrengthenView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/cache/CacheExtend.h"
#include "app/views/formation/FormationView.h"
#include "app/views/formation/TeamFixtures.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using teamtest::teamEquip;
using teamtest::teamMonster;
using testsupport::ViewHarness;

constexpr const char* kView = "EQUIPSTRENGTHEN_VIEW";

// Strengthen prices whose ids say nothing about their level and star.
Value intensifyTable() {
    // A price has to be found by level and stars together. Row 1 shares the level of 201 but not
    // its stars, and row 5 shares its stars but not its level, so matching on one field alone
    // would give 111 or 999 instead of 2345.6. Row 7 is the price after one more step. Level 0 at
    // five stars is left out on purpose, to show what a missing row does.
    Value t = Value::table();
    auto add = [&](int id, int level, int star, double coin) {
        t.set(std::to_string(id), Value::record({{"id", id}, {"level", level}, {"starLevel", star},
                                                 {"needCoin", coin}}));
    };
    add(1, 5, 4, 111);
    add(5, 0, 6, 999);
    add(6, 5, 6, 2345.6);
    add(7, 6, 6, 2600);
    return t;
}

// 暗影狼 (11, slot 1) wears 201 (6 stars, level 5) and 202 (3 stars); 13 outside the team
// wears 203 (5 stars, life only); 204 lies in the bag.
ViewHarness::Fixture growthFixture() {
    // 202 and 204 are there to be skipped by the arrows, one for its stars and the other for
    // having no wearer. 203 has no attack, which tests the layout of the stat rows, and its wearer
    // shows that the arrows reach beyond the team.
    return ViewHarness::Fixture{
        .profile = Value::record({{"level", 30}}),
        .owned = Value::record(
            {{"RoleMonster", Value::list({teamMonster(11, 5001, 1, 5, 1), teamMonster(13, 5003, 1, 3, 0)})},
             {"RoleEquip",
              Value::list({teamEquip(201, 6011, 1, 6, 11, {{"level", 5}, {"att", 801}, {"hp", 2000}}),
                           teamEquip(202, 3011, 3, 3, 11, {{"level", 2}}),
                           teamEquip(203, 5032, 2, 5, 13, {{"att", 0}, {"hp", 5000}}),
                           teamEquip(204, 6012, 2, 6, 0)})},
             {"RoleChip", Value::table()}}),
        .tables = {{"EquipIntensifyConfig", intensifyTable()}}};
}

class EquipStrengthenViewTest : public ::testing::Test {
  protected:
    std::shared_ptr<EquipStrengthenView> openOn(const char* id) {
        return h.open<EquipStrengthenView>(kView, Cache::getEquips().get(id));
    }
    // Tells a missing panel from a hidden one, so that an expected "hidden" can't be met by a node
    // that isn't there.
    std::string panel(int i) {
        auto p = h.node(kView, "img_panel" + std::to_string(i));
        if (!p) return "<no panel>";
        if (!p->isVisible()) return "hidden";
        return ViewHarness::textOf(p->getChildByName("l_text_name"), "name") + " " +
               ViewHarness::textOf(p->getChildByName("l_text_value"), "value");
    }
    // The first three panels are the present stats and the last three those after one more level.
    std::vector<std::string> panels() {
        std::vector<std::string> all;
        for (int i = 1; i <= 6; ++i) all.push_back(panel(i));
        return all;
    }
    // The server's answer to a strengthen of 201: the new record first, then the reply.
    void confirm(int level, double att, double hp) {
        // The push carries a whole record, so level, attack and life are given together and have
        // to agree with each other. The rest repeats the fixture's entry for 201. The push has to
        // come before the reply, because the screen later draws what the cache holds.
        h.push("PUSH_ITEM_CHANGE",
               Value::record({{"type", 1},
                              {"RoleEquip", Value::list({teamEquip(201, 6011, 1, 6, 11,
                                                                   {{"level", level},
                                                                    {"att", att},
                                                                    {"hp", hp}})})}}));
        h.reply("EQUIP_STRENGTHEN");
    }

    ViewHarness h{growthFixture()};
    testsupport::StandInViews bars = testsupport::standInBars();
    testsupport::StandInViews others{"EQUIPREFINE_VIEW", "EQUIPRETURN_VIEW"};
};

TEST_F(EquipStrengthenViewTest, CostLevelsAndTheStatsOfOneMoreStep) {
    ASSERT_TRUE(openOn("201")) << h.tree();
    // The price is 2345.6 in the table and is rounded down for display.
    EXPECT_EQ(h.text(kView, "text_consumeCoin"), "2345") << "the row of level 5 and 6 stars";
    EXPECT_EQ(h.text(kView, "text_name"), "烈焰·6星武器");
    EXPECT_EQ(h.text(kView, "text_level"), "5");
    EXPECT_EQ(h.text(kView, "text_level1"), "5/30");
    EXPECT_EQ(h.text(kView, "text_level2"), "6/30");
    EXPECT_TRUE(h.shown(kView, "img_return"));
    // Power is floor(att × 0.5 + hp × 0.0625), after one step with the row's growth (9, 93).
    EXPECT_EQ(panels(), (std::vector<std::string>{"战斗力: 525", "攻击力: 801", "生命值: 2000",
                                                  "战斗力: 535", "攻击力: 810", "生命值: 2093"}));

    // Life only: its rows take panels 2 and 5; a piece never strengthened offers no refund.
    h.close(kView);
    openOn("203");
    // Without attack, power comes from life alone: 5000 × 0.0625 = 312.5 and 5077 × 0.0625 =
    // 317.3125, both rounded down.
    EXPECT_EQ(panels(), (std::vector<std::string>{"战斗力: 312", "生命值: 5000", "hidden",
                                                  "战斗力: 317", "生命值: 5077", "hidden"}));
    EXPECT_FALSE(h.shown(kView, "img_return"));
    EXPECT_EQ(h.text(kView, "text_consumeCoin"), "0") << "no price row for level 0 at 5 stars";
}

TEST_F(EquipStrengthenViewTest, TheServerJudgesCoinsAndTheCap) {
    openOn("201");
    ASSERT_TRUE(h.tap(kView, "img_normalStrengthen"));
    auto sent = h.lastRequest("EQUIP_STRENGTHEN");
    ASSERT_TRUE(sent) << h.requestLog();
    EXPECT_EQ(sent->fields.get("equipId"), Value("201"));
    EXPECT_EQ(sent->fields.get("oneKey"), Value(0));
    h.reply("EQUIP_STRENGTHEN", Value::record({{"ret_msgId", 1}, {"ret_msg", "x"}}), -1);
    // The toast, which says that coins are short, is chosen by the message id; the server's own
    // text "x" is not shown.
    EXPECT_THAT(h.toasts(), ElementsAre("金币不足"));
    EXPECT_FALSE(h.shown(kView, "ArmatureNode_qianghua"));

    ASSERT_TRUE(h.tap(kView, "img_maxlStrengthen"));
    // Both buttons send the same request, and oneKey tells them apart: 0 for a single level and 1
    // for the button that goes to the maximum.
    EXPECT_EQ(h.lastRequest("EQUIP_STRENGTHEN")->fields.get("oneKey"), Value(1));
    // A reply without success changes nothing and plays nothing.
    h.reply("EQUIP_STRENGTHEN", Value::table(), 0);
    EXPECT_FALSE(h.shown(kView, "ArmatureNode_qianghua"));
    EXPECT_FALSE(h.view<EquipStrengthenView>(kView)->isBusy());
}

TEST_F(EquipStrengthenViewTest, AConfirmationPlaysASecondIgnoringTapsAndRedrawsTheTeamAtOnce) {
    // The team screen is opened first so that it lies below. It shows level 5 before the change,
    // which makes the 6 further down proof of a redraw.
    auto team = h.open<FormationView>("FORMATION_VIEW");
    ASSERT_TRUE(team);
    ASSERT_EQ(h.text("FORMATION_VIEW", "text_equalLevel1"), "5");
    auto view = openOn("201");
    ASSERT_TRUE(view);
    ASSERT_TRUE(h.tap(kView, "img_normalStrengthen"));
    confirm(6, 810, 2093);
    EXPECT_EQ(h.text("FORMATION_VIEW", "text_equalLevel1"), "6") << "the team screen, hidden below";
    EXPECT_TRUE(h.shown(kView, "ArmatureNode_qianghua"));
    EXPECT_TRUE(view->isBusy());
    // The cache already holds level 6 here, but this screen keeps its old texts until the effect
    // is over.
    EXPECT_EQ(h.text(kView, "text_level1"), "5/30") << "drawn again after the effect";

    // The strengthen request is still in the log and would hide whether the taps below send
    // anything.
    h.clearRequests();
    for (const char* control : {"img_normalStrengthen", "img_maxlStrengthen", "img_right",
                                "img_return", "btn_jl", "img_close"})
        h.tap(kView, control);
    EXPECT_THAT(h.requests(), IsEmpty());
    EXPECT_THAT(others.openings(), IsEmpty());
    // The close button was among the taps, so the screen still being open shows that it is ignored
    // as well.
    EXPECT_TRUE(h.view<EquipStrengthenView>(kView));

    h.stepSeconds(1.0);
    EXPECT_FALSE(view->isBusy());
    EXPECT_FALSE(h.shown(kView, "ArmatureNode_qianghua"));
    EXPECT_EQ(h.text(kView, "text_level1"), "6/30");
    // At level 6 the price comes from row 7, so the cost is looked up again and not carried over.
    EXPECT_EQ(h.text(kView, "text_consumeCoin"), "2600");
    EXPECT_EQ(view->shownRecord(), Cache::getEquips().get("201")) << "the record of the push";
    ASSERT_TRUE(h.tap(kView, "img_normalStrengthen"));
    EXPECT_TRUE(h.lastRequest("EQUIP_STRENGTHEN"));
}

TEST_F(EquipStrengthenViewTest, ArrowsStepThroughWornPiecesOfMoreThanThreeStars) {
    auto view = openOn("201");
    // 202 has 3 stars, 204 nobody wears; 203 is worn outside the battle team.
    ASSERT_TRUE(h.tap(kView, "img_right"));
    EXPECT_EQ(view->shownRecord(), Cache::getEquips().get("203"));
    EXPECT_EQ(h.text(kView, "text_name"), "雷霆·5星头盔");
    // From 203 the next step right wraps round to 201, and a step left from 201 wraps the other
    // way. With two pieces that qualify, both directions lead to the other one.
    ASSERT_TRUE(h.tap(kView, "img_right"));
    EXPECT_EQ(view->shownRecord(), Cache::getEquips().get("201"));
    ASSERT_TRUE(h.tap(kView, "img_left"));
    EXPECT_EQ(view->shownRecord(), Cache::getEquips().get("203"));
}

TEST_F(EquipStrengthenViewTest, TheRefineScreenReplacesItAndTheRefundScreenOpensAbove) {
    openOn("201");
    ASSERT_TRUE(h.tap(kView, "img_return"));
    ASSERT_TRUE(others.last("EQUIPRETURN_VIEW"));
    EXPECT_EQ(others.last("EQUIPRETURN_VIEW")->data, Cache::getEquips().get("201"));
    EXPECT_TRUE(h.view<EquipStrengthenView>(kView)) << "kept below";
    // The refund screen lies on top and has to go before the strengthen screen is used again.
    h.close("EQUIPRETURN_VIEW");
    ASSERT_TRUE(h.tap(kView, "btn_jl"));
    ASSERT_TRUE(others.last("EQUIPREFINE_VIEW"));
    EXPECT_EQ(others.last("EQUIPREFINE_VIEW")->data, Cache::getEquips().get("201"));
    // Unlike the refund screen, the refine screen takes the place of this one, so nothing is kept
    // below.
    EXPECT_FALSE(h.view<EquipStrengthenView>(kView));
}

}  // namespace
}  // namespace qorble
