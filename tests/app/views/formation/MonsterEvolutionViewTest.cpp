#include "app/views/formation/MonsterEvolutionView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/cache/CacheExtend.h"
#include "app/views/formation/GrowthFixtures.h"
#include "app/views/formation/SelectEvolutionMonsterView.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using State = MonsterEvolutionView::State;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using teamtest::expItem;
using teamtest::freshMonster;
using teamtest::growthFixture;
using teamtest::stageName;
using teamtest::teamMonster;
using testsupport::ViewHarness;

constexpr const char* kView = "MONSTEREVOLUTION_VIEW";
constexpr const char* kChooser = "SELECTEVOLUTIONMONSTER_VIEW";

// The battle team: 51 (star 5 at +3), 61 (star 6, stage 2 at +10), 71 (star 7, reborn once,
// stage 2 at +10), 41 (star 4 at +10). Materials of 51: 52 and 58; never 53 (partner), 54
// (level 2), 55 (evolved), 56 (star 6). The bag: 20000 of item 1051, 100 of 1052.
class MonsterEvolutionViewTest : public ::testing::Test {
  protected:
    // In teamMonster the third to fifth values are stage, star and battle slot; slot 0, as for 42,
    // 31 and 72, means outside the team. 72 at stage 4 and +10 is a finished star 7 monster, and
    // 42 at +9 stands one step before the limit. Changing a level, stage or star here can move a
    // monster to another state in the table test.
    static ViewHarness::Fixture fixture() {
        return growthFixture(
            30,
            {teamMonster(51, 5001, 1, 5, 1, {{"evolveLevel", 3}}), freshMonster(52, 5002, 5),
             freshMonster(53, 5003, 5, {{"index", 7}}), freshMonster(54, 5005, 5, {{"level", 2}}),
             freshMonster(55, 5003, 5, {{"evolveLevel", 1}}), freshMonster(56, 6002, 6),
             freshMonster(58, 5004, 5), teamMonster(61, 6001, 2, 6, 2, {{"evolveLevel", 10}}),
             teamMonster(71, 7001, 2, 7, 3, {{"evolveLevel", 10}, {"reincarnationNum", 1}}),
             teamMonster(41, 4001, 1, 4, 4, {{"evolveLevel", 10}}),
             teamMonster(42, 4002, 1, 4, 0, {{"evolveLevel", 9}}),
             teamMonster(31, 3001, 1, 3, 0, {{"evolveLevel", 2}}),
             teamMonster(72, 7002, 4, 7, 0, {{"evolveLevel", 10}})},
            {expItem(81, 1051, 20000), expItem(82, 1052, 100)});
    }
    // Closes the screen before opening it again, so a test can go through several monsters. The
    // record is read from the cache at the call, so changes to the cache must be made first.
    std::shared_ptr<MonsterEvolutionView> open(int id) {
        h.close(kView);
        view = h.open<MonsterEvolutionView>(kView, Cache::getMonsters().get(std::to_string(id)));
        return view;
    }

    ViewHarness h{fixture()};
    testsupport::StandInViews bars = testsupport::standInBars(true);
    testsupport::StandInViews others{"MONSTERREINCARNATION_VIEW", "MONSTERUPGRADE_VIEW",
                                     "MONSTERRETURN_VIEW", "RULEINFO_VIEW", "UPBAR_VIEW"};
    std::shared_ptr<MonsterEvolutionView> view;
};

// Below +10 a monster can evolve. At +10 the stage and star decide: 41 (star 4, stage 1) and 72
// (star 7, stage 4) are finished, while 61 and 71, both at stage 2, can break through. The break
// price differs by monster: 1070 and 1607 for 61, 10038 and 17794 for 71.
TEST_F(MonsterEvolutionViewTest, TheStateAndItsCostsFollowTheEvolveLevelAndTheBreakTable) {
    struct Case {
        int id;
        State state;
        std::string gold;  // evolve state
        std::string cost1, cost2;  // break state: the markup of the two slots
    };
    // Owned and needed amounts share a slot. 20000 covers 1070, so the whole text is green; 100
    // does not cover 1607, so the owned part turns red while the slash and the need stay green.
    const std::string green = "<font color=\"8,182,24\">";
    const std::string red = "<font color=\"255,0,0\">";
    for (const Case& c :
         {Case{51, State::Evolve, "5000", "", ""}, Case{42, State::Evolve, "2000", "", ""},
          Case{31, State::Evolve, "0", "", ""}, Case{41, State::Perfect, "", "", ""},
          Case{61, State::Break, "", green + "20000/1070</font>",
               red + "100</font>" + green + "/1607</font>"},
          Case{71, State::Break, "", green + "20000/10038</font>",
               red + "100</font>" + green + "/17794</font>"},
          Case{72, State::Perfect, "", "", ""}}) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(open(c.id)) << h.tree();
        EXPECT_EQ(view->state(), c.state);
        EXPECT_EQ(h.shown(kView, "img_midNormal"), c.state == State::Evolve);
        EXPECT_EQ(h.shown(kView, "img_midBreak"), c.state == State::Break);
        EXPECT_EQ(h.shown(kView, "img_midPerfect"), c.state == State::Perfect);
        EXPECT_EQ(h.shown(kView, "panel_center"), c.state != State::Perfect);
        EXPECT_EQ(h.text(kView, "btn_evolve"), c.state == State::Evolve ? "进化" : "突破");
        if (c.state == State::Evolve) {
            EXPECT_EQ(h.text(kView, "text_consumeCoin"), c.gold);
        }
        EXPECT_EQ(view->costMarkup(1), c.cost1);
        EXPECT_EQ(view->costMarkup(2), c.cost2);
        if (c.state == State::Break) {
            EXPECT_EQ(h.node(kView, "img_card2")->getOpacity(), 100);
        }
    }
}

