/*
 * Exercises the equipment sheet, which shows one piece with a strengthen, a refine and a suit
 * panel. It is opened with a mode: 1 treats the piece as the team's and offers arrows and buttons,
 * 2 displays it and counts no suit piece as worn. In mode 1 the arrows walk a list of the pieces
 * worn by monsters in slots, and each step redraws the panels. The other controls close the sheet,
 * and those that lead on hand data of the shown piece to the next view. The suit's bonus text is
 * tested apart, with tables of its own.
 */
#include "app/views/formation/EquipInfoView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Runtime.h"
#include "app/cache/Cache.h"
#include "app/cache/CacheExtend.h"
#include "app/common/FunctionsIcons.h"
#include "app/views/formation/TeamFixtures.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::NodePtr;
using platform::Value;
using testsupport::ViewHarness;

constexpr const char* kView = "EQUIPINFO_VIEW";

Value monster(int id, int index) { return teamtest::teamMonster(id, 5001, 1, 5, index); }
using teamtest::teamEquip;

// 暗影狼 (11, slot 1) wears three pieces of the six-piece suit 601, listed out of slot order;
// 12 (slot 3) wears a lone piece of a group of its own; 13 stands in no slot.
ViewHarness::Fixture sheetFixture() {
    // teamEquip takes the id, base row, type, stars and wearer, then further stats. 202 comes
    // before 201 so that a list left in stored order would fail the arrow test, and 401 hangs on
    // the monster without a slot to check that it is passed over.
    return ViewHarness::Fixture{
        .profile = Value::record({{"level", 30}}),
        .owned = Value::record(
            {{"RoleMonster", Value::list({monster(11, 1), monster(12, 3), monster(13, 0)})},
             {"RoleEquip",
              Value::list({teamEquip(202, 6012, 2, 6, 11),
                           teamEquip(201, 6011, 1, 6, 11,
                                 {{"level", 5}, {"refineLevel", 2}, {"att", 800.7}, {"hp", 2100.2}}),
                           teamEquip(203, 6013, 3, 6, 11), teamEquip(301, 9001, 1, 4, 12, {{"defense", 25.9}}),
                           teamEquip(401, 4011, 1, 4, 13)})}})};
}

// A base row alone in its group, with every stat, so that its panels overflow six rows.
void addLonePiece() {
    // Group 901 holds this row alone, so the sheet has no suit to show for it. Its eight stats are
    // more than a panel can take, since two of the six rows go to level and power.
    Cache::getEquipBaseData().set(
        "9001", Value::record({{"id", 9001}, {"name", "孤品"}, {"type", 1}, {"star", 4},
                               {"att", 100}, {"hp", 50}, {"defense", 20}, {"crit", 15},
                               {"critHarm", 10}, {"hard", 5}, {"hitting", 3}, {"dodge", 2},
                               {"attGrow", 2}, {"hpGrow", 1}, {"attRefine", 3}, {"hpRefine", 4},
                               {"maxRefineLevel", 5}, {"baseGroupId", 901}}));
    // Base ids 9021 to 9025 share group 902. Five lies between the four-piece and the six-piece
    // panel, so it shows which of the two is chosen.
    for (int type = 1; type <= 5; ++type)  // and a suit of five
        Cache::getEquipBaseData().set(std::to_string(9020 + type),
                                      Value::record({{"id", 9020 + type}, {"name", "五件"},
                                                     {"type", type}, {"star", 5},
                                                     {"baseGroupId", 902}}));
}

class EquipInfoViewTest : public ::testing::Test {
  protected:
    // Runs after the harness member is built, so the extra rows are added to the base table the
    // harness has set up.
    EquipInfoViewTest() { addLonePiece(); }

