/*
 * Plays the sweeping of a campaign pass and the chest preview of its row against a ViewHarness,
 * with written-out server replies and simulated time. startSweep goes from the pass list to the
 * sweep view and answers the first request, so a sweep test begins with row 1 shown. From there a
 * test steps the clock, counts the requests logged since the last clear, and calls answer() for
 * each request it lets succeed, since the wait for the next one runs from the row that the reply
 * adds. The chest tests tap or open the preview and read its texts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/core/fight/WarItemLayer.h"
#include "app/views/chapter/ChestsRewardLayer.h"
#include "app/views/chapter/WarSaodangLayer.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using ::testing::ElementsAre;
using testsupport::StandInViews;
using testsupport::ViewHarness;

constexpr const char* kPasses = "FIGHT_PASS_SELECT";
constexpr const char* kSweep = "FIGHT_SAODAO";
constexpr const char* kChest = "CHEST_REWARD";

// A three-star pass of chapter 1001 with `attempts` left, swept from its row; the server
// answers each sweep with the attempts then left.
class CampaignSweepTest : public ::testing::Test {
  protected:
    void startSweep(int attempts) {
        h.open<BaseUI>(kPasses, Value::record({{"type", 1}, {"chapterIndex", 1}}), 1001);
        h.reply("GET_ROLE_CHAPTER_INFO",
                Value::record({{"roleChapter", Value::record({{"baseChapterId", 1001},
                                                              {"passStrList", Value::list({100101})},
                                                              {"starStrList", Value::list({3})},
                                                              {"fightStrList", Value::list({attempts})}})}}));
        // Drops what opening the list asked for. The first sweep request, sent by the tap below,
        // then lands in the log, so tests clear it again before they count further ones.
        h.clearRequests();
        ASSERT_TRUE(h.tap(kPasses, "ScrollView_pass", 1, "btn_sao_dang")) << h.tree();
        // Must be set before answer(), which counts down first: with 3 attempts the replies carry
        // leftCount 2, 1 and 0.
        left = attempts;
        answer();
        h.stepFrames(1);
        ASSERT_TRUE(h.view<WarSaodangLayer>(kSweep)) << h.tree();
    }
    // The reply to the last sweep request.
    void answer() {
        --left;
        h.reply("FIGHT_SAO_DANG",
                Value::record({{"type", 1}, {"baseChapterId", 1001}, {"passId", 100101},
                               {"leftCount", left}, {"coin", 110}, {"exp", 11},
                               {"baseGoods", Value::list({Value::record({{"type", 2}, {"baseId", 1001}, {"count", 1}})})}}));
    }
    std::size_t sweepsAsked() { return h.requestCount("FIGHT_SAO_DANG"); }
    // Reads the numbers from the view's row data, not from its widgets, in the order in which the
    // rows were added.
    std::vector<std::string> rowNumbers() {
        std::vector<std::string> numbers;
        auto view = h.view<WarSaodangLayer>(kSweep);
        for (const Value& row : view->getItemsData()) numbers.push_back(row.get("count").toText());
        return numbers;
    }

    ViewHarness h{ViewHarness::Fixture{.profile = Value::record({{"level", 30}})}};
    StandInViews bars = testsupport::standInBars();
    StandInViews offers{"ADDPOWER_VIEW"};
    int left = 0;
};

// Three attempts: rows 1, 2 and 3, each further request a second after the row before it;
// two further requests in all and nothing after row 3.
TEST_F(CampaignSweepTest, ThreeAttemptsSweepThreeTimes) {
    startSweep(3);
    EXPECT_EQ(h.view<WarSaodangLayer>(kSweep)->getMaxCount(), 3);
    EXPECT_THAT(rowNumbers(), ElementsAre("1"));
    EXPECT_EQ(h.text(kSweep, "ListView_award", 1, "Text_gold"), "110");
    EXPECT_TRUE(h.shown(kSweep, "copy_saodangjieguo"));
    h.clearRequests();
    for (int further = 1; further <= 2; ++further) {
        SCOPED_TRACE(further);
        // The two steps bracket the one-second wait: nothing has gone out at 0.9 s, exactly one
        // request at 1.05 s. Each answer starts a new wait, so the second round measures from row
        // 2.
        h.stepSeconds(0.9);
        EXPECT_EQ(sweepsAsked(), 0u);
        h.stepSeconds(0.15);
        ASSERT_EQ(sweepsAsked(), 1u) << h.requestLog();
        EXPECT_EQ(h.lastRequest("FIGHT_SAO_DANG")->fields.get("passId"), Value(100101));
        h.clearRequests();
        answer();
    }
    EXPECT_THAT(rowNumbers(), ElementsAre("1", "2", "3"));
    // The third reply said leftCount 0, and the pass list under the sweep view has taken that over
    // without being opened again.
    EXPECT_EQ(h.text(kPasses, "ScrollView_pass", 1, "Text_sdang1"), "今日用尽");
    h.stepSeconds(3);
    EXPECT_EQ(sweepsAsked(), 0u);
}

// The sweep made by the tap uses up the only attempt: its reply says leftCount 0, so the run is
// complete at row 1 and three idle seconds bring no request.
TEST_F(CampaignSweepTest, OneAttemptSweepsOnce) {
    startSweep(1);
    EXPECT_EQ(h.view<WarSaodangLayer>(kSweep)->getMaxCount(), 1);
    h.clearRequests();
    h.stepSeconds(3);
    EXPECT_EQ(sweepsAsked(), 0u);
    EXPECT_THAT(rowNumbers(), ElementsAre("1"));
}

// Out of stamina after the first sweep: the error offers stamina, no row is added and the run
// ends with the rows so far.
TEST_F(CampaignSweepTest, RunningOutOfStaminaEndsTheRun) {
    startSweep(3);
    h.clearRequests();
    h.stepSeconds(1.05);
    ASSERT_EQ(sweepsAsked(), 1u);
    // The -1 marks the reply as failed and ret_msgId 4 gives the reason. answer() is not used
    // here, so no row data arrives and nothing starts another wait.
    h.reply("FIGHT_SAO_DANG", Value::record({{"ret_msgId", 4}}), -1);
    EXPECT_TRUE(h.lastRequest("GET_FATIGUE_BUY_INFO")) << h.requestLog();
    EXPECT_THAT(rowNumbers(), ElementsAre("1"));
    h.clearRequests();
    h.stepSeconds(3);
    EXPECT_EQ(sweepsAsked(), 0u);
    EXPECT_TRUE(h.view<WarSaodangLayer>(kSweep));
}

// At 0.5 s the request for row 2 is still half a second away. A wait that outlived its view would
// send it within the three seconds that follow.
TEST_F(CampaignSweepTest, ClosingRightAfterARowAsksNothingMore) {
    startSweep(3);
    h.clearRequests();
    h.stepSeconds(0.5);
    ASSERT_TRUE(h.tap(kSweep, "btn_close"));
    EXPECT_FALSE(h.view<BaseUI>(kSweep));
    h.stepSeconds(3);
    EXPECT_EQ(sweepsAsked(), 0u);
    EXPECT_TRUE(h.view<BaseUI>(kPasses)) << "the pass list stays below";
}

// The chest button of a pass row previews that pass: the attempts left of the day's, the gold
// and experience of a win, the drops in a strip; its mask keeps touches from the list below.
TEST_F(CampaignSweepTest, TheChestPreviewsThePassOfItsRow) {
    h.open<BaseUI>(kPasses, Value::record({{"type", 1}, {"chapterIndex", 1}}), 1001);
    h.reply("GET_ROLE_CHAPTER_INFO",
            Value::record({{"roleChapter", Value::record({{"baseChapterId", 1001},
                                                          {"passStrList", Value::list({100101})},
                                                          {"starStrList", Value::list({3})},
                                                          {"fightStrList", Value::list({4})}})}}));
    h.clearRequests();
    ASSERT_TRUE(h.tap(kPasses, "ScrollView_pass", 1, "Button_baoxiang")) << h.tree();
    auto chest = h.view<ChestsRewardLayer>(kChest);
    ASSERT_TRUE(chest) << h.tree();
    // The 4 is the fightStrList entry of the reply; the reply has no 10, which is the pass's daily
    // maximum from its configuration row.
    EXPECT_EQ(h.text(kChest, "Text_cishu"), "4/10");
    EXPECT_EQ(h.text(kChest, "Text_reward1"), "110");
    EXPECT_EQ(h.text(kChest, "Text_reward2"), "11");
    auto strip = std::dynamic_pointer_cast<WarItemLayer>(
        h.node(kChest, "Node_dropl_item")->getChildren().at(0));
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->getShownCount(), 3) << "2&1001&1;2&1002&1;7&102&1";
    EXPECT_EQ(strip->getLocalZOrder(), 100);

    // The counter is shared and is read after the tap, so a touch that got through the mask at the
    // corner would show as 1.
    auto below = h.countTouchesBelowViews();
    h.tapAt({5, 5});
    EXPECT_EQ(*below, 0);
    EXPECT_TRUE(h.view<BaseUI>(kChest)) << "only its close button closes it";
    ASSERT_TRUE(h.tap(kChest, "Button_close"));
    EXPECT_FALSE(h.view<BaseUI>(kChest));
    EXPECT_TRUE(h.view<BaseUI>(kPasses));
    // Nothing was asked since the clear before the tap: the preview is filled from data the client
    // already holds.
    EXPECT_TRUE(h.requests().empty()) << h.requestLog();
}

// Without drops the strip is left out; without a configuration row the texts stay empty.
TEST(ChestsRewardLayer, APassWithoutDropsOrWithoutARowShowsLess) {
    // A configuration row with only the columns this test looks at; the drops text is the one part
    // left to the caller.
    auto passRow = [](int id, const char* drops) {
        return Value::record({{"id", id}, {"maxTime", 5}, {"awardCoin", 70}, {"awardExp", 7},
                              {"dropShow", drops}});
    };
    Value passes = Value::table();
    passes.set("100101", passRow(100101, ""));
    ViewHarness h{ViewHarness::Fixture{.tables = {{"PassConfig", passes}}}};
    struct Case {
        int pass;
        const char* attempts;
        const char* coin;
    } const cases[] = {{100101, "2/5", "70"}, {999999, "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pass);
        ASSERT_TRUE(h.open<ChestsRewardLayer>(kChest, Value::record({{"passID", c.pass}, {"restNum", 2}})));
        EXPECT_EQ(h.text(kChest, "Text_cishu"), c.attempts);
        EXPECT_EQ(h.text(kChest, "Text_reward1"), c.coin);
        EXPECT_TRUE(h.node(kChest, "Node_dropl_item")->getChildren().empty());
        // Closed so that the next case opens a new view with its own pass.
        h.close(kChest);
    }
}

}  // namespace
}  // namespace qorble
