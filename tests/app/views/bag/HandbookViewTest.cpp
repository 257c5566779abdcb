#include "app/views/bag/HandbookView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/StandInViews.h"
#include "support/TableFixture.h"
#include "support/TouchInjector.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using test::tableOf;
using testsupport::StandInViews;
using testsupport::ViewHarness;

constexpr const char* kView = "HANDBOOK_VIEW";
constexpr const char* kList = "ScrollView_list";
constexpr const char* kTabs = "ScrollView_tab";

// Items: 1003 is not shown, 1002 has no show field; 1001 and 1004 share a star.
ViewHarness::Fixture catalogue() {
    ViewHarness::Fixture f;
    // Equipment 2101 has a level on purpose: it clashes with the made-up record's own level and
    // shows which of the two is kept.
    f.tables = {
        {"OutfitConfig",
         tableOf({Value::record({{"id", 1001}, {"name", "小药"}, {"star", 3}, {"show", 1}}),
                  Value::record({{"id", 1002}, {"name", "大药"}, {"star", 5}}),
                  Value::record({{"id", 1003}, {"name", "隐藏"}, {"star", 6}, {"show", 0}}),
                  Value::record({{"id", 1004}, {"name", "中药"}, {"star", 3}, {"show", 1}})})},
        {"MonsterConfig", tableOf({Value::record({{"id", 3001}, {"star", 3}, {"show", 1}})})},
        {"MonsterStageConfig",
         tableOf({Value::record({{"id", 30011}, {"monsterId", 3001}, {"stage", 1}, {"name", "小火龟"},
                                 {"headIcon", "resource/head/h3001.png"}})})},
        {"EquipConfig", tableOf({Value::record({{"id", 2101}, {"name", "铁剑"}, {"star", 2}, {"level", 9}})})},
        {"ChipConfig", tableOf({Value::record({{"id", 5101}, {"name", "晶核"}, {"star", 2}})})},
    };
    return f;
}

class HandbookViewTest : public ::testing::Test {
  protected:
    // Provides the picture file named by monster 3001's headIcon, which the icon check reads back.
    HandbookViewTest() : h(catalogue()) { h.media.write("resource/head/h3001.png"); }

    std::shared_ptr<HandbookView> open(const Value& data = {}) {
        auto view = h.open<HandbookView>(kView, data);
        if (!view) throw std::runtime_error("HANDBOOK_VIEW did not open:\n" + h.tree());
        return view;
    }
    // The selected tab is the one whose button is disabled. A missing button counts as not
    // selected.
    bool tabSelected(int tab) {
        auto button = std::dynamic_pointer_cast<platform::ui::Widget>(h.node(kView, kTabs, tab, "btn_tab"));
        return button && !button->isEnabled();
    }
    // Stops at the first cell that is missing, hidden or tagged with another row, so cells left
    // from a longer tab are not counted.
    std::vector<std::string> names() {
        std::vector<std::string> shown;
        for (int row = 1;; ++row) {
            auto cell = h.cell(kView, kList, row);
            if (!cell || !cell->isVisible() || cell->getUserData("__scroll_index__").toNumber() != row)
                return shown;
            shown.push_back(h.text(kView, kList, row, "text_name"));
        }
    }

    ViewHarness h;
    StandInViews bars = testsupport::standInBars();
    StandInViews details{"ITEMINFO_VIEW", "EQUIPINFO_VIEW", "MONSTERDATA_VIEW", "CHIPDATA_VIEW"};
};

// The data is an item type, not a tab number: 3 picks tab 2 and 7 picks tab 5. No data means tab
// 1, while the unknown type 9 selects nothing and leaves the list empty.
TEST_F(HandbookViewTest, TheViewDataPicksTheTab) {
    struct Case {
        Value data;
        int selected;  // 0: none
    };
    for (const Case& c : {Case{Value(), 1}, Case{Value(3), 2}, Case{Value(7), 5}, Case{Value(9), 0}}) {
        SCOPED_TRACE(c.data.toText());
        auto view = open(c.data);
        EXPECT_EQ(view->selectedTab(), c.selected);
        for (int tab = 1; tab <= 5; ++tab) EXPECT_EQ(tabSelected(tab), tab == c.selected) << tab;
        if (c.selected == 0) {
            EXPECT_THAT(names(), ::testing::IsEmpty());
        }
        EXPECT_EQ(h.text(kView, kTabs, 2, "btn_tab"), "装备");
        EXPECT_FALSE(h.node(kView, kTabs, 1, "img_red")->isVisible());
        h.close(kView);
    }
}

