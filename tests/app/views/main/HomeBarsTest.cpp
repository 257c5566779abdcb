/*
 * Tests the status bar and the tab bar that come up with the home screen, and the rolling ticker
 * by itself. The bars' fixture gives the player a fixed profile, opens MAIN_VIEW and then reads
 * both bars by view name. Values reach the bars by server replies, by pushes or by setters on
 * Player, and the tests pin down which of these redraws what. Features that the buttons open are
 * blank views that record how they were opened and with what data.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/cache/CacheExtend.h"
#include "app/cache/Player.h"
#include "app/utils/FunctionsEvents.h"
#include "app/views/chat/RollingInfoView.h"
#include "app/views/main/DownBarView.h"
#include "app/views/main/UpBarView.h"
#include "platform/ui/Text.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testsupport::StandInViews;
using testsupport::ViewHarness;

constexpr const char* kUp = "UPBAR_VIEW";
constexpr const char* kDown = "DOWNBAR_VIEW";

Value profile(double fatigue) {
    // The three currencies sit on the edges of the short number form: 999999 is the last value
    // written in full, 1000000 the first in 万, and 100000000 is shown in 亿.
    return Value::record({{"level", 99},
                          {"name", "小智"},
                          {"fight", 5321},
                          {"vipLevel", 3},
                          {"fatigue", fatigue},
                          {"coin", 999999},
                          {"badge", 1000000},
                          {"money", 100000000}});
}

class HomeBarsTest : public ::testing::Test {
  protected:
    // Stamina is a parameter because the profile must be in place before the bars are built; a
    // derived fixture can so start with a full bar.
    explicit HomeBarsTest(double fatigue = 30)
        : h(ViewHarness::Fixture{.profile = profile(fatigue)}) {}
    // A failed ASSERT here leaves this helper, not the test that called it, so the test's own
    // checks still run and print the tree.
    void openHome() { ASSERT_TRUE(h.open<BaseUI>("MAIN_VIEW")) << h.tree(); }
    // The status bar's first question answered, so that its loading view is gone.
    void openHomeAnswered() {
        openHome();
        // Makes 120 the known maximum. Tests that depend on stamina being full or not start from
        // here, since the bar assumes 15 until then.
        h.reply("GET_ROLE_INFO", Value::record({{"maxFatigueCount", 120}}));
    }
    // Gives the states in the order home, team, fight, explore, adventure, activity; the expected
    // lists below are read in that order.
    std::vector<bool> tabsEnabled() {
        std::vector<bool> states;
        for (const char* tab : {"Button_home", "Button_team", "Button_fight", "Button_explore",
                                "Button_adventure", "Button_activity"})
            states.push_back(h.enabled(kDown, tab));
        return states;
    }

    ViewHarness h;
    StandInViews features{"ROLEINFO_VIEW", "ADDPOWER_VIEW", "SHOP_VIEW", "CHAT_VIEW"};
};

// The bar asks for the profile at once and shows stamina over 15 until the reply names the
// maximum; any GET_ROLE_INFO reply redraws, and so does the profile push, but nothing else.
TEST_F(HomeBarsTest, TheStatusBarShowsStaminaOverFifteenUntilTheReplyNamesTheMaximum) {
    openHome();
    const auto asked = h.lastRequest("GET_ROLE_INFO");
    ASSERT_TRUE(asked) << h.requestLog();
    EXPECT_EQ(asked->fields.get("__system_time__"), Value(0));
    EXPECT_EQ(h.text(kUp, "Text_viality"), "30/15");
    EXPECT_EQ(h.text(kUp, "Text_name"), "小智");
    EXPECT_EQ(h.text(kUp, "Text_power"), "5321");
    EXPECT_EQ(h.text(kUp, "AtlasLabel_level"), "99");

    h.reply("GET_ROLE_INFO", Value::record({{"maxFatigueCount", 120}}));
    EXPECT_EQ(h.text(kUp, "Text_viality"), "30/120");

    // The setter changes the player's data, yet the bar keeps its old text until a message asks
    // for a redraw. The push carries no fields, so the 45 shown afterwards is read from Player.
    Player::setFatigue(45);
    EXPECT_EQ(h.text(kUp, "Text_viality"), "30/120");
    h.push("PUSH_ROLEINFO_CHANGE", Value::table());
    EXPECT_EQ(h.text(kUp, "Text_viality"), "45/120");
    // A reply without the maximum keeps the one it knows.
    h.reply("GET_ROLE_INFO", Value::table());
    EXPECT_EQ(h.text(kUp, "Text_viality"), "45/120");
}

TEST_F(HomeBarsTest, CurrenciesUseTheShortNumberForm) {
    openHome();
    EXPECT_EQ(h.text(kUp, "Text_coin"), "999999");
    EXPECT_EQ(h.text(kUp, "Text_badge"), "100.0万");
    EXPECT_EQ(h.text(kUp, "Text_diamond"), "1.0亿");
}

TEST_F(HomeBarsTest, TheAvatarOpensTheProfileWithTheNextReplyOnly) {
    openHomeAnswered();
    // The bar's opening question uses the same message as the avatar and must not open the
    // profile.
    EXPECT_EQ(features.count("ROLEINFO_VIEW"), 0u);
    h.clearRequests();
    ASSERT_TRUE(h.tap(kUp, "image_roleIcon"));
    ASSERT_TRUE(h.lastRequest("GET_ROLE_INFO")) << h.requestLog();
    const Value reply = Value::record({{"maxFatigueCount", 120}, {"nowArenaCount", 3}});
    // The tap only notes that the profile is wanted; the reply opens it and becomes its data. The
    // note is used up by that, so the same reply sent again redraws the bar without opening a
    // second profile.
    h.reply("GET_ROLE_INFO", reply);
    const auto opened = features.last("ROLEINFO_VIEW");
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->data.get("nowArenaCount"), Value(3));
    h.reply("GET_ROLE_INFO", reply);
    EXPECT_EQ(features.count("ROLEINFO_VIEW"), 1u);
}

TEST_F(HomeBarsTest, TheStaminaButtonOffersAnItemOrAsksForThePurchaseInfo) {
    openHomeAnswered();
    h.clearRequests();
    ASSERT_TRUE(h.tap(kUp, "Button_leftAdd"));
    // Stamina is 30 of 120 and no potion is owned, so the purchase terms are asked for first and
    // the window waits for them.
    EXPECT_TRUE(h.lastRequest("GET_FATIGUE_BUY_INFO")) << h.requestLog();
    EXPECT_EQ(features.count("ADDPOWER_VIEW"), 0u);
    h.reply("GET_FATIGUE_BUY_INFO", Value::record({{"nowBuyCount", 1}, {"maxBuyCount", 6}}));
    ASSERT_EQ(features.count("ADDPOWER_VIEW"), 1u);  // buy mode, opened by the dispatcher
    h.close("ADDPOWER_VIEW");

    // With potions of 120 and 60 owned, the smaller one is offered and nothing is sent.
    Cache::setItems(Value::list({Value::record({{"id", 71}, {"baseOutfitId", 1004}, {"count", 1}}),
                                 Value::record({{"id", 72}, {"baseOutfitId", 1003}, {"count", 2}})}));
    // The smaller potion stands second in the list, which shows that the choice goes by size and
    // not by position.
    h.clearRequests();
    ASSERT_TRUE(h.tap(kUp, "Button_leftAdd"));
    EXPECT_THAT(h.requests(), IsEmpty());
    const auto offer = features.last("ADDPOWER_VIEW");
    ASSERT_TRUE(offer);
    // The offer is identified by the item's base id, 1003, and not by the id of the owned row, 72.
    EXPECT_EQ(offer->data.get("itemObj").get("id"), Value(1003));
    EXPECT_EQ(offer->data.get("isUseOpen"), Value(true));
}

class FullStaminaBarTest : public HomeBarsTest {
  protected:
    FullStaminaBarTest() : HomeBarsTest(120) {}
};

TEST_F(FullStaminaBarTest, FullStaminaOnlySaysSo) {
    // The reply must come first: it sets the maximum of 120 that the stamina of 120 is measured
    // against.
    openHomeAnswered();
    h.clearRequests();
    ASSERT_TRUE(h.tap(kUp, "Button_leftAdd"));
    // Matches the whole list, so a second toast would fail as well.
    EXPECT_THAT(h.toasts(), ElementsAre("体力已满，无需购买"));
    EXPECT_THAT(h.requests(), IsEmpty());
    EXPECT_EQ(features.count("ADDPOWER_VIEW"), 0u);
}

TEST_F(HomeBarsTest, TheDiamondButtonOpensTheRechargePage) {
    openHomeAnswered();
    ASSERT_TRUE(h.tap(kUp, "Button_rightAdd"));
    const auto shop = features.last("SHOP_VIEW");
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->data.get("pageIndex"), Value(4));
}

// The tab of the page shown is the disabled one; a page of state 0 leaves all six enabled.
TEST_F(HomeBarsTest, TabsAreEnabledByThePageState) {
    openHomeAnswered();
    EXPECT_THAT(tabsEnabled(), ElementsAre(false, true, true, true, true, true));
    EXPECT_FALSE(h.shown(kDown, "Image_hong_team"));

    // The tab goes to FORMATION_VIEW, and the disabled state moves with the page: the home tab
    // becomes usable again as the team tab is locked.
    ASSERT_TRUE(h.tap(kDown, "Button_team"));
    ASSERT_TRUE(h.view<BaseUI>("FORMATION_VIEW")) << h.tree();
    EXPECT_THAT(tabsEnabled(), ElementsAre(true, false, true, true, true, true));

    // Chat belongs to no tab, so none is disabled, not even the team tab that led to the page
    // before.
    h.open<BaseUI>("CHAT_VIEW");
    EXPECT_THAT(tabsEnabled(), ElementsAre(true, true, true, true, true, true));
}

TEST_F(HomeBarsTest, TabBadgesShowStaminaAndTheirCounters) {
    openHome();
    EXPECT_TRUE(h.shown(kDown, "Image_hong_fight"));
    EXPECT_EQ(h.text(kDown, "Text_hong_fight"), "30");
    // Unlike the stamina text in the status bar, the fight badge follows the setter at once: it
    // hides at 0 and stops at 99 for 150.
    Player::setFatigue(0);
    EXPECT_FALSE(h.shown(kDown, "Image_hong_fight"));
    Player::setFatigue(150);
    EXPECT_EQ(h.text(kDown, "Text_hong_fight"), "99");

    h.push("PUSH_REDPOINT", Value::record({{"pushType", 13}, {"clickMonsterCount", 7}}));
    EXPECT_EQ(h.text(kDown, "Text_hong_explore"), "7");
    // Push type 13 feeds the explore badge with its number, whereas type 14 lights the adventure
    // badge as a mere dot, so its count of 2 must not be shown.
    h.push("PUSH_REDPOINT", Value::record({{"pushType", 14}, {"arenaCount", 2}}));
    EXPECT_TRUE(h.shown(kDown, "Image_hong_adventure")) << h.tree();
    EXPECT_FALSE(h.shown(kDown, "Text_hong_adventure"));
}

// A text 300 units wide (fifteen full-width characters at size 20) runs from x 1000 to
// x -1800 in 25 seconds, then starts again from x 1000.
TEST(RollingInfoView, TheTickerCrossesInTwentyFiveSecondsAndStartsAgain) {
    // The ticker's text comes from config row 57, which has to be in the tables before the view
    // opens.
    ViewHarness h{ViewHarness::Fixture{
        .tables = {{"GameConfig", Value::record({{"57", Value::record({{"id", 57},
                                                                    {"value", 0},
                                                                    {"content", "欢迎来到怪兽世界每日完成任务吧"}})}})}}}};
    ASSERT_TRUE(h.open<RollingInfoView>("ROLLINGINFO_VIEW"));
    auto label = std::dynamic_pointer_cast<platform::ui::Text>(h.node("ROLLINGINFO_VIEW", "text_label"));
    ASSERT_TRUE(label);
    // Checks the premise of the path: 15 characters of 20 units each make 300.
    ASSERT_FLOAT_EQ(label->getContentSize().width, 300);
    const float y = label->getPositionY();
    EXPECT_FLOAT_EQ(label->getPositionX(), 1000);
    h.stepSeconds(12.5);
    // The way is 2800 units in 25 s, or 112 a second. After 12.5 s it has gone 1400, from 1000 to
    // -400.
    EXPECT_NEAR(label->getPositionX(), -400, 2);
    h.stepSeconds(12.4);
    // At 24.9 s the text stands near -1789, just before the end. The 0.2 s that follow cross the
    // 25 s mark, so it is back at about 989; the tolerance of 15 covers the 11 units moved in a
    // tenth of a second.
    EXPECT_NEAR(label->getPositionX(), -1800, 15);
    h.stepSeconds(0.2);
    EXPECT_NEAR(label->getPositionX(), 1000, 15);
    EXPECT_FLOAT_EQ(label->getPositionY(), y);
}

}  // namespace
}  // namespace qorble