    std::shared_ptr<EquipInfoView> openSheet(int mode, const Value& record) {
        return h.open<EquipInfoView>(kView, Value::record({{"mode", mode}, {"data", record}}));
    }
    Value owned(const char* id) { return Cache::getEquips().get(id); }
    // A row of a panel of the sheet: its name and value texts joined by " ", or "hidden".
    std::string row(const char* panel, int i) {
        // Both panels use the same row names, so the search starts at the panel and not at the
        // sheet. A row that does not exist reads differently from a hidden one.
        NodePtr node = h.node(kView, panel);
        NodePtr line = node ? node->seekByName("l_panel" + std::to_string(i)) : nullptr;
        if (!line) return "<no row>";
        if (!line->isVisible()) return "hidden";
        return ViewHarness::textOf(line->getChildByName("l_text_name"), "name") + " " +
               ViewHarness::textOf(line->getChildByName("l_text_value"), "value");
    }
    std::vector<std::string> rows(const char* panel) {
        std::vector<std::string> all;
        for (int i = 1; i <= 6; ++i) all.push_back(row(panel, i));
        return all;
    }
    // Despite its name it serves the strengthen and refine panels too. It returns null when the
    // panel or the node is missing, so callers that chain getChildByName onto it need both to be
    // there.
    NodePtr suitNode(const char* suit, const std::string& name) {
        NodePtr node = h.node(kView, suit);
        return node ? node->seekByName(name) : nullptr;
    }
    platform::Color4B colourOf(const NodePtr& label) {
        auto text = std::dynamic_pointer_cast<platform::ui::Text>(label);
        return text ? text->getTextColor() : platform::Color4B{};
    }
    float innerHeight() {
        auto scroll = std::dynamic_pointer_cast<platform::ui::ScrollView>(h.node(kView, "scroll_view"));
        return scroll ? scroll->getInnerContainerSize().height : -1;
    }
    bool inSheet(const char* panel) {
        NodePtr node = h.node(kView, panel);
        return node && node->getParent();
    }

    ViewHarness h{sheetFixture()};
    testsupport::StandInViews bars = testsupport::standInBars();
    testsupport::StandInViews others{"SELECTEQUIP_VIEW", "EQUIPSTRENGTHEN_VIEW", "EQUIPREFINE_VIEW"};
};

TEST_F(EquipInfoViewTest, TeamSheetShowsStatsSuitAndTheBonusesReached) {
    auto view = openSheet(1, owned("201"));
    ASSERT_TRUE(view) << h.tree();
    EXPECT_EQ(h.text(kView, "text_name"), "烈焰·6星武器+2");
    EXPECT_EQ(colourOf(h.node(kView, "text_name")), functions::getQualityColorByStar(6));
    EXPECT_EQ(h.text(kView, "text_level"), "5");
    EXPECT_TRUE(h.shown(kView, "img_star6"));
    EXPECT_FALSE(h.shown(kView, "img_star7"));

    // Power floor(800.7 × 0.5 + 2100.2 × 0.0625) in both panels; the strengthen panel's attack
    // and life are the row's base plus its growth per level, the refine panel's the refine gain.
    EXPECT_EQ(rows("img_qh"), (std::vector<std::string>{"强化等级: 5/30", "战斗力: +531",
                                                         "攻击力: +765", "生命值: +2265",
                                                         "hidden", "hidden"}));
    // The power is 400.35 + 131.2625 = 531.6125, cut to 531 and the same in both panels. Attack
    // and life differ because this panel counts just what refining adds.
    EXPECT_EQ(rows("img_jl"), (std::vector<std::string>{"精炼等级: 2/12", "战斗力: +531",
                                                         "攻击力: +51", "生命值: +486", "hidden",
                                                         "hidden"}));
    EXPECT_TRUE(suitNode("img_qh", "l_btn_qh")->isVisible());
    EXPECT_TRUE(suitNode("img_jl", "l_btn_jl")->isVisible());

    // Six pieces: the six-piece panel; the three the wearer has are coloured, two bonuses of
    // three grey.
    ASSERT_TRUE(inSheet("img_tz1"));
    EXPECT_FALSE(inSheet("img_tz2"));
    auto name = [&](int i) { return suitNode("img_tz1", "l_img_equip" + std::to_string(i))->getChildByName("l_text_name"); };
    EXPECT_EQ(ViewHarness::textOf(name(1), "piece"), "烈焰·6星武器");
    EXPECT_EQ(ViewHarness::textOf(name(6), "piece"), "烈焰·6星饰品");
    // Piece 3 is worn and takes the colour of its 6 stars. Piece 4 is not, and gets the 1-star
    // colour, which serves as grey.
    EXPECT_EQ(colourOf(name(3)), functions::getQualityColorByStar(6));
    EXPECT_EQ(colourOf(name(4)), functions::getQualityColorByStar(1));
    auto bonus = [&](int i, const char* side) {
        return suitNode("img_tz1", "l_panel_param" + std::to_string(i))->getChildByName(side);
    };
    EXPECT_EQ(ViewHarness::textOf(bonus(1, "l_text_left"), "left"), "2件效果：");
    EXPECT_EQ(ViewHarness::textOf(bonus(1, "l_text_right"), "right"), "攻击 +240 生命 +8% ");
    // Three worn pieces reach the two-piece bonus but not the six-piece one. Colour index 3 marks
    // a bonus that is reached, index 1 one that is not.
    EXPECT_EQ(colourOf(bonus(1, "l_text_right")), functions::getColorByIndex(3));
    EXPECT_EQ(ViewHarness::textOf(bonus(3, "l_text_left"), "left"), "6件效果：");
    EXPECT_EQ(colourOf(bonus(2, "l_text_left")), functions::getColorByIndex(1));
    EXPECT_EQ(colourOf(bonus(3, "l_text_right")), functions::getColorByIndex(1));
}

