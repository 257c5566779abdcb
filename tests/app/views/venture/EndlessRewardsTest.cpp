/*
 * Checks the reward dialog and the two ranking tabs of the endless mode against a generated reward
 * table and a player with a fixed id and balance. The dialog is walked through claim, open and
 * buy, where each reply moves it on and its costs appear beside the balance. The ranking tests
 * follow one list per difficulty: asked for on the first tap, selected only when its reply is
 * accepted, and kept afterwards. Requests are counted per difficulty to tell a kept list from one
 * asked for again. The last test guards the shared configuration rows against changes made while
 * sorting.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/cache/Cache.h"
#include "app/common/FunctionsText.h"
#include "app/views/venture/endless/LessPonyLayer.h"
#include "app/views/venture/endless/LessRankLayer.h"
#include "app/views/venture/endless/LessRankMainLayer.h"
#include "app/views/venture/endless/RankRewardLayer.h"
#include "platform/ui/ScrollView.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using testsupport::StandInViews;
using testsupport::ViewHarness;

constexpr const char* kTips = "STAR_TIPS";
constexpr const char* kRanks = "LESS_RANK_VIEW";
constexpr const char* kStars = "START_REWARD_VIEW";

// The rank rewards: the difficulty times 150, 120, 100, 90, 80, 70, 60, 50, 40, 30 for ranks 1-10.
Value rankAwards() {
    // Ids run through the difficulties in tens: difficulty 2, rank 3 gets id (2 - 1) * 10 + 3 = 13
    // and 2 * 100 = 200 money. Rows are stored under the id as text. Ranks past 10 have no row,
    // which the list of twelve relies on.
    const int base[] = {150, 120, 100, 90, 80, 70, 60, 50, 40, 30};
    Value rows = Value::table();
    for (int d = 1; d <= 5; ++d)
        for (int r = 1; r <= 10; ++r) {
            const int id = (d - 1) * 10 + r;
            rows.set(std::to_string(id), Value::record({{"id", id}, {"difficulty", d}, {"rank", r}, {"awardMoney", d * base[r - 1]}}));
        }
    return rows;
}

class EndlessRewardsTest : public ::testing::Test {
  protected:
    // The dialog takes its data as a list whose first record holds the rewards in one text:
    // rewards are separated by ";" and the parts of a reward by "&", starting with type and id.
    std::shared_ptr<LessPonyLayer> tips(const std::string& awards) {
        return h.open<LessPonyLayer>(kTips, Value::list({Value::record({{"awards", awards}})}));
    }
    // Which of the three places of a step show, "x" for shown.
    std::string places(int first) {
        // Covers `first` and the two places after it: 1 to 3 belong to the claim step, 4 to 6 to
        // the buy step. "x-x" means that the outer two show.
        std::string out;
        for (int p = first; p < first + 3; ++p) out += h.shown(kTips, "Image_di" + std::to_string(p)) ? "x" : "-";
        return out;
    }
    // The texts of a column of the rank list, row by row.
    std::vector<std::string> column(const char* node) {
        // The number of rows comes from the list the view shows, fillers included, so a column has
        // at least ten texts even when the server sent fewer entries.
        std::vector<std::string> out;
        const auto list = h.view<LessRankLayer>(kRanks)->shownList();
        for (std::size_t row = 1; row <= list.length(); ++row)
            out.push_back(h.text(kRanks, "ScrollView_rank", static_cast<int>(row), node));
        return out;
    }
    std::size_t rankRequests(int level) {
        std::size_t n = 0;
        // Adds each comparison as 0 or 1, so only requests for the given difficulty count, and
        // only those since the log was last cleared.
        for (const auto& r : h.requests()) n += r.name == "ABYSS_RANK" && r.fields.get("level") == Value(level);
        return n;
    }

    // The generated rows take the place of the shipped reward table, so expected amounts can be
    // worked out by hand. Id 7 marks the player's own row in a list, and 250 is the balance shown
    // behind each cost.
    ViewHarness h{ViewHarness::Fixture{.profile = Value::record({{"level", 30}, {"id", 7}, {"money", 250}}),
                                       .tables = {{"AbyssRankAwardConfig", rankAwards()}}}};
};

TEST_F(EndlessRewardsTest, RewardsStandInThePlacesByTheirNumber) {
    struct Case {
        const char* awards;
        const char* shown;
    };
    // The places are filled symmetrically: one reward stands in the middle, two on the outside,
    // three or more take all places. Five rewards still show only three.
    for (const Case& c : {Case{"", "---"}, Case{"2&1002&1", "-x-"}, Case{"2&1002&1;2&1003&2", "x-x"},
                          Case{"2&1002&1;2&1003&2;2&1004&3;2&1005&4;2&1006&5", "xxx"}}) {
        SCOPED_TRACE(c.awards);
        ASSERT_TRUE(tips(c.awards));
        EXPECT_EQ(places(1), c.shown);
        h.close(kTips);
    }
    tips("2&1002&1;2&1003&2");
    // The expected name is looked up by type and id, and only has to be part of the label. With
    // two rewards the second stands in place 3, as the middle one stays empty.
    const Value second = Cache::getDataByTypeAndId(2, 1003);
    EXPECT_THAT(h.text(kTips, "Text_name3"), ::testing::HasSubstr(second.get("name").toText()))
        << "the second of two rewards stands on the right";
}

TEST_F(EndlessRewardsTest, ClaimOpenAndBuyMoveForwardStepByStep) {
    ASSERT_TRUE(tips("2&1002&1"));
    EXPECT_TRUE(h.shown(kTips, "Panel_1"));
    EXPECT_FALSE(h.shown(kTips, "Button_close"));
    // The step changes on the reply and not on the tap, which is why every tap below is followed
    // by its answer.
    ASSERT_TRUE(h.tap(kTips, "Button_lingqu1"));
    EXPECT_TRUE(h.lastRequest("ABYSS_GET_AWARD"));
    h.reply("ABYSS_GET_AWARD", Value::record({{"costMoney", 30}}));
    EXPECT_TRUE(h.shown(kTips, "Panel_2"));
    EXPECT_FALSE(h.shown(kTips, "Panel_1"));
    // Cost first, then what the player owns. The 250 stays the same throughout, since no reply
    // here changes the balance.
    EXPECT_EQ(h.text(kTips, "Text_zuanshi1"), "30/250");
    ASSERT_TRUE(h.tap(kTips, "Button_kaiqi"));
    EXPECT_EQ(h.lastRequest("ABYSS_BUY_AWARD")->fields.get("count"), Value(1));
    h.reply("ABYSS_BUY_AWARD", Value::record({{"oneCostMoney", 40}, {"allCostMoney", 380},
                                              {"baseGoods", Value::list({Value::record({{"type", 2}, {"baseId", 1002}, {"count", 1}})})}}));
    EXPECT_TRUE(h.shown(kTips, "Panel_3"));
    EXPECT_EQ(h.text(kTips, "Text_zuanshi2"), "40/250");
    EXPECT_EQ(h.text(kTips, "Text_zuanshi3"), "380/250");
    // The single reward bought stands in the middle, just as in the claim step, but in places 4 to
    // 6.
    EXPECT_EQ(places(4), "-x-");
    ASSERT_TRUE(h.tap(kTips, "Button_gm2"));
    // The second buy button asks for ten. Its reply replaces both prices, so the dialog stays on
    // this step and can be used again.
    EXPECT_EQ(h.lastRequest("ABYSS_BUY_AWARD")->fields.get("count"), Value(10));
    h.reply("ABYSS_BUY_AWARD", Value::record({{"oneCostMoney", 50}, {"allCostMoney", 450}, {"baseGoods", Value::list({})}}));
    EXPECT_EQ(h.text(kTips, "Text_zuanshi2"), "50/250");
    // An empty list of goods has to clear the places; the reward of the purchase before must not
    // remain.
    EXPECT_EQ(places(4), "---");
    ASSERT_TRUE(h.tap(kTips, "Button_close"));
    EXPECT_FALSE(h.view<BaseUI>(kTips));
}

// Before the claim the dialog cannot be closed; a refused claim leaves it at the claim with
// its close shown, so the player is never trapped.
TEST_F(EndlessRewardsTest, ARefusedClaimLeavesAWayOut) {
    auto dialog = tips("2&1002&1");
    // The handler is called directly because the button is not shown yet and a tap could not reach
    // it. The dialog must refuse by itself, whatever the button's state.
    dialog->OnClick_ui_Button_close({Value(), Value(2)});
    EXPECT_TRUE(h.view<BaseUI>(kTips)) << "no close before the claim";
    ASSERT_TRUE(h.tap(kTips, "Button_lingqu1"));
    h.reply("ABYSS_GET_AWARD", Value::record({{"ret_msgId", 3}}), -1);
    // The message box lies over the dialog and has to go before the close button can be tapped.
    h.close("CONFIRMTIPVIEW");
    EXPECT_EQ(dialog->step(), 1);
    ASSERT_TRUE(h.tap(kTips, "Button_close")) << h.tree();
    EXPECT_FALSE(h.view<BaseUI>(kTips));
}

TEST_F(EndlessRewardsTest, TheFrameBuildsEachTabOnceAndRemovesBoth) {
    const Value record = Value::record({{"nowLevel", 1}, {"nowStar", 100}});
    ASSERT_TRUE(h.open<LessRankMainLayer>("LESS_RANK_MIAN_VIEW", record));
    auto ranks = h.view<LessRankLayer>(kRanks);
    ASSERT_TRUE(ranks);
    // The button of the selected tab is disabled, so the tab on show cannot be chosen again.
    EXPECT_FALSE(h.enabled("LESS_RANK_MIAN_VIEW", "Button_paiming"));
    EXPECT_EQ(rankRequests(1), 1u);
    h.reply("ABYSS_RANK", Value::record({{"level", 1}, {"abyssList", Value::list({})}}));
    ASSERT_TRUE(h.tap("LESS_RANK_MIAN_VIEW", "Button_xingji"));
    auto stars = h.view<RankRewardLayer>(kStars);
    ASSERT_TRUE(stars);
    EXPECT_FALSE(h.enabled("LESS_RANK_MIAN_VIEW", "Button_xingji"));
    EXPECT_TRUE(h.enabled("LESS_RANK_MIAN_VIEW", "Button_paiming"));
    EXPECT_FALSE(ranks->isVisible());
    // Switching back and forth must show and hide the same two views. The pointers taken above are
    // compared afterwards, and a rebuilt ranking tab would also have sent a second request.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(h.tap("LESS_RANK_MIAN_VIEW", "Button_paiming"));
        ASSERT_TRUE(h.tap("LESS_RANK_MIAN_VIEW", "Button_xingji"));
    }
    EXPECT_EQ(h.view<LessRankLayer>(kRanks), ranks);
    EXPECT_EQ(h.view<RankRewardLayer>(kStars), stars);
    EXPECT_EQ(rankRequests(1), 1u) << "a kept tab asks nothing again";
    // One tab is hidden at this moment, but closing the frame has to remove it as well as the
    // visible one.
    ASSERT_TRUE(h.tap("LESS_RANK_MIAN_VIEW", "Button_close"));
    EXPECT_FALSE(h.view<BaseUI>(kRanks));
    EXPECT_FALSE(h.view<BaseUI>(kStars));
}

// A difficulty whose list is refused stays tappable and asks again; one whose list came is
// selected and asks nothing more.
TEST_F(EndlessRewardsTest, ARefusedDifficultyAsksAgainWhenTapped) {
    ASSERT_TRUE(h.open<LessRankLayer>(kRanks, Value::record({{"nowLevel", 2}})));
    h.reply("ABYSS_RANK", Value::record({{"level", 1}}));
    // Any of these flags is a refusal, the positive 2 included. Each round taps the same button
    // again, so three requests must have gone out, and difficulty 1 stays selected.
    for (int flag : {-1, 0, 2}) {
        SCOPED_TRACE(flag);
        ASSERT_TRUE(h.tap(kRanks, "Button_nandu2"));
        h.reply("ABYSS_RANK", Value::record({{"ret_msg", "稍后再试"}}), flag);
    }
    EXPECT_EQ(rankRequests(2), 3u);
    EXPECT_TRUE(h.enabled(kRanks, "Button_nandu2"));
    EXPECT_EQ(h.view<LessRankLayer>(kRanks)->currentDifficulty(), 1);
    ASSERT_TRUE(h.tap(kRanks, "Button_nandu2"));
    // The accepted reply brings no list, yet it is enough to select the difficulty and disable its
    // button.
    h.reply("ABYSS_RANK", Value::record({{"level", 2}}));
    EXPECT_EQ(h.view<LessRankLayer>(kRanks)->currentDifficulty(), 2);
    EXPECT_FALSE(h.enabled(kRanks, "Button_nandu2"));
}

// Four entries of difficulty 2: ranks 1-4 and six fillers, the reward column from the table.
TEST_F(EndlessRewardsTest, RankListsArePaddedToTenAndCachedPerDifficulty) {
    ASSERT_TRUE(h.open<LessRankLayer>(kRanks, Value::record({{"nowLevel", 2}})));
    // The view asks for difficulty 1 first, although it was opened with nowLevel 2.
    EXPECT_EQ(rankRequests(1), 1u);
    h.reply("ABYSS_RANK", Value::record({{"level", 1}}));
    EXPECT_EQ(column("Text_name"), std::vector<std::string>(10, "虚位以待")) << "no list: ten fillers";
    h.clearRequests();
    ASSERT_TRUE(h.tap(kRanks, "Button_nandu2"));
    EXPECT_EQ(rankRequests(2), 1u);
    Value list = Value::list({});
    for (int i = 1; i <= 4; ++i)
        list.asTable()->push(Value::record({{"roleid", i == 3 ? 7 : 100 + i}, {"name", "n" + std::to_string(i)}, {"star", 50 - i}}));
    h.reply("ABYSS_RANK", Value::record({{"level", 2}, {"abyssList", list}}));
    // Twice the base amounts, from 2 * 150 = 300 down to 2 * 30 = 60. Fillers show the reward of
    // their rank too, though they have "--" in place of stars.
    EXPECT_THAT(column("Text_jiangli"),
                ElementsAre("300", "240", "200", "180", "160", "140", "120", "100", "80", "60"));
    EXPECT_THAT(column("Text_zhanji"), ElementsAre("49", "48", "47", "46", "--", "--", "--", "--", "--", "--"));
    EXPECT_EQ(h.text(kRanks, "ScrollView_rank", 7, "Text_name"), "虚位以待");
    // Row 3 shows its rank as an image with the number hidden; from row 4 the number is used
    // instead.
    EXPECT_TRUE(h.node(kRanks, "ScrollView_rank", 3, "Image_rank1")->isVisible());
    EXPECT_FALSE(h.node(kRanks, "ScrollView_rank", 3, "Text_rank")->isVisible());
    EXPECT_FALSE(h.node(kRanks, "ScrollView_rank", 4, "Image_rank1")->isVisible());
    EXPECT_EQ(h.text(kRanks, "ScrollView_rank", 4, "Text_rank"), "4");
    // The player's own line is taken from entry 3: rank 3, 50 - 3 = 47 stars and the reward of 2 *
    // 100 = 200.
    EXPECT_EQ(h.text(kRanks, "Text_paiming"), "3");
    EXPECT_EQ(h.text(kRanks, "Text_zhanji"), "47");
    EXPECT_EQ(h.text(kRanks, "Text_jiangli"), "200");

    h.clearRequests();
    ASSERT_TRUE(h.tap(kRanks, "Button_nandu3"));
    EXPECT_EQ(rankRequests(3), 1u);
    EXPECT_EQ(h.view<LessRankLayer>(kRanks)->currentDifficulty(), 2) << "the old list shows until the reply";
    Value twelve = Value::list({});
    // More than ten entries are neither padded nor cut. Their ids, 201 to 212, leave the player
    // out.
    for (int i = 1; i <= 12; ++i) twelve.asTable()->push(Value::record({{"roleid", 200 + i}, {"name", "m"}, {"star", 10}}));
    h.reply("ABYSS_RANK", Value::record({{"level", 3}, {"abyssList", twelve}}));
    ASSERT_EQ(h.view<LessRankLayer>(kRanks)->currentDifficulty(), 3);
    ASSERT_TRUE(h.tap(kRanks, "Button_nandu2"));
    // Counted since the log was cleared before difficulty 3 was tapped, so the first request for
    // difficulty 2 does not interfere.
    EXPECT_EQ(rankRequests(2), 0u) << "a kept list is shown at once";
    EXPECT_EQ(h.view<LessRankLayer>(kRanks)->currentDifficulty(), 2);
    ASSERT_TRUE(h.tap(kRanks, "Button_nandu3"));
    const auto rewards = column("Text_jiangli");
    ASSERT_EQ(rewards.size(), 12u);
    // The reward table ends at rank 10, so ranks 11 and 12 find no row and show -1.
    EXPECT_EQ(rewards[10], "-1");
    EXPECT_EQ(rewards[11], "-1");
    EXPECT_EQ(h.text(kRanks, "Text_paiming"), "") << "the player has no entry here";
}

// With 100 stars the rows still open come first; the table's shared rows stay as they were.
TEST_F(EndlessRewardsTest, StarRewardsListOpenRowsFirstOnCopies) {
    const Value shared = Cache::getAbyssStarAward(1);
    // Stores the totals as text before the view is opened. Both a reordering and a changed value
    // in the shared rows would show when they are read again at the end.
    std::vector<std::string> before;
    for (const Value& row : shared.asTable()->array()) before.push_back(row.get("totalStars").toText());
    ASSERT_TRUE(h.open<RankRewardLayer>(kStars, Value::record({{"nowLevel", 1}, {"nowStar", 100}})));
    const Value rows = h.view<RankRewardLayer>(kStars)->rows();
    ASSERT_EQ(rows.length(), shared.length());
    std::vector<double> order;
    for (const Value& row : rows.asTable()->array()) order.push_back(row.get("totalStars").toNumber().value_or(0));
    EXPECT_GT(order.front(), 100);
    EXPECT_LE(order.back(), 100);
    // Only the first 14 rows are compared: open rows rise by stars, but the reached ones at the
    // end have smaller totals, so the whole list is not ascending.
    EXPECT_TRUE(std::is_sorted(order.begin(), order.begin() + 14));
    EXPECT_EQ(h.text(kStars, "ScrollView_reward", 1, "Text_star"), "100/" + rows.get(1).get("totalStars").toText());
    EXPECT_EQ(h.text(kStars, "ScrollView_reward", 1, "Text_lingqu"), functions::getString(9000003));
    // Scrolls to the end so that the last row, one already reached, is in the window when its text
    // is read. It shows a different text from the open first row.
    std::dynamic_pointer_cast<platform::ui::ScrollView>(h.node(kStars, "ScrollView_reward"))->jumpToPercentVertical(100);
    h.stepFrames(1);
    EXPECT_EQ(h.text(kStars, "ScrollView_reward", static_cast<int>(rows.length()), "Text_lingqu"),
              functions::getString(9000002));
    EXPECT_FALSE(h.enabled(kStars, "Button_lingqu"));
    std::vector<std::string> after;
    for (const Value& row : shared.asTable()->array()) {
        after.push_back(row.get("totalStars").toText());
        // The view's mark for a reached row may exist on its copies only. Left on the shared rows,
        // it would still be there the next time they are read, whatever the star count is then.
        EXPECT_TRUE(row.get("__reached__").isNil());
    }
    EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace qorble
