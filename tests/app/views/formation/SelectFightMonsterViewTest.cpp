/*
 * Tests the chooser that puts a monster into a team slot or takes one out, opened with the slot's
 * number as its parameter. The fixture mixes battle, partner and resting monsters so that the
 * species rule decides who is listed. A tap on a row sends DEPLOY_MONSTER, and the test supplies
 * both the changed cache and the reply. Two ways of refreshing the team are told apart: an open
 * team screen redrawn directly, and a global event that a probe records in a journal.
 */
#include "app/views/formation/SelectFightMonsterView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/cache/CacheExtend.h"
#include "app/views/formation/FormationView.h"
#include "app/views/formation/TeamFixtures.h"
#include "support/ProbeObject.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using teamtest::teamMonster;
using testsupport::ViewHarness;

constexpr const char* kView = "SELECTFIGHTMONSTER_VIEW";
constexpr const char* kList = "scr_list";

// Battle: 11 (species 5001, position 1), 12 (5002, position 2); partner 13 (5003). Resting:
// 21 and 22 of one species 5004 (3 and 6 stars), 23 of the partner's species, 24 of a battle
// monster's species, 25 (6001, 7 stars).
ViewHarness::Fixture fightFixture() {
    // Slots 1 and 2 come with a nonzero state, while the partner 13 in slot 7 keeps state 0.
    // Monster 22's attack of 12.9 is there for the rounding check.
    return ViewHarness::Fixture{
        .profile = Value::record({{"level", 60}}),
        .owned = Value::record({{"RoleMonster",
                                 Value::list({teamMonster(11, 5001, 1, 5, 1, {{"state", 1}}),
                                              teamMonster(12, 5002, 1, 4, 2, {{"state", 2}}),
                                              teamMonster(13, 5003, 1, 5, 7),
                                              teamMonster(21, 5004, 1, 3, 0),
                                              teamMonster(22, 5004, 1, 6, 0, {{"att", 12.9}}),
                                              teamMonster(23, 5003, 1, 6, 0),
                                              teamMonster(24, 5001, 1, 6, 0),
                                              teamMonster(25, 6001, 1, 7, 0)})}})};
}

class SelectFightMonsterViewTest : public ::testing::Test {
  protected:
    // Reads the rows' ids in display order, and gives an empty list when the view is closed.
    std::vector<std::string> ids() {
        std::vector<std::string> out;
        if (auto v = h.view<SelectFightMonsterView>(kView))
            for (const Value& m : v->listed()) out.push_back(m.get("id").toText());
        return out;
    }
    // Rows count from 1; a missing node counts as not shown.
    bool cellShown(int row, const char* name) {
        auto n = h.node(kView, kList, row, name);
        return n && n->isVisible();
    }
    // Starts recording refresh events. Call it before the step under test, since events raised
    // earlier leave no trace in the journal.
    void watchRefresh() {
        probe = testsupport::ProbeObject::make(journal, "team");
        probe->listenGlobalEvent("global_formation_info_change", "onA");
    }

    ViewHarness h{fightFixture()};
    testsupport::StandInViews bars = testsupport::standInBars();
    std::shared_ptr<testsupport::Journal> journal = std::make_shared<testsupport::Journal>();
    std::shared_ptr<testsupport::ProbeObject> probe;
};

TEST_F(SelectFightMonsterViewTest, DeployableMonstersOneSpeciesOnceAndTheBattleMonstersWhenShown) {
    ASSERT_TRUE(h.open<SelectFightMonsterView>(kView, Value(3))) << h.tree();
    EXPECT_TRUE(h.shown(kView, "img_gou"));
    // Ordered by stars: 7, 6, 3. Monsters 22 and 21 share a species and both appear, as neither is
    // deployed yet; 23 and 24 are missing because 13 and 11 hold their species.
    EXPECT_THAT(ids(), ElementsAre("25", "22", "21"));
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(h.text(kView, kList, row, "Text_toggle"), "上阵");
        EXPECT_FALSE(cellShown(row, "Image_yichuzhan"));
    }
    // Row 2 is monster 22, whose 12.9 is cut to 12. Life and level are the fixture's defaults.
    EXPECT_EQ(h.text(kView, kList, 2, "text_att"), "12");
    EXPECT_EQ(h.text(kView, kList, 2, "text_hp"), "100");
    EXPECT_EQ(h.text(kView, kList, 2, "text_level"), "10");

    ASSERT_TRUE(h.tap(kView, "img_check"));
    const auto off = ids();
    // The three from before plus 11 and 12. The partner 13 stays out even with the switch off.
    ASSERT_EQ(off.size(), 5u);
    EXPECT_THAT(std::vector<std::string>(off.begin(), off.begin() + 2), UnorderedElementsAre("11", "12"));
    for (int row = 1; row <= 2; ++row) {
        EXPECT_EQ(h.text(kView, kList, row, "Text_toggle"), "下阵");
        EXPECT_TRUE(cellShown(row, "Image_yichuzhan"));
    }
    ASSERT_TRUE(h.tap(kView, "img_check"));
    ASSERT_TRUE(h.tap(kView, "img_check"));
    EXPECT_EQ(ids(), off);

    // Once one of the two of a species is deployed, the other is no longer offered.
    Cache::getMonsters().set("21", teamMonster(21, 5004, 1, 3, 3, {{"state", 3}}));
    // Turns the switch back on, which rebuilds the list from the cache. Monster 21 now holds slot
    // 3, so 21 itself and its twin 22 both drop out.
    ASSERT_TRUE(h.tap(kView, "img_check"));
    EXPECT_THAT(ids(), ElementsAre("25"));
}

