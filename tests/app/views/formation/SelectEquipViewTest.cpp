/*
 * Drives the equipment chooser in its two modes, wearing a piece (mode 1) and picking refine
 * material (mode 2), through a harness that opens views, taps nodes and records requests. The
 * player's monsters and equipment come from one fixture; tests change the cache where a case needs
 * it. The list is read back as ids, the cells as texts and visibility. A server answer arrives
 * when a test calls reply, so what happens before and after it can be told apart. A probe
 * listening for the team-refresh event writes to a shared journal, whose length is the number of
 * refreshes.
 */
#include "app/views/formation/SelectEquipView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/cache/CacheExtend.h"
#include "app/views/formation/EquipRefineView.h"
#include "app/views/formation/TeamFixtures.h"
#include "support/ProbeObject.h"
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

constexpr const char* kView = "SELECTEQUIP_VIEW";
constexpr const char* kList = "scr_list";

// Weapons (type 1): 201 worn by 11, 202 worn by 12, free 301 (4 stars), 302 (6 stars, four
// attributes above 0), 303 (5 stars, none), 304 (6 stars, strengthened), 305 (6 stars, refined).
// 401 is a free helmet.
ViewHarness::Fixture equipFixture() {
    // The last argument of teamEquip overwrites its defaults of attack 100 and life 1000. That is
    // why 303 sets both to 0 explicitly: left out, they would give it two attributes to show.
    return ViewHarness::Fixture{
        .profile = Value::record({{"level", 30}}),
        .owned = Value::record(
            {{"RoleMonster",
              Value::list({teamMonster(11, 5001, 1, 5, 1), teamMonster(12, 5002, 1, 5, 2)})},
             {"RoleEquip",
              Value::list({teamEquip(201, 6011, 1, 6, 11), teamEquip(202, 5031, 1, 5, 12),
                           teamEquip(301, 4011, 1, 4, 0),
                           teamEquip(302, 6021, 1, 6, 0,
                                     {{"att", 10.7}, {"hp", 20}, {"defense", 30}, {"crit", 40}}),
                           teamEquip(303, 5031, 1, 5, 0, {{"att", 0}, {"hp", 0}}),
                           teamEquip(304, 6021, 1, 6, 0, {{"level", 2}}),
                           teamEquip(305, 6011, 1, 6, 0, {{"refineLevel", 1}}),
                           teamEquip(401, 6022, 2, 6, 0)})}})};
}

class SelectEquipViewTest : public ::testing::Test {
  protected:
    // Monster 11 is the one being dressed. Its id comes back in the WEAR_EQUIP request.
    std::shared_ptr<SelectEquipView> openWear(int type) {
        return h.open<SelectEquipView>(
            kView, Value::record({{"mode", 1}, {"type", type}, {"monsterId", 11}}));
    }
    // Reads the list anew on each call. A closed view also gives an empty result, so tests that
    // expect no rows assert first that the view opened.
    std::vector<std::string> ids() {
        std::vector<std::string> out;
        if (auto v = h.view<SelectEquipView>(kView))
            for (const Value& piece : v->listed()) out.push_back(piece.get("id").toText());
        return out;
    }
    std::string cellText(int row, const char* name) { return h.text(kView, kList, row, name); }
    // Rows count from 1. A node that does not exist counts as not shown.
    bool cellShown(int row, const char* name) {
        auto n = h.node(kView, kList, row, name);
        return n && n->isVisible();
    }
    // The probe subscribes to a single event, so one journal entry stands for one refresh of the
    // team.
    int refreshes() {
        return static_cast<int>(journal->calls.size());
    }

    ViewHarness h{equipFixture()};
    testsupport::StandInViews bars = testsupport::standInBars();
    // Must be declared before team, whose initializer already hands the journal to the probe;
    // members are initialized in declaration order.
    std::shared_ptr<testsupport::Journal> journal = std::make_shared<testsupport::Journal>();
    std::shared_ptr<testsupport::ProbeObject> team = [this] {
        auto probe = testsupport::ProbeObject::make(journal, "team");
        probe->listenGlobalEvent("global_formation_info_change", "onA");
        return probe;
    }();
};

