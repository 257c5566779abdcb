#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/views/common/UIFunction.h"
#include "app/views/shop/ShopItemNode.h"
#include "app/views/venture/BattleRecord.h"
#include "app/views/venture/train/TrainShopLayer.h"
#include "app/views/venture/train/TrainVideoLayer.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testsupport::StandInViews;
using testsupport::ViewHarness;

// View names do not always match the requests: the replay list asks with TRAIN_VEDIO or
// TRAIN_TARGET_VEDIO and the shop with TRAIN_DISCOUNT_SHOP, while the group list uses its own
// name.
constexpr const char* kVideo = "TRAIN_VIDEO";
constexpr const char* kShop = "TRAIN_SHOP";
constexpr const char* kGroup = "TRAIN_GROUP";
constexpr const char* kReward = "TRAIN_REWARD";

// One replay entry. The rank gives the stage: 4 for the quarter-finals, 2 for the semi-finals, 1
// for the final and 0 for the group stage. The winner is a Value so that a test can pass nil for
// an unnamed one.
Value match(int rank, const char* left, const char* right, Value winner, double warId = 1) {
    return Value::record({{"rank", rank},
                          {"name", left},
                          {"targetName", right},
                          {"winnerName", std::move(winner)},
                          {"warId", warId}});
}

// The rank rewards as the tournament ships them, and one band of two rewards.
Value rewardRows(bool withShortBand) {
    const auto row = [](int id, int min, int max, const char* award) {
        return Value::record({{"id", id}, {"rankMin", min}, {"rankMax", max}, {"award", award}});
    };
    // Row 5 stands second here although its places come last, while the page is expected to list
    // the bands by place. The last two bands end up with two rewards each when the short band is
    // asked for.
    Value t = Value::record({{"1", row(1, 1, 1, "1&3&57000;2&1016&1;2&1026&2")},
                             {"5", row(5, 9, 999999, "1&3&20000;2&1015&1")},
                             {"2", row(2, 2, 2, "1&3&42000;2&1015&2;2&1025&7")},
                             {"3", row(3, 3, 4, "1&3&38000;2&1015&1;2&1025&5")},
                             {"4", row(4, 5, 8, "1&3&32000;2&1015&1;2&1025&2")}});
    // The record returned by get() is shared with the table, so setting the award on it changes
    // band 5-8 inside t, cutting it from three rewards to two.
    if (withShortBand) t.get("4").set("award", "1&3&32000;2&1015&1");
    return t;
}

class TrainRecordsTest : public ::testing::Test {
  protected:
    // What the replay list holds, headings as "# " and their title; the rows on screen show
    // the same (checked on the first ones).
    std::vector<std::string> listed() {
        std::vector<std::string> out;
        const Value list = h.view<TrainVideoLayer>(kVideo)->shownList();
        // The shown list counts from 1, so the loop includes its length.
        for (std::size_t r = 1; r <= list.length(); ++r) {
            const Value e = list.get(static_cast<double>(r));
            const Value title = e.get("title");
            // An entry with a title is a heading. Otherwise the left contestant's name stands for
            // the match, which is why the tests give each match a distinct one.
            out.push_back(title.isNil() ? e.get("name").toText()
                                        : "# " + TrainVideoLayer::stageTitle(
                                                     static_cast<int>(title.asNumber())));
        }
        return out;
    }

    ViewHarness h{ViewHarness::Fixture{.profile = Value::record({{"level", 60}, {"id", 7}}),
                                       .tables = {{"TopGameAwardConfig", rewardRows(true)}}}};
    StandInViews bars = testsupport::standInBars();
    StandInViews others{"LOOKTEAM_VIEW", "RULETIP_VIEW"};
};

// ---- replays ----------------------------------------------------------------------------------

