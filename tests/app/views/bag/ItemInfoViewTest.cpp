/*
 * Opens the item detail view over a small owned list and a three-row GotoConfig table, then checks
 * what its nodes show and which jumps its taps start. The fixture builds the harness and registers
 * the jump ids; open() hands one row of item data to the view, and the tests read texts, pictures
 * and jumps back through the harness. googletest builds a new fixture object for each test; inside
 * one test the loops close the view before they open the next row.
 */
#include "app/views/bag/ItemInfoView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/common/FunctionsIcons.h"
#include "support/GuideJumps.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "support/StandInViews.h"
#include "support/TouchInjector.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using testsupport::ViewHarness;

constexpr const char* kView = "ITEMINFO_VIEW";

Value row(std::initializer_list<std::pair<platform::Key, Value>> fields) {
    return Value::record(fields);
}

// Three places to find things: two campaign passes and a shop; 90 names no GotoConfig row.
ViewHarness::Fixture detailFixture() {
    ViewHarness::Fixture f;
    // Only outfit 7104 is owned, 37 of it. An item row is matched by baseOutfitId, not by the
    // entry's own id 501: a fragment row with id 7104 reads 37, one with id 7105 reads 0.
    f.owned = Value::record({{"RoleOutfit", Value::list({row({{"id", 501}, {"baseOutfitId", 7104},
                                                             {"count", 37}})})}});
    // 11 and 12 share the heading 战役, so a test that must tell them apart has to read subHeading
    // or mainBody.
    f.tables = {{"GotoConfig",
                 Value::record({{"11", row({{"id", 11}, {"heading", "战役"}, {"subHeading", "普通模式"},
                                            {"mainBody", "10-1掉落"}})},
                                {"12", row({{"id", 12}, {"heading", "战役"}, {"subHeading", "精英模式"},
                                            {"mainBody", "3-2掉落"}})},
                                {"13", row({{"id", 13}, {"heading", "商店"}, {"subHeading", "神秘商店"},
                                            {"mainBody", "刷新获得"}})}})}};
    return f;
}

class ItemInfoViewTest : public ::testing::Test {
  protected:
    // Jumps 12 and 13 can start, 11 cannot.
    ItemInfoViewTest() : h(detailFixture()) { testsupport::addJumps({12, 13}, {11}); }
    std::vector<std::string> jumps() { return testsupport::jumpsStarted(h); }
    // Throws instead of returning null, so the tests can go on without a check of their own and a
    // failed opening reports the node tree.
    std::shared_ptr<ItemInfoView> open(const Value& data) {
        auto view = h.open<ItemInfoView>(kView, data);
        if (!view) throw std::runtime_error("ITEMINFO_VIEW did not open:\n" + h.tree());
        return view;
    }

    ViewHarness h;
    testsupport::StandInViews bars = testsupport::standInBars();
};

