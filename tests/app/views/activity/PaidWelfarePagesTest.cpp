/*
 * Plays through the coin, month card and VIP shop pages with canned server replies: what the
 * buttons offer in each state, what a tap sends, and what a reply changes. The helpers coin(),
 * cards() and vipInfo() build those replies, and the expected prices, counts and ids follow from
 * their numbers. A StandInViews takes the place of the recharge shop wherever a page should lead
 * there, so the data passed on can be read. Gains and countdowns depend on time, which the tests
 * move forward with stepSeconds().
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/views/activity/BringCoinView.h"
#include "app/views/activity/MonthCardView.h"
#include "app/views/activity/VipShopView.h"
#include "app/views/common/ConfirmTipView.h"
#include "platform/Armature.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "support/StandInViews.h"
#include "support/TouchInjector.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using testsupport::StandInViews;
using testsupport::ViewHarness;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// The page shows what is left, max less now. The cost of 20 and the base gain of 10000 are the
// same for each reply, so the toasts can be worked out from critList alone.
Value coin(double max, double now) {
    return Value::record({{"maxCount", max}, {"nowCount", now}, {"costMoney", 20}, {"baseCoin", 10000}});
}

TEST(BringCoin, NoUseLeftOffersTheRechargePageAndFreezesTheCheck) {
    ViewHarness h(ViewHarness::Fixture{});
    StandInViews others{"SHOP_VIEW"};
    h.open<BringCoinView>("BRINGCOIN_VIEW");
    ASSERT_TRUE(h.lastRequest("BRING_COININFO"));
    // All five uses are spent: 5 - 5 = 0 gives "0/5".
    h.reply("BRING_COININFO", coin(5, 5));
    EXPECT_EQ(h.text("BRINGCOIN_VIEW", "Text_count"), "0/5");
    EXPECT_EQ(h.text("BRINGCOIN_VIEW", "Text_times"), "招财0次");
    EXPECT_EQ(h.text("BRINGCOIN_VIEW", "Text_price"), "20");
    EXPECT_EQ(h.text("BRINGCOIN_VIEW", "Text_gain"), "10000");
    // The panel does take the tap, hence the true result, but with no use left the mark must not
    // appear.
    ASSERT_TRUE(h.tap("BRINGCOIN_VIEW", "Panel_onekey"));
    EXPECT_FALSE(h.shown("BRINGCOIN_VIEW", "Image_mark"));
    h.clearRequests();
    ASSERT_TRUE(h.tap("BRINGCOIN_VIEW", "Image_go"));
    // Without a use left the page opens the dialog in place of sending a request that could not
    // succeed.
    EXPECT_THAT(h.requests(), IsEmpty());
    auto dialog = h.view<ConfirmTipView>("CONFIRMTIPVIEW");
    ASSERT_TRUE(dialog);
    EXPECT_THAT(*dialog->getContent()->getText(), HasSubstr("招财次数已达上限"));
    EXPECT_EQ(h.text("CONFIRMTIPVIEW", "Text_sure"), "充值");
    ASSERT_TRUE(h.tap("CONFIRMTIPVIEW", "Button_sure"));
    auto shop = others.last("SHOP_VIEW");
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->data.get("pageIndex"), Value(4));
}

TEST(BringCoin, OneKeyGainsShowHalfASecondApartOnlyForASuccess) {
    ViewHarness h(ViewHarness::Fixture{});
    auto view = h.open<BringCoinView>("BRINGCOIN_VIEW");
    // 5 - 2 leaves three uses, as many as the entries of the critList that answers the one-key
    // request.
    h.reply("BRING_COININFO", coin(5, 2));
    ASSERT_TRUE(h.tap("BRINGCOIN_VIEW", "Panel_onekey"));
    EXPECT_TRUE(h.shown("BRINGCOIN_VIEW", "Image_mark"));
    ASSERT_TRUE(h.tap("BRINGCOIN_VIEW", "Image_go"));
    auto sent = h.lastRequest("TO_BRING_COIN");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->fields.get("oneKey"), Value(1));

    Value reply = coin(5, 5);
    // One multiplier for each use, applied to the base gain: 1, 2, 1 give 10000, 20000 and 10000.
    reply.set("critList", Value::list({1, 2, 1}));
    // With flag 0 the counts are still taken over, so the text falls to "0/5", while the critList
    // must bring no toast.
    h.reply("TO_BRING_COIN", reply, 0);
    EXPECT_THAT(h.toasts(), IsEmpty()) << "flag 0 gained nothing";
    EXPECT_EQ(h.text("BRINGCOIN_VIEW", "Text_count"), "0/5");

    h.reply("TO_BRING_COIN", reply);
    // The first gain shows at once and the others wait in a queue. Measured from the reply, one
    // toast is there at 0.45 seconds, two at 0.55 and three at 1.05.
    EXPECT_THAT(h.toasts(), ElementsAre("获得金币×10000"));
    auto fortune = view->ui<platform::Armature>("ArmatureNode_fortune");
    ASSERT_TRUE(fortune);
    EXPECT_EQ(fortune->getAnimation().getCurrentMovementID(), "zc01");
    h.stepSeconds(0.45);
    EXPECT_EQ(h.toasts().size(), 1u);
    h.stepSeconds(0.1);
    EXPECT_THAT(h.toasts(), ElementsAre("获得金币×10000", "获得金币×20000"));
    h.stepSeconds(0.5);
    EXPECT_THAT(h.toasts(), ElementsAre("获得金币×10000", "获得金币×20000", "获得金币×10000"));
    h.stepSeconds(1);
    EXPECT_EQ(h.toasts().size(), 3u) << "the queue is done";
    EXPECT_TRUE(view->oneKey()) << "the check stays as the player left it";
}

TEST(BringCoin, ASingleUseSendsZeroAndANewUseReplacesTheQueue) {
    ViewHarness h(ViewHarness::Fixture{});
    h.open<BringCoinView>("BRINGCOIN_VIEW");
    h.reply("BRING_COININFO", coin(10, 0));
    ASSERT_TRUE(h.tap("BRINGCOIN_VIEW", "Image_go"));
    // An unset check is sent as an explicit 0, and the field is not left out.
    EXPECT_EQ(h.lastRequest("TO_BRING_COIN")->fields.get("oneKey"), Value(0));
    Value many = coin(10, 3);
    many.set("critList", Value::list({1, 1, 1}));
    // Queues three gains: the first shows at once and two are still waiting when the next reply
    // comes in.
    h.reply("TO_BRING_COIN", many);
    Value one = coin(10, 4);
    one.set("critList", Value::list({5}));
    h.reply("TO_BRING_COIN", one);
    // Two seconds would be enough for the waiting gains of the first reply. Just its first toast
    // and 5 * 10000 = 50000 may be there, so the second reply must have dropped the rest.
    h.stepSeconds(2);
    EXPECT_THAT(h.toasts(), ElementsAre("获得金币×10000", "获得金币×50000"));
}

// Without a dayNum the field is missing from the reply, which is the case where the days picture
// stays hidden. The second award carries tags in place of a count to test how the card line treats
// them.
Value cards(Value state1, Value state2, Value dayNum = {}) {
    Value r = Value::record({{"award1", "1&1&300"}, {"award2", "1&1&<font color=\"9,9,9\">x</font>"},
                             {"rmb1", 30}, {"rmb2", 198}, {"state1", state1}, {"state2", state2}});
    if (!dayNum.isNil()) r.set("dayNum", dayNum);
    return r;
}

TEST(MonthCard, StatesLabelTheButtonsAndTheShopOpensOnTheFixedOffers) {
    ViewHarness h(ViewHarness::Fixture{});
    StandInViews others{"SHOP_VIEW"};
    auto view = h.open<MonthCardView>("MONTHCARD_VIEW");
    ASSERT_TRUE(h.lastRequest("GET_MONTH_CARD_INFO"));
    // State 0 means the card has not been bought, so each button offers the recharge with the
    // reply's own rmb amount.
    h.reply("GET_MONTH_CARD_INFO", cards(0, 0));
    EXPECT_FALSE(h.shown("MONTHCARD_VIEW", "Image_days"));
    EXPECT_EQ(h.text("MONTHCARD_VIEW", "Text_days"), "");
    EXPECT_EQ(h.text("MONTHCARD_VIEW", "Button_card1"), "充值30元");
    EXPECT_EQ(h.text("MONTHCARD_VIEW", "Button_card2"), "充值198元");
    EXPECT_EQ(view->cardLine(1), "每天领取 x300");
    EXPECT_THAT(view->cardLine(2), Not(HasSubstr("<font"))) << "a server's text is never markup";
    // The second card needs a fresh page because opening the shop ends the first one. The reply is
    // fed again, since a new page starts without any.
    for (int card : {1, 2}) {
        if (card == 2) {  // the shop closed the page: back through a new one
            h.close("SHOP_VIEW");
            h.open<MonthCardView>("MONTHCARD_VIEW");
            h.reply("GET_MONTH_CARD_INFO", cards(0, 0));
        }
        ASSERT_TRUE(h.tap("MONTHCARD_VIEW", "Button_card" + std::to_string(card)));
        auto shop = others.last("SHOP_VIEW");
        ASSERT_TRUE(shop);
        EXPECT_EQ(shop->data.get("pageIndex"), Value(4));
        // Card 2 is the telling case: its button says 198, from the reply, while the shop is
        // opened with 200. For card 1 both numbers are 30.
        EXPECT_EQ(shop->data.get("costRMB"), Value(card == 1 ? 30 : 200)) << "whatever rmb says";
    }
    // Tapping a card in state 0 leads to the shop and must not send a claim as well.
    EXPECT_FALSE(h.lastRequest("GET_MONTH_CARD_AWARD"));
}

TEST(MonthCard, AClaimTurnsItsCardClaimedWithAToastAndNoPopUp) {
    ViewHarness h(ViewHarness::Fixture{});
    h.open<MonthCardView>("MONTHCARD_VIEW");
    // Both cards start claimable, so a claim that changed the wrong card, or both, would show on
    // the second button.
    h.reply("GET_MONTH_CARD_INFO", cards(1, 1, 12));
    EXPECT_TRUE(h.shown("MONTHCARD_VIEW", "Image_days"));
    EXPECT_EQ(h.text("MONTHCARD_VIEW", "Text_days"), "还剩12天");
    EXPECT_EQ(h.text("MONTHCARD_VIEW", "Button_card1"), "领取");
    ASSERT_TRUE(h.tap("MONTHCARD_VIEW", "Button_card1"));
    auto sent = h.lastRequest("GET_MONTH_CARD_AWARD");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->fields.get("type"), Value(1));
    // The reply holds nothing but the type, so the page itself has to turn that card to claimed
    // and keep the rest of its data.
    h.reply("GET_MONTH_CARD_AWARD", Value::record({{"type", 1}}));
    EXPECT_EQ(h.text("MONTHCARD_VIEW", "Button_card1"), "已领取");
    EXPECT_FALSE(h.enabled("MONTHCARD_VIEW", "Button_card1"));
    EXPECT_FALSE(std::dynamic_pointer_cast<platform::ui::Widget>(h.node("MONTHCARD_VIEW", "Button_card1"))->isBright());
    EXPECT_EQ(h.text("MONTHCARD_VIEW", "Button_card2"), "领取") << "the other card keeps its state";
    EXPECT_THAT(h.toasts(), ElementsAre("领取成功"));
    EXPECT_FALSE(h.view<BaseUI>("GETITEM_VIEW"));
}

// Builds fifteen offers whose numbers all follow from the level: level 3 has id 103, three goods,
// an old price of 300 and a new one of 150.
Value vipInfo(int level, int state, double nextSecond) {
    Value list = Value::table();
    for (int v = 1; v <= 15; ++v)
        list.asTable()->push(Value::record({{"id", 100 + v}, {"vipLevel", v}, {"goods", "2&1002&" + std::to_string(v)},
                                            {"prePrice", 100 * v}, {"nowPrice", 50 * v}}));
    return Value::record({{"list", list}, {"vipLevel", level}, {"needExp", 700}, {"nextSecond", nextSecond}, {"state", state}});
}

// A missing tab counts as not selected, so a false result says something only for a level whose
// tab exists.
bool tabSelected(ViewHarness& h, int level) {
    auto node = h.node("VIPSHOP_VIEW", "ScrollView_level", level, "Image_select");
    return node && node->isVisible();
}

TEST(VipShop, OpensOnTheOwnLevelAndBuysOnlyThere) {
    ViewHarness h(ViewHarness::Fixture{});
    auto view = h.open<VipShopView>("VIPSHOP_VIEW");
    ASSERT_TRUE(h.lastRequest("GET_VIPSHOPINFO"));
    h.reply("GET_VIPSHOPINFO", vipInfo(3, 0, 3600));
    h.stepFrames(2);
    EXPECT_EQ(view->selectedLevel(), 3);
    EXPECT_TRUE(tabSelected(h, 3));
    EXPECT_FALSE(tabSelected(h, 2));
    auto strip = std::dynamic_pointer_cast<platform::ui::ScrollView>(view->ui("ScrollView_level"));
    // The inner container moves left as the strip scrolls, so a negative x means that tabs are out
    // of view on that side, here the tab of level 1.
    EXPECT_FLOAT_EQ(strip->getInnerContainerPosition().x, -100) << "level 2's tab first in view";
    EXPECT_TRUE(h.shown("VIPSHOP_VIEW", "Button_buy"));
    EXPECT_EQ(h.text("VIPSHOP_VIEW", "Text_preprice"), "300");
    EXPECT_EQ(h.text("VIPSHOP_VIEW", "Text_nowprice"), "150");
    EXPECT_THAT(h.text("VIPSHOP_VIEW", "Text_name1"), ::testing::EndsWith("x3"));
    // The 700 is the reply's needExp, and the level named is the next one, 3 + 1.
    EXPECT_THAT(view->markup("Text_vip_next"), HasSubstr("再获得700点VIP经验即可成为VIP4"));
    EXPECT_THAT(view->markup("Text_vip_now"), HasSubstr(">3</font>"));
    // State 0 leaves the one purchase open. After the purchase reply brings state 1, the same text
    // reads 0 of 1.
    EXPECT_THAT(view->markup("Text_count"), HasSubstr(">1</font>/1"));
    EXPECT_EQ(h.text("VIPSHOP_VIEW", "Text_time"), "01:00:00");

    ASSERT_TRUE(h.tap("VIPSHOP_VIEW", "ScrollView_level", 5, "Image_vip"));
    EXPECT_EQ(view->selectedLevel(), 5);
    EXPECT_TRUE(tabSelected(h, 5));
    EXPECT_FALSE(tabSelected(h, 3));
    // Another level's offer can be looked at but not bought: the limit text stands in for the
    // button.
    EXPECT_FALSE(h.shown("VIPSHOP_VIEW", "Button_buy"));
    EXPECT_EQ(h.text("VIPSHOP_VIEW", "Text_limit"), "仅限vip5购买");

    // Back to the own level first, because the buy button is hidden while level 5 is selected.
    ASSERT_TRUE(h.tap("VIPSHOP_VIEW", "ScrollView_level", 3, "Image_vip"));
    ASSERT_TRUE(h.tap("VIPSHOP_VIEW", "Button_buy"));
    auto sent = h.lastRequest("BUY_VIPSHOPGOODS");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->fields.get("id"), Value(103));
    // This reply has no list, so the page must keep the offers it already has. Its nextSecond of
    // 100 replaces the running hour and reads as one minute and forty seconds.
    h.reply("BUY_VIPSHOPGOODS", Value::record({{"vipLevel", 3}, {"nextSecond", 100}, {"state", 1}, {"baseGoods", "2&1002&3"}}));
    EXPECT_EQ(h.text("VIPSHOP_VIEW", "Button_buy"), "已购买");
    EXPECT_FALSE(h.enabled("VIPSHOP_VIEW", "Button_buy"));
    EXPECT_THAT(view->markup("Text_count"), HasSubstr(">0</font>/1"));
    EXPECT_TRUE(h.view<BaseUI>("GETITEM_VIEW"));
    EXPECT_EQ(h.text("VIPSHOP_VIEW", "Text_time"), "00:01:40") << "restarted from the purchase reply";
    h.stepSeconds(1.02);
    EXPECT_EQ(h.text("VIPSHOP_VIEW", "Text_time"), "00:01:39") << "one second a second";
}

TEST(VipShop, CountdownStopsAtZeroAndALevelWithoutOfferBuysNothing) {
    ViewHarness h(ViewHarness::Fixture{});
    h.open<VipShopView>("VIPSHOP_VIEW");
    // The offers start at level 1, so level 0 matches none of them. The countdown is two seconds
    // long and the test steps four, well past its end.
    h.reply("GET_VIPSHOPINFO", vipInfo(0, 0, 2));
    h.stepFrames(2);
    EXPECT_FALSE(h.shown("VIPSHOP_VIEW", "Button_buy")) << "no tab matches level 0";
    h.clearRequests();
    h.stepSeconds(4);
    EXPECT_EQ(h.text("VIPSHOP_VIEW", "Text_time"), "00:00:00");
    EXPECT_THAT(h.requests(), IsEmpty()) << "nothing asked when it ends";
}

TEST(VipShop, ATapEndingADragOfTheStripSelectsNothing) {
    ViewHarness h(ViewHarness::Fixture{});
    auto view = h.open<VipShopView>("VIPSHOP_VIEW");
    // Starts on level 1, so that a wrongly accepted tap on the tab of level 2 would change the
    // selection.
    h.reply("GET_VIPSHOPINFO", vipInfo(1, 0, 10));
    h.stepFrames(2);
    ASSERT_EQ(view->selectedLevel(), 1);
    testsupport::TouchInjector finger;
    const platform::Vec2 at = testsupport::TouchInjector::centerOf(*h.node("VIPSHOP_VIEW", "ScrollView_level", 2, "Image_vip"));
    finger.press(at);
    // Moves left in steps of 4 up to 16 before the finger lifts, so the touch starts on the tab
    // but has to count as a scroll.
    for (int dx = 4; dx <= 16; dx += 4) finger.move({at.x - static_cast<float>(dx), at.y});
    finger.release({at.x - 16, at.y});
    h.stepFrames(1);
    EXPECT_EQ(view->selectedLevel(), 1);
    // A plain tap on the same tab does select it, which shows that the drag was the reason nothing
    // happened before.
    ASSERT_TRUE(h.tap("VIPSHOP_VIEW", "ScrollView_level", 2, "Image_vip"));
    EXPECT_EQ(view->selectedLevel(), 2);
}

}  // namespace
}  // namespace qorble
