#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/cache/Cache.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/utils/FunctionsEvents.h"
#include "app/views/common/UIFunction.h"
#include "app/views/shop/ShopItemNode.h"
#include "app/views/shop/ShopView.h"
#include "platform/ui/LoadingBar.h"
#include "support/StandInViews.h"
#include "support/TableFixture.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using ::testing::ElementsAre;
using test::tableOf;
using testsupport::StandInViews;
using testsupport::ViewHarness;

constexpr const char* kView = "SHOP_VIEW";

// The seven tiers of the client's price list, cheapest last once sorted.
Value tiers() {
    // Id n ends up as row n of the recharge page, so 30 yuan is row 6 and 6 yuan is row 7.
    // Diamonds are ten times the price, which is why a reply naming 60 diamonds means the 6-yuan
    // tier.
    const int prices[] = {1000, 500, 200, 100, 50, 30, 6};
    Value map = Value::table();
    for (int i = 0; i < 7; ++i)
        map.set(std::to_string(i + 1), Value::record({{"id", i + 1},
                                                      {"costRMB", prices[i]},
                                                      {"getDiamonds", prices[i] * 10},
                                                      {"name", "钻石"},
                                                      {"icon", "resource/shop/t.png"}}));
    return map;
}

// VIP level 3 lies between the gift packs below: one needs less, one exactly 3 and one needs 4.
// The 300 VIP points feed the progress texts of the recharge page.
ViewHarness::Fixture shopFixture(Value serverType = {}) {
    ViewHarness::Fixture f;
    f.profile = Value::record({{"level", 30}, {"vipLevel", 3}, {"vipExp", 300}});
    f.serverType = serverType;
    // 45 units of the mystery shop's currency (the item of game-configuration row 31).
    f.owned = Value::record({{"RoleOutfit", Value::list({Value::record(
                                                {{"id", 77}, {"baseOutfitId", 1013}, {"count", 45}})})}});
    // ShopConfig lists id 2 before id 1, while the screen is expected to show id 1 first. The item
    // 99999 has no row of its own, so its cell must stay unfilled.
    f.tables = {
        {"RechargeConfig", tiers()},
        {"VipGiftConfig",
         tableOf({Value::record({{"id", 1}, {"vipLevel", 1}, {"outfitId", 1002}, {"prePrice", 100}, {"nowPrice", 50}}),
                  Value::record({{"id", 2}, {"vipLevel", 3}, {"outfitId", 1003}, {"prePrice", 200}, {"nowPrice", 90}}),
                  Value::record({{"id", 3}, {"vipLevel", 4}, {"outfitId", 1004}, {"prePrice", 300}, {"nowPrice", 150}})})},
        {"ShopConfig",
         tableOf({Value::record({{"id", 2}, {"baseOutfitId", 1003}, {"priceType", 1}, {"price", 20}}),
                  Value::record({{"id", 1}, {"baseOutfitId", 1002}, {"priceType", 2}, {"price", 2000}}),
                  Value::record({{"id", 3}, {"baseOutfitId", 99999}, {"priceType", 1}, {"price", 5}})})},
    };
    return f;
}

// Values follow the position so that a swapped slot shows: slot 8 costs 800, and slot 3 alone is
// discounted. The star 1 + pos % 5 stays within 1 to 5, for example 4 for slot 3 and 1 for slot 5.
// No subtype is given, so the sheet a slot opens cannot come from the good.
Value mysteryGoods() {
    Value list = Value::table();
    for (int pos = 1; pos <= 8; ++pos)
        list.asTable()->push(Value::record({{"pos", pos},
                                            {"name", "货" + std::to_string(pos)},
                                            {"star", 1 + pos % 5},
                                            {"prise", 100 * pos},
                                            {"is_off", pos == 3},
                                            {"org_prise", 900},
                                            {"is_buy", false},
                                            {"base_id", pos <= 4 ? 3001 : 1001},
                                            {"icon", "resource/item/e.png"}}));
    return list;
}

class ShopViewTest : public ::testing::Test {
  protected:
    // The server type goes in with the harness's fixture, so it has to be known at construction. A
    // derived fixture passes another one here.
    explicit ShopViewTest(Value serverType = {}) : h(shopFixture(serverType)) {}

