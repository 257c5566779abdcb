/*
 * Tests the fruit page and the compose page it opens, on small level and recipe tables of their
 * own. openWith() opens the page for monster 11 and answers its GET_FRUITCONFIG request, and the
 * grid and summary are checked from that reply on. The tests follow the composed counts into
 * blinking cells, value and percentage, then a cell's tap into the compose page and its reply back
 * into grid and cache. A page has to be closed and the request log cleared before openWith() runs
 * again, or an old request could pass for the new one.
 */
#include "app/views/formation/FruitView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/cache/CacheExtend.h"
#include "app/views/formation/ComposeFruitView.h"
#include "app/views/formation/TeamFixtures.h"
#include "support/ProbeObject.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using teamtest::teamMonster;
using testsupport::ViewHarness;

constexpr const char* kPage = "FRUIT_VIEW";
constexpr const char* kCompose = "COMPOSEFRUIT_VIEW";

// One row stands for one level of a kind: num is its count of cells and fruitId the fruit composed
// in each of them.
Value levelRow(int id, int type, int level, int num, int fruitId) {
    return Value::record({{"id", id}, {"type", type}, {"level", level}, {"num", num}, {"fruitId", fruitId}});
}

// Kind 1: levels 1-3 of 1, 2 and 3 cells (fruits worth 30, 60 and 90 attack); kind 2: one level
// of 9 cells (300 life each). The recipe of fruit 1001 costs 500 gold, then 30 of another
// currency, and needs ingredients 103 (4 owned) and 104 (none owned).
ViewHarness::Fixture fruitFixture() {
    Value levels = Value::table();
    // Rows are keyed by their id as text, the same form as the "1001" key of the recipe table.
    for (const Value& row : {levelRow(1001, 1, 1, 1, 1001), levelRow(1002, 1, 2, 2, 1002),
                             levelRow(1003, 1, 3, 3, 1003), levelRow(2001, 2, 1, 9, 2001)})
        levels.set(row.get("id").toText(), row);
    // Entries are split by ";" and their parts by "&". In an ingredient entry the last two parts
    // are the ingredient and the amount needed: "7&103&1" with 4 owned appears as "4/1", and
    // "7&104&2" with none owned as "0/2".
    Value recipes = Value::record(
        {{"1001", Value::record({{"id", 1001}, {"needString", "1&2&500;7&103&1;1&1&30;7&104&2"}})}});
    return ViewHarness::Fixture{
        .profile = Value::record({{"level", 30}}),
        .owned = Value::record(
            {{"RoleMonster", Value::list({teamMonster(11, 5001, 1, 5, 3)})},
             {"RoleFruitMaterial",
              Value::list({Value::record({{"id", 1}, {"baseConfigId", 103}, {"count", 4}})})}}),
        .tables = {{"FruitLevelConfig", levels}, {"ComposeConfig", recipes}}};
}

// counts holds the composed cells per level, in level order: {1, 1, 0} means one in row 1, one in
// row 2 and none in row 3. The place ties the record to a battle slot, and monster 11 stands in
// slot 3.
Value fruitRecord(int id, int place, int type, Value counts) {
    return Value::record({{"id", id}, {"place", place}, {"type", type}, {"fruitStrList", counts}});
}

class FruitViewTest : public ::testing::Test {
  protected:
    // Returns null when the page does not open, so callers wrap it in ASSERT_TRUE. The request is
    // checked with EXPECT because ASSERT cannot be used in a function that returns a value.
    std::shared_ptr<FruitView> openWith(Value records) {
        page = h.open<FruitView>(kPage, Cache::getMonsters().get("11"));
        if (!page) return nullptr;
        EXPECT_TRUE(h.lastRequest("GET_FRUITCONFIG")) << h.requestLog();
        h.reply("GET_FRUITCONFIG", Value::record({{"roleFruitInfo", records}}));
        return page;
    }
    // Gives null for a missing row or cell instead of failing, which lets tests assert that a cell
    // does not exist.
    platform::NodePtr cell(int row, int i) {
        auto r = h.node(kPage, "panel_item" + std::to_string(row));
        return r ? r->getChildByName("img_icon" + std::to_string(i)) : nullptr;
    }
    // The cells that blink, as "row.cell".
    std::vector<std::string> blinking() {
        // Half a second takes a blinking cell below half opacity while a steady one stays above
        // it, so 128 separates the two. The scan covers three rows of seven cells, the most a row
        // may show.
        h.stepSeconds(0.5);
        std::vector<std::string> out;
        for (int row = 1; row <= 3; ++row)
            for (int i = 1; i <= 7; ++i)
                if (auto c = cell(row, i); c && c->getOpacity() < 128)
                    out.push_back(std::to_string(row) + "." + std::to_string(i));
        return out;
    }
    std::string summary(const char* panel) {
        auto info = h.node(kPage, "img_info_shown");
        auto p = info ? info->getChildByName(panel) : nullptr;
        return ViewHarness::textOf(p ? p->getChildByName("l_text_left") : nullptr, "left") + " " +
               ViewHarness::textOf(p ? p->getChildByName("l_text_right") : nullptr, "right");
    }

