#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/common/FunctionsIcons.h"
#include "app/views/login/LoginBonusView.h"
#include "platform/Director.h"
#include "platform/EventDispatcher.h"
#include "platform/ui/ImageView.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using ::testing::ElementsAre;
using testsupport::StandInViews;
using testsupport::ViewHarness;

constexpr const char* kView = "LOGINBONUS_VIEW";
constexpr const char* kList = "ScrollView_bonus";

class LoginBonusTest : public ::testing::Test {
  protected:
    explicit LoginBonusTest(ViewHarness::Fixture fixture = {}) : h(std::move(fixture)) {}
    std::shared_ptr<LoginBonusView> open(int today, int state) {
        EXPECT_FALSE(h.open<LoginBonusView>(kView)) << "it asks first";
        EXPECT_TRUE(h.lastRequest("GET_LOGINBONUSLIST")) << h.requestLog();
        h.clearRequests();
        h.reply("GET_LOGINBONUSLIST", Value::record({{"dailyLoginId", today}, {"state", state}}));
        return h.view<LoginBonusView>(kView);
    }
    std::vector<int> ids() {
        std::vector<int> out;
        for (const Value& row : h.view<LoginBonusView>(kView)->awardList())
            out.push_back(static_cast<int>(row.get("id").toNumber().value_or(0)));
        return out;
    }
    bool shown(int row, const char* node) { return h.node(kView, kList, row, node)->isVisible(); }

    ViewHarness h;
    StandInViews others = [] {
        StandInViews views = testsupport::standInBars();
        for (const char* id : {"MAIN_VIEW", "GETITEM_VIEW", "ITEMINFO_VIEW"}) views.add(id);
        return views;
    }();
};

// Day 34 runs to the end of the chain and on from 8; today's panel on the first entry, the
// day labels on the rest.
TEST_F(LoginBonusTest, SevenDaysFollowTheChainFromToday) {
    ASSERT_TRUE(open(34, 0)) << h.tree();
    EXPECT_THAT(ids(), ElementsAre(34, 35, 36, 37, 8, 9, 10));
    EXPECT_TRUE(shown(1, "Panel_today"));
    EXPECT_FALSE(shown(1, "Panel_other"));
    EXPECT_TRUE(shown(1, "panel_tishi"));
    EXPECT_FALSE(shown(1, "img_tishi"));
    EXPECT_EQ(h.text(kView, kList, 1, "t_name1"), "金币x39000");
    EXPECT_TRUE(shown(2, "Panel_other"));
    EXPECT_FALSE(shown(2, "Panel_today"));
    EXPECT_EQ(h.text(kView, kList, 2, "text_nextday"), "明日");
    EXPECT_EQ(h.text(kView, kList, 3, "text_nextday"), "后天");
    EXPECT_EQ(h.text(kView, kList, 2, "o_name1"), "金币x40000");
}

// A claim shows its items and marks today claimed; a refused one leaves the claim as it was.
TEST_F(LoginBonusTest, AClaimShowsItsItemsAndMarksTodayClaimed) {
    ASSERT_TRUE(open(3, 0));
    ASSERT_TRUE(h.tap(kView, kList, 1, "btn_get")) << h.tree();
    ASSERT_TRUE(h.lastRequest("GET_LOGINBONUS")) << h.requestLog();
    h.reply("GET_LOGINBONUS", Value::table(), -1);
    EXPECT_TRUE(shown(1, "panel_tishi"));
    h.reply("GET_LOGINBONUS",
            Value::record({{"awardList", Value::list({Value::record({{"type", 1}, {"baseId", 2}, {"count", 8000}})})}}));
    EXPECT_TRUE(h.view<BaseUI>("GETITEM_VIEW"));
    EXPECT_FALSE(shown(1, "panel_tishi"));
    EXPECT_TRUE(shown(1, "img_tishi"));
}