TEST_F(SelectEquipViewTest, TheSwitchHidesWornPiecesAndTheListIsByStar) {
    ASSERT_TRUE(openWear(1)) << h.tree();
    EXPECT_TRUE(h.shown(kView, "img_gou"));
    EXPECT_TRUE(h.shown(kView, "text_hideWearEquip"));
    EXPECT_FALSE(h.shown(kView, "text_refine"));
    // Free weapons only, the 6-star ones first (the strengthened and refined ones too).
    const auto on = ids();
    ASSERT_EQ(on.size(), 5u);
    // The first three are 302, 304 and 305, all with 6 stars. Their order among themselves is left
    // open; fixed are 303 (5 stars) and then 301 (4 stars).
    EXPECT_THAT(std::vector<std::string>(on.begin() + 3, on.end()), ElementsAre("303", "301"));
    EXPECT_FALSE(cellShown(1, "img_weared"));

    ASSERT_TRUE(h.tap(kView, "img_check"));
    EXPECT_FALSE(h.shown(kView, "img_gou"));
    const auto off = ids();
    ASSERT_EQ(off.size(), 7u);
    // With the switch off the two worn weapons join the five free ones and come first, in either
    // order.
    EXPECT_THAT(std::vector<std::string>(off.begin(), off.begin() + 2),
                ::testing::UnorderedElementsAre("201", "202"));
    EXPECT_TRUE(cellShown(1, "img_weared"));
    EXPECT_TRUE(cellShown(2, "img_weared"));
    EXPECT_FALSE(cellShown(3, "img_weared"));

    ASSERT_TRUE(h.tap(kView, "img_check"));
    ASSERT_TRUE(h.tap(kView, "img_check"));
    EXPECT_EQ(ids(), off) << "toggling twice gives the same rows";
}

TEST_F(SelectEquipViewTest, RowsShowAtMostThreeAttributesRoundedDown) {
    ASSERT_TRUE(openWear(1));
    const auto listed = ids();
    // Rows count from 1 while the vector counts from 0, so 0 can mean "not found".
    int row302 = 0, row303 = 0;
    for (int i = 1; i <= static_cast<int>(listed.size()); ++i) {
        if (listed[i - 1] == "302") row302 = i;
        if (listed[i - 1] == "303") row303 = i;
    }
    ASSERT_GT(row302, 0);
    EXPECT_EQ(cellText(row302, "text_name"), "寒冰·6星武器");
    EXPECT_EQ(cellText(row302, "text_level"), "0");
    // Attack 10.7 is cut to 10, not rounded to 11. Attack, life and defense fill the three places;
    // crit 40 is the fourth value and the one too many.
    EXPECT_EQ(cellText(row302, "text_value1"), "10");
    EXPECT_EQ(cellText(row302, "text_value2"), "20");
    EXPECT_EQ(cellText(row302, "text_value3"), "30");
    for (const char* n : {"img_name1", "img_name2", "img_name3"}) EXPECT_TRUE(cellShown(row302, n));
    for (const char* n : {"img_name1", "text_value1", "img_name3", "text_value3"})
        EXPECT_FALSE(cellShown(row303, n)) << n;
}

TEST_F(SelectEquipViewTest, AnEmptyTypeListsNothingUntilTheSwitchIsOff) {
    // Takes away the only helmet before the view opens, so type 2 starts with no row at all.
    Cache::getEquips().set("401", Value());
    ASSERT_TRUE(openWear(2));
    EXPECT_THAT(ids(), IsEmpty());
    // Added while the view is open, and worn by 12. The tap then has two effects the next line
    // depends on: the list is built again from the cache, and worn pieces are let in.
    Cache::getEquips().set("402", teamEquip(402, 6022, 2, 6, 12));
    ASSERT_TRUE(h.tap(kView, "img_check"));
    EXPECT_THAT(ids(), ElementsAre("402"));
}