TEST_F(SelectFightMonsterViewTest, ADeployRedrawsTheTeamSelectingTheNewMonsterWithoutTheGlobalEvent) {
    // The team screen has to be open before the reply arrives, since it is the one that gets
    // redrawn.
    auto team = h.open<FormationView>("FORMATION_VIEW");
    ASSERT_TRUE(team) << h.tree();
    watchRefresh();
    ASSERT_TRUE(h.open<SelectFightMonsterView>(kView, Value(3)));
    // Drops whatever opening the screens sent, so the request found below belongs to the tap.
    h.clearRequests();
    ASSERT_TRUE(h.tap(kView, kList, 1, "btn_toggle"));
    auto sent = h.lastRequest("DEPLOY_MONSTER");
    ASSERT_TRUE(sent) << h.requestLog();
    EXPECT_EQ(sent->fields.get("monsterId"), Value("25"));
    // The slot is the number the view was opened with.
    EXPECT_EQ(sent->fields.get("index"), Value(3));

    // Puts the monster in its slot before the reply is delivered, so that the redraw triggered by
    // the reply finds 25 there and can select it.
    Cache::getMonsters().set("25", teamMonster(25, 6001, 1, 7, 3, {{"state", 3}}));
    h.reply("DEPLOY_MONSTER", Value::table());
    EXPECT_FALSE(h.view<SelectFightMonsterView>(kView));
    EXPECT_EQ(team->selectedMonster().get("id").toText(), "25");
    // The open team screen was updated directly, so the global event must not be raised as well.
    EXPECT_THAT(journal->calls, IsEmpty());
}

TEST_F(SelectFightMonsterViewTest, ARemovalSendsSlotZeroAndRedrawsWithoutASelection) {
    auto team = h.open<FormationView>("FORMATION_VIEW");
    ASSERT_TRUE(team);
    ASSERT_TRUE(h.open<SelectFightMonsterView>(kView, Value(2)));
    ASSERT_TRUE(h.tap(kView, "img_check"));
    h.clearRequests();
    // With the switch off the first row is 11 or 12, both deployed, so the button removes.
    ASSERT_TRUE(h.tap(kView, kList, 1, "btn_toggle"));
    auto sent = h.lastRequest("DEPLOY_MONSTER");
    ASSERT_TRUE(sent);
    // Slot 0 means "out of the team", although the view was opened for slot 2.
    EXPECT_EQ(sent->fields.get("index"), Value(0));
    // Which of the two stood first is not fixed, so the id is taken from the request and the cache
    // is then changed to match.
    const std::string removed = sent->fields.get("monsterId").toText();
    Cache::getMonsters().set(removed, teamMonster(std::stoi(removed), removed == "11" ? 5001 : 5002,
                                                  1, 5, 0));
    h.reply("DEPLOY_MONSTER", Value::table());
    EXPECT_FALSE(h.view<SelectFightMonsterView>(kView));
    EXPECT_NE(team->selectedMonster().get("id").toText(), removed);
}

TEST_F(SelectFightMonsterViewTest, APartnerSlotRaisesTheGlobalEventAndCloseSendsNothing) {
    watchRefresh();
    // Slot 8 is a partner slot, and no team screen is open here.
    ASSERT_TRUE(h.open<SelectFightMonsterView>(kView, Value(8)));
    ASSERT_TRUE(h.tap(kView, kList, 1, "btn_toggle"));
    EXPECT_EQ(h.lastRequest("DEPLOY_MONSTER")->fields.get("index"), Value(8));
    h.reply("DEPLOY_MONSTER", Value::table());
    // Exactly one event, unlike the battle slot above, which raised none.
    EXPECT_EQ(journal->calls.size(), 1u);
    EXPECT_FALSE(h.view<SelectFightMonsterView>(kView));

    // Forgets the deploy request, so the final check covers just the reopening and closing.
    h.clearRequests();
    ASSERT_TRUE(h.open<SelectFightMonsterView>(kView, Value(8)));
    ASSERT_TRUE(h.tap(kView, "img_close"));
    EXPECT_FALSE(h.view<SelectFightMonsterView>(kView));
    EXPECT_THAT(h.requests(), IsEmpty());
}

}  // namespace
}  // namespace qorble
