/*
 * Runs the chip strengthening screen over one chip, 41, whose level and experience are set before
 * the screen opens. Materials enter its list by a direct call, by the auto-add control or by the
 * material chooser; from that list follow the preview of levels, attack, power and coins, and the
 * ids sent to the server. After the reply an effect plays, during which the controls do nothing,
 * and when it ends the list is cleared and the chip's new state is drawn.
 */
#include "app/views/formation/ChipStrengthenView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/cache/CacheExtend.h"
#include "app/common/SysData.h"
#include "app/views/formation/ChipFixtures.h"
#include "app/views/formation/SelectStuffChipView.h"
#include "platform/Json.h"
#include "platform/ui/LoadingBar.h"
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

constexpr const char* kView = "CHIPSTRENGTHEN_VIEW";

// The strengthened chip is 41 (attack, 6 stars, highest level 5); every level needs 100.
// Free materials: 42 (gives 100), 43 (250), 44 (50), 45 (80), 46 (20), 48 (no row, 0).
class ChipStrengthenViewTest : public ::testing::Test {
  protected:
    // Writes the record into the cache before opening, because the reply to a strengthen request
    // makes the screen take chip 41 from there again.
    std::shared_ptr<ChipStrengthenView> openOn(int level, int exp) {
        Cache::getChips().set("41", teamChip(41, 101, 0, 0, {{"level", level}, {"exp", exp}}));
        view = h.open<ChipStrengthenView>(kView, Cache::getChips().get("41"));
        return view;
    }
    std::string materials() {
        return view->materials().length() ? platform::toJson(view->materials()) : "[]";
    }
    float bar(const char* name) {
        auto b = std::dynamic_pointer_cast<platform::ui::LoadingBar>(h.node(kView, name));
        return b ? b->getPercent() : -1;
    }

    ViewHarness h{chipFixture()};
    testsupport::StandInViews bars = testsupport::standInBars();
    std::shared_ptr<ChipStrengthenView> view;
};

TEST_F(ChipStrengthenViewTest, LevelAfterCountsAMetThresholdAsALevelAndStopsAtTheMaximum) {
    struct Case {
        double level, exp, gain, after;
    };
    for (const Case& c : {Case{2, 30, 0, 2}, Case{2, 30, 170, 4}, Case{2, 30, 70, 3},
                          Case{2, 30, 69, 2}, Case{2, 30, 1000, 5}, Case{2, 130, 10, 3}}) {
        // A gain of 170 on 30 makes 200, two levels of 100, so 2 becomes 4; 69 makes 99 and stays
        // at 2. With 130 stored, a gain of 10 makes 140 and yields one level, and 1000 is capped
        // at 5.
        SCOPED_TRACE(c.gain);
        EXPECT_EQ(ChipStrengthenView::getAfterLevel(c.level, c.exp, 5, c.gain, 6), c.after);
    }
}

TEST_F(ChipStrengthenViewTest, ThePreviewShowsTheGainWithinTheLevelAndTheCoinLine) {
    ASSERT_TRUE(openOn(2, 30)) << h.tree();
    EXPECT_EQ(h.text(kView, "text_level"), "2");
    EXPECT_EQ(h.text(kView, "text_paramName"), "攻击:");
    EXPECT_EQ(h.text(kView, "text_originParam"), "60");
    EXPECT_EQ(h.text(kView, "text_originFight"), "30");
    EXPECT_FALSE(h.shown(kView, "text_addLevel"));
    EXPECT_FALSE(h.shown(kView, "text_name1"));
    EXPECT_TRUE(h.shown(kView, "text_name6"));

    // 30 + 170 pays for two levels. Attack goes from 60.7 to 80.7, power from 30.35 to 40.35, and
    // the coins are 170 x 0.5 = 85.
    view->updateView(Value::list({42, 44, 46}));  // 170
    EXPECT_TRUE(h.node(kView, "text_addLevel")->isVisible());
    EXPECT_EQ(h.text(kView, "text_addLevel"), "+2");
    EXPECT_EQ(h.text(kView, "text_addParam"), "+20");
    EXPECT_EQ(h.text(kView, "text_addFight"), "+10");
    EXPECT_EQ(h.text(kView, "text_exp"), "获得经验:170");
    EXPECT_EQ(h.text(kView, "text_consumeCoin"), "85") << "gained experience times row 56 (0.5)";
    EXPECT_FLOAT_EQ(bar("bar_blue"), 30);
    // The yellow bar stops at full once the next level is reached; below that it shows stored plus
    // gained experience, 30 + 50 = 80 of 100 for chip 44.
    EXPECT_FLOAT_EQ(bar("bar_yellow"), 100);
    EXPECT_EQ(h.text(kView, "text_name1"), "生命芯片");

    view->updateView(Value::list({44}));  // 50 of the 70 still needed
    EXPECT_FALSE(h.node(kView, "text_addLevel")->isVisible());
    EXPECT_FLOAT_EQ(bar("bar_yellow"), 80);
    view->updateView(Value::list({44, 46}));  // exactly 70
    EXPECT_EQ(h.text(kView, "text_addLevel"), "+1");
    EXPECT_FLOAT_EQ(bar("bar_yellow"), 100);
}