    // Throws where a test would assert, because ASSERT macros work only in functions returning
    // void and the callers use the pointer at once. The log is cleared first, so sent() then lists
    // what this opening asked for.
    std::shared_ptr<ShopView> open(const Value& data = {}) {
        h.clearRequests();
        auto view = h.open<ShopView>(kView, data);
        if (!view) throw std::runtime_error("SHOP_VIEW did not open:\n" + h.tree());
        return view;
    }
    // Empty answers to the three opening requests: the network wait overlay goes.
    void answerOpening() {
        h.reply("VIP_GIFT");
        h.reply("RECHARGE_SHOUCHONG");
        h.reply("SHOP_GET_INFO");
    }
    // Slots count from 1, like the pos of a good. For slot 0 the cast gives a huge index, and at()
    // throws instead of reading outside the list.
    std::shared_ptr<ShopItemNode> slot(int i) {
        return std::dynamic_pointer_cast<ShopItemNode>(
            uifunctions::getShopItems(*h.node(kView, "Node_shenmi")).at(static_cast<std::size_t>(i - 1)));
    }
    std::string slotText(int i, const char* node) {
        return ViewHarness::textOf(slot(i)->ui(node), node);
    }
    std::vector<std::string> sent() {
        std::vector<std::string> names;
        for (const auto& r : h.requests()) names.push_back(r.name);
        return names;
    }
    int shopInfoCount() { return static_cast<int>(h.requestCount("SHOP_GET_INFO")); }

    ViewHarness h;
    StandInViews bars = testsupport::standInBars();
    StandInViews others{"MAIN_VIEW", "ITEMINFO_VIEW", "EQUIPINFO_VIEW", "MONSTERDATA_VIEW",
                        "VIPPROVILEGE_VIEW", "SHOPBUYOPTION_VIEW", "GETITEM_VIEW"};
};

TEST_F(ShopViewTest, OpeningsPickThePageAndTheFirstTierShown) {
    struct Case {
        Value data;
        int page;
        int firstTier;
    };
    // A costRMB of 30 is the price of id 6, so the list starts at tier 6; 0 and 999 match no price
    // and start at tier 1. Page indexes outside 1 to 4 fall back to page 1.
    const Case cases[] = {
        {Value(), 1, 1},
        {Value::record({{"pageIndex", 3}}), 3, 1},
        {Value::record({{"pageIndex", 4}, {"costRMB", 30}}), 4, 6},
        {Value::record({{"pageIndex", 4}, {"costRMB", 0}}), 4, 1},
        {Value::record({{"pageIndex", 4}, {"costRMB", 999}}), 4, 1},
        {Value::record({{"pageIndex", 7}}), 1, 1},
        {Value::record({{"pageIndex", 0}}), 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data.get("pageIndex").toText() + " " + c.data.get("costRMB").toText());
        auto view = open(c.data);
        // The three requests go out whichever page is picked. No case gets a reply, so nothing is
        // cached for the next one and iType stays 1.
        EXPECT_THAT(sent(), ElementsAre("VIP_GIFT", "RECHARGE_SHOUCHONG", "SHOP_GET_INFO"));
        EXPECT_EQ(h.lastRequest("SHOP_GET_INFO")->fields.get("iType"), Value(1)) << "nothing cached";
        EXPECT_EQ(h.lastRequest("SHOP_GET_INFO")->fields.get("type"), Value(1));
        EXPECT_EQ(view->page(), c.page);
        const char* tabs[] = {"btn_shenmiShop", "btn_daojuShop", "btn_Viplibao", "btn_chongzhi"};
        // One panel is visible at a time, and the tab of the current page is the disabled one: on
        // page 4 that is btn_chongzhi.
        for (int p = 1; p <= 4; ++p) {
            EXPECT_EQ(h.shown(kView, "panel_" + std::to_string(p)), p == c.page) << p;
            EXPECT_EQ(h.enabled(kView, tabs[p - 1]), p != c.page) << p;
        }
        EXPECT_EQ(h.shown(kView, "img_title"), c.page == 4);
        EXPECT_EQ(view->rechargePage().firstShown(), c.firstTier);
        // A view that is still open keeps its page and ignores new data, so without the close the
        // next case would test nothing.
        h.close(kView);
    }
}