TEST_F(TrainRecordsTest, ReplaysAreHeadedByStageFinalLast) {
    // Type 1 asks for the player's own matches and the tournament's matches in one request. The
    // tabs then switch between the two lists without a further answer.
    ASSERT_TRUE(h.open<BaseUI>(kVideo, Value::record({{"type", 1}})));
    ASSERT_TRUE(h.lastRequest("TRAIN_VEDIO")) << h.requestLog();
    EXPECT_FALSE(h.shown(kVideo, "Button_my")) << "no tabs before the answer";
    // The stages are mixed on purpose, since an input already in order could not show that the
    // view sorts them.
    Value top = Value::list({match(2, "s1", "x", "s1"), match(4, "q1", "x", "q1"),
                             match(1, "f1", "x", "f1"), match(4, "q2", "x", "q2"),
                             match(0, "g1", "x", "g1"), match(4, "q3", "x", "q3"),
                             match(2, "s2", "x", "s2"), match(4, "q4", "x", "q4")});
    h.reply("TRAIN_VEDIO",
            Value::record({{"myInfo", Value::list({match(0, "mine", "x", "x")})}, {"info", top}}));
    EXPECT_TRUE(h.shown(kVideo, "Button_my"));
    EXPECT_FALSE(h.shown(kVideo, "Text_name"));
    // The player's tab is shown first, and its single match has rank 0, so no heading stands above
    // it.
    EXPECT_EQ(listed(), (std::vector<std::string>{"mine"}));
    EXPECT_EQ(h.text(kVideo, "ScrollView_video", 1, "Text_name1"), "mine");
    ASSERT_TRUE(h.tap(kVideo, "Button_power"));
    const auto rows = listed();
    // Eight matches plus a heading each for quarter-finals, semi-finals and final make 11 rows.
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_TRUE(h.node(kVideo, "ScrollView_video", 1, "Image_video1")->isVisible());
    EXPECT_EQ(h.text(kVideo, "ScrollView_video", 1, "Text_tips1"), TrainVideoLayer::stageTitle(4));
    EXPECT_FALSE(h.node(kVideo, "ScrollView_video", 2, "Image_video1")->isVisible());
    EXPECT_EQ(rows[0], "# " + TrainVideoLayer::stageTitle(4));
    // Only the first letter is compared, so the order of matches within a stage is left open.
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(rows[i][0], 'q') << rows[i];
    EXPECT_EQ(rows[5], "# 半决赛");
    EXPECT_EQ(rows[6][0], 's');
    EXPECT_EQ(rows[7][0], 's');
    EXPECT_EQ(rows[8], "# 决赛");
    EXPECT_EQ(rows[9], "f1");
    EXPECT_EQ(rows[10], "g1") << "the group stage has no heading";
    EXPECT_FALSE(TrainVideoLayer::stageTitle(4).empty());
}

// The winner is the left contestant only when `winnerName` is theirs. Names are shown as
// typed: markup, placeholders and format letters stay text.
TEST_F(TrainRecordsTest, TheWinnerIsTheLeftByNameElseTheRight) {
    struct Case {
        Value winner;
        bool leftWon;
        std::string named;
    };
    // The name holds markup, a placeholder and a format letter. It has to come out unchanged both
    // in its own label and inside the winner sentence.
    const std::string left = "<b>&2</b>%s";
    // A stranger's name and nil both count as a win for the right side, and the sentence then
    // names R, not the text that was sent.
    for (const Case& c : {Case{Value(left), true, left}, Case{Value("R"), false, "R"},
                          Case{Value("someone"), false, "R"}, Case{Value(), false, "R"}}) {
        SCOPED_TRACE(c.winner.toText());
        h.open<BaseUI>(kVideo, Value::record({{"type", 1}}));
        h.reply("TRAIN_VEDIO",
                Value::record({{"myInfo", Value::list({match(0, left.c_str(), "R", c.winner)})}}));
        // A node that is missing or is no widget counts as not bright. One of the two checks below
        // always expects true, so a row without its pictures fails.
        const auto bright = [&](const char* name) {
            auto w = std::dynamic_pointer_cast<platform::ui::Widget>(
                h.node(kVideo, "ScrollView_video", 1, name));
            return w && w->isBright();
        };
        EXPECT_EQ(bright("Image_defeat1"), c.leftWon);
        EXPECT_EQ(bright("Image_defeat2"), !c.leftWon);
        EXPECT_EQ(h.text(kVideo, "ScrollView_video", 1, "Text_name1"), left);
        EXPECT_EQ(h.text(kVideo, "ScrollView_video", 1, "Text_tips2"),
                  functions::getString(9000013, {c.named}));
        // Each case needs a new view, as the list is filled from the first answer after opening.
        h.close(kVideo);
    }
}

