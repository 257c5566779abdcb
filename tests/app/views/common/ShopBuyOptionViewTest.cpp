/*
 * Drives the dialog that asks how many pieces to buy or sell, against a scripted player, and
 * checks what its buttons do to the amount, the total and the callback. The fixture's openers hand
 * the dialog a record: with a price and a currency it buys, without them it sells what the bag
 * holds. press() taps buttons and reads the amount back as text, so the clamping shows up as a
 * list of strings. The callback from onSure() stores what the dialog reports in the fixture, where
 * the tests read it after Button_enter.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/cache/Player.h"
#include "app/views/common/ShopBuyOptionView.h"
#include "platform/ui/ImageView.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Args;
using platform::Value;
using ::testing::ElementsAre;
using testsupport::ViewHarness;

// The item shop sells potion 1051 for diamonds (currency 1); the bag sells ingredient 3002,
// of which the player owns 12, at its row's price of 15 gold.
class ShopBuyOptionViewTest : public ::testing::Test {
  protected:
    // The callback writes into the fixture through this, so it must not outlive the test object.
    // It looks the dialog up at the moment of the call, which shows whether closing came first.
    Value onSure() {
        return Value(platform::Function([this](const Args& args) {
            chosen.push_back(args.at(0).asNumber());
            calledWhileOpen = h.view<BaseUI>("SHOPBUYOPTION_VIEW") != nullptr;
            return Value();
        }));
    }
    // The price is a Value and not a number, so that a test can also pass nil, text or a negative
    // price.
    void openBuying(const Value& price) {
        h.open<ShopBuyOptionView>("SHOPBUYOPTION_VIEW",
                                  Value::record({{"tType", 2},
                                                 {"tBaseId", 1051},
                                                 {"sureFunc", onSure()},
                                                 {"mBaseId", 1},
                                                 {"mPrice", price}}));
    }
    // The default 3002 has a sell price and a stock of 12; row 3003 has no price and a stock of 2.
    void openSelling(int baseId = 3002) {
        h.open<ShopBuyOptionView>(
            "SHOPBUYOPTION_VIEW",
            Value::record({{"tType", 7}, {"tBaseId", baseId}, {"sureFunc", onSure()}}));
    }
    // Taps the buttons in turn and reads the amount after each.
    std::vector<std::string> press(std::initializer_list<const char*> buttons) {
        std::vector<std::string> amounts;
        for (const char* button : buttons) {
            // A failed tap is reported with its button and the loop goes on. The fatal ASSERT form
            // would not compile here, since it returns without a value from a function that has to
            // return one.
            EXPECT_TRUE(h.tap("SHOPBUYOPTION_VIEW", button)) << button;
            amounts.push_back(amount());
        }
        return amounts;
    }
    std::string amount() { return h.text("SHOPBUYOPTION_VIEW", "TextField_txt"); }
    // The total for the chosen amount, not the price of one piece: two at 30 read "60".
    std::string price() { return h.text("SHOPBUYOPTION_VIEW", "Text_prices"); }
    std::string picture(const char* node) {
        auto image = std::dynamic_pointer_cast<platform::ui::ImageView>(
            h.node("SHOPBUYOPTION_VIEW", node));
        // The placeholder keeps a missing node, or one that is no image, apart from an image whose
        // picture name is empty.
        return image ? image->getPicture().name : "<no image>";
    }

    // The money of 100 bounds the purchases and the counts 12 and 2 bound the sales, so the
    // expected amounts below change with these numbers.
    ViewHarness h{ViewHarness::Fixture{
        .profile = Value::record({{"level", 30}, {"money", 100}}),
        .owned = Value::record(
            {{"RoleFruitMaterial",
              Value::list({Value::record({{"id", 501}, {"baseConfigId", 3002}, {"count", 12}}),
                           Value::record({{"id", 502}, {"baseConfigId", 3003}, {"count", 2}})})}}),
        .tables = {{"FruitMaterialConfig",
                    Value::record({{"3002", Value::record({{"id", 3002},
                                                           {"name", "辣椒"},
                                                           {"star", 2},
                                                           {"sell", 15},
                                                           {"icon", "resource/icon_item/f3002.png"}})},
                                   {"3003", Value::record({{"id", 3003}, {"name", "盐"}})}})}}}};
    std::vector<double> chosen;
    // Starts as false, so it tells something about the order only once chosen shows that the
    // callback ran.
    bool calledWhileOpen = false;
};

// The bound is the number of whole pieces the money covers: 100 / 30 gives 3, as 90 fits and 120
// does not.
TEST_F(ShopBuyOptionViewTest, BuyingAtThirtyWithAHundredIsBoundedByThree) {
    openBuying(30);
    EXPECT_EQ(h.text("SHOPBUYOPTION_VIEW", "Text_tips1"), "请选择需要购买的数量");
    EXPECT_EQ(h.text("SHOPBUYOPTION_VIEW", "Text_enter"), "购买");
    EXPECT_FALSE(h.shown("SHOPBUYOPTION_VIEW", "Button_addmax"));
    EXPECT_EQ(picture("Image_icon"), "resource/common/common_zy2.png") << "diamonds";
    EXPECT_FALSE(std::dynamic_pointer_cast<platform::ui::Widget>(
                     h.node("SHOPBUYOPTION_VIEW", "TextField_txt"))
                     ->isTouchEnabled())
        << "changed by buttons only";
    EXPECT_EQ(amount(), "1");
    EXPECT_EQ(price(), "30");
    // From 1, adding ten is cut to 3 and one more changes nothing; taking ten off stops at 1, and
    // so does taking off one more.
    EXPECT_THAT(press({"Button_addten", "Button_add", "Button_cutten", "Button_cut"}),
                ElementsAre("3", "3", "1", "1"));
    ASSERT_TRUE(h.tap("SHOPBUYOPTION_VIEW", "Button_add"));
    EXPECT_EQ(price(), "60");
    ASSERT_TRUE(h.tap("SHOPBUYOPTION_VIEW", "Button_enter"));
    EXPECT_THAT(chosen, ElementsAre(2));
    EXPECT_FALSE(calledWhileOpen) << "closed before it calls back";
    EXPECT_THAT(h.toasts(), ::testing::IsEmpty());
}

// Without a usable price or enough money the maximum is 0, and the amount then starts at 0 instead
// of 1. Button_enter must neither call back nor close the dialog in that state.
TEST_F(ShopBuyOptionViewTest, WhatCannotBeAffordedStaysAtZeroAndSureOnlyWarns) {
    struct Case {
        const char* what;
        double money;
        Value price;
    } cases[] = {{"twenty owned", 20, 30},
                 {"price 0", 100, 0},
                 {"negative price", 100, -5},
                 {"no price", 100, Value()},
                 {"price no number", 100, "abc"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the dialog opens, so that the opening amount is already worked out from this
        // case's money.
        Player::setMoney(c.money);
        openBuying(c.price);
        auto view = h.view<ShopBuyOptionView>("SHOPBUYOPTION_VIEW");
        EXPECT_EQ(view->getMaxCount(), 0);
        EXPECT_EQ(amount(), "0");
        EXPECT_EQ(price(), "0");
        EXPECT_THAT(press({"Button_add", "Button_addten", "Button_cut", "Button_cutten"}),
                    ElementsAre("0", "0", "0", "0"));
        ASSERT_TRUE(h.tap("SHOPBUYOPTION_VIEW", "Button_enter"));
        EXPECT_TRUE(h.view<BaseUI>("SHOPBUYOPTION_VIEW")) << "the dialog stays";
        // Looks for the warning among the toasts instead of comparing the whole list, as toasts of
        // earlier rounds may still be up.
        EXPECT_THAT(h.toasts(), ::testing::Contains("数量不能小于1"));
        // The refused confirmation leaves the dialog open, so the round closes it and the next
        // case begins with a fresh open.
        h.close("SHOPBUYOPTION_VIEW");
    }
    EXPECT_TRUE(chosen.empty());
}

TEST_F(ShopBuyOptionViewTest, SellingTwelveOwnedAtTheRowsPrice) {
    openSelling();
    EXPECT_EQ(h.text("SHOPBUYOPTION_VIEW", "Text_tips1"), "请选择需要出售的数量");
    EXPECT_EQ(h.text("SHOPBUYOPTION_VIEW", "Text_enter"), "出售");
    EXPECT_TRUE(h.shown("SHOPBUYOPTION_VIEW", "Button_addmax"));
    EXPECT_EQ(picture("Image_icon"), "resource/common/common_zy3.png") << "paid in gold";
    EXPECT_EQ(picture("Image_plty"), "resource/common/common_k2.png");
    EXPECT_EQ(amount(), "1");
    EXPECT_EQ(price(), "15");
    // 1 + 10 = 11, then 12, where the stock ends the count; 12 - 10 = 2, and Button_addmax goes
    // straight to 12.
    EXPECT_THAT(press({"Button_addten", "Button_add", "Button_add", "Button_cutten",
                       "Button_addmax"}),
                ElementsAre("11", "12", "12", "2", "12"));
    // 12 pieces at 15 each.
    EXPECT_EQ(price(), "180");
    ASSERT_TRUE(h.tap("SHOPBUYOPTION_VIEW", "Button_enter"));
    EXPECT_THAT(chosen, ElementsAre(12));
}

TEST_F(ShopBuyOptionViewTest, AGoodsRowWithoutAPriceSellsAtTheDefaultAndCancelCallsNothing) {
    openSelling(3003);
    // Row 3003 has no sell field, so the total for one piece is the default of 301.
    EXPECT_EQ(price(), "301");
    // Two are owned, so 1 + 10 is cut to 2.
    EXPECT_THAT(press({"Button_addten"}), ElementsAre("2"));
    ASSERT_TRUE(h.tap("SHOPBUYOPTION_VIEW", "Button_cancel"));
    EXPECT_FALSE(h.view<BaseUI>("SHOPBUYOPTION_VIEW"));
    EXPECT_TRUE(chosen.empty());
}

// The sale is left at 11 pieces and not closed. The second open has to reset the amount, the texts
// and the buttons, or the purchase would begin with the state of the sale.
TEST_F(ShopBuyOptionViewTest, AnOpenWhileShownPreparesTheDialogAgain) {
    openSelling();
    press({"Button_addten"});
    openBuying(30);
    EXPECT_EQ(amount(), "1");
    EXPECT_EQ(h.text("SHOPBUYOPTION_VIEW", "Text_enter"), "购买");
    EXPECT_FALSE(h.shown("SHOPBUYOPTION_VIEW", "Button_addmax"));
}

}  // namespace
}  // namespace qorble