TEST_F(ShopViewTest, ReopeningKeepsThePageAndTheGoToRechargeEventTurnsIt) {
    open();
    answerOpening();
    ASSERT_TRUE(h.tap(kView, "btn_daojuShop"));
    // The view is still open on page 2 from the tap, so this asks for page 4 in vain. The event
    // sent by gotoRechange() is what turns the page.
    auto view = open(Value::record({{"pageIndex", 4}, {"costRMB", 0}}));
    EXPECT_EQ(view->page(), 2) << "the view data is read once";
    uifunctions::gotoRechange();
    EXPECT_EQ(view->page(), 4);
}

class ClosedBetaShopTest : public ShopViewTest {
  protected:
    ClosedBetaShopTest() : ShopViewTest(Value(2)) {}
};

TEST_F(ClosedBetaShopTest, NoRechargePageOnAClosedBetaServer) {
    // Calls the harness directly, since the fixture's open() throws when no view appears, and here
    // that is the expected result.
    EXPECT_FALSE(h.open<ShopView>(kView, Value::record({{"pageIndex", 4}})));
    EXPECT_THAT(h.toasts(), ElementsAre("封测期间不开启充值！！！"));
    // Without a pageIndex the shop still opens on such a server; just the recharge tab and panel
    // are hidden.
    auto view = open();
    EXPECT_EQ(view->page(), 1);
    EXPECT_FALSE(h.node(kView, "btn_chongzhi")->isVisible());
    EXPECT_FALSE(h.node(kView, "panel_4")->isVisible());
    // Sends the event itself, so the open view's own handler is what has to keep page 4 shut.
    functions::dispatchGlobalEvent("global_goto_rechange");
    EXPECT_EQ(view->page(), 1) << "the event changes nothing";
    EXPECT_FALSE(h.node(kView, "panel_4")->isVisible());
}

TEST_F(ShopViewTest, TheMysteryGridFromTheReplyThenFromTheCache) {
    auto view = open();
    EXPECT_EQ(slotText(1, "txt_name"), "") << "as laid out until the reply";
    // Until a reply brings heishimoney_count, the amount is that of the owned item 1013 in the
    // fixture. The 12 in the reply below then replaces the 45.
    EXPECT_EQ(h.text(kView, "txt_heishihuobi"), "45");
    h.reply("SHOP_GET_INFO", Value::record({{"RoleShopItem", mysteryGoods()},
                                            {"heishimoney_count", 12},
                                            {"remain_refresh_max_count", 10},
                                            {"remain_refresh_count", 3}}));
    EXPECT_EQ(slotText(2, "txt_name"), "货2");
    EXPECT_EQ(slotText(8, "txt_prise"), "800");
    EXPECT_EQ(slotText(3, "txt_org_prise"), "900");
    EXPECT_TRUE(slot(3)->ui("panel_off")->isVisible());
    EXPECT_FALSE(slot(4)->ui("panel_off")->isVisible());
    EXPECT_EQ(h.text(kView, "txt_heishihuobi"), "12");
    EXPECT_EQ(h.text(kView, "txt_canRefreshCount"), "7");
    // A reply changes only what it carries. The count shown is the maximum less
    // remain_refresh_count, 10 - 3 = 7 before, and with no maximum here there is nothing to
    // subtract the 9 from.
    h.reply("SHOP_GET_INFO", Value::record({{"remain_refresh_count", 9}}));
    EXPECT_EQ(h.text(kView, "txt_canRefreshCount"), "7") << "no maximum: unchanged";
    EXPECT_EQ(slotText(2, "txt_name"), "货2") << "no list: unchanged";

    // The frame shows the monster sheet in slots 1-4 and the equipment sheet in 5-8.
    h.tap(slot(2)->ui("btn_icon"));
    ASSERT_TRUE(others.last("MONSTERDATA_VIEW"));
    EXPECT_EQ(others.last("MONSTERDATA_VIEW")->data["data"]["baseMonsterId"], Value(3001));
    h.close("MONSTERDATA_VIEW");
    h.tap(slot(7)->ui("btn_icon"));
    ASSERT_TRUE(others.last("EQUIPINFO_VIEW"));
    EXPECT_EQ(others.last("EQUIPINFO_VIEW")->data["data"]["baseEquipId"], Value(1001));
    h.close("EQUIPINFO_VIEW");

    // These two opening requests are still unanswered; their replies take the network wait overlay
    // away before the buy button is tapped.
    h.reply("VIP_GIFT");
    h.reply("RECHARGE_SHOUCHONG");
    h.clearRequests();
    h.tap(slot(6)->ui("btn_buy"));
    auto buy = h.lastRequest("SHOP_BUY_ITEM");
    ASSERT_TRUE(buy) << h.requestLog();
    EXPECT_EQ(buy->fields.get("pos"), Value(6));
    EXPECT_EQ(buy->fields.get("type"), Value(1));
    // The reply names the slot by itempos. Slot 5 is checked as well, to show that the purchase
    // locks one button and not the whole grid.
    h.reply("SHOP_BUY_ITEM", Value::record({{"itempos", 6}}));
    EXPECT_FALSE(slot(6)->ui<platform::ui::Widget>("btn_buy")->isEnabled());
    EXPECT_TRUE(slot(5)->ui<platform::ui::Widget>("btn_buy")->isEnabled());
    EXPECT_THAT(h.toasts(), ElementsAre("购买成功"));

    // After closing, the new view can know the list and the purchase of slot 6 only through the
    // cache. No reply is played from here on.
    h.close(kView);
    open();
    EXPECT_EQ(h.lastRequest("SHOP_GET_INFO")->fields.get("iType"), Value(0)) << "a cached list";
    EXPECT_EQ(slotText(2, "txt_name"), "货2") << "filled before any reply";
    EXPECT_FALSE(slot(6)->ui<platform::ui::Widget>("btn_buy")->isEnabled()) << "bought in the cache";
}

