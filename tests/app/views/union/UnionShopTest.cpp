/*
 * Tests the guild shop page and its buying dialog by feeding shop replies to a view harness and
 * reading the rows back. Goods come from a config table and are split into tabs by type, while the
 * server's shopList adds what the player has bought as a flat run of id and count pairs. Limit
 * minus bought gives the pieces left, which decide the row text, the buy button and the dialog's
 * upper bound. A separate test with a longer table checks scrolling between tabs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/cache/Player.h"
#include "app/const/ImageConst.h"
#include "app/views/union/UnionDownMenuView.h"
#include "app/views/union/UnionShopBuyOptionView.h"
#include "app/views/union/UnionShopView.h"
#include "platform/ui/Widget.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using testsupport::StandInViews;
using testsupport::ViewHarness;

// level is set apart from the rest so that a test can pass an empty Value and get a guild without
// a level.
Value guildReply(Value level) {
    Value guild = Value::record({{"id", 9}, {"name", "星河"}, {"roleCount", 12}, {"maxCount", 30}, {"position", 1}});
    guild.set("level", level);
    return Value::record({{"influence", guild}, {"contribution", 150}, {"position", 1}});
}

// type picks the tab, and reward reads type, item id and count joined by "&". "2&1001&5" shows as
// the item's name with *5, while a count of 1 shows the name alone.
Value goods(int id, int type, const char* reward, double price, double limit, double level) {
    return Value::record({{"id", id}, {"type", type}, {"goods", reward}, {"costContribution", price},
                          {"limitedQuantity", limit}, {"influenceLevelLimit", level}});
}

Value item(int id, const char* name, int star) {
    return Value::record({{"id", id}, {"name", name}, {"icon", "item" + std::to_string(id)}, {"star", star}});
}

class UnionShopTest : public ::testing::Test {
  protected:
    // Sends the guild reply before the shop list because the rows depend on the guild level. The
    // default level 2 unlocks goods 1, 2 and 4 and keeps goods 3, which needs level 5, locked.
    void openShop(const Value& shopList, Value level = Value(2)) {
        h.open<UnionShopView>("UNIONSHOP_VIEW");
        ASSERT_TRUE(h.lastRequest("GET_UNION_SHOP")) << h.requestLog();
        h.reply("UNION_INFO", guildReply(level));
        h.reply("GET_UNION_SHOP", Value::record({{"shopList", shopList}}));
    }
    // Reads one named node from each row. Rows count from 1 but the vector from 0, so index 1 is
    // row 2; with no page or no list the result is empty.
    std::vector<std::string> column(const char* node) {
        std::vector<std::string> texts;
        auto shop = h.view<UnionShopView>("UNIONSHOP_VIEW");
        const int rows = shop && shop->list() ? shop->list()->getDataCount() : 0;
        for (int row = 1; row <= rows; ++row)
            texts.push_back(h.text("UNIONSHOP_VIEW", "ScrollView_list", row, node));
        return texts;
    }
    // A missing button also reads as false, so a check for a disabled button says nothing about
    // whether the row exists.
    bool buyEnabled(int row) {
        auto button = std::dynamic_pointer_cast<platform::ui::Widget>(
            h.node("UNIONSHOP_VIEW", "ScrollView_list", row, "btn_buy"));
        return button && button->isEnabled();
    }

    // Tab 1 rows out of id order; the pieces below are per player.
    ViewHarness h{ViewHarness::Fixture{
        .profile = Value::record({{"id", 70001}, {"level", 40}, {"influenceId", 9}}),
        .tables = {{"InfluenceShopConfig",
                    Value::record({{"3", goods(3, 1, "2&1003&1", 300, 1, 5)},
                                   {"1", goods(1, 1, "2&1001&5", 50, 2, 1)},
                                   {"2", goods(2, 1, "2&1002&1", 100, 3, 2)},
                                   {"4", goods(4, 2, "2&1001&2", 80, 4, 1)}})},
                   {"OutfitConfig", Value::record({{"1001", item(1001, "强化石", 3)},
                                                   {"1002", item(1002, "进阶丹", 4)},
                                                   {"1003", item(1003, "金砖", 5)}})}}}};
    StandInViews bars = testsupport::standInBars();
    StandInViews screens = testsupport::standInMissingViews();
};

// The list 1, 2, 3, 1 means two pieces of goods 1 and one of goods 3. Row 1 has 2 - 2 = 0 left and
// row 2 has 3 - 0 = 3. Row 3 shows the guild level it needs in place of a count.
TEST_F(UnionShopTest, RowsShowPriceGoodsAndWhatIsLeftByIdOrder) {
    // Goods 1: 2 allowed, 2 bought. Goods 2 is missing from the list: none bought.
    openShop(Value::list({1, 2, 3, 1}));
    EXPECT_EQ(column("Text_name"), (std::vector<std::string>{"强化石*5", "进阶丹", "金砖"}));
    EXPECT_EQ(column("Text_price"), (std::vector<std::string>{"50", "100", "300"}));
    EXPECT_EQ(column("Text_count"), (std::vector<std::string>{"可购买0次", "可购买3次", "公会5级"}));
    EXPECT_FALSE(buyEnabled(1)) << "sold out";
    EXPECT_TRUE(buyEnabled(2));
    EXPECT_FALSE(buyEnabled(3)) << "above the guild level";
    EXPECT_EQ(h.text("UNIONSHOP_VIEW", "Text_contribution"), "150");
    EXPECT_EQ(h.picture("UNIONSHOP_VIEW", "Image_tab1"), *ImageConst::get("BUTTON_SHOP", "UP"));
    EXPECT_EQ(h.picture("UNIONSHOP_VIEW", "Image_tab2"), *ImageConst::get("BUTTON_SHOP", "DOWN"));

    ASSERT_TRUE(h.tap("UNIONSHOP_VIEW", "Image_tab2"));
    EXPECT_EQ(column("Text_name"), (std::vector<std::string>{"强化石*2"}));
    EXPECT_EQ(column("Text_count"), (std::vector<std::string>{"可购买4次"}));
    EXPECT_EQ(h.picture("UNIONSHOP_VIEW", "Image_tab1"), *ImageConst::get("BUTTON_SHOP", "DOWN"));
    EXPECT_EQ(h.picture("UNIONSHOP_VIEW", "Image_tab2"), *ImageConst::get("BUTTON_SHOP", "UP"));
    ASSERT_TRUE(h.tap("UNIONSHOP_VIEW", "Image_tab1"));
    EXPECT_EQ(column("Text_price"), (std::vector<std::string>{"50", "100", "300"}));
}

TEST_F(UnionShopTest, ASoldOutOrLockedRowOpensNoDialog) {
    openShop(Value::list({1, 2}));
    for (int row : {1, 3}) {
        // The tap's own result is left unchecked because these buttons are disabled; what counts
        // is that no dialog opens.
        h.tap(h.node("UNIONSHOP_VIEW", "ScrollView_list", row, "btn_buy"));
        EXPECT_FALSE((h.views().getView(ViewConst::UNIONSHOPOPTION_VIEW()) != nullptr)) << row;
    }
}

TEST_F(UnionShopTest, BuyingStepsWithinThePiecesLeftNotTheContributionHeld) {
    openShop(Value::table());
    ASSERT_TRUE(h.tap("UNIONSHOP_VIEW", "ScrollView_list", 2, "btn_buy")) << h.tree();
    auto dialog = h.view<UnionShopBuyOptionView>("UNIONSHOPOPTION_VIEW");
    ASSERT_TRUE(dialog) << h.tree();
    EXPECT_EQ(dialog->getData().get("id"), Value(2));
    EXPECT_EQ(dialog->getMaxCount(), 3.0);
    EXPECT_EQ(dialog->getPrice(), 100.0);
    EXPECT_EQ(h.picture("UNIONSHOPOPTION_VIEW", "Image_item"), dialog->getData().get("icon").toText());
    EXPECT_EQ(h.picture("UNIONSHOPOPTION_VIEW", "Image_icon"), *ImageConst::get("MONEY", "CONTRUBUTION"));
    EXPECT_EQ(h.text("UNIONSHOPOPTION_VIEW", "Text_tips1"), "请选择需要购买的数量");
    EXPECT_EQ(h.text("UNIONSHOPOPTION_VIEW", "Text_enter"), "购买");
    EXPECT_FALSE(h.shown("UNIONSHOPOPTION_VIEW", "Button_addmax"));

    struct Step {
        const char* button;
        const char* amount;
        const char* total;
    };
    // 150 contribution held pays one piece at 100; the amount still goes to the 3 left.
    for (const Step s : {Step{"", "1", "100"}, Step{"Button_addten", "3", "300"}, Step{"Button_cutten", "1", "100"},
                         Step{"Button_cut", "1", "100"}, Step{"Button_add", "2", "200"}}) {
        SCOPED_TRACE(s.button);
        if (*s.button) {
            ASSERT_TRUE(h.tap("UNIONSHOPOPTION_VIEW", s.button));
        }
        EXPECT_EQ(h.text("UNIONSHOPOPTION_VIEW", "TextField_txt"), s.amount);
        EXPECT_EQ(h.text("UNIONSHOPOPTION_VIEW", "Text_prices"), s.total);
    }
    ASSERT_TRUE(h.tap("UNIONSHOPOPTION_VIEW", "Button_enter"));
    // The dialog closes on the tap itself, before any reply has come.
    EXPECT_FALSE((h.views().getView(ViewConst::UNIONSHOPOPTION_VIEW()) != nullptr));
    auto sent = h.lastRequest("BUY_UNION_GOODS");
    ASSERT_TRUE(sent) << h.requestLog();
    EXPECT_EQ(sent->fields.get("configId"), Value(2));
    EXPECT_EQ(sent->fields.get("count"), Value(2));

    // The new contribution is taken from the reply and not worked out from the price: 150 - 200
    // would be negative, while the page shows 0. Goods 2 then has 3 - 2 = 1 piece left.
    h.reply("BUY_UNION_GOODS", Value::record({{"shopList", Value::list({2, 2})}, {"contribution", 0}}));
    EXPECT_EQ(Player::getUnionContribution(), Value(0));
    EXPECT_EQ(h.text("UNIONSHOP_VIEW", "Text_contribution"), "0");
    EXPECT_EQ(column("Text_count"), (std::vector<std::string>{"可购买2次", "可购买1次", "公会5级"}));
}

TEST_F(UnionShopTest, CancelSendsNothingAndARefusedPurchaseChangesNothing) {
    openShop(Value::list({2, 1}));
    ASSERT_TRUE(h.tap("UNIONSHOP_VIEW", "ScrollView_list", 2, "btn_buy"));
    ASSERT_TRUE(h.tap("UNIONSHOPOPTION_VIEW", "Button_cancel"));
    EXPECT_FALSE((h.views().getView(ViewConst::UNIONSHOPOPTION_VIEW()) != nullptr));
    EXPECT_FALSE(h.lastRequest("BUY_UNION_GOODS"));

    // Taking this refused reply would leave 3 - 3 = 0 pieces and contribution 7; the row must keep
    // its 3 - 1 = 2 pieces and the player the 150.
    h.reply("BUY_UNION_GOODS", Value::record({{"shopList", Value::list({2, 3})}, {"contribution", 7}}), 0);
    EXPECT_EQ(Player::getUnionContribution(), Value(150));
    EXPECT_EQ(column("Text_count")[1], "可购买2次");
    EXPECT_TRUE(buyEnabled(2));
}

// The request still goes out, as openShop asserts, but without a level to compare against the list
// stays empty.
TEST_F(UnionShopTest, WithoutAGuildLevelTheShopAsksButFillsNoRows) {
    openShop(Value::list({1, 1}), Value());
    EXPECT_TRUE(column("Text_name").empty()) << h.tree();
}

// Five bought against a limit of 3 would give -2, so the count is held at 0 and the button is
// disabled.
TEST_F(UnionShopTest, BoughtBeyondTheLimitShowsNoneLeft) {
    openShop(Value::list({2, 5}));
    EXPECT_EQ(column("Text_count")[1], "可购买0次");
    EXPECT_FALSE(buyEnabled(2));
}

// Two tabs of seven rows each: more than the list shows at once.
Value longShop() {
    // Ids 1 to 7 go to tab 1 and 8 to 14 to tab 2. All rows carry the same goods and need level 1,
    // so none is locked.
    Value table = Value::table();
    for (int id = 1; id <= 14; ++id)
        table.set(std::to_string(id), goods(id, id <= 7 ? 1 : 2, "2&1001&1", 10, 5, 1));
    return table;
}

// Uses plain TEST under its own suite name because it needs another shop table, and one suite
// cannot mix TEST with TEST_F.
TEST(UnionShopListTest, AnotherTabStartsFromTheTop) {
    ViewHarness h{ViewHarness::Fixture{
        .profile = Value::record({{"id", 70001}, {"level", 40}, {"influenceId", 9}}),
        .tables = {{"InfluenceShopConfig", longShop()},
                   {"OutfitConfig", Value::record({{"1001", item(1001, "强化石", 3)}})}}}};
    StandInViews bars = testsupport::standInBars();
    StandInViews screens = testsupport::standInMissingViews();
    h.open<UnionShopView>("UNIONSHOP_VIEW");
    h.reply("UNION_INFO", guildReply(Value(2)));
    h.reply("GET_UNION_SHOP", Value::record({{"shopList", Value::table()}}));
    auto shop = h.view<UnionShopView>("UNIONSHOP_VIEW");
    ASSERT_TRUE(shop && shop->list());
    shop->list()->jumpToIndex(7);
    h.stepFrames(1);
    // Proves that the list has really moved before the tab changes; otherwise the final check
    // would pass without any reset. A missing start index counts as 1 and fails here.
    ASSERT_GT(shop->list()->getStartIndex().value_or(1), 1);

    ASSERT_TRUE(h.tap("UNIONSHOP_VIEW", "Image_tab2"));
    // Gives the list time to settle after the switch. Since the goods are the same in both tabs,
    // the start index is the evidence for the reset, and the text just shows that row 1 is drawn.
    h.stepSeconds(0.4);
    EXPECT_EQ(shop->list()->getStartIndex(), 1);
    EXPECT_EQ(h.text("UNIONSHOP_VIEW", "ScrollView_list", 1, "Text_name"), "强化石");
}

}  // namespace
}  // namespace qorble