TEST_F(HandbookViewTest, ShownRowsByStarThenIdLargestFirst) {
    open();
    // At 3 stars 1004 comes before 1001. Item 1003 has the most stars and would lead if its show
    // value of 0 did not leave it out; a missing show field leaves 1002 in.
    EXPECT_THAT(names(), ::testing::ElementsAre("大药", "中药", "小药"));
    ASSERT_TRUE(h.tap(kView, kTabs, 3, "btn_tab"));
    EXPECT_THAT(names(), ::testing::ElementsAre("小火龟")) << "the first stage's name";
    EXPECT_EQ(h.picture(kView, kList, 1, "img_icon"), "resource/head/h3001.png");
    ASSERT_TRUE(h.tap(kView, kTabs, 1, "btn_tab"));
    EXPECT_THAT(names(), ::testing::ElementsAre("大药", "中药", "小药")) << "read again";
}

// Monster and equipment get a placeholder record with the config row copied over it, so the row
// wins where both have a field. A chip gets the placeholder with its base id alone, and an item
// gets its config row as it is.
TEST_F(HandbookViewTest, EntriesOpenTheirKindsDetailWithAPlaceholder) {
    open(Value(4));
    ASSERT_TRUE(h.tap(kView, kList, 1, "btn_item"));
    auto monster = details.last("MONSTERDATA_VIEW");
    ASSERT_TRUE(monster);
    EXPECT_EQ(monster->data["mode"], Value(3));
    EXPECT_EQ(monster->data["data"]["baseMonsterId"], Value(3001));
    EXPECT_EQ(monster->data["data"]["level"], Value(0));
    EXPECT_EQ(monster->data["data"]["stage"], Value(1));
    EXPECT_EQ(monster->data["data"]["name"], Value("小火龟")) << "the row copied over";
    h.close("MONSTERDATA_VIEW");  // it hides the handbook while open

    ASSERT_TRUE(h.tap(kView, kTabs, 2, "btn_tab"));
    ASSERT_TRUE(h.tap(kView, kList, 1, "btn_item"));
    auto equip = details.last("EQUIPINFO_VIEW");
    ASSERT_TRUE(equip);
    EXPECT_EQ(equip->data["mode"], Value(2));
    EXPECT_EQ(equip->data["data"]["baseEquipId"], Value(2101));
    EXPECT_EQ(equip->data["data"]["level"], Value(9)) << "the row's values win";
    EXPECT_EQ(equip->data["data"]["refineLevel"], Value(0));
    h.close("EQUIPINFO_VIEW");

    ASSERT_TRUE(h.tap(kView, kTabs, 4, "btn_tab"));
    ASSERT_TRUE(h.tap(kView, kList, 1, "btn_item"));
    auto chip = details.last("CHIPDATA_VIEW");
    ASSERT_TRUE(chip);
    // The chip detail expects its record under "chipdata", where the other two use "data".
    EXPECT_EQ(chip->data["chipdata"]["baseChipId"], Value(5101));
    EXPECT_EQ(chip->data["chipdata"]["name"], Value()) << "nothing copied";
    EXPECT_EQ(chip->data["chipdata"]["inBag"], Value(false));
    h.close("CHIPDATA_VIEW");

    ASSERT_TRUE(h.tap(kView, kTabs, 1, "btn_tab"));
    // Row 3 is item 1001, the last in the order by star and id.
    ASSERT_TRUE(h.tap(kView, kList, 3, "btn_item"));
    auto item = details.last("ITEMINFO_VIEW");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->data["id"], Value(1001)) << "the row itself";
}

// A press that turns into a drag must scroll the strip without selecting the tab it began on. The
// final tap on the same tab shows that the drag leaves nothing behind to block later taps.
TEST_F(HandbookViewTest, ATapEndingADragOfTheStripChangesNoTab) {
    open();
    auto strip = std::dynamic_pointer_cast<platform::ui::ScrollView>(h.node(kView, kTabs));
    // The strip scrolls only if its content is wider than its frame.
    strip->setInnerContainerSize({1200, strip->getContentSize().height});  // room to drag
    const auto tab = h.node(kView, kTabs, 2, "btn_tab");
    testsupport::TouchInjector finger;
    const platform::Vec2 at = testsupport::TouchInjector::centerOf(*tab);
    finger.press(at);
    // Six moves of 4 take the finger 24 to the left, in small steps like a real drag and not one
    // jump.
    for (int dx = 4; dx <= 24; dx += 4) finger.move({at.x - static_cast<float>(dx), at.y});
    finger.release({at.x - 24, at.y});
    h.stepFrames(1);
    EXPECT_TRUE(tabSelected(1));
    ASSERT_TRUE(h.tap(kView, kTabs, 2, "btn_tab"));
    EXPECT_TRUE(tabSelected(2));
}

TEST_F(HandbookViewTest, CloseButtonCloses) {
    open();
    ASSERT_TRUE(h.tap(kView, "btn_close"));
    EXPECT_FALSE(h.view<BaseUI>(kView));
}

}  // namespace
}  // namespace qorble