TEST_F(ShopViewTest, TheExpiredCountdownAsksOneAtATimeAndEverLessOften) {
    open();
    h.reply("SHOP_GET_INFO", Value::record({{"next_refresh_time", 3}}));
    std::vector<std::string> shown{h.text(kView, "txt_nextRefreshTime")};
    // One step a second from 3 down gives four texts with the starting one, and the text then
    // stays at 00:00:00 instead of going negative.
    for (int s = 0; s < 3; ++s) {
        h.stepSeconds(1);
        shown.push_back(h.text(kView, "txt_nextRefreshTime"));
    }
    EXPECT_THAT(shown, ElementsAre("00:00:03", "00:00:02", "00:00:01", "00:00:00"));
    h.clearRequests();
    h.stepSeconds(1);
    EXPECT_EQ(h.text(kView, "txt_nextRefreshTime"), "00:00:00");
    EXPECT_EQ(shopInfoCount(), 0);
    h.stepSeconds(1);
    ASSERT_EQ(shopInfoCount(), 1) << "two seconds after 00:00:00";
    EXPECT_EQ(h.lastRequest("SHOP_GET_INFO")->fields.get("iType"), Value(0));
    // Five seconds are longer than the wait that led to the first poll, so a second request would
    // show if an open one did not hold it back.
    h.stepSeconds(5);
    EXPECT_EQ(shopInfoCount(), 1) << "none while one is unanswered";

    // Each reply without a new countdown doubles the wait: 2 s, then 4 s.
    h.reply("SHOP_GET_INFO", Value::record({{"heishimoney_count", 1}}));
    h.stepSeconds(1);
    EXPECT_EQ(shopInfoCount(), 1);
    h.stepSeconds(1);
    EXPECT_EQ(shopInfoCount(), 2);
    // The second reply without a countdown makes the wait 4 s: still two polls after 3 s, and the
    // third on the next second.
    h.reply("SHOP_GET_INFO", Value::table());
    h.stepSeconds(3);
    EXPECT_EQ(shopInfoCount(), 2);
    h.stepSeconds(1);
    EXPECT_EQ(shopInfoCount(), 3);
    // The SHOP_REFRESH reply sets the countdown too: 7200 s is 02:00:00. It ticks on although the
    // third poll has no answer yet, and the number of polls stays at 3.
    h.reply("SHOP_REFRESH", Value::record({{"next_refresh_time", 7200}}));
    EXPECT_EQ(h.text(kView, "txt_nextRefreshTime"), "02:00:00");
    h.stepSeconds(2);
    EXPECT_EQ(h.text(kView, "txt_nextRefreshTime"), "01:59:58");
    EXPECT_EQ(shopInfoCount(), 3);
}