TEST_F(TrainRecordsTest, OneContestantsMatchesShowTheirNameAndNoTabs) {
    // The view takes the contestant as "roleID" and sends it on as "roleId".
    ASSERT_TRUE(h.open<BaseUI>(kVideo, Value::record({{"type", 2}, {"roleID", 21}})));
    auto asked = h.lastRequest("TRAIN_TARGET_VEDIO");
    ASSERT_TRUE(asked) << h.requestLog();
    EXPECT_EQ(asked->fields.get("roleId"), Value(21));
    // The answer also holds an "info" list, but the view shows the matches in "myInfo" alone,
    // under the name in "myName".
    h.reply("TRAIN_TARGET_VEDIO", Value::record({{"myInfo", Value::list({match(1, "A", "B", "A")})},
                                                 {"info", Value::list({match(2, "C", "D", "C")})},
                                                 {"myName", "Ann"}}));
    EXPECT_EQ(h.text(kVideo, "Text_name"), "Ann");
    EXPECT_FALSE(h.shown(kVideo, "Button_my"));
    EXPECT_FALSE(h.shown(kVideo, "Button_power"));
    EXPECT_EQ(listed(), (std::vector<std::string>{"# 决赛", "A"}));
    EXPECT_EQ(h.text(kVideo, "ScrollView_video", 1, "Text_tips1"), "决赛");
    h.close(kVideo);

    // The earlier requests must go first, or the check that type 3 asks for nothing would see
    // them.
    h.clearRequests();
    h.open<BaseUI>(kVideo, Value::record({{"type", 3}}));
    EXPECT_FALSE(h.shown(kVideo, "Button_close")) << "another type stays hidden";
    EXPECT_THAT(h.requests(), IsEmpty());
}

// A replay is a battle of the tournament's type: it plays over the list and comes back to it.
TEST_F(TrainRecordsTest, AReplayPlaysAndReturnsToTheList) {
    h.open<BaseUI>(kVideo, Value::record({{"type", 1}}));
    h.reply("TRAIN_VEDIO",
            Value::record({{"myInfo", Value::list({match(4, "A", "B", "A", 9001)})}}));
    h.clearRequests();
    // The match has rank 4, so row 1 is its heading and the match itself is row 2.
    ASSERT_TRUE(h.tap(kVideo, "ScrollView_video", 2, "Button_video")) << h.tree();
    auto replay = h.lastRequest("PLAY_VIDEO");
    ASSERT_TRUE(replay) << h.requestLog();
    EXPECT_EQ(replay->fields.get("warId"), Value(9001));
    h.reply("PLAY_VIDEO", venturetest::battleRecord(8, 1, {}));
    // The battle's length is not fixed here, so frames are stepped until the result appears, with
    // 600 as the limit. The assertion after the loop tells a finished battle from one that ran out
    // of frames.
    for (int frame = 0; frame < 600 && !h.view<BaseUI>("FIGHT_WAR_RESULT"); ++frame)
        h.stepFrames(1);
    ASSERT_TRUE(h.view<BaseUI>("FIGHT_WAR_RESULT")) << h.tree();
    // The result may take more than one tap to close. Each tap is followed by a second for the
    // view to react, and three taps are the limit.
    for (int tap = 0; tap < 3 && h.view<BaseUI>("FIGHT_WAR_RESULT"); ++tap) {
        h.tapAt({320, 900});
        h.stepSeconds(1);
    }
    EXPECT_FALSE(h.view<BaseUI>("FIGHT_WAR_RESULT"));
    EXPECT_TRUE(h.shown(kVideo, "ScrollView_video"));
    EXPECT_EQ(h.onTop().front(), kVideo);
}

// ---- rank rewards -------------------------------------------------------------------------------

TEST_F(TrainRecordsTest, RewardsListTheBandsFromTheFirstPlace) {
    // The rows are read right after opening with no answer given, because they come from the award
    // table in the fixture.
    ASSERT_TRUE(h.open<BaseUI>(kReward));
    EXPECT_FALSE(h.enabled(kReward, "Button_reward"));
    const char* list = "ScrollView_reward";
    // What one band should look like: a picture with a number, or a plain text, and whether a
    // third reward slot is filled.
    struct Row {
        bool picture;
        std::string label;  // the number label for pictured rows, the text otherwise
        bool third;
    };
    // Places 1 and 2 are single and get pictures, while a range such as 3 to 4 reads "3-4". The
    // last band runs to 999999 and shows a fixed text instead of that number.
    const std::vector<Row> rows{{true, "1", true},
                                {true, "2", true},
                                {false, "3-4", true},
                                {false, "5-8", false},
                                {false, functions::getString(9000010), false}};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE(r + 1);
        const int row = static_cast<int>(r) + 1;
        const Row& want = rows[r];
        EXPECT_EQ(h.node(kReward, list, row, "Image_rank")->isVisible(), want.picture);
        EXPECT_EQ(h.node(kReward, list, row, "Text_paiming")->isVisible(), !want.picture);
        // Pictured rows and text rows write their place into different nodes, so the node to read
        // depends on the row.
        EXPECT_EQ(h.text(kReward, list, row, want.picture ? "AtlasLabel_paiming" : "Text_paiming"),
                  want.label);
        EXPECT_EQ(h.node(kReward, list, row, "Image_di3")->isVisible(), want.third);
        EXPECT_TRUE(h.node(kReward, list, row, "Image_di2")->isVisible());
    }
    EXPECT_EQ(h.picture(kReward, list, 2, "Image_rank"), functions::getRankIcon(2));
    EXPECT_FALSE(h.node(kReward, list, 5, "Image_paiming")->isVisible());
    ASSERT_TRUE(h.tap(kReward, "Button_rule"));
    EXPECT_EQ(others.last("RULETIP_VIEW")->data, Value(functions::getString(9000009)));
}