    ViewHarness h{fruitFixture()};
    testsupport::StandInViews bars = testsupport::standInBars();
    std::shared_ptr<FruitView> page;
};

// Kind 1 has 1 + 2 + 3 = 6 cells. Counts {1, 1, 0} give 30 + 60 = 90 attack and 2 of 6 cells, 33%;
// {1, 2, 0} give 30 + 2 * 60 = 150 and 50%; {1, 0, 0} give 1 of 6, which is cut from 16.67 to 16.
// An empty list counts as zero everywhere.
TEST_F(FruitViewTest, TheComposableCellsValueAndPercent) {
    struct Case {
        Value counts;
        std::vector<std::string> blink;
        std::string value, percent;
    };
    // 1, 1, 0: row 2 goes on, and row 3 may begin since row 2 holds one.
    for (Case& c : std::vector<Case>{{Value::list({1, 1, 0}), {"2.2", "3.1"}, "攻击 90", "完成度 33%"},
                                     {Value::table(), {"1.1"}, "攻击 0", "完成度 0%"},
                                     {Value::list({1, 2, 0}), {"3.1"}, "攻击 150", "完成度 50%"},
                                     {Value::list({1, 0, 0}), {"2.1"}, "攻击 30", "完成度 16%"}}) {
        SCOPED_TRACE(c.percent);
        // The second record is complete but belongs to place 2. Were it picked by mistake, the
        // page would show 100% and no blinking cell.
        ASSERT_TRUE(openWith(Value::list({fruitRecord(7, 3, 1, c.counts), fruitRecord(8, 2, 1, Value::list({1, 2, 3}))})))
            << h.tree();
        EXPECT_EQ(blinking(), c.blink);
        EXPECT_EQ(summary("l_img_panel1"), c.value);
        EXPECT_EQ(summary("l_img_panel2"), c.percent);
        h.close(kPage);
        h.clearRequests();
    }
}

TEST_F(FruitViewTest, TheProtectionTabShowsAtMostSevenCellsOfItsOwnRecord) {
    ASSERT_TRUE(openWith(Value::list({fruitRecord(7, 3, 1, Value::list({1})), fruitRecord(9, 3, 2, Value::list({2}))})));
    ASSERT_TRUE(h.tap(kPage, "img_defend"));
    EXPECT_TRUE(cell(1, 7));
    EXPECT_FALSE(cell(1, 8));
    EXPECT_FALSE(h.node(kPage, "panel_item2"));
    // Two composed cells at 300 life each make 600. The percentage uses the capped count of 7: 2 /
    // 7 is 28.57, cut to 28, where the table's 9 would give 22.
    EXPECT_EQ(summary("l_img_panel1"), "生命 600");
    EXPECT_EQ(summary("l_img_panel2"), "完成度 28%") << "2 of 7: num 9 counts 7";
    EXPECT_EQ(ViewHarness::textOf(h.node(kPage, "panel_item1")->getChildByName("l_level"), "level"), "1阶");

    // A slot without a record of the kind draws nothing.
    h.close(kPage);
    h.clearRequests();
    ASSERT_TRUE(openWith(Value::list({fruitRecord(7, 3, 1, Value::list({1}))})));
    ASSERT_TRUE(h.tap(kPage, "img_defend"));
    EXPECT_FALSE(h.node(kPage, "panel_item1"));
    EXPECT_FALSE(h.node(kPage, "img_info_shown"));
}