// A refused poll is no answer to draw, but the shop still asks again later (else it would wait
// for an answer that never comes); what it carries is not shown.
TEST_F(ShopViewTest, ARefusedPollIsAskedAgainLaterAndShowsNothing) {
    open();
    h.reply("SHOP_GET_INFO", Value::record({{"next_refresh_time", 1}}));
    h.clearRequests();
    // One second runs the countdown out and two more bring the poll, so exactly one request is
    // due.
    h.stepSeconds(3);
    ASSERT_EQ(shopInfoCount(), 1);
    // The last argument, 0, makes this reply a refusal. Had its data been taken, the countdown
    // would read 00:10:00 and the currency 99.
    h.reply("SHOP_GET_INFO", Value::record({{"next_refresh_time", 600}, {"heishimoney_count", 99}}), 0);
    EXPECT_EQ(h.text(kView, "txt_nextRefreshTime"), "00:00:00");
    EXPECT_NE(h.text(kView, "txt_heishihuobi"), "99");
    h.stepSeconds(1);
    EXPECT_EQ(shopInfoCount(), 1) << "the wait doubled: 2 s";
    h.stepSeconds(1);
    EXPECT_EQ(shopInfoCount(), 2);
}

TEST_F(ShopViewTest, ACountdownOfZeroStopsAndAsksNothing) {
    open();
    answerOpening();
    // Starts a countdown and leaves 3 s on it, so the zero that follows has to stop a running one.
    // A zero sent by the server is unlike one reached by ticking: no poll comes after it, even in
    // 10 s.
    h.reply("SHOP_GET_INFO", Value::record({{"next_refresh_time", 5}}));
    h.stepSeconds(2);
    h.reply("SHOP_GET_INFO", Value::record({{"next_refresh_time", 0}}));
    h.clearRequests();
    h.stepSeconds(10);
    EXPECT_EQ(h.text(kView, "txt_nextRefreshTime"), "00:00:00");
    EXPECT_TRUE(h.requests().empty()) << h.requestLog();
    // The stopped countdown does not block a refresh by hand.
    ASSERT_TRUE(h.tap(kView, "btn_refresh"));
    auto refresh = h.lastRequest("SHOP_REFRESH");
    ASSERT_TRUE(refresh);
    EXPECT_EQ(refresh->fields.get("type"), Value(1));
}

TEST_F(ShopViewTest, TheItemShopByIdAndItsCountDialog) {
    open(Value::record({{"pageIndex", 2}}));
    answerOpening();
    h.clearRequests();
    // Rows are in order of id, not of the table. Row 1 has price type 2 and shows icon_gold_3; row
    // 2 has type 1 and shows icon_zs_3.
    EXPECT_EQ(h.text(kView, "scview_2", 1, "Text_price"), "2000");
    EXPECT_TRUE(h.node(kView, "scview_2", 1, "icon_gold_3")->isVisible());
    EXPECT_FALSE(h.node(kView, "scview_2", 1, "icon_zs_3")->isVisible());
    EXPECT_EQ(h.text(kView, "scview_2", 2, "Text_price"), "20");
    EXPECT_TRUE(h.node(kView, "scview_2", 2, "icon_zs_3")->isVisible());
    EXPECT_EQ(h.text(kView, "scview_2", 3, "Text_price"), "") << "no item row: not filled";

    ASSERT_TRUE(h.tap(kView, "scview_2", 2, "btn_icon"));
    ASSERT_TRUE(others.last("ITEMINFO_VIEW"));
    EXPECT_EQ(others.last("ITEMINFO_VIEW")->data["id"], Value(1003));
    h.close("ITEMINFO_VIEW");

    ASSERT_TRUE(h.tap(kView, "scview_2", 2, "btn_buy"));
    auto dialog = others.last("SHOPBUYOPTION_VIEW");
    ASSERT_TRUE(dialog);
    // The dialog is told the item, 1003, and the price type, 1, as mBaseId, along with the price
    // of one unit.
    EXPECT_EQ(dialog->data["tType"], Value(2));
    EXPECT_EQ(dialog->data["tBaseId"], Value(1003));
    EXPECT_EQ(dialog->data["mBaseId"], Value(1));
    EXPECT_EQ(dialog->data["mPrice"], Value(20));
    EXPECT_TRUE(h.requests().empty()) << "nothing before the count is confirmed";
    dialog->data["sureFunc"].call({Value(3)});
    auto buy = h.lastRequest("SHOP_BUY_DAOJU_ITEM");
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->fields.get("id"), Value(2));
    EXPECT_EQ(buy->fields.get("count"), Value(3));
    h.reply("SHOP_BUY_DAOJU_ITEM");
    EXPECT_THAT(h.toasts(), ElementsAre("购买成功"));
}