TEST_F(ChipStrengthenViewTest, StrengthenSendsTheListInOrderAndTheReplyClearsItAfterTheEffect) {
    ASSERT_TRUE(openOn(2, 30));
    ASSERT_TRUE(h.tap(kView, "img_strengthen"));
    EXPECT_THAT(h.toasts(), ElementsAre("请选择要吞噬的芯片"));
    EXPECT_THAT(h.requests(), IsEmpty());

    view->updateView(Value::list({46, 42, 44}));
    ASSERT_TRUE(h.tap(kView, "img_strengthen"));
    auto sent = h.lastRequest("CHIP_STRENGTHEN");
    ASSERT_TRUE(sent) << h.requestLog();
    EXPECT_EQ(sent->fields.get("chipId"), Value("41"));
    EXPECT_EQ(platform::toJson(sent->fields.get("chipIdList")), R"(["46","42","44"])");
    h.clearRequests();

    // The cache has to hold the new record before the reply is played, since the screen picks the
    // chip up from it at that moment. The texts wait for the end of the effect.
    Cache::getChips().set("41", teamChip(41, 101, 0, 0, {{"level", 4}, {"exp", 0}}));
    h.reply("CHIP_STRENGTHEN", Value::table());
    EXPECT_EQ(view->chip().get("level"), Value(4));
    ASSERT_TRUE(h.tap(kView, "img_strengthen"));
    ASSERT_TRUE(h.tap(kView, "img_autoadd"));
    ASSERT_TRUE(h.tap(kView, "img_close"));
    EXPECT_THAT(h.requests(), IsEmpty()) << "controls are ignored while the effect plays";
    EXPECT_EQ(materials(), "[46,42,44]");
    EXPECT_EQ(h.text(kView, "text_level"), "2") << "the old state shows until the effect ends";

    h.stepSeconds(1.1);
    EXPECT_EQ(materials(), "[]");
    EXPECT_EQ(h.text(kView, "text_level"), "4");
    EXPECT_TRUE(h.view<ChipStrengthenView>(kView));
}

TEST_F(ChipStrengthenViewTest, AutoAddTakesLowestStarsFirstKeepsManualChoicesAndNeverTheChipItself) {
    struct Case {
        int level;
        Value manual;
        std::string expected;
    };
    // Level 4 needs 70 more to reach the top: 48 (0), 46 (20), 44 (50) and the auto-add stops.
    for (const Case& c : {Case{4, Value::table(), "[48,46,44]"},
                          Case{2, Value::list({45, 46}), "[45,46,48,44,42]"}}) {
        SCOPED_TRACE(c.expected);
        ASSERT_TRUE(openOn(c.level, 30));
        // Manual choices keep their place and order at the front. In the second case 48, 44 and 42
        // follow by stars, which makes 250 of the 270 experience still needed to the top, and 43
        // with its 7 stars is not taken.
        view->updateView(c.manual);
        ASSERT_TRUE(h.tap(kView, "img_autoadd"));
        EXPECT_EQ(materials(), c.expected);
        h.close(kView);
    }
}

TEST_F(ChipStrengthenViewTest, AtTheHighestLevelAutoAddAndTheCellsRefuse) {
    ASSERT_TRUE(openOn(5, 0));
    ASSERT_TRUE(h.tap(kView, "img_autoadd"));
    ASSERT_TRUE(h.tap(kView, "img_quality2"));
    // With nothing chosen, this control complains about the empty list even at the highest level.
    ASSERT_TRUE(h.tap(kView, "img_strengthen"));
    EXPECT_THAT(h.toasts(), ElementsAre("芯片已达到最高等级", "芯片已达到最高等级", "请选择要吞噬的芯片"));
    EXPECT_FALSE(h.view<SelectStuffChipView>("SELECTSTUFFCHIP_VIEW"));
    EXPECT_FALSE(h.node(kView, "text_addLevel")->isVisible());
    // No row for level 5 (the table stops at 4): the bars are drawn full, without dividing by 0.
    EXPECT_FLOAT_EQ(bar("bar_blue"), 100);
}

TEST_F(ChipStrengthenViewTest, TheMaterialChooserEditsTheListAndHandsItBack) {
    ASSERT_TRUE(openOn(2, 30));
    view->updateView(Value::list({44}));
    ASSERT_TRUE(h.tap(kView, "img_quality6"));
    auto chooser = h.view<SelectStuffChipView>("SELECTSTUFFCHIP_VIEW");
    ASSERT_TRUE(chooser) << h.tree();
    // The need is 100 - 30 = 70; the 50 from the material already chosen is not taken off.
    EXPECT_EQ(h.text("SELECTSTUFFCHIP_VIEW", "text_expNeed"), "70");
    for (const Value& chip : chooser->listed()) EXPECT_NE(chip.get("id").toText(), "41");
    ASSERT_TRUE(h.tap("SELECTSTUFFCHIP_VIEW", "scr_list", 2, "img_check"));  // 43, 7 stars
    ASSERT_TRUE(h.tap("SELECTSTUFFCHIP_VIEW", "img_sure"));
    EXPECT_EQ(materials(), "[44,43]");
    EXPECT_EQ(h.text(kView, "text_exp"), "获得经验:300");
}

TEST_F(ChipStrengthenViewTest, SteppingClearsTheMaterialsUnlessNoChipIsWorn) {
    ASSERT_TRUE(openOn(2, 30));
    view->updateView(Value::list({44}));
    // 41 is not worn, so it counts as the first position and one step right shows the second worn
    // chip.
    ASSERT_TRUE(h.tap(kView, "img_right"));
    EXPECT_EQ(materials(), "[]");
    EXPECT_EQ(view->chip().get("id").toText(), SysData::getAllWearChips()[1].get("id").toText());

    for (const char* id : {"31", "32", "33"}) Cache::getChips().set(id, Value());
    // With the three worn chips gone there is nothing to step to, so the tap leaves the materials
    // alone.
    view->updateView(Value::list({44}));
    ASSERT_TRUE(h.tap(kView, "img_left"));
    EXPECT_EQ(materials(), "[44]");
}

}  // namespace
}  // namespace qorble