TEST_F(EquipInfoViewTest, ArrowsStepThroughTheTeamsWornPiecesBySlotThenTypeAndWrap) {
    auto view = openSheet(1, owned("202"));
    ASSERT_TRUE(view);
    auto ids = [&] {
        std::vector<std::string> out;
        for (const Value& piece : view->cycleList()) out.push_back(piece.get("id").toText());
        return out;
    };
    EXPECT_EQ(ids(), (std::vector<std::string>{"201", "202", "203", "301"}))
        << "slot 1's pieces by type, then slot 3's; the rest monster's left out";
    // Measured on a piece with a suit panel. The second step from here lands on 301, which has
    // none, and the scroll height must hold although there is less to show.
    const float innerBefore =
        innerHeight();

    ASSERT_TRUE(h.tap(kView, "img_right"));
    EXPECT_EQ(view->shownRecord(), owned("203"));
    ASSERT_TRUE(h.tap(kView, "img_right"));
    EXPECT_EQ(h.text(kView, "text_name"), "孤品");
    EXPECT_FALSE(inSheet("img_tz1")) << "a group of one row is no suit";
    EXPECT_FALSE(inSheet("img_tz2"));
    EXPECT_FLOAT_EQ(
        innerHeight(),
        innerBefore)
        << "the list never shrinks while the sheet is open";
    ASSERT_TRUE(h.tap(kView, "img_right"));
    EXPECT_EQ(view->shownRecord(), owned("201")) << "past the last, the first";
    ASSERT_TRUE(h.tap(kView, "img_left"));
    EXPECT_EQ(view->shownRecord(), owned("301")) << "before the first, the last";

    // A record that is not in the list counts as the first entry.
    h.close(kView);
    view = openSheet(1, owned("401"));
    // Standing on the assumed first entry, a step right goes to the second, 202, and a step left
    // wraps to the last, 301.
    ASSERT_TRUE(h.tap(kView, "img_right"));
    EXPECT_EQ(view->shownRecord(), owned("202"));
    h.close(kView);
    view = openSheet(1, owned("401"));
    ASSERT_TRUE(h.tap(kView, "img_left"));
    EXPECT_EQ(view->shownRecord(), owned("301"));
}

TEST_F(EquipInfoViewTest, PanelsHoldSixRowsAndARefineOfZeroHasNoAttackOrLifeRow) {
    openSheet(1, owned("301"));
    // At level 0 attack and life are the base row's 100 and 50. Defence shows the record's 25.9
    // cut to 25, and crit reads +0 though the base row has 15, so that figure does not come from
    // the base row. The stats after crit no longer fit.
    EXPECT_EQ(rows("img_qh"), (std::vector<std::string>{"强化等级: 0/30", "战斗力: +112",
                                                         "攻击力: +100", "生命值: +50",
                                                         "防御: +25", "暴击: +0"}));
    // Without attack and life two places open up, which the next two stats take; hitting and dodge
    // still fall off the end.
    EXPECT_EQ(rows("img_jl"), (std::vector<std::string>{"精炼等级: 0/5", "战斗力: +112",
                                                         "防御: +25", "暴击: +0", "暴击伤害: +0",
                                                         "坚韧: +0"}));
}

