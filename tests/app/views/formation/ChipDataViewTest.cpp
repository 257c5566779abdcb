#include "app/views/formation/ChipDataView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/cache/CacheExtend.h"
#include "app/common/SysData.h"
#include "app/views/formation/ChipFixtures.h"
#include "app/views/formation/ChipParamView.h"
#include "support/ProbeObject.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using teamtest::chipFixture;
using teamtest::teamChip;
using testsupport::ViewHarness;

constexpr const char* kView = "CHIPDATA_VIEW";

// Tests overwrite or blank records in the static chip cache and rely on the next harness to load
// chipFixture() again: one test blanks 32 and 33, and the one after it steps to 33.
class ChipDataViewTest : public ::testing::Test {
  protected:
    // The wearer and slot are passed beside the cached record and nothing here checks that they
    // agree, which lets a test open 41, worn by nobody, as if it sat in slot 2 of monster 11.
    std::shared_ptr<ChipDataView> openWorn(const char* chipId, int monster, int index) {
        return h.open<ChipDataView>(kView, Value::record({{"monsterId", monster},
                                                          {"index", index},
                                                          {"chipdata", Cache::getChips().get(chipId)}}));
    }
    std::shared_ptr<ChipDataView> openShown(const Value& chip) {
        return h.open<ChipDataView>(kView, Value::record({{"chipdata", chip}}));
    }
    // Joins the name and value texts as drawn, such as 攻击:60. A missing panel and an invisible one
    // both give "hidden", so the two cannot be told apart here.
    std::string line(int k) {
        auto panel = h.node(kView, "l_panel" + std::to_string(k));
        if (!panel || !panel->isVisible()) return "hidden";
        return ViewHarness::textOf(panel->getChildByName("l_text_name"), "name") +
               ViewHarness::textOf(panel->getChildByName("l_text_value"), "value");
    }
    std::string shownId() { return h.view<ChipDataView>(kView)->shownChip().get("id").toText(); }
    std::vector<std::string> wornOrder() {
        std::vector<std::string> ids;
        for (const Value& c : SysData::getAllWearChips()) ids.push_back(c.get("id").toText());
        return ids;
    }

    ViewHarness h{chipFixture()};
    testsupport::StandInViews bars = testsupport::standInBars();
    testsupport::StandInViews others{"SELECTCHIP_VIEW", "CHIPSTRENGTHEN_VIEW"};
};

TEST_F(ChipDataViewTest, LevelValueAndPowerByTheAttributesWeight) {
    struct Case {
        int base;
        int level;
        std::vector<std::string> lines;
    };
    // Weights: attack 0.5, life 0.0625, crit 15, hit 20, rage 1.
    for (const Case& c : {Case{101, 2, {"强化等级:2/5", "攻击:60", "战斗力:30"}},    // 60.7
                          Case{102, 0, {"强化等级:0/5", "生命:200", "战斗力:12"}},   // 12.5
                          Case{104, 3, {"强化等级:3/5", "暴击:8", "战斗力:120"}},
                          Case{105, 1, {"强化等级:1/5", "命中:13", "战斗力:260"}},
                          Case{107, 2, {"强化等级:2/5", "怒气:4", "战斗力:4"}}}) {  // 4.9
        // For 101 at level 2 the value is 40.7 + 2 x 10 = 60.7, shown as 60, and the power 60.7 x
        // 0.5 = 30.35, shown as 30. Figures are cut, not rounded: 107 gives 3.9 + 2 x 0.5 = 4.9
        // and shows 4 in both lines.
        SCOPED_TRACE(c.base);
        ASSERT_TRUE(openShown(teamChip(0, c.base, 0, 0, {{"level", c.level}}))) << h.tree();
        EXPECT_EQ((std::vector<std::string>{line(1), line(2), line(3)}), c.lines);
        h.close(kView);
    }
}