TEST_F(SelectEquipViewTest, WearSendsOneIdAndAnyReplyRedrawsTheTeamAndCloses) {
    ASSERT_TRUE(openWear(1));
    ASSERT_TRUE(h.tap(kView, "img_check"));  // worn pieces too: the server decides
    ASSERT_TRUE(h.tap(kView, kList, 1, "btn_wear"));
    auto sent = h.lastRequest("WEAR_EQUIP");
    ASSERT_TRUE(sent) << h.requestLog();
    // The id was passed in as the number 11 but is sent as text.
    EXPECT_EQ(sent->fields.get("monsterId"), Value("11"));
    const Value list = sent->fields.get("equipIdList");
    EXPECT_EQ(list.length(), 1u);
    // The Value list counts from 1 and the vector from 0; both expressions mean the piece in the
    // first row.
    EXPECT_EQ(list.get(1), Value(ids()[0]));
    EXPECT_EQ(refreshes(), 0);

    // The reply is an empty table: the refresh and the closing depend on its arrival, not on its
    // content.
    h.reply("WEAR_EQUIP", Value::table());
    EXPECT_EQ(refreshes(), 1);
    EXPECT_FALSE(h.view<SelectEquipView>(kView));
}

TEST_F(SelectEquipViewTest, CloseLeavesWithoutARequest) {
    ASSERT_TRUE(openWear(1));
    ASSERT_TRUE(h.tap(kView, "img_close"));
    EXPECT_FALSE(h.view<SelectEquipView>(kView));
    EXPECT_THAT(h.requests(), IsEmpty());
}

TEST_F(SelectEquipViewTest, RefineModeListsOnlyFreshPiecesOfTheSameTypeAndStarAndHandsThePickOver) {
    // The refine screen is opened first because the pick is read back from it at the end. It sends
    // nothing on opening, so the empty request list at the end covers the whole exchange.
    auto refine = h.open<EquipRefineView>("EQUIPREFINE_VIEW", Cache::getEquips().get("201"));
    ASSERT_TRUE(refine);
    ASSERT_THAT(h.requests(), IsEmpty()) << h.requestLog();
    auto view = h.open<SelectEquipView>(
        kView, Value::record({{"mode", 2}, {"equipData", Cache::getEquips().get("201")}}));
    ASSERT_TRUE(view);
    // 201 itself is worn; 304 strengthened, 305 refined, 301/303 other stars, 401 another type.
    EXPECT_THAT(ids(), ElementsAre("302"));
    EXPECT_FALSE(h.shown(kView, "img_check"));
    EXPECT_TRUE(h.shown(kView, "text_refine"));
    EXPECT_EQ(cellText(1, "Text_wear"), "选择");

    // The same button serves both modes; in refine mode it picks the piece instead of sending a
    // request.
    ASSERT_TRUE(h.tap(kView, kList, 1, "btn_wear")) << h.tree();
    EXPECT_FALSE(h.view<SelectEquipView>(kView));
    EXPECT_EQ(refine->material(), Cache::getEquips().get("302"));
    EXPECT_THAT(h.requests(), IsEmpty());
}

TEST_F(SelectEquipViewTest, RefineModeNeverOffersThePieceItselfAndPicksWithTheRefineScreenClosed) {
    // Piece 201 is now free, unstrengthened and unrefined, and trivially matches its own type and
    // star. Nothing but its identity can keep it off the list.
    Cache::getEquips().set("201", teamEquip(201, 6011, 1, 6, 0));
    auto view = h.open<SelectEquipView>(
        kView, Value::record({{"mode", 2}, {"equipData", Cache::getEquips().get("201")}}));
    EXPECT_THAT(ids(), ElementsAre("302"));
    // No refine screen is open to receive the piece; the pick must still close the chooser
    // quietly.
    ASSERT_TRUE(h.tap(kView, kList, 1, "btn_wear"));
    EXPECT_FALSE(h.view<SelectEquipView>(kView));
    EXPECT_THAT(h.requests(), IsEmpty());
}

}  // namespace
}  // namespace qorble