TEST_F(EquipInfoViewTest, DisplaySheetCountsNothingAsWornAndOffersNothing) {
    // A record built from the base row, as the detail dispatch of rewards makes it.
    Value display = Value::record({{"monsterId", 0}, {"level", 0}, {"baseEquipId", 5031},
                                   {"refineLevel", 0}, {"sumUpCoin", 0}, {"roleid", 0}});
    // Copies each field of the base row into the record, so a key present in both ends up with the
    // base row's value. The row must exist, as the result of asTable is used unchecked.
    Cache::getEquipDataById(5031).asTable()->forEach(
        [&](const platform::Key& k, const Value& v) { display.set(k, v); });
    openSheet(2, display);
    for (const char* hidden : {"img_left", "img_right", "img_change"})
        EXPECT_FALSE(h.shown(kView, hidden)) << hidden;
    EXPECT_FALSE(suitNode("img_qh", "l_btn_qh")->isVisible());
    EXPECT_FALSE(suitNode("img_jl", "l_btn_jl")->isVisible());
    ASSERT_TRUE(inSheet("img_tz2")) << "four pieces: the four-piece panel";
    for (int i = 1; i <= 2; ++i) {
        auto right = suitNode("img_tz2", "l_panel_param" + std::to_string(i))->getChildByName("l_text_right");
        EXPECT_EQ(colourOf(right), functions::getColorByIndex(1)) << i;
    }
    EXPECT_FALSE(suitNode("img_tz2", "l_panel_param3")->isVisible());

    // Five pieces take the six-piece panel, its sixth slot empty.
    h.close(kView);
    openSheet(2, teamEquip(0, 9023, 3, 5, 0));
    ASSERT_TRUE(inSheet("img_tz1"));
    EXPECT_TRUE(suitNode("img_tz1", "l_img_equip5")->isVisible());
    EXPECT_FALSE(suitNode("img_tz1", "l_img_equip6")->isVisible());

    // The team's own piece in display mode: still nothing worn.
    h.close(kView);
    // In mode 1 the same piece lights this bonus, so it is the mode and not the record's wearer
    // that switches the count off.
    openSheet(2, owned("201"));
    EXPECT_EQ(colourOf(suitNode("img_tz1", "l_panel_param1")->getChildByName("l_text_left")),
              functions::getColorByIndex(1));
}

TEST_F(EquipInfoViewTest, ControlsLeadElsewhereAndCloseTheSheet) {
    struct Case {
        const char* panel;  // nullptr: a control of the sheet itself
        const char* control;
        const char* opens;
    };
    const Case cases[] = {{nullptr, "img_change", "SELECTEQUIP_VIEW"},
                          {"img_qh", "l_btn_qh", "EQUIPSTRENGTHEN_VIEW"},
                          {"img_jl", "l_btn_jl", "EQUIPREFINE_VIEW"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        openSheet(1, owned("201"));
        NodePtr control = c.panel ? suitNode(c.panel, c.control) : h.node(kView, c.control);
        ASSERT_TRUE(control);
        h.tap(control);
        EXPECT_FALSE(h.view<EquipInfoView>(kView));
        auto opened = others.last(c.opens);
        ASSERT_TRUE(opened);
        // The chooser has to know whom and which type to pick for, so it gets the wearer and type
        // of the shown piece; the two growth views get the piece itself.
        if (std::string(c.opens) == "SELECTEQUIP_VIEW") {
            EXPECT_EQ(opened->data.get("monsterId"), Value(11));
            EXPECT_EQ(opened->data.get("type"), Value(1));
            EXPECT_EQ(opened->data.get("mode"), Value(1));
        } else {
            EXPECT_EQ(opened->data, owned("201"));
        }
        h.close(c.opens);
    }
    // 3 stars or fewer: no growth buttons even in team mode.
    Cache::getEquips().set("601", teamEquip(601, 3011, 1, 3, 11));
    openSheet(1, owned("601"));
    EXPECT_FALSE(suitNode("img_qh", "l_btn_qh")->isVisible());
    ASSERT_TRUE(h.tap(kView, "img_close"));
    EXPECT_FALSE(h.view<EquipInfoView>(kView));
}

// The bonus text of a suit row.
TEST(EquipInfoBonusText, SharesAndAmounts) {
    ScopedRuntime runtime;
    Cache::storeTable("AttributeTypeConfig",
                      Value::record({{"104", Value::record({{"id", 104}, {"name", "攻击"}})},
                                     {"205", Value::record({{"id", 205}, {"name", "生命"}})}}));
    Cache::storeTable(
        "BuffConfig",
        Value::record({{"1", Value::record({{"id", 1}, {"keyValues", "104:450;205:0.06;999:3;bad;205:1"}})},
                       {"2", Value::record({{"id", 2}, {"keyValues", "205:0.15"}})}}));
    // A value of 1 still counts as a share: 0.06 gives +6% and 1 gives +100%, while 450 stays an
    // amount. Type 999 has no row and bad has no colon, so both entries drop out. Each entry kept
    // ends in a space, the last one too.
    EXPECT_EQ(EquipInfoView::bonusText(1), "攻击 +450 生命 +6% 生命 +100% ");
    EXPECT_EQ(EquipInfoView::bonusText("2"), "生命 +15% ");
    // A buff without a row gives no value at all, which a caller can tell from an empty text.
    EXPECT_EQ(EquipInfoView::bonusText(3), std::nullopt);
}

}  // namespace
}  // namespace qorble