TEST_F(LoginBonusTest, AClaimedDayOffersNoClaim) {
    ASSERT_TRUE(open(3, 1));
    EXPECT_FALSE(shown(1, "panel_tishi"));
    EXPECT_TRUE(shown(1, "img_tishi"));
    h.tap(kView, kList, 1, "btn_get");
    EXPECT_FALSE(h.lastRequest("GET_LOGINBONUS"));
}

// Open again while open: to the front, no new request. The close button goes home.
TEST_F(LoginBonusTest, ReopeningAsksNothingAndCloseGoesHome) {
    ASSERT_TRUE(open(1, 0));
    h.open<BaseUI>(kView);
    EXPECT_TRUE(h.requests().empty()) << h.requestLog();
    EXPECT_TRUE(h.view<LoginBonusView>(kView));
    ASSERT_TRUE(h.tap(kView, "img_close"));
    EXPECT_TRUE(h.view<BaseUI>("MAIN_VIEW"));
    EXPECT_FALSE(h.view<BaseUI>(kView)) << "the home screen closes the other pages";
}

// A reward frame grows while pressed and opens the reward's detail on release.
TEST_F(LoginBonusTest, ARewardFrameOpensItsDetail) {
    ASSERT_TRUE(open(1, 0));
    auto frame = h.node(kView, kList, 2, "o_bonus2");
    ASSERT_TRUE(frame);
    auto& touches = platform::Director::getInstance().getEventDispatcher();
    const auto at = frame->convertToWorldSpace({frame->getContentSize().width / 2, frame->getContentSize().height / 2});
    touches.touchBegan(1, at);
    EXPECT_FLOAT_EQ(frame->getScale(), 1.1f);
    touches.touchEnded(1, at);
    h.stepFrames(1);
    EXPECT_FLOAT_EQ(frame->getScale(), 1);
    auto detail = h.view<BaseUI>("ITEMINFO_VIEW");
    ASSERT_TRUE(detail) << h.tree();
    EXPECT_EQ(detail->getData().get("id"), Value(1002)) << "day 2: 1&2&7000;2&1002&1;1&1&20";
}

// Four rewards draw three; a double level outside 2-4 shows the VIP 2 badge; the chain stops
// at an id without a row.
class ShortChainLoginBonusTest : public LoginBonusTest {
  protected:
    static Value rows() {
        Value table = Value::table();
        table.set("1", Value::record({{"id", 1}, {"days", 1}, {"award", "1&2&100;2&1002&1;2&1003&1;1&1&5"},
                                      {"nextId", 2}, {"doubleAwardVipLevel", 5}}));
        table.set("2", Value::record({{"id", 2}, {"days", 2}, {"award", "1&2&200"}, {"nextId", 99},
                                      {"doubleAwardVipLevel", 3}}));
        return table;
    }
    ShortChainLoginBonusTest() : LoginBonusTest(ViewHarness::Fixture{.tables = {{"LoginAwardConfig", rows()}}}) {}
    std::string badge(int row) {
        return std::dynamic_pointer_cast<platform::ui::ImageView>(h.node(kView, kList, row, "img_double"))
            ->getPicture()
            .name;
    }
};

TEST_F(ShortChainLoginBonusTest, ThreeRewardsAtMostAndTheChainStopsAtAMissingRow) {
    ASSERT_TRUE(open(1, 0));
    EXPECT_THAT(ids(), ElementsAre(1, 2));
    EXPECT_TRUE(shown(1, "t_bonus3"));
    EXPECT_EQ(h.text(kView, kList, 1, "t_name3"), "体力药剂x1");
    EXPECT_FALSE(shown(2, "o_bonus2")) << "one reward: one frame";
    EXPECT_EQ(badge(1), functions::getVipDoubleByVip(1)) << "level 5: the VIP 2 badge";
    EXPECT_EQ(badge(2), functions::getVipDoubleByVip(2));
    EXPECT_NE(badge(1), badge(2));
}

}  // namespace
}  // namespace qorble