TEST_F(ShopViewTest, VipGiftsByLevelAndBoughtOnesLast) {
    open(Value::record({{"pageIndex", 3}}));
    auto label = [&](int row) { return h.text(kView, "ScrollView_vipgift", row, "btn_buy"); };
    // A missing button also counts as not buyable, so a false result alone does not prove that the
    // row exists; the label checks on row 3 cover that.
    auto buyable = [&](int row) {
        auto button = std::dynamic_pointer_cast<platform::ui::Widget>(
            h.node(kView, "ScrollView_vipgift", row, "btn_buy"));
        return button && button->isEnabled();
    };
    EXPECT_EQ(h.text(kView, "ScrollView_vipgift", 1, "Text_nowPrice"), "50");
    EXPECT_TRUE(buyable(1));
    EXPECT_TRUE(buyable(2)) << "VIP 3 reaches a level-3 pack";
    EXPECT_FALSE(buyable(3)) << "a level-4 pack";
    EXPECT_EQ(label(3), "购买");

    // The list holds the ids of bought packs. With pack 1 bought the order becomes 2, 3, 1, so row
    // 1 shows 90 and row 3 shows 50. Row 3 was disabled before as well, for a level too low, and
    // the label is what tells the two cases apart.
    h.reply("VIP_GIFT", Value::record({{"vipGiftInfo", Value::list({1})}}));
    EXPECT_EQ(h.text(kView, "ScrollView_vipgift", 1, "Text_nowPrice"), "90");
    EXPECT_EQ(h.text(kView, "ScrollView_vipgift", 3, "Text_nowPrice"), "50") << "bought: last";
    EXPECT_EQ(label(3), "已购买");
    EXPECT_FALSE(buyable(3));

    ASSERT_TRUE(h.tap(kView, "ScrollView_vipgift", 1, "btn_buy"));
    auto buy = h.lastRequest("BUG_VIP_GIFT");
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->fields.get("configId"), Value(2));
    // With packs 1 and 2 bought the order is 3, 1, 2. Row 1 is now the level-4 pack, which keeps
    // the plain buy label, and row 2 is a bought one.
    h.reply("BUG_VIP_GIFT", Value::record({{"vipGiftInfo", Value::list({1, 2})}}));
    EXPECT_THAT(h.toasts(), ElementsAre("购买成功"));
    EXPECT_EQ(label(1), "购买");
    EXPECT_EQ(label(2), "已购买");
}

