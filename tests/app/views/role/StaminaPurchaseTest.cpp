#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/cache/Cache.h"
#include "app/views/role/AddPowerView.h"
#include "platform/ui/ImageView.h"
#include "support/TableFixture.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using test::tableOf;
using testsupport::ViewHarness;

constexpr const char* kView = "ADDPOWER_VIEW";

class StaminaPurchaseTest : public ::testing::Test {
  protected:
    std::shared_ptr<AddPowerView> view() { return h.view<AddPowerView>(kView); }

    ViewHarness h{ViewHarness::Fixture{
        .tables = {{"GameConfig",
                    tableOf({Value::record({{"id", 42}, {"value", 0}, {"content", "30;40;50;60;70;80"}}),
                             Value::record({{"id", 43}, {"value", 120}, {"content", ""}})})}}}};
};

// The dispatcher opens the buy mode with the purchase info; purchase n + 1 costs the
// (n + 1)-th price and every one past the list the last.
TEST_F(StaminaPurchaseTest, EachPurchaseCostsItsListedPriceAndLaterOnesTheLast) {
    struct Case {
        int made;
        const char* price;
    } const cases[] = {{0, "30"}, {1, "40"}, {5, "80"}, {6, "80"}, {20, "80"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.made);
        h.reply("GET_FATIGUE_BUY_INFO", Value::record({{"nowBuyCount", c.made}, {"maxBuyCount", 99}}));
        ASSERT_TRUE(view()) << h.tree();
        EXPECT_THAT(view()->infoText(), HasSubstr(std::string(">") + c.price + "</font>"));
        EXPECT_EQ(h.text(kView, "text_name"), "体力+120");
        h.close(kView);
    }
}

// The buy button asks without checking diamonds; the reply closes the screen and says so. A
// refusal reaches no screen: it stays.
TEST_F(StaminaPurchaseTest, BuyingSendsTheRequestAndTheReplyClosesWithAToast) {
    h.reply("GET_FATIGUE_BUY_INFO", Value::record({{"nowBuyCount", 2}, {"maxBuyCount", 6}}));
    ASSERT_TRUE(h.tap(kView, "btn_buy")) << h.tree();
    ASSERT_TRUE(h.lastRequest("BUY_FATIGUE")) << h.requestLog();
    h.reply("BUY_FATIGUE", Value::table(), -1);
    EXPECT_TRUE(view());
    const auto before = h.toasts().size();
    h.reply("BUY_FATIGUE");
    EXPECT_FALSE(view());
    EXPECT_THAT(h.toasts(), ::testing::SizeIs(before + 1));
    EXPECT_EQ(h.toasts().back(), "购买成功");
}

// An item tells what it restores by the kind in its attribute; a count item changes the heading.
TEST_F(StaminaPurchaseTest, AnItemShowsWhatItRestores) {
    struct Case {
        int item;
        bool reCount;
        const char* info;
        const char* line;
    } const cases[] = {
        {1004, false, "体力", "体力+120"},
        {1005, true, "斩杀令</font>可增加猎杀次数", "猎杀次数+5"},
        {1006, true, "挑战令</font>可增加竞技场挑战次数", "挑战次数+5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Value data = Value::record({{"itemObj", Cache::getOutfitDataById(c.item)}, {"isUseOpen", true}});
        if (c.reCount) data.set("isReCount", true);
        ASSERT_TRUE(h.open<AddPowerView>(kView, data));
        EXPECT_THAT(view()->infoText(), HasSubstr(c.info));
        EXPECT_EQ(h.text(kView, "text_name"), c.line);
        EXPECT_EQ(h.text(kView, "Text_goumai"), "使用");
        EXPECT_EQ(std::dynamic_pointer_cast<platform::ui::ImageView>(h.node(kView, "Image_2"))->getPicture().name ==
                      "resource/common/common_zi20.png",
                  c.reCount);
        h.close(kView);
    }
}

// Using sends one of the item; any successful use closes the screen, whoever asked, with no toast.
TEST_F(StaminaPurchaseTest, UsingAnItemSendsOneAndAnyUseReplyCloses) {
    ASSERT_TRUE(h.open<AddPowerView>(
        kView, Value::record({{"itemObj", Cache::getOutfitDataById(1005)}, {"isUseOpen", true}})));
    ASSERT_TRUE(h.tap(kView, "btn_buy"));
    auto sent = h.lastRequest("BAG_USEITEMS");
    ASSERT_TRUE(sent) << h.requestLog();
    EXPECT_EQ(sent->fields.get("baseId"), Value(1005));
    EXPECT_EQ(sent->fields.get("count"), Value(1));
    EXPECT_FALSE(h.lastRequest("BUY_FATIGUE"));
    h.reply("BAG_USEITEMS", Value::table());
    EXPECT_FALSE(view());
    EXPECT_THAT(h.toasts(), IsEmpty());

    for (const char* close : {"btn_close", "btn_close1"}) {
        h.open<AddPowerView>(kView, Value::record({{"nowBuyCount", 0}}));
        ASSERT_TRUE(h.tap(kView, close));
        EXPECT_FALSE(view()) << close;
    }
}

// An item name is configuration the server syncs: it reaches the rich text as text only.
TEST_F(StaminaPurchaseTest, AnItemNameIsNeverMarkup) {
    Value item = Value::record({{"id", 1005}, {"name", "<img src=\"/etc/x\"/>令"}, {"attribute", "1&7&5"}});
    ASSERT_TRUE(h.open<AddPowerView>(kView, Value::record({{"itemObj", item}, {"isUseOpen", true}})));
    EXPECT_THAT(view()->infoText(), HasSubstr("＜img"));
    EXPECT_THAT(view()->infoText(), ::testing::Not(HasSubstr("<img")));
}

}  // namespace
}  // namespace qorble