// ---- group list ---------------------------------------------------------------------------------

TEST_F(TrainRecordsTest, TheGroupListsItsMembersAndComparesLineUps) {
    ASSERT_TRUE(h.open<BaseUI>(kGroup));
    ASSERT_TRUE(h.lastRequest("TRAIN_GROUP")) << h.requestLog();
    h.reply("TRAIN_GROUP", Value::record({{"info", Value::list({})}}));
    // A list without entries may have no cell at all or keep a hidden one, and the check accepts
    // both.
    const auto empty = h.cell(kGroup, "ScrollView_group", 1);
    EXPECT_FALSE(empty && empty->isVisible()) << "an empty list shows no row";
    // A fight value may come as a number or as a ready text, and both are shown as they are: 12345
    // and "9万".
    h.reply(
        "TRAIN_GROUP",
        Value::record(
            {{"info",
              Value::list({Value::record({{"name", "A"}, {"fight", 12345}, {"roleId", 31}}),
                           Value::record({{"name", "B"}, {"fight", "9万"}, {"roleId", 0}})})}}));
    EXPECT_EQ(h.text(kGroup, "ScrollView_group", 1, "Text_fight"), "12345");
    EXPECT_EQ(h.text(kGroup, "ScrollView_group", 2, "Text_fight"), "9万");
    ASSERT_TRUE(h.tap(kGroup, "ScrollView_group", 1, "Button_battle"));
    ASSERT_TRUE(others.last("LOOKTEAM_VIEW"));
    EXPECT_EQ(others.last("LOOKTEAM_VIEW")->data.get("roleId2"), Value(31));
    EXPECT_TRUE(others.last("LOOKTEAM_VIEW")->data.get("roleId1").isNil())
        << "the player's own line-up";
    h.close("LOOKTEAM_VIEW");
    ASSERT_TRUE(h.tap(kGroup, "ScrollView_group", 2, "Button_battle"));
    EXPECT_EQ(others.count("LOOKTEAM_VIEW"), 1u);
    EXPECT_THAT(h.toasts(), ElementsAre(functions::getString(9000018)));
}

// ---- discount shop ------------------------------------------------------------------------------

class TrainShopTest : public TrainRecordsTest {
  protected:
    // Opens the shop, checks that it stays hidden while the request is pending, and then answers.
    // The result is null when the answer closed the shop.
    std::shared_ptr<TrainShopLayer> openShop(const Value& reply) {
        h.open<BaseUI>(kShop, Value::table());
        EXPECT_TRUE(h.lastRequest("TRAIN_DISCOUNT_SHOP")) << h.requestLog();
        EXPECT_FALSE(h.shown(kShop, "Button_close")) << "hidden until the answer";
        h.reply("TRAIN_DISCOUNT_SHOP", reply);
        return h.view<TrainShopLayer>(kShop);
    }
    // Whether the goods of each cell of the shown group can still be bought.
    std::vector<bool> buyable() {
        // Hidden cells are skipped, so the result has one entry for each visible cell, in the
        // order of the cells. That order lets a test tie an index to a goods id.
        std::vector<bool> out;
        for (const auto& cell :
             uifunctions::getShopItems(*h.view<BaseUI>(kShop)->ui("Panel_shop"))) {
            auto item = std::dynamic_pointer_cast<ShopItemNode>(cell);
            if (!item || !item->isVisible()) continue;
            out.push_back(item->ui<platform::ui::Widget>("btn_buy")->isEnabled());
        }
        return out;
    }
    // A fatal assertion leaves only this helper, and the calling test goes on to its next line.
    void select(int group) {
        ASSERT_TRUE(h.tap(kShop, "Button_favor" + std::to_string(group))) << h.tree();
    }
};