TEST_F(MonsterEvolutionViewTest, EvolveShowsTheNextLevelPicksAMaterialAndSendsIt) {
    ASSERT_TRUE(open(51));
    EXPECT_EQ(h.text(kView, "text_name2"), stageName(5001, 1) + "+4");
    EXPECT_EQ(h.text(kView, "text_curPower"), "11");
    EXPECT_EQ(h.text(kView, "text_nextAtt"), "85") << "attack + attRefine 75";
    EXPECT_EQ(h.text(kView, "text_nextHP"), "850");
    EXPECT_EQ(h.text(kView, "text_nextPower"), "96") << "85 × 0.515 + 850 × 0.0625";
    EXPECT_EQ(view->material().get("id"), Value(52));
    EXPECT_EQ(h.text(kView, "text_name1"), stageName(5002, 1));
    EXPECT_FALSE(h.shown(kView, "img_add"));
    ASSERT_TRUE(h.tap(kView, "img_evolve"));
    auto sent = h.lastRequest("MONSTER_EVOLVE");
    ASSERT_TRUE(sent) << h.requestLog();
    // Ids travel as text in the request although the records hold numbers.
    EXPECT_EQ(sent->fields.get("monsterId1"), Value("51"));
    EXPECT_EQ(sent->fields.get("monsterId2"), Value("52"));

    // The +9 monster's next is "+10".
    ASSERT_TRUE(open(42));
    EXPECT_EQ(h.text(kView, "text_name2"), stageName(4002, 1) + "+10");
}

TEST_F(MonsterEvolutionViewTest, WithoutAMaterialEvolveRefusesBeforeSending) {
    for (const char* gone : {"52", "58"}) Cache::getMonsters().asTable()->set(gone, Value());
    ASSERT_TRUE(open(51));
    EXPECT_TRUE(view->material().isNil()) << "partner, level 2, evolved and star 6 never pass";
    EXPECT_FALSE(h.shown(kView, "img_card1"));
    EXPECT_TRUE(h.shown(kView, "img_add"));
    ASSERT_TRUE(h.tap(kView, "img_evolve"));
    EXPECT_THAT(h.toasts(), ElementsAre("请选择材料"));
    EXPECT_THAT(h.requests(), IsEmpty());
}

TEST_F(MonsterEvolutionViewTest, BreakSendsZeroAndThePerfectStateLeadsOnlyToTheRebirthScreen) {
    ASSERT_TRUE(open(71));
    EXPECT_EQ(h.text(kView, "text_att1"), "攻击:10");
    EXPECT_EQ(h.text(kView, "text_name1"), stageName(7001, 2));
    EXPECT_EQ(h.text(kView, "text_name2"), stageName(7001, 3));
    ASSERT_TRUE(h.tap(kView, "btn_break"));
    auto sent = h.lastRequest("MONSTER_EVOLVE");
    ASSERT_TRUE(sent) << h.requestLog();
    EXPECT_EQ(sent->fields.get("monsterId1"), Value("71"));
    // A break is paid with items, so 0 stands in the place of the material's id.
    EXPECT_EQ(sent->fields.get("monsterId2"), Value("0"));
    // The error reply ends the exchange, and the emptied log lets the later IsEmpty check count
    // just what the finished monsters send.
    h.reply("MONSTER_EVOLVE", Value::table(), -1);
    h.clearRequests();

    // Finished monsters: no control sends anything; rebirth shows while the table allows one.
    for (int id : {41, 72}) {
        ASSERT_TRUE(open(id));
        EXPECT_FALSE(h.tap(kView, "btn_break"));
        EXPECT_FALSE(h.tap(kView, "img_evolve"));
        EXPECT_EQ(h.shown(kView, "btn_reincarnation"), id == 72) << id;
    }
    EXPECT_THAT(h.requests(), IsEmpty());
    // Relies on 72 being the last id of the loop: the button belongs to the monster left open.
    ASSERT_TRUE(h.tap(kView, "btn_reincarnation"));
    ASSERT_TRUE(others.last("MONSTERREINCARNATION_VIEW"));
    EXPECT_EQ(others.last("MONSTERREINCARNATION_VIEW")->data.get("id"), Value(72));
    EXPECT_FALSE(h.view<MonsterEvolutionView>(kView));

    // get hands out the cached record itself, so this edit is what the next open() draws.
    Cache::getMonsters().get("72").set("reincarnationNum", 1);
    ASSERT_TRUE(open(72));
    EXPECT_FALSE(h.shown(kView, "btn_reincarnation")) << "7002 may be reborn once";
}

