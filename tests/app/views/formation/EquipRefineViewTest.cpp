/*
 * Plays both the player and the server against the refine screen, working from a small bag of
 * equipment whose pieces differ just enough to be told apart. A test opens the screen on a cached
 * record, reads back the drawn texts and the material it proposes, taps a control and looks at the
 * logged request. Where a refine goes through, the test pushes the item changes first and the
 * reply second, because the screen redraws from the cache once its animation has run. Time moves
 * when a test steps it, so the animation can be checked at chosen moments.
 */
#include "app/views/formation/EquipRefineView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/cache/CacheExtend.h"
#include "app/views/formation/TeamFixtures.h"
#include "platform/Json.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using platform::Vec2;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using teamtest::teamEquip;
using teamtest::teamMonster;
using testsupport::ViewHarness;

constexpr const char* kView = "EQUIPREFINE_VIEW";

// 201: a 6-star weapon at refine 2 of 12, worn by 11. Materials in the bag: 301 was
// strengthened, 302 and 303 qualify, 304 has another star, 305 another type.
ViewHarness::Fixture refineFixture() {
    // The arguments after the id are base id, type, stars and wearer. 302 has base 6021 and 201
    // has base 6011, so a material has to match in type and stars, not in base. 302 must stay
    // ahead of 303, since tests expect the first match in bag order. 202, at refine 12 and with no
    // attack, serves the full-refine test.
    return ViewHarness::Fixture{
        .profile = Value::record({{"level", 30}}),
        .owned = Value::record(
            {{"RoleMonster", Value::list({teamMonster(11, 5001, 1, 5, 1)})},
             {"RoleEquip",
              Value::list({teamEquip(201, 6011, 1, 6, 11,
                                     {{"level", 3}, {"refineLevel", 2}, {"att", 801}, {"hp", 2000}}),
                           teamEquip(301, 6021, 1, 6, 0, {{"level", 1}}),
                           teamEquip(302, 6021, 1, 6, 0), teamEquip(303, 6011, 1, 6, 0),
                           teamEquip(304, 5031, 1, 5, 0), teamEquip(305, 6022, 2, 6, 0),
                           teamEquip(202, 6022, 2, 6, 11, {{"refineLevel", 12}, {"att", 0}})})}})};
}

class EquipRefineViewTest : public ::testing::Test {
  protected:
    // The record is read from the cache at the moment of the call, so a test that changes the bag
    // has to do so before opening.
    std::shared_ptr<EquipRefineView> openOn(const char* id) {
        return h.open<EquipRefineView>(kView, Cache::getEquips().get(id));
    }
    // A missing node and a hidden one give different texts, so a renamed panel can't pass for one
    // that is hidden on purpose.
    std::string panel(const std::string& name) {
        auto p = h.node(kView, name);
        if (!p) return "<no panel>";
        if (!p->isVisible()) return "hidden";
        return ViewHarness::textOf(p->getChildByName("l_text_name"), "name") + " " +
               ViewHarness::textOf(p->getChildByName("l_text_value"), "value");
    }
    // Panels 1 to 3 hold the present power, attack and life, and 4 to 6 the same after one more
    // refine. A row without a value is left out and the next one moves up, leaving the last panel
    // of its column hidden.
    std::vector<std::string> panels() {
        std::vector<std::string> all;
        for (int i = 1; i <= 6; ++i) all.push_back(panel("img_panel" + std::to_string(i)));
        return all;
    }

    ViewHarness h{refineFixture()};
    testsupport::StandInViews bars = testsupport::standInBars();
    testsupport::StandInViews others{"SELECTEQUIP_VIEW", "EQUIPSTRENGTHEN_VIEW", "EQUIPRETURN_VIEW"};
};

