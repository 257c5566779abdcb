/*
 * Opens the pop-up for received items with lists of various lengths and forms, and checks its
 * layout, its cells and the finishing of order events. Cells take name, stars and picture from the
 * config tables that the fixture supplies: type 2 rewards from OutfitConfig, type 4 from
 * MonsterConfig. The sure button finishes the event of the list on screen, then shows the next
 * waiting list or closes the pop-up. A list handed in while the pop-up is open waits, so a looping
 * test has to close it between rounds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/common/FunctionsView.h"
#include "app/order/Order.h"
#include "app/views/common/GetItemView.h"
#include "app/views/common/UIFunction.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::NodePtr;
using platform::Value;
using platform::Vec2;
using testsupport::ViewHarness;

Value row(int id, const char* name, int star, const char* icon) {
    return Value::record({{"id", id}, {"name", name}, {"star", star}, {"icon", icon}});
}

Value reward(int type, int baseId, int count) {
    return Value::record({{"type", type}, {"baseId", baseId}, {"count", count}});
}

// Repeats one item with counts 1 to n; the tests that use it depend on the number of cells, not on
// what they show.
Value potions(int n) {
    Value list = Value::table();
    for (int i = 0; i < n; ++i) list.asTable()->push(reward(2, 1051, i + 1));
    return list;
}

class GetItemViewTest : public ::testing::Test {
  protected:
    std::shared_ptr<GetItemView> view() { return h.view<GetItemView>("GETITEM_VIEW"); }
    // Needs an open pop-up. An index past the last cell throws instead of reading beyond the list.
    NodePtr cellNode(std::size_t index, std::string_view name) {
        return functions::getBoundNode(*view()->getCells().at(index), name);
    }
    // A missing node and a node of another type both give <no image>, so a failed comparison
    // prints text instead of crashing.
    std::string picture(const NodePtr& node) {
        auto image = std::dynamic_pointer_cast<platform::ui::ImageView>(node);
        return image ? image->getPicture().name : "<no image>";
    }
    // An order addressed to no one: the pop-up only finishes it.
    static std::shared_ptr<Order> order() { return Order::create(0, 0, "ShowAddItemUI"); }

    // The tables are keyed by the id as text. An id absent from them, such as 9999, makes a cell
    // without a config row.
    ViewHarness h{ViewHarness::Fixture{
        .tables = {
            {"OutfitConfig",
             Value::record({{"1051", row(1051, "回复药", 5, "resource/icon_item/i1051.png")},
                            {"1052", row(1052, "铁矿", 2, "resource/icon_item/i1052.png")}})},
            {"MonsterConfig",
             Value::record({{"40011", row(40011, "火龙", 4, "resource/cards/card40011.png")}})}}}};
};

TEST_F(GetItemViewTest, TheBackgroundAndTheFirstCellFollowTheCountFourToARow) {
    // Up to three items keep the layout's background, and the first cell's x centres the row: 163
    // for one, 75 for two, 4 for three. The larger cases use a background 640 wide, and further
    // rows raise both its height and the first cell's y.
    struct Case {
        int n;
        platform::Size background;  // zero: the layout's own
        Vec2 first;
    } cases[] = {{1, {}, {163, 120}},       {2, {}, {75, 120}},        {3, {}, {4, 120}},
                 {4, {640, 400}, {4, 120}}, {6, {640, 520}, {4, 270}}, {9, {640, 700}, {4, 450}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        ASSERT_TRUE(uifunctions::showGetItems(potions(c.n)));
        auto bg = h.node("GETITEM_VIEW", "Image_bg");
        const platform::Size own{482, 320};
        EXPECT_EQ(bg->getContentSize(), c.background.width > 0 ? c.background : own);
        const auto& cells = view()->getCells();
        ASSERT_EQ(cells.size(), static_cast<std::size_t>(c.n));
        const platform::Size cell = cells[0]->getContentSize();
        for (int i = 0; i < c.n; ++i) {
            EXPECT_EQ(cells[i]->getParent(), bg.get());
            // Cells run left to right in rows of four, and rows go downwards. With six items, i =
            // 5 is column 1 of row 1: x = 4 + one cell width, y = 270 - one cell height.
            EXPECT_EQ(cells[i]->getPosition(),
                      Vec2(c.first.x + static_cast<float>(i % 4) * cell.width,
                           c.first.y - static_cast<float>(i / 4) * cell.height))
                << "cell " << i + 1;
        }
        EXPECT_GT(h.node("GETITEM_VIEW", "Button_sure")->getPositionY(), 0);
        EXPECT_LT(h.node("GETITEM_VIEW", "Image_title")->getPositionY(),
                  bg->getContentSize().height)
            << "the background's children follow its size";
        // Left open, the pop-up would keep this round's cells and make the next list wait.
        h.close("GETITEM_VIEW");
    }
}

TEST_F(GetItemViewTest, CellsShowCardsStarsAndNameWithCount) {
    h.media.audio().clearLog();
    // Three cells for three paths: a monster, an item with a config row, and an id without one.
    uifunctions::showGetItems(
        Value::list({reward(4, 40011, 1), reward(2, 1051, 3), reward(2, 9999, 7)}));
    EXPECT_THAT(h.media.audio().log(),
                ::testing::Contains(::testing::HasSubstr("sound/getitem.mp3")));

    // A monster shows as its card.
    EXPECT_FALSE(cellNode(0, "Image_qlty")->isVisible());
    EXPECT_FALSE(cellNode(0, "Image_icon")->isVisible());
    EXPECT_TRUE(cellNode(0, "Image_icon2")->isVisible());
    EXPECT_EQ(picture(cellNode(0, "Image_icon2")), "resource/cards/card40011.png");

    // An item: its quality frame and icon (the default icon for a missing file).
    EXPECT_FALSE(cellNode(1, "Image_icon2")->isVisible());
    // The frame picture follows the row's star value: star 5 gives common_k5.
    EXPECT_EQ(picture(cellNode(1, "Image_qlty")), "resource/common/common_k5.png");
    EXPECT_EQ(picture(cellNode(1, "Image_icon")), "resource/icon_item/icon_touxiang1.png");
    EXPECT_EQ(ViewHarness::textOf(cellNode(1, "Text_name"), "name"), "回复药x3");
    auto name = std::dynamic_pointer_cast<platform::ui::Text>(cellNode(1, "Text_name"));
    EXPECT_EQ(name->getTextColor(), (platform::Color4B{252, 157, 19, 255})) << "star 5's orange";
    EXPECT_TRUE(name->isOutlineEnabled());

    // Five stars centred: the group as wide as five stars, anchored at its bottom centre.
    const float starWidth = cellNode(1, "img_star1")->getContentSize().width;
    // The seven star nodes stand side by side from x = 0 even when hidden; the star value decides
    // only how many are visible.
    for (int i = 1; i <= 7; ++i) {
        auto star = cellNode(1, "img_star" + std::to_string(i));
        EXPECT_EQ(star->isVisible(), i <= 5) << i;
        EXPECT_EQ(star->getAnchorPoint(), Vec2(0, 0.5f));
        EXPECT_FLOAT_EQ(star->getPositionX(), static_cast<float>(i - 1) * starWidth);
    }
    auto group = cellNode(1, "Node_Star");
    EXPECT_EQ(group->getAnchorPoint(), Vec2(0.5f, 0));
    // The width counts the five visible stars and leaves out the two hidden ones, which would
    // otherwise shift the visible group to the left.
    EXPECT_EQ(group->getContentSize(), (platform::Size{5 * starWidth, 10}));

    // Without a row the cell stays as the layout made it.
    EXPECT_EQ(ViewHarness::textOf(cellNode(2, "Text_name"), "name"), "");
    // A star value below 7 would have hidden this star, so its being visible shows that no row was
    // applied.
    EXPECT_TRUE(cellNode(2, "img_star7")->isVisible());
}

TEST_F(GetItemViewTest, TheListComesInAnyOfItsThreeFormsAndNothingOpensForNoItems) {
    // In the text form, semicolons separate items and & separates type, base id and count. The
    // item 3&2001&1 has no row in the fixture's tables and still gets a cell.
    struct Case {
        const char* what;
        Value list;
        std::size_t cells;
    } cases[] = {
        {"text", Value("2&1051&2;3&2001&1"), 2},
        {"triples", Value::list({Value::list({2, 1051, 2}), Value::list({2, 1052, 4})}), 2},
        {"records", Value::list({reward(2, 1052, 9)}), 1},
        {"empty text", Value(""), 0},
        {"empty list", Value::table(), 0},
        {"nothing", Value(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto opened = uifunctions::showGetItems(c.list);
        // A null result means that nothing opened, so such a round has nothing to count or close.
        ASSERT_EQ(opened != nullptr, c.cells > 0);
        if (!opened) continue;
        EXPECT_EQ(view()->getCells().size(), c.cells);
        h.close("GETITEM_VIEW");
    }
    uifunctions::showGetItems(Value("2&1051&2"));
    EXPECT_EQ(ViewHarness::textOf(cellNode(0, "Text_name"), "name"), "回复药x2");
}

TEST_F(GetItemViewTest, SureFinishesTheOrderEventThenCloses) {
    auto event = order();
    // The event data travels with the list. Showing the items does not finish the order; that is
    // left to the tap on the sure button.
    uifunctions::showGetItems(potions(2), event->getEventData());
    EXPECT_FALSE(event->isFinished());
    ASSERT_TRUE(h.tap("GETITEM_VIEW", "Button_sure"));
    EXPECT_TRUE(event->isFinished());
    EXPECT_FALSE(view());

    uifunctions::showGetItems(potions(1));  // without an event it only closes
    ASSERT_TRUE(h.tap("GETITEM_VIEW", "Button_sure"));
    EXPECT_FALSE(view());

    // Opened directly, because showGetItems opens nothing for an empty list.
    h.open<GetItemView>("GETITEM_VIEW");  // no data: nothing shown, nothing waits
    EXPECT_EQ(view()->waitingCount(), 0u);
    ASSERT_TRUE(h.tap("GETITEM_VIEW", "Button_sure"));
    EXPECT_FALSE(view());
}

// A second list while the pop-up shows waits its turn: each caller's event is finished when
// its own items are dismissed, and no event is lost.
TEST_F(GetItemViewTest, ItemsHandedInWhileItShowsWaitAndEveryEventIsFinished) {
    auto first = order();
    auto second = order();
    uifunctions::showGetItems(potions(1), first->getEventData());
    uifunctions::showGetItems(Value::list({reward(2, 1052, 4), reward(2, 1052, 5)}),
                              second->getEventData());
    EXPECT_EQ(view()->getCells().size(), 1u) << "the first items stay on screen";
    // The count leaves out the list on screen: one is shown, one waits.
    EXPECT_EQ(view()->waitingCount(), 1u);

    // One tap finishes the first order and puts the second list into the pop-up. The old cell is
    // replaced, so there are two cells, not three, and the second order stays open until its own
    // items are dismissed.
    ASSERT_TRUE(h.tap("GETITEM_VIEW", "Button_sure"));
    EXPECT_TRUE(first->isFinished());
    EXPECT_FALSE(second->isFinished());
    ASSERT_TRUE(view()) << "the second items show next";
    ASSERT_EQ(view()->getCells().size(), 2u);
    EXPECT_EQ(ViewHarness::textOf(cellNode(1, "Text_name"), "name"), "铁矿x5");
    EXPECT_EQ(view()->getCells()[0]->getPosition(), Vec2(75, 120)) << "laid out for two";

    // Nothing waits any more, so this tap finishes the second order and closes the pop-up.
    ASSERT_TRUE(h.tap("GETITEM_VIEW", "Button_sure"));
    EXPECT_TRUE(second->isFinished());
    EXPECT_FALSE(view());
}

}  // namespace
}  // namespace qorble