// The effect runs in two parts after the reply: the ball, gone after 0.65 s, then the evolve
// animation, over by 1.15 s. busy() holds through both, and the new state is on screen once it
// ends.
TEST_F(MonsterEvolutionViewTest, TheReplyEffectBlocksEveryControlThenRedrawsWithANewMaterial) {
    ASSERT_TRUE(open(51));
    ASSERT_TRUE(h.tap(kView, "img_evolve"));
    Cache::getMonsters().set("51", teamMonster(51, 5001, 1, 5, 1, {{"evolveLevel", 4}}));
    Cache::getMonsters().asTable()->set("52", Value());
    h.reply("MONSTER_EVOLVE");
    EXPECT_TRUE(view->busy());
    EXPECT_TRUE(h.shown(kView, "ArmatureNode_ball"));
    EXPECT_FALSE(h.shown(kView, "img_card1"));
    // The taps land, so tap returns true, but they must have no effect while busy: closing would
    // drop the screen and img_right would move from 51 to 61.
    ASSERT_TRUE(h.tap(kView, "img_close"));
    ASSERT_TRUE(h.tap(kView, "img_right"));
    EXPECT_TRUE(h.view<MonsterEvolutionView>(kView));
    EXPECT_EQ(view->monster().get("id"), Value(51));

    h.stepSeconds(0.65);
    EXPECT_FALSE(h.shown(kView, "ArmatureNode_ball"));
    EXPECT_TRUE(h.shown(kView, "ArmatureNode_evolve"));
    EXPECT_TRUE(view->busy());
    h.stepSeconds(0.5);
    EXPECT_FALSE(view->busy());
    EXPECT_FALSE(h.shown(kView, "ArmatureNode_evolve"));
    // The redraw reads the cache set above: +4 now previews +5, and with 52 gone the choice falls
    // on 58.
    EXPECT_EQ(h.text(kView, "text_name2"), stageName(5001, 1) + "+5");
    EXPECT_EQ(view->material().get("id"), Value(58));
    EXPECT_TRUE(h.shown(kView, "img_card1"));
}

TEST_F(MonsterEvolutionViewTest, TheChooserListsTheMaterialsAndCannotPickTheCurrentOne) {
    ASSERT_TRUE(open(51));
    ASSERT_TRUE(h.tap(kView, "img_card1"));
    auto chooser = h.view<SelectEvolutionMonsterView>(kChooser);
    ASSERT_TRUE(chooser) << h.tree();
    ASSERT_EQ(chooser->listed().size(), 2u);
    // listed() counts from 0 while the rows in scr_list count from 1, so row 2 is listed()[1],
    // monster 58.
    EXPECT_EQ(chooser->listed()[0].get("id"), Value(52));
    EXPECT_EQ(chooser->listed()[1].get("id"), Value(58));
    EXPECT_EQ(h.text(kChooser, "scr_list", 2, "text_exp"), "2500");
    EXPECT_FALSE(h.tap(kChooser, "scr_list", 1, "btn_select")) << "the current material";
    ASSERT_TRUE(h.tap(kChooser, "scr_list", 2, "btn_select"));
    EXPECT_FALSE(h.view<BaseUI>(kChooser));
    EXPECT_EQ(view->material().get("id"), Value(58));
    EXPECT_EQ(h.text(kView, "text_name1"), stageName(5004, 1));

    ASSERT_TRUE(h.tap(kView, "img_card1"));
    ASSERT_TRUE(h.tap(kChooser, "img_close"));
    EXPECT_EQ(view->material().get("id"), Value(58));
}

// The team in slot order is 51, 61, 71, 41. Monster 42 is in no slot and is treated like slot 1,
// so right leads to 61 and left wraps round to 41.
TEST_F(MonsterEvolutionViewTest, SteppingWalksTheBattleTeamFromOutsideIt) {
    ASSERT_TRUE(open(42));
    ASSERT_TRUE(h.tap(kView, "img_right"));
    EXPECT_EQ(view->monster().get("id"), Value(61)) << "outside the team counts as the first";
    ASSERT_TRUE(open(42));
    ASSERT_TRUE(h.tap(kView, "img_left"));
    EXPECT_EQ(view->monster().get("id"), Value(41));
    EXPECT_EQ(view->state(), State::Perfect);

    ASSERT_TRUE(h.tap(kView, "img_rule"));
    EXPECT_EQ(others.last("RULEINFO_VIEW")->data, Value(2));
    h.close("RULEINFO_VIEW");
    // Counted before the tap, so the check holds however many bars were opened earlier.
    const std::size_t bars = others.count("UPBAR_VIEW");
    ASSERT_TRUE(h.tap(kView, "btn_upgrade"));
    EXPECT_EQ(others.last("MONSTERUPGRADE_VIEW")->data.get("id"), Value(41));
    EXPECT_EQ(others.count("UPBAR_VIEW"), bars + 1) << "the status bar opens after it";
    EXPECT_FALSE(h.view<MonsterEvolutionView>(kView));
}

}  // namespace
}  // namespace qorble