TEST_F(TrainShopTest, BoughtGoodsAreTheIdsInTheList) {
    // Each group holds eight goods with ids running on: 1 to 8, 9 to 16, 17 to 24. Ids 9 and 17
    // are therefore the first cells of groups 2 and 3, and group 1 has none bought.
    auto shop =
        openShop(Value::record({{"time", 600}, {"badge", 500}, {"idList", Value::list({9, 17})}}));
    ASSERT_TRUE(shop);
    EXPECT_EQ(h.text(kShop, "Text_hunyu"), "500");
    const std::vector<bool> all(8, true);
    std::vector<bool> firstBought = all;
    firstBought[0] = false;
    EXPECT_EQ(buyable(), all) << "group 1";
    EXPECT_FALSE(h.enabled(kShop, "Button_favor1")) << "the current group";
    select(2);
    EXPECT_EQ(buyable(), firstBought);
    select(3);
    EXPECT_EQ(buyable(), firstBought);
    select(1);
    EXPECT_EQ(buyable(), all);

    // A cell buys at once; the answer's badge shows, and without idList the marks stay.
    h.clearRequests();
    select(2);
    auto cells = uifunctions::getShopItems(*shop->ui("Panel_shop"));
    ASSERT_GE(cells.size(), 2u);
    // The second cell of group 2 has id 8 + 2 = 10, which the request below must carry.
    h.tap(std::dynamic_pointer_cast<ShopItemNode>(cells[1])->ui("btn_buy"));
    auto buy = h.lastRequest("TRAIN_BUY_DISCOUNT_ITEM");
    ASSERT_TRUE(buy) << h.requestLog();
    EXPECT_EQ(buy->fields.get("configId"), Value(10));
    h.reply("TRAIN_BUY_DISCOUNT_ITEM", Value::record({{"badge", 380}}));
    EXPECT_EQ(h.text(kShop, "Text_hunyu"), "380");
    EXPECT_EQ(buyable(), firstBought);
    // This list marks ids 9 and 10, the first two cells of group 2, which is still the selected
    // group.
    h.reply("TRAIN_BUY_DISCOUNT_ITEM", Value::record({{"idList", Value::list({9, 10})}}));
    std::vector<bool> twoBought = firstBought;
    twoBought[1] = false;
    EXPECT_EQ(buyable(), twoBought);
}

TEST_F(TrainShopTest, ChangingGroupKeepsTheCountdownRunning) {
    ASSERT_TRUE(
        openShop(Value::record({{"time", 600}, {"badge", 1}, {"idList", Value::list({})}})));
    EXPECT_EQ(h.text(kShop, "Text_time"), "00:10:00");
    // The extra 0.05 s puts the clock safely past the second tick: 600 - 2 gives 00:09:58. Had the
    // change of group restarted the countdown, the label would read 00:10:00 again.
    h.stepSeconds(2.05);
    select(4);
    EXPECT_EQ(h.text(kShop, "Text_time"), "00:09:58");
    h.stepSeconds(1);
    EXPECT_EQ(h.text(kShop, "Text_time"), "00:09:57");
}

// Only the shop's own first answer can close it, and only while nothing is shown.
TEST_F(TrainShopTest, AFailedFirstAnswerClosesTheHiddenShop) {
    // The shop is opened by hand, since openShop() expects an answer that shows it. Two failures
    // for other requests must leave it waiting before its own failure closes it.
    h.open<BaseUI>(kShop, Value::table());
    h.reply("GET_ARENA_FIGHT", Value::table(), 0);
    h.reply("TRAIN_KING", Value::table(), 0);
    EXPECT_TRUE(h.view<BaseUI>(kShop)) << "someone else's answer";
    h.reply("TRAIN_DISCOUNT_SHOP", Value::table(), 0);
    EXPECT_FALSE(h.view<BaseUI>(kShop));

    ASSERT_TRUE(openShop(Value::record({{"time", 60}, {"badge", 1}, {"idList", Value::list({})}})));
    // The same kind of failure now meets a visible shop, and it answers a purchase instead of the
    // opening request.
    h.reply("TRAIN_BUY_DISCOUNT_ITEM", Value::table(), 0);
    EXPECT_TRUE(h.shown(kShop, "Button_close")) << "a shown shop stays";
    h.close(kShop);

    // An error reply and a lost connection are refusals of the first answer too.
    h.open<BaseUI>(kShop, Value::table());
    h.reply("TRAIN_DISCOUNT_SHOP", Value::record({{"ret_msg", "no"}}), -1);
    EXPECT_FALSE(h.view<BaseUI>(kShop)) << "an error reply";
    h.open<BaseUI>(kShop, Value::table());
    h.connectionCode(1);
    EXPECT_FALSE(h.view<BaseUI>(kShop)) << "the connection lost";
}

}  // namespace
}  // namespace qorble