TEST_F(EquipRefineViewTest, CostNamesLevelsStatsAndTheProposedMaterial) {
    auto view = openOn("201");
    ASSERT_TRUE(view) << h.tree();
    EXPECT_EQ(h.text(kView, "text_consumeCoin"), "18000") << "game row 1007 + 6";
    // The first name carries the level to be reached and the second the present one: 201 stands at
    // refine 2, hence +3 and +2. The level text below is the strengthen level, which happens to be
    // 3 as well.
    EXPECT_EQ(h.text(kView, "text_name1"), "烈焰·6星武器+3");
    EXPECT_EQ(h.text(kView, "text_upName"), "烈焰·6星武器+2");
    EXPECT_EQ(h.text(kView, "text_level1"), "3");
    EXPECT_EQ(h.text(kView, "text_thisLevel"), "2/12");
    EXPECT_EQ(h.text(kView, "text_nextLevel"), "3/12");
    // After one refine level the row's refine gains (25.5, 243) are added.
    EXPECT_EQ(panels(), (std::vector<std::string>{"战斗力: +525", "攻击力: +801", "生命值: +2000",
                                                  "战斗力: +553", "攻击力: +826", "生命值: +2243"}));
    EXPECT_TRUE(h.shown(kView, "img_return"));
    EXPECT_TRUE(h.shown(kView, "img_midNormal"));
    EXPECT_FALSE(h.shown(kView, "img_midPerfect"));

    // The first candidate in the bag's order: never strengthened, same slot and star.
    EXPECT_EQ(view->material(), Cache::getEquips().get("302"));
    EXPECT_TRUE(h.shown(kView, "img_equip2"));
    EXPECT_FALSE(h.shown(kView, "img_addPanel"));
    EXPECT_EQ(h.text(kView, "text_name2"), "寒冰·6星武器");
    EXPECT_EQ(h.text(kView, "text_level2"), "0");

    ASSERT_TRUE(h.tap(kView, "image_refine"));
    auto sent = h.lastRequest("EQUIP_REFINE");
    ASSERT_TRUE(sent) << h.requestLog();
    // Ids travel as text, although the fixture gives them as numbers.
    EXPECT_EQ(sent->fields.get("equipId1"), Value("201"));
    EXPECT_EQ(sent->fields.get("equipId2"), Value("302"));
}

TEST_F(EquipRefineViewTest, WithoutAMaterialTheSlotBlinksOpensThePickerAndRefiningOnlyTellsSo) {
    // Emptying both entries before the screen opens leaves no match: 301 was strengthened, 304 has
    // five stars and 305 is of type 2.
    for (const char* id : {"302", "303"}) Cache::getEquips().set(id, Value());
    auto view = openOn("201");
    EXPECT_TRUE(view->material().isNil());
    EXPECT_TRUE(h.shown(kView, "img_addPanel"));
    EXPECT_FALSE(h.shown(kView, "img_equip2"));
    // Half a second in, the blink is at its faintest; the tolerance of 2 allows for the stepping
    // of the clock.
    h.stepSeconds(0.5);
    EXPECT_NEAR(h.node(kView, "img_addEquip")->getOpacity(), 0, 2);
    ASSERT_TRUE(h.tap(kView, "image_refine"));
    EXPECT_THAT(h.toasts(), ElementsAre("请选择材料"));
    EXPECT_THAT(h.requests(), IsEmpty());

    ASSERT_TRUE(h.tap(kView, "img_addPanel"));
    auto picker = others.last("SELECTEQUIP_VIEW");
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->data.get("mode"), Value(2));
    EXPECT_EQ(picker->data.get("equipData"), Cache::getEquips().get("201"));
    // The picker hands its choice back; it holds until the next redraw.
    view->showStuff(Cache::getEquips().get("301"));
    h.close("SELECTEQUIP_VIEW");
    EXPECT_TRUE(h.shown(kView, "img_equip2"));
    ASSERT_TRUE(h.tap(kView, "image_refine"));
    // 301 was passed over as a proposal because it has been strengthened, yet it is sent when
    // chosen by hand. The filter belongs to the automatic choice, not to showStuff.
    EXPECT_EQ(h.lastRequest("EQUIP_REFINE")->fields.get("equipId2"), Value("301"));
}