TEST_F(ChipDataViewTest, AChipOutsideTheTeamOnlyShows) {
    // A handbook chip: id 0, level 0; its value is param5 rounded down.
    ASSERT_TRUE(openShown(teamChip(0, 101, 0, 0)));
    EXPECT_EQ(h.text(kView, "text_name"), "攻击芯片");
    EXPECT_EQ(line(1), "强化等级:0/5");
    EXPECT_EQ(line(2), "攻击:40");
    for (const char* n : {"img_left", "img_right", "img_change", "img_putoff", "l_btn_qh"})
        EXPECT_FALSE(h.shown(kView, n)) << n;
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(h.shown(kView, "img_star" + std::to_string(i)), i <= 6);
    // The take-off control is hidden, so the result of the tap is not asserted; what counts is
    // that no request goes out.
    h.tap(kView, "img_putoff");
    EXPECT_THAT(h.requests(), IsEmpty());
}

TEST_F(ChipDataViewTest, AChipWithoutARowHidesTheLinesButTheControlsWork) {
    // Row 999 is not in the chip table, so the lines have nothing to draw from. Taking off still
    // works without the row.
    Cache::getChips().set("34", teamChip(34, 999, 11, 2));
    ASSERT_TRUE(openWorn("34", 11, 2));
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(line(k), "hidden");
    ASSERT_TRUE(h.tap(kView, "img_putoff"));
    EXPECT_TRUE(h.lastRequest("WEAR_CHIP"));
}

TEST_F(ChipDataViewTest, StepsWrapOverTheWornChipsOfTheMainBag) {
    const auto order = wornOrder();
    ASSERT_THAT(order, ::testing::UnorderedElementsAre("31", "32", "33")) << "never the temporary bag";
    ASSERT_TRUE(openWorn(order[0].c_str(), 11, 1));
    ASSERT_TRUE(h.tap(kView, "img_left"));
    EXPECT_EQ(shownId(), order[2]);
    // The view stands on the last chip after wrapping to the left, so the first step right wraps
    // to order[0] and the second reaches order[1].
    ASSERT_TRUE(h.tap(kView, "img_right"));
    ASSERT_TRUE(h.tap(kView, "img_right"));
    EXPECT_EQ(shownId(), order[1]);
    h.close(kView);

    // A chip not in the list counts from the first position.
    ASSERT_TRUE(openWorn("41", 11, 2));
    ASSERT_TRUE(h.tap(kView, "img_right"));
    EXPECT_EQ(shownId(), order[1]);
    h.close(kView);
    ASSERT_TRUE(openWorn("41", 11, 2));
    ASSERT_TRUE(h.tap(kView, "img_left"));
    EXPECT_EQ(shownId(), order[2]);
}

TEST_F(ChipDataViewTest, WithOneWornChipBothArrowsRedrawIt) {
    for (const char* id : {"32", "33"}) Cache::getChips().set(id, Value());
    ASSERT_TRUE(openWorn("31", 11, 1));
    ASSERT_TRUE(h.tap(kView, "img_left"));
    EXPECT_EQ(shownId(), "31");
    ASSERT_TRUE(h.tap(kView, "img_right"));
    EXPECT_EQ(shownId(), "31");
}

TEST_F(ChipDataViewTest, AfterAStepTakeOffAndChangeNameTheShownChipsWearerAndSlot) {
    // 31 belongs to monster 11 and 33 to monster 12, both in slot 1. Stepping to 33 therefore
    // separates the data the sheet was opened with from the data of the chip now shown.
    ASSERT_TRUE(openWorn("31", 11, 1));
    while (shownId() != "33") ASSERT_TRUE(h.tap(kView, "img_right"));
    EXPECT_EQ(line(2), "生命:200");
    ASSERT_TRUE(h.tap(kView, "img_putoff"));
    auto sent = h.lastRequest("WEAR_CHIP");
    ASSERT_TRUE(sent) << h.requestLog();
    // Slot 0 in the request takes the chip off. The ids travel as text here, while the chooser
    // further down gets the wearer as a number.
    EXPECT_EQ(sent->fields.get("index"), Value(0));
    EXPECT_EQ(sent->fields.get("monsterId"), Value("12"));
    EXPECT_EQ(sent->fields.get("chipId"), Value("33"));
    h.reply("WEAR_CHIP", Value::table());
    EXPECT_FALSE(h.view<ChipDataView>(kView));

    ASSERT_TRUE(openWorn("31", 11, 1));
    while (shownId() != "33") ASSERT_TRUE(h.tap(kView, "img_right"));
    ASSERT_TRUE(h.tap(kView, "img_change"));
    auto chooser = others.last("SELECTCHIP_VIEW");
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->data.get("monsterId"), Value(12));
    EXPECT_EQ(chooser->data.get("index"), Value(1));
    EXPECT_FALSE(h.view<ChipDataView>(kView));
}