// Walks through the three states of the compose button: enabled on the next cell in line (2.1),
// absent on a composed cell (1.1), and shown but disabled on a cell whose predecessor is still
// open (2.2). Only then is 2.1 really composed.
TEST_F(FruitViewTest, CellsOpenTheComposePageAndItsReplyRunsFiveStepsInOrder) {
    ASSERT_TRUE(openWith(Value::list({fruitRecord(7, 3, 1, Value::list({1, 0, 0}))})));
    h.tap(cell(2, 1));
    auto compose = h.view<ComposeFruitView>(kCompose);
    ASSERT_TRUE(compose) << h.tree();
    EXPECT_TRUE(h.shown(kCompose, "btn_compose"));
    EXPECT_TRUE(h.enabled(kCompose, "btn_compose"));
    EXPECT_EQ(h.text(kCompose, "text_name"), "力量料理2");
    EXPECT_EQ(h.text(kCompose, "text_consumeCoin"), "--") << "fruit 1002 has no recipe row here";
    h.close(kCompose);

    h.tap(cell(1, 1)->getChildByName("img_quality1"));
    ASSERT_TRUE(h.view<ComposeFruitView>(kCompose));
    EXPECT_FALSE(h.shown(kCompose, "btn_compose")) << "a composed cell";
    EXPECT_EQ(h.text(kCompose, "text_consumeCoin"), "30") << "the last currency entry stays";
    auto first = h.node(kCompose, "img_smallIcon1");
    auto second = h.node(kCompose, "img_smallIcon2");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(ViewHarness::textOf(first->getChildByName("text_smallNum"), "n"), "4/1");
    EXPECT_EQ(ViewHarness::textOf(second->getChildByName("text_smallNum"), "n"), "0/2");
    h.close(kCompose);

    h.tap(cell(2, 2)->getChildByName("img_quality2"));
    ASSERT_TRUE(h.view<ComposeFruitView>(kCompose));
    EXPECT_TRUE(h.shown(kCompose, "btn_compose"));
    EXPECT_FALSE(h.enabled(kCompose, "btn_compose"));
    h.close(kCompose);

    h.tap(cell(2, 1));
    auto journal = std::make_shared<testsupport::Journal>();
    auto team = testsupport::ProbeObject::make(journal, "team");
    // The probe stands in for a listener such as the team screen and logs each call. It is
    // registered just before composing, so the single call counted below comes from this reply.
    team->listenGlobalEvent("global_formation_info_change", "onA");
    h.clearRequests();
    ASSERT_TRUE(h.tap(kCompose, "btn_compose"));
    auto sent = h.lastRequest("FRUIT_COMPOSE");
    ASSERT_TRUE(sent) << h.requestLog();
    // The index matches the record's place, 3, and the level is the row of the tapped cell; the
    // cell's position within the row is not among the fields checked.
    EXPECT_EQ(sent->fields.get("index"), Value(3));
    EXPECT_EQ(sent->fields.get("level"), Value(2));
    EXPECT_EQ(sent->fields.get("type"), Value(1));
    h.reply("FRUIT_COMPOSE", Value::record({{"fruitData", fruitRecord(7, 3, 1, Value::list({1, 1, 0}))}}));
    EXPECT_TRUE(h.lastRequest("GET_FRUITSTUFF")) << h.requestLog();
    EXPECT_EQ(journal->calls.size(), 1u);
    EXPECT_THAT(h.toasts(), ElementsAre("合成成功"));
    // The compose page stays open after success, but its button is now disabled, since cell 2.1
    // has just been composed.
    EXPECT_TRUE(h.view<ComposeFruitView>(kCompose));
    EXPECT_FALSE(h.enabled(kCompose, "btn_compose"));
    EXPECT_EQ(blinking(), (std::vector<std::string>{"2.2", "3.1"}));

    // Ingredient 104 was not owned before, so a count of 5 can only come from this reply reaching
    // the cache.
    h.reply("GET_FRUITSTUFF",
            Value::record({{"FruitMaterialList",
                            Value::list({Value::record({{"id", 2}, {"baseConfigId", 104}, {"count", 5}})})}}));
    EXPECT_EQ(Cache::getFruitMaterialCountByBaseId(Value(104)), 5);
}

TEST_F(FruitViewTest, ClosingReopensTheTeamScreen) {
    testsupport::StandInViews team{"FORMATION_VIEW"};
    ASSERT_TRUE(openWith(Value::table()));
    ASSERT_TRUE(h.tap(kPage, "img_close"));
    EXPECT_FALSE(h.view<FruitView>(kPage));
    EXPECT_TRUE(team.last("FORMATION_VIEW"));
}

}  // namespace
}  // namespace qorble