TEST_F(ShopViewTest, TheRechargePageMarksTiersByDiamondsBought) {
    open(Value::record({{"pageIndex", 4}}));
    auto firstMark = [&](int row) { return h.node(kView, "ScrollView_recharge", row, "img_shouchong")->isVisible(); };
    // The profile's 300 points of the 1000 needed give a bar of 30 percent and leave 700 to go.
    EXPECT_EQ(h.text(kView, "vip_jinyan"), "300/1000");
    EXPECT_FLOAT_EQ(h.view<ShopView>(kView)->ui<platform::ui::LoadingBar>("bar_vip")->getPercent(), 30);
    EXPECT_EQ(h.text(kView, "text_diamond"), "700可成为");
    EXPECT_TRUE(firstMark(1)) << "nothing bought before the reply";

    // RechargeInfo names tiers by their diamonds, not by id or price: 60 belongs to the 6-yuan
    // tier in row 7. Row 1, with 10000 diamonds, therefore keeps its mark.
    h.reply("RECHARGE_SHOUCHONG", Value::record({{"firstGiftState", 0}, {"RechargeInfo", Value::list({60})}}));
    EXPECT_EQ(h.text(kView, "ScrollView_recharge", 1, "Text_getDiamonds"), "10000");
    EXPECT_TRUE(firstMark(1));
    EXPECT_EQ(h.text(kView, "ScrollView_recharge", 1, "Text_extra"), "10000");
    h.view<ShopView>(kView)->rechargePage();
    auto list = std::dynamic_pointer_cast<platform::ui::ScrollView>(h.node(kView, "ScrollView_recharge"));
    // Rows 6 and 7 lie at the end of the list, so it is scrolled down and given a frame to settle
    // before they are read.
    list->jumpToBottom();
    h.stepFrames(1);
    EXPECT_FALSE(firstMark(7)) << "60 diamonds: the 6-yuan tier";
    EXPECT_TRUE(firstMark(6));
    EXPECT_TRUE(h.node(kView, "ScrollView_recharge", 6, "img_ka")->isVisible()) << "30: month card";
    EXPECT_EQ(h.picture(kView, "ScrollView_recharge", 6, "img_ka"), functions::getRechargeKa(1));
    EXPECT_FALSE(h.node(kView, "ScrollView_recharge", 7, "img_ka")->isVisible());
    EXPECT_TRUE(h.node(kView, "img_sc")->isVisible());
    // The first-recharge gift: the award entries of activity row 1011.
    EXPECT_EQ(h.text(kView, "name_sc2"), Cache::getOutfitDataById(1002).get("name").toText() + "x20");

    // These are the getDiamonds values of the seven tiers, so none is left unbought. The shorter
    // list in the reply after it must not bring the picture back.
    h.reply("RECHARGE_SHOUCHONG",
            Value::record({{"RechargeInfo", Value::list({10000, 5000, 2000, 1000, 500, 300, 60})}}));
    EXPECT_FALSE(h.node(kView, "img_sc")->isVisible()) << "every tier bought once";
    h.reply("RECHARGE_SHOUCHONG", Value::record({{"RechargeInfo", Value::list({60})}}));
    EXPECT_FALSE(h.node(kView, "img_sc")->isVisible()) << "gone for good";
}

TEST_F(ShopViewTest, TheClaimByFirstRechargeState) {
    open(Value::record({{"pageIndex", 4}}));
    answerOpening();
    StandInViews dialogs{"CONFIRMTIPVIEW"};
    ASSERT_TRUE(h.tap(kView, "btn_get"));
    EXPECT_EQ(dialogs.count("CONFIRMTIPVIEW"), 0u) << "no state yet: nothing";
    h.reply("RECHARGE_SHOUCHONG", Value::record({{"firstGiftState", 0}, {"RechargeInfo", Value::table()}}));
    h.clearRequests();
    ASSERT_TRUE(h.tap(kView, "btn_get"));
    auto hint = dialogs.last("CONFIRMTIPVIEW");
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->data["sureText"], Value("确定"));
    EXPECT_EQ(hint->data["content"], Value(functions::getString(4000001)));
    EXPECT_TRUE(h.requests().empty());
    h.close("CONFIRMTIPVIEW");

    h.reply("RECHARGE_SHOUCHONG", Value::record({{"firstGiftState", 1}}));
    ASSERT_TRUE(h.tap(kView, "btn_get"));
    ASSERT_TRUE(h.lastRequest("GET_AWARD_SHOUCHONG"));

    // Both heights are read before the claim's reply hides the panel, since the list is expected
    // to grow by exactly the panel's height.
    const float listHeight = h.node(kView, "ScrollView_recharge")->getContentSize().height;
    const float panelHeight = h.node(kView, "Panel_shouchong")->getContentSize().height;
    h.reply("GET_AWARD_SHOUCHONG",
            Value::record({{"firstGiftState", 2}, {"outfitList", "2&1002&20;1&2&100000"}}));
    auto popUp = others.last("GETITEM_VIEW");
    ASSERT_TRUE(popUp);
    EXPECT_FALSE(h.node(kView, "Panel_shouchong")->isVisible());
    EXPECT_FLOAT_EQ(h.node(kView, "ScrollView_recharge")->getContentSize().height, listHeight + panelHeight);
    h.close("GETITEM_VIEW");
    ASSERT_TRUE(h.tap(kView, "btn_tequan"));
    EXPECT_EQ(others.count("VIPPROVILEGE_VIEW"), 1u);
}

TEST_F(ShopViewTest, CloseOpensTheHomeScreen) {
    open();
    answerOpening();
    ASSERT_TRUE(h.tap(kView, "btn_close"));
    // Closing the shop leads to the home screen, which must open once and not be opened again by a
    // second path.
    EXPECT_EQ(others.count("MAIN_VIEW"), 1u);
}

}  // namespace
}  // namespace qorble
