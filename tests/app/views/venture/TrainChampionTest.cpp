/*
 * Drives the champion page, its ranking, the welfare settings and the reward confirmation through
 * a harness that stands for the server: a test opens or taps a view, checks the request that goes
 * out, feeds back a built record and reads the labels. The pages stay hidden until their first
 * answer, so failures before and after that point are tested apart. The champion record links the
 * page and its settings: an answer to the settings shows up in the page's own data. Requests are
 * cleared between steps so that a later check cannot find an older request.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/views/venture/KingRankLayer.h"
#include "app/views/venture/train/TrainKingLayer.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testsupport::StandInViews;
using testsupport::ViewHarness;

// The first two strings serve both as view names and as the names of the requests those views send
// on opening. The other two are used here as view names.
constexpr const char* kKing = "TRAIN_KING";
constexpr const char* kRank = "TRAIN_KING_RANK";
constexpr const char* kWelfare = "TRAIN_KING_WELFARE";
constexpr const char* kConfirm = "TRAIN_KING_REWARD_WELFARE";

// The like levels as the tournament ships them.
Value likeLevels() {
    // An award is a list split by ";" with type, item id and count in each entry:
    // "2&1015&1;2&1025&2" comes out in the confirmation as GemX1 and OreX2.
    const auto row = [](int id, const char* name, int cost, int coin, const char* award) {
        return Value::record(
            {{"id", id}, {"name", name}, {"cost", cost}, {"awardCoin", coin}, {"award", award}});
    };
    // The third level names item 1016 three times on purpose of the layout check: each entry takes
    // a slot of its own and reads OrbX1, rather than being summed to one OrbX3.
    return Value::record({{"1", row(1, "普通", 0, 10000, "")},
                          {"2", row(2, "中级", 252, 30000, "2&1015&1;2&1025&2")},
                          {"3", row(3, "高级", 2520, 60000, "2&1016&1;2&1016&1;2&1016&1")}});
}

// Covers the item ids that the awards in likeLevels() name, so each reward slot can resolve its
// label.
Value items() {
    const auto item = [](int id, const char* name) {
        return Value::record({{"id", id},
                              {"name", name},
                              {"icon", "ui/resource/icon_item/item1002.png"},
                              {"star", 3}});
    };
    return Value::record(
        {{"1015", item(1015, "Gem")}, {"1016", item(1016, "Orb")}, {"1025", item(1025, "Ore")}});
}

// Builds a fresh champion record on each call. The given fields are set after the defaults and
// replace them, so champion({{"state", 1}}) still has the name King and 12 likes.
Value champion(std::initializer_list<std::pair<platform::Key, Value>> fields = {}) {
    Value c = Value::record({{"name", "King"},
                             {"sex", 1},
                             {"likeCount", 12},
                             {"configId", 1},
                             {"state", 0},
                             {"nowCount", 2},
                             {"maxCount", 3}});
    for (const auto& [key, value] : fields) c.set(key, value);
    return c;
}

class TrainChampionTest : public ::testing::Test {
  protected:
    // Opens the page from the home screen's champion building.
    std::shared_ptr<TrainKingLayer> open(const Value& reply) {
        // The page sends its request on opening and shows itself with the answer. The result is
        // null when the view did not open, which is why callers wrap the call in ASSERT_TRUE.
        h.open<BaseUI>(kKing);
        EXPECT_TRUE(h.lastRequest("TRAIN_KING")) << h.requestLog();
        // Dropping the opening request here means that a test's later lastRequest() can find only
        // what its own steps sent.
        h.clearRequests();
        h.reply("TRAIN_KING", reply);
        return h.view<TrainKingLayer>(kKing);
    }

    ViewHarness h{ViewHarness::Fixture{
        .profile = Value::record({{"level", 60}, {"id", 7}}),
        .tables = {{"LikesAwardConfig", likeLevels()}, {"OutfitConfig", items()}}}};
    StandInViews bars = testsupport::standInBars();
    StandInViews others{"LOOKTEAM_VIEW", "RULETIP_VIEW", "GETITEM_VIEW", "MAIN_VIEW", "TRAIN_SHOP"};
};

TEST_F(TrainChampionTest, ThePageShowsTheLevelAndLikesOnce) {
    ASSERT_TRUE(open(champion({{"configId", 2}})));
    EXPECT_EQ(h.text(kKing, "Text_name"), "King");
    EXPECT_EQ(h.text(kKing, "Text_give"), "12");
    // The coin label is the awardCoin of row 2, and the level label is that row's name followed by
    // a fixed suffix.
    EXPECT_EQ(h.text(kKing, "Text_gold"), "30000");
    EXPECT_EQ(h.text(kKing, "Text_level"), "中级点赞");
    EXPECT_TRUE(h.shown(kKing, "Image_role_nan"));
    EXPECT_FALSE(h.shown(kKing, "Image_role_nv"));
    ASSERT_TRUE(h.tap(kKing, "Button_click"));
    ASSERT_TRUE(h.lastRequest("TRAIN_CLICK_GIFT")) << h.requestLog();
    // The answer carries part of the record. State 1 disables the button, 13 replaces 12 likes,
    // and sex 2 switches the figure.
    h.reply("TRAIN_CLICK_GIFT", Value::record({{"state", 1}, {"likeCount", 13}, {"sex", 2}}));
    EXPECT_EQ(h.text(kKing, "Text_give"), "13");
    EXPECT_FALSE(h.enabled(kKing, "Button_click"));
    EXPECT_FALSE(h.enabled(kKing, "Button_click_text"));
    EXPECT_TRUE(h.shown(kKing, "Image_role_nv"));
    h.close(kKing);

    // This opening starts from state 1, so the button is disabled without a tap, and level 9 has
    // no row in the table.
    ASSERT_TRUE(open(champion({{"state", 1}, {"configId", 9}})));
    EXPECT_FALSE(h.enabled(kKing, "Button_click"));
    EXPECT_EQ(h.text(kKing, "Text_gold"), "") << "a level without a row leaves its labels empty";
    EXPECT_EQ(h.text(kKing, "Text_level"), "");
}

// Failures close the page only while it is hidden and only when they answer its own request.
TEST_F(TrainChampionTest, OnlyItsOwnFailedAnswerClosesTheHiddenPage) {
    h.open<BaseUI>(kKing);
    // A third argument of 0 makes this a failed answer. The page is opened by hand here because
    // open() would answer with a success.
    h.reply("TRAIN_KING", Value::table(), 0);
    EXPECT_FALSE(h.view<BaseUI>(kKing));

    ASSERT_TRUE(open(champion()));
    h.reply("TRAIN_CLICK_GIFT", Value::table(), 0);
    EXPECT_TRUE(h.view<BaseUI>(kKing)) << "shown: a failure changes nothing";
    h.close(kKing);

    // A hidden rank list and the page's own request: someone else's failure leaves them.
    ASSERT_TRUE(open(champion()));
    ASSERT_TRUE(h.tap(kKing, "Button_rank"));
    ASSERT_TRUE(h.view<BaseUI>(kRank));
    // The two foreign failures come first, since the last one closes the list and nothing could be
    // checked on it afterwards.
    h.reply("GET_ARENA_FIGHT", Value::table(), 0);
    h.reply("TRAIN_DISCOUNT_SHOP", Value::table(), 0);
    EXPECT_TRUE(h.view<BaseUI>(kRank));
    h.reply("TRAIN_KING_RANK", Value::table(), 0);
    EXPECT_FALSE(h.view<BaseUI>(kRank));
}

// An error reply or a lost connection before the first answer closes the hidden ranking too:
// the page's button then builds it afresh, with a new request, instead of bringing forward a
// list that never shows.
TEST_F(TrainChampionTest, ARankingWhoseAnswerNeverComesDoesNotStayOpenUnseen) {
    ASSERT_TRUE(open(champion()));
    // The connection goes and comes back with the same session.
    const auto dropConnection = [&] {
        // Code 1 drops the connection and code 4 restores it. The reconnect tip is closed in
        // between, and the login that follows has to be answered before the session goes on.
        h.connectionCode(1);
        h.close("RECONNECTTIPVIEW");
        h.connectionCode(4);
        h.reply("RELOGIN", Value::record({{"token", "fixture-token"}}));
    };
    for (const bool lost : {false, true}) {
        SCOPED_TRACE(lost ? "connection lost" : "error reply");
        // Without this the second pass would find the request of the first one and pass even if
        // the tap sent nothing.
        h.clearRequests();
        ASSERT_TRUE(h.tap(kKing, "Button_rank"));
        ASSERT_TRUE(h.lastRequest("TRAIN_KING_RANK")) << h.requestLog();
        if (lost) {
            dropConnection();
        } else {
            h.reply("TRAIN_KING_RANK", Value::record({{"ret_msg", "no"}}), -1);
        }
        EXPECT_FALSE(h.view<BaseUI>(kRank));
        h.clearRequests();
        ASSERT_TRUE(h.tap(kKing, "Button_rank"));
        EXPECT_TRUE(h.lastRequest("TRAIN_KING_RANK")) << h.requestLog();
        // An empty ranking is still a success, so the view appears with no rows in it.
        h.reply("TRAIN_KING_RANK", Value::record({{"rank", Value::list({})}}));
        EXPECT_TRUE(h.shown(kRank, "Button_close"));
        // Shown, it stays through later refusals.
        h.reply("TRAIN_KING_RANK", Value::record({{"ret_msg", "no"}}), -1);
        dropConnection();
        EXPECT_TRUE(h.view<BaseUI>(kRank));
        // The next pass needs the ranking closed, because its tap must open a new one and send a
        // request.
        h.close(kRank);
    }
}

TEST_F(TrainChampionTest, ButtonsLeadToTheRankingShopSettingsAndHome) {
    ASSERT_TRUE(open(champion()));
    ASSERT_TRUE(h.tap(kKing, "Button_shop"));
    EXPECT_EQ(others.count("TRAIN_SHOP"), 1u);
    h.close("TRAIN_SHOP");
    ASSERT_TRUE(h.tap(kKing, "Button_welfare"));
    auto welfare = h.view<BaseUI>(kWelfare);
    ASSERT_TRUE(welfare);
    EXPECT_TRUE(welfare->getData() == h.view<BaseUI>(kKing)->getData()) << "the same champion data";
    h.close(kWelfare);
    ASSERT_TRUE(h.tap(kKing, "Button_close"));
    EXPECT_EQ(others.count("MAIN_VIEW"), 1u);
}

// Covers the ranking from hidden to shown, the picture or number for a rank, and the line-up
// comparison.
TEST_F(TrainChampionTest, TheRankingShowsRanksAndComparesWithTheRoleInFriendId) {
    ASSERT_TRUE(h.open<BaseUI>(kRank));
    ASSERT_TRUE(h.lastRequest("TRAIN_KING_RANK")) << h.requestLog();
    EXPECT_FALSE(h.shown(kRank, "Button_close")) << "hidden until the answer";
    // The entry's rank goes into roleid, while friendId is a separate number. The test gives them
    // different values so that a mix-up of the two would show.
    const auto entry = [](int rank, double friendId, const char* name) {
        return Value::record({{"roleid", rank},
                              {"friendId", friendId},
                              {"icon", 3},
                              {"name", name},
                              {"influenceName", "Guild"}});
    };
    h.reply("TRAIN_KING_RANK",
            Value::record({{"rank", Value::list({entry(2, 777, "Two"), entry(4, 0, "Four")})}}));
    EXPECT_TRUE(h.shown(kRank, "Button_close"));
    const char* list = "ScrollView_rank";
    EXPECT_EQ(h.text(kRank, list, 1, "Text_name"), "Two");
    EXPECT_EQ(h.text(kRank, list, 1, "Text_society"), "Guild");
    EXPECT_TRUE(h.node(kRank, list, 1, "Image_rank")->isVisible());
    EXPECT_FALSE(h.node(kRank, list, 1, "AtlasLabel_rank")->isVisible());
    EXPECT_EQ(h.picture(kRank, list, 1, "Image_rank"), functions::getRankIcon(2));
    EXPECT_FALSE(h.node(kRank, list, 2, "Image_rank")->isVisible());
    // The second row reads 4, not 2: the number comes from the entry and not from its position in
    // the list.
    EXPECT_EQ(h.text(kRank, list, 2, "AtlasLabel_rank"), "4");
    ASSERT_TRUE(h.tap(kRank, list, 1, "Button_battle"));
    ASSERT_TRUE(others.last("LOOKTEAM_VIEW"));
    // The comparison gets 777, the friendId, and not 2, the roleid of the same entry.
    EXPECT_EQ(others.last("LOOKTEAM_VIEW")->data.get("roleId2"), Value(777));
    h.close("LOOKTEAM_VIEW");
    // This entry has friendId 0, so a toast appears in place of a comparison.
    ASSERT_TRUE(h.tap(kRank, list, 2, "Button_battle"));
    EXPECT_THAT(h.toasts(), ElementsAre(functions::getString(9000018)));
}

TEST_F(TrainChampionTest, TheLastDayOfTheTermSetsALevelAtOnce) {
    struct Case {
        int now;
        bool atOnce;
    };
    // Day 3 of 3 sends the chosen level straight away. Day 2 of 3 opens the confirmation first,
    // and the request leaves when that is accepted.
    for (const Case& c : {Case{3, true}, Case{2, false}}) {
        SCOPED_TRACE(c.now);
        ASSERT_TRUE(open(champion({{"nowCount", c.now}, {"maxCount", 3}})));
        ASSERT_TRUE(h.tap(kKing, "Button_welfare"));
        EXPECT_EQ(h.text(kWelfare, "Text_time"), "第" + std::to_string(c.now) + "/3天");
        ASSERT_TRUE(h.tap(kWelfare, "Button_level2"));
        auto sent = h.lastRequest("TRAIN_SET_LIKES");
        EXPECT_EQ(bool(sent), c.atOnce) << h.requestLog();
        if (sent) {
            EXPECT_EQ(sent->fields.get("configId"), Value(2));
        }
        auto confirm = h.view<BaseUI>(kConfirm);
        EXPECT_EQ(bool(confirm), !c.atOnce);
        if (confirm) {
            // The confirmation takes its level under "configID", whereas the request uses
            // "configId". The two spellings are not interchangeable.
            EXPECT_EQ(confirm->getData().get("configID"), Value(2));
            ASSERT_TRUE(h.tap(kConfirm, "Button_queding"));
            EXPECT_FALSE(h.view<BaseUI>(kConfirm));
            ASSERT_TRUE(h.lastRequest("TRAIN_SET_LIKES"));
            EXPECT_EQ(h.lastRequest("TRAIN_SET_LIKES")->fields.get("configId"), Value(2));
        }
        // The first pass leaves a TRAIN_SET_LIKES request behind, which the second pass, expecting
        // none before the confirmation, would otherwise find.
        h.clearRequests();
        h.close(kWelfare);
        h.close(kKing);
    }
}

// The answer to a setting lands in the champion data: the day redraws, received items show.
TEST_F(TrainChampionTest, TheSettingsAnswerMergesIntoTheChampionData) {
    ASSERT_TRUE(open(champion({{"nowCount", 3}, {"maxCount", 3}})));
    ASSERT_TRUE(h.tap(kKing, "Button_welfare"));
    h.reply("TRAIN_SET_LIKES",
            Value::record({{"baseGoods", Value::list({})}, {"nowCount", 1}, {"configId", 3}}));
    // An empty goods list opens no item view, although the rest of the answer is still merged: day
    // 3 becomes 1 while maxCount stays 3.
    EXPECT_EQ(others.count("GETITEM_VIEW"), 0u);
    EXPECT_EQ(h.text(kWelfare, "Text_time"), "第1/3天");
    EXPECT_EQ(h.view<BaseUI>(kKing)->getData().get("configId"), Value(3));
    // The goods are used for display and are not kept in the champion record.
    EXPECT_TRUE(h.view<BaseUI>(kKing)->getData().get("baseGoods").isNil());
    h.reply("TRAIN_SET_LIKES",
            Value::record({{"baseGoods", Value::list({Value::record(
                                             {{"type", 2}, {"baseId", 1015}, {"count", 1}})})}}));
    EXPECT_EQ(others.count("GETITEM_VIEW"), 1u);
}

TEST_F(TrainChampionTest, TheConfirmationShowsTheLevelsAbove) {
    // From level 1 the view shows that level's cost 0 and coin 10000, then the costs of levels 2
    // and 3.
    ASSERT_TRUE(h.open<BaseUI>(kConfirm, Value::record({{"configID", 1}})));
    EXPECT_TRUE(h.shown(kConfirm, "Image_set1"));
    EXPECT_FALSE(h.shown(kConfirm, "Image_set2"));
    EXPECT_EQ(h.text(kConfirm, "Text_tips1_nun"), "0");
    EXPECT_EQ(h.text(kConfirm, "Text_gold"), "10000");
    EXPECT_EQ(h.text(kConfirm, "Text_tips2_num"), "252");
    EXPECT_EQ(h.text(kConfirm, "Text_tips3_num"), "2520");
    EXPECT_EQ(h.text(kConfirm, "Text_name1"), "GemX1");
    EXPECT_EQ(h.text(kConfirm, "Text_name2"), "OreX2");
    EXPECT_EQ(h.text(kConfirm, "Text_name4"), "OrbX1");
    EXPECT_EQ(h.text(kConfirm, "Text_name6"), "OrbX1");
    // Level 2 has two awards, so the third of its slots stays hidden. Level 3 has three and fills
    // slots 4 to 6.
    EXPECT_FALSE(h.shown(kConfirm, "Image_di3"));
    for (const char* slot : {"Image_di4", "Image_di5", "Image_di6"})
        EXPECT_TRUE(h.shown(kConfirm, slot)) << slot;
    ASSERT_TRUE(h.tap(kConfirm, "Button_quxiao"));
    EXPECT_FALSE(h.view<BaseUI>(kConfirm));
    EXPECT_THAT(h.requests(), IsEmpty());

    // No level lies above 3, so a second layout appears, with its own labels and its own confirm
    // button.
    ASSERT_TRUE(h.open<BaseUI>(kConfirm, Value::record({{"configID", 3}})));
    EXPECT_FALSE(h.shown(kConfirm, "Image_set1"));
    EXPECT_EQ(h.text(kConfirm, "Text_tips4_num"), "2520");
    EXPECT_EQ(h.text(kConfirm, "Text_gold2"), "60000");
    EXPECT_TRUE(h.shown(kConfirm, "Image_di9"));
    ASSERT_TRUE(h.tap(kConfirm, "Button_queding2"));
    ASSERT_TRUE(h.lastRequest("TRAIN_SET_LIKES"));
    EXPECT_EQ(h.lastRequest("TRAIN_SET_LIKES")->fields.get("configId"), Value(3));
}

}  // namespace
}  // namespace qorble