TEST_F(EquipRefineViewTest, AConfirmationFliesTheBallThenBurstsIgnoringTapsForAboutOnePointSixSeconds) {
    auto view = openOn("201");
    ASSERT_TRUE(h.tap(kView, "image_refine"));
    // The server refines: the piece's new record, the material gone, then the reply.
    h.push("PUSH_ITEM_CHANGE",
           Value::record({{"type", 1},
                          {"RoleEquip", Value::list({teamEquip(201, 6011, 1, 6, 11,
                                                               {{"level", 3},
                                                                {"refineLevel", 3},
                                                                {"att", 826.5},
                                                                {"hp", 2243}})})}}));
    // A removal lists bare ids, where a change carries whole records. It has to arrive before the
    // redraw, or 302 would still be in the bag to be proposed again.
    h.push("PUSH_ITEM_CHANGE",
           Value::record({{"type", -1}, {"RoleEquip", Value::list({"302"})}}));
    h.reply("EQUIP_REFINE");
    auto ball = h.node(kView, "ArmatureNode_ball");
    const Vec2 start = ball->getPosition();
    EXPECT_TRUE(ball->isVisible());
    EXPECT_EQ(start, h.node(kView, "img_equip2")->getPosition());
    EXPECT_TRUE(view->isBusy());
    // The ball starts on the material's slot and is 100 higher after 0.1 s. The next step brings
    // the total to 0.65 s, just past the landing at 0.6 s, when the effect takes over.
    h.stepSeconds(0.1);
    EXPECT_NEAR(ball->getPositionY(), start.y + 100, 0.5);
    h.stepSeconds(0.55);
    EXPECT_FALSE(ball->isVisible()) << "landed after 0.6 s";
    EXPECT_TRUE(h.shown(kView, "ArmatureNode_effect"));

    // The refine request itself is in the log, so it is cleared to let the check below see just
    // what these taps send.
    h.clearRequests();
    for (const char* control : {"image_refine", "img_left", "btn_qh", "img_return", "img_close"})
        h.tap(kView, control);
    EXPECT_THAT(h.requests(), IsEmpty());
    EXPECT_THAT(others.openings(), IsEmpty());
    EXPECT_EQ(h.text(kView, "text_thisLevel"), "2/12") << "not drawn before the effect ends";

    // This brings the total to 1.65 s, just past the end of the effect. Then the busy state ends
    // and the new record is drawn.
    h.stepSeconds(1.0);
    EXPECT_FALSE(view->isBusy());
    EXPECT_FALSE(h.shown(kView, "ArmatureNode_effect"));
    EXPECT_EQ(h.text(kView, "text_thisLevel"), "3/12");
    EXPECT_EQ(view->material(), Cache::getEquips().get("303")) << "the consumed one is not offered";
}

TEST_F(EquipRefineViewTest, AtFullRefineThePerfectPanelStandsInAndNothingRises) {
    auto view = openOn("202");
    EXPECT_EQ(h.text(kView, "text_thisLevel"), "12/12");
    // The next level is capped at the maximum, so both texts read 12/12 and the name says +12, not
    // +13.
    EXPECT_EQ(h.text(kView, "text_nextLevel"), "12/12");
    EXPECT_EQ(h.text(kView, "text_name1"), "寒冰·6星头盔+12");
    EXPECT_TRUE(h.shown(kView, "img_midPerfect"));
    EXPECT_FALSE(h.shown(kView, "img_midNormal"));
    EXPECT_FALSE(h.shown(kView, "img_arrow"));
    EXPECT_FALSE(h.shown(kView, "img_addPanel"));
    // 305 has the type and stars of 202 and was never strengthened, so it would match; at full
    // refine no material is proposed at all.
    EXPECT_FALSE(h.shown(kView, "img_equip2"));
    EXPECT_EQ(h.node(kView, "img_equip1")->getPositionX(), 0);
    // Attack 0: life takes the first row of each column and of the perfect panel.
    EXPECT_EQ(panels(), (std::vector<std::string>{"战斗力: +62", "生命值: +1000", "hidden",
                                                  "战斗力: +62", "生命值: +1000", "hidden"}));
    EXPECT_EQ(h.text(kView, "text_perfectPower"), "+62");
    EXPECT_EQ(panel("Image_tiao12"), "生命值: +1000");
    EXPECT_EQ(panel("Image_tiao13"), "hidden");
    // Still sent: the server judges the maximum.
    view->showStuff(Cache::getEquips().get("305"));
    // The material had to be set by hand, since a tap with an empty slot ends in a toast and sends
    // nothing.
    ASSERT_TRUE(h.tap(kView, "image_refine"));
    EXPECT_TRUE(h.lastRequest("EQUIP_REFINE"));
}

TEST_F(EquipRefineViewTest, ARefusalWithoutTheErrorFlagPlaysNothing) {
    auto view = openOn("201");
    ASSERT_TRUE(h.tap(kView, "image_refine"));
    // Code 0 is not a success, so neither the ball nor the busy state may start; the next tap
    // shows that the controls still answer.
    h.reply("EQUIP_REFINE", Value::table(), 0);
    EXPECT_FALSE(view->isBusy());
    EXPECT_FALSE(h.shown(kView, "ArmatureNode_ball"));
    ASSERT_TRUE(h.tap(kView, "btn_qh"));
    ASSERT_TRUE(others.last("EQUIPSTRENGTHEN_VIEW"));
    // The strengthen screen takes the place of this one, so the refine screen is no longer open.
    EXPECT_FALSE(h.view<EquipRefineView>(kView));
}

}  // namespace
}  // namespace qorble