TEST_F(ItemInfoViewTest, TheDescriptionByKindOfRow) {
    struct Case {
        const char* what;
        Value data;
        const char* intro;
    };
    // For a fragment (type 2005) the intro is a pattern filled with the owned count and the first
    // field of attribute: 200;4&7104&1 with 37 owned gives 37/200. In the last case x;; has no
    // number there, so the need reads 0; %d takes 37, %n stays as text, the next %s takes 0 and
    // the two left over stay as they are.
    const Case cases[] = {
        {"an item", row({{"id", 1051}, {"name", "药水"}, {"star", 2}, {"intro", "回复体力"}}), "回复体力"},
        {"no intro: the name", row({{"id", 3}, {"name", "体力"}, {"star", 1}}), "体力"},
        {"an empty intro stays empty", row({{"id", 1}, {"name", "钻石"}, {"star", 5}, {"intro", ""}}), ""},
        {"a fragment: owned and needed",
         row({{"id", 7104}, {"name", "碎片"}, {"star", 4}, {"type", 2005},
              {"attribute", "200;4&7104&1"}, {"intro", "合成需要：%s/%s"}}),
         "合成需要：37/200"},
        {"a fragment none owned",
         row({{"id", 7105}, {"name", "碎片"}, {"star", 4}, {"type", 2005},
              {"attribute", "200;4&7105&1"}, {"intro", "合成需要：%s/%s"}}),
         "合成需要：0/200"},
        {"a malformed fragment and a hostile pattern",
         row({{"id", 7104}, {"name", "碎片"}, {"star", 4}, {"type", 2005}, {"attribute", "x;;"},
              {"intro", "%d%n%s%s%s"}}),
         "37%n0%s%s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.data);
        EXPECT_EQ(h.text(kView, "Text_intro"), c.intro);
        EXPECT_EQ(h.text(kView, "Text_name"), c.data["name"].toText());
        h.close(kView);
    }
}

TEST_F(ItemInfoViewTest, NameFrameIconAndStarsByTheRow) {
    // The icon value is no item picture; the view is expected to show icon_touxiang1.png in its
    // place.
    open(row({{"id", 1051}, {"name", "药水"}, {"star", 3}, {"icon", "/etc/passwd"}}));
    auto name = std::dynamic_pointer_cast<platform::ui::Text>(h.node(kView, "Text_name"));
    EXPECT_EQ(name->getTextColor(), functions::getQualityColorByStar(3));
    EXPECT_EQ(h.picture(kView, "Image_frame"), functions::getQualityIconByStar(3));
    EXPECT_EQ(h.picture(kView, "Image_icon"), "resource/icon_item/icon_touxiang1.png");
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(h.node(kView, "img_star" + std::to_string(i))->isVisible(), i <= 3) << i;
}

TEST_F(ItemInfoViewTest, WhereToGetEntriesInTheOrderOfTheText) {
    // Each id keeps its place: 90 still takes entry 3 without a row, so 12 is entry 4.
    open(row({{"id", 1051}, {"name", "药水"}, {"star", 2}, {"getGotoId", "13;11;90;12"}}));
    EXPECT_EQ(h.text(kView, "ScrollView_goto", 1, "Text_subHeading"), "神秘商店");
    EXPECT_EQ(h.text(kView, "ScrollView_goto", 2, "Text_mainBody"), "10-1掉落");
    EXPECT_EQ(h.text(kView, "ScrollView_goto", 3, "Text_heading"), "") << "no row: no texts";
    EXPECT_EQ(h.text(kView, "ScrollView_goto", 4, "Text_subHeading"), "精英模式");

    // The taps go from entry 3 to entry 1 because the jump of entry 1 closes the view; it has to
    // come last.
    ASSERT_TRUE(h.tap(kView, "ScrollView_goto", 3, "btn_goto"));
    EXPECT_THAT(jumps(), ::testing::IsEmpty()) << "an entry without a row does nothing";
    ASSERT_TRUE(h.tap(kView, "ScrollView_goto", 2, "btn_goto"));
    EXPECT_THAT(jumps(), ::testing::IsEmpty()) << "11 cannot start";
    EXPECT_TRUE(h.view<BaseUI>(kView)) << "a jump that cannot start keeps the detail";
    ASSERT_TRUE(h.tap(kView, "ScrollView_goto", 1, "btn_goto"));
    EXPECT_THAT(jumps(), ::testing::ElementsAre("13"));
    EXPECT_FALSE(h.view<BaseUI>(kView)) << "a jump that starts closes it";
}

TEST_F(ItemInfoViewTest, NoListWithoutGotoIds) {
    for (const Value& ids : {Value(), Value("")}) {
        Value data = row({{"id", 1051}, {"name", "药水"}, {"star", 2}});
        data.set("getGotoId", ids);
        open(data);
        // Visibility is checked rather than the number of children, so hidden cells pass as well
        // as none at all.
        for (const auto& cell : h.node(kView, "ScrollView_goto")->getChildren())
            EXPECT_FALSE(cell->isVisible()) << "no entry";
        h.close(kView);
    }
}

TEST_F(ItemInfoViewTest, ReleasingADragOnAnEntryStartsNoJump) {
    // Twelve entries: 11, then eleven times 12. Entry 2 is therefore a jump that can start, and
    // only the drag can be what holds it back.
    Value ids = Value("11");
    for (int i = 0; i < 11; ++i) ids = Value(ids.toText() + ";12");
    open(row({{"id", 1051}, {"name", "药水"}, {"star", 2}, {"getGotoId", ids}}));
    const auto entry = h.node(kView, "ScrollView_goto", 2, "btn_goto");
    ASSERT_TRUE(entry);
    testsupport::TouchInjector finger;
    const platform::Vec2 at = testsupport::TouchInjector::centerOf(*entry);
    finger.press(at);
    finger.move({at.x, at.y + 40});
    // The finger comes back to where it was pressed. Comparing only press and release would take
    // this for a tap; the 40 travelled in between has to count.
    finger.move({at.x, at.y});
    finger.release({at.x, at.y});
    h.stepFrames(1);
    EXPECT_THAT(jumps(), ::testing::IsEmpty());
    ASSERT_TRUE(h.tap(kView, "ScrollView_goto", 2, "btn_goto"));
    EXPECT_THAT(jumps(), ::testing::ElementsAre("12")) << "a plain tap after it still jumps";
}

TEST_F(ItemInfoViewTest, CloseButtonAndMaskClose) {
    const Value data = row({{"id", 1051}, {"name", "药水"}, {"star", 2}});
    open(data);
    h.tapAt({70, 800});  // on the panel, beside its texts
    EXPECT_TRUE(h.view<BaseUI>(kView)) << "a tap on the panel is not one on the mask";
    ASSERT_TRUE(h.tap(kView, "btn_close"));
    EXPECT_FALSE(h.view<BaseUI>(kView));
    open(data);
    h.tapAt({5, 5});
    EXPECT_FALSE(h.view<BaseUI>(kView)) << "a tap on the dimming mask";
}

}  // namespace
}  // namespace qorble