TEST_F(ChipDataViewTest, AWearReplyRefreshesTheTeamAndClosesAndStrengthenLeadsOn) {
    auto journal = std::make_shared<testsupport::Journal>();
    auto team = testsupport::ProbeObject::make(journal, "team");
    // The probe records each event it receives, so the count of one below shows that a single
    // reply raises the event once.
    team->listenGlobalEvent("global_formation_info_change", "onA");
    ASSERT_TRUE(openWorn("32", 11, 3));
    ASSERT_TRUE(h.tap(kView, "img_putoff"));
    h.reply("WEAR_CHIP", Value::table());
    EXPECT_EQ(journal->calls.size(), 1u);
    EXPECT_FALSE(h.view<ChipDataView>(kView));

    ASSERT_TRUE(openWorn("32", 11, 3));
    ASSERT_TRUE(h.tap(kView, "l_btn_qh"));
    auto strengthen = others.last("CHIPSTRENGTHEN_VIEW");
    ASSERT_TRUE(strengthen);
    EXPECT_EQ(strengthen->data, Cache::getChips().get("32"));
    EXPECT_FALSE(h.view<ChipDataView>(kView));
}

TEST(ChipParamView, SumsTheMonstersMainBagChipsForSixteenTypesInTwoColumns) {
    ViewHarness h{chipFixture()};
    // 11 also wears a second attack chip at level 2, one without a row, one in the temporary bag.
    Cache::getChips().set("35", teamChip(35, 106, 11, 2, {{"level", 2}}));
    // 36 has no table row and adds nothing. 37 would add 200 life if the temporary bag counted, so
    // the life line of +0 is what proves that it is skipped.
    Cache::getChips().set("36", teamChip(36, 999, 11, 4));
    Cache::getChips().set("37", teamChip(37, 102, 11, 5, {{"inBag", false}}));
    ASSERT_TRUE(h.open<ChipParamView>("CHIPPARAM_VIEW", Value(11))) << h.tree();
    std::vector<std::string> lines;
    for (int i = 1; i <= 16; ++i) {
        auto n = h.node("CHIPPARAM_VIEW", "img_param" + std::to_string(i));
        ASSERT_TRUE(n) << i;
        lines.push_back(ViewHarness::textOf(n->getChildByName("l_text_name"), "name") +
                        ViewHarness::textOf(n->getChildByName("l_text_value"), "value"));
    }
    // Attack: 40.7 + (2 + 4) = 46.7; defence 30.
    EXPECT_EQ(lines[0], "攻击:+46");
    EXPECT_EQ(lines[1], "生命:+0");
    EXPECT_EQ(lines[2], "破甲:+0");
    EXPECT_EQ(lines[3], "防御:+30");
    EXPECT_EQ(lines[15], "格挡减免:+0");
    auto first = h.node("CHIPPARAM_VIEW", "img_param1");
    auto second = h.node("CHIPPARAM_VIEW", "img_param2");
    auto third = h.node("CHIPPARAM_VIEW", "img_param3");
    // Entries run across and then down: 1 and 2 share a row, 1 and 3 share a column.
    EXPECT_EQ(first->getPositionY(), second->getPositionY());
    EXPECT_LT(first->getPositionX(), second->getPositionX());
    EXPECT_EQ(first->getPositionX(), third->getPositionX());
    EXPECT_GT(first->getPositionY(), third->getPositionY());
    EXPECT_TRUE(h.node("CHIPPARAM_VIEW", "panel_info"));
    ASSERT_TRUE(h.tap("CHIPPARAM_VIEW", "img_close"));
    EXPECT_FALSE(h.view<ChipParamView>("CHIPPARAM_VIEW"));
}

}  // namespace
}  // namespace qorble
