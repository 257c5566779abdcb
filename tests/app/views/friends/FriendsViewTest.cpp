/*
 * Plays the server for the friends screen: a test opens the view, answers its requests with
 * made-up records, taps nodes by name, then reads back rows, badges, toasts and the requests that
 * went out. Opening comes first, because the view asks for its friends by itself and has nothing
 * to list until that answer arrives. Lists 1, 2 and 3 belong to the tabs of the same number:
 * friends, players to invite, and friends whose stamina can be collected. Later answers change the
 * stored list, and the tests check that the rows follow.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/common/FunctionsText.h"
#include "app/views/friends/FriendsView.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using testsupport::ViewHarness;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The name comes from the id, so player(3) reads "p3" and the order of a list can be checked by
// names alone. A fatigueState of 1 means the friend has already been given to, a canGet of 1 puts
// it on list 3, and exitTime counts seconds of absence.
Value player(double id, double fatigueState = 0, double canGet = 0, double exitTime = 0) {
    return Value::record({{"friendId", id}, {"name", "p" + Value(id).toText()}, {"level", 30},
                          {"fight", 5000}, {"influenceName", "会"}, {"icon", 1}, {"vipLevel", 2},
                          {"exitTime", exitTime}, {"fatigueState", fatigueState},
                          {"canGetFatigue", canGet}});
}

class FriendsTest : public ::testing::Test {
  protected:
    // The answer can only follow the opening, since creating the view is what sends the request
    // being answered.
    std::shared_ptr<FriendsView> open(Value friends) {
        auto view = h.open<FriendsView>("FRIENDS_VIEW");
        h.reply("GET_ALL_FRIENDSINFO", Value::record({{"roleFriendInfo", friends}}));
        return view;
    }
    std::shared_ptr<FriendsView> page() { return h.view<FriendsView>("FRIENDS_VIEW"); }
    // Reads from row 1 up to the first missing or hidden cell, so an empty list gives an empty
    // vector. Four rows are the limit; a test with more players than that would see a shortened
    // list.
    std::vector<std::string> names(int list) {
        std::vector<std::string> out;
        for (int row = 1; row <= 4; ++row) {
            auto cell = h.cell("FRIENDS_VIEW", "ScrollView_list" + std::to_string(list), row);
            if (!cell || !cell->isVisible()) break;
            out.push_back(h.text("FRIENDS_VIEW", "ScrollView_list" + std::to_string(list), row, "Text_name"));
        }
        return out;
    }
    // A missing node and a hidden one both give false.
    bool rowShows(int list, int row, const char* node) {
        auto found = h.node("FRIENDS_VIEW", "ScrollView_list" + std::to_string(list), row, node);
        return found && found->isVisible();
    }
    // A hidden badge reads "-", which keeps it apart from a badge that shows a number, even "0".
    std::string badge3() {
        return h.shown("FRIENDS_VIEW", "Image_red3") ? h.text("FRIENDS_VIEW", "Text_red3") : "-";
    }
    std::size_t sentCount(const char* name) { return h.requestCount(name); }

    ViewHarness h{ViewHarness::Fixture{.profile = Value::record({{"id", 70001}, {"level", 30}})}};
    testsupport::StandInViews bars = testsupport::standInBars();
    testsupport::StandInViews screens = testsupport::standInMissingViews();
};

TEST_F(FriendsTest, OpeningAsksOnceAndListsThoseWhoCanStillReceiveFirst) {
    open(Value::list({player(1, 1), player(2, 0), player(3, 1)}));
    EXPECT_EQ(sentCount("GET_ALL_FRIENDSINFO"), 1u) << h.requestLog();
    // p2 is the one player with fatigueState 0, so it moves ahead of p1 although the server sent
    // it second.
    EXPECT_EQ(names(1).front(), "p2");
    EXPECT_EQ(h.text("FRIENDS_VIEW", "Text_count"), "3");
    EXPECT_FALSE(h.shown("FRIENDS_VIEW", "Image_red1"));
    EXPECT_FALSE(h.shown("FRIENDS_VIEW", "btn_change"));
    EXPECT_TRUE(rowShows(1, 1, "btn_give"));
    EXPECT_TRUE(rowShows(1, 2, "Image_given"));
    EXPECT_FALSE(rowShows(1, 2, "btn_give"));
    EXPECT_FALSE(rowShows(1, 1, "Image_flag"));
}

TEST_F(FriendsTest, GivingMarksTheFriendAndMovesItBehind) {
    open(Value::list({player(1, 0), player(2, 0)}));
    ASSERT_EQ(names(1).front(), "p1");
    // Drops the opening request, so that the count of 0 at the end proves the list was not fetched
    // again.
    h.clearRequests();
    ASSERT_TRUE(h.tap("FRIENDS_VIEW", "ScrollView_list1", 1, "btn_give")) << h.tree();
    // The record holds the id as a number, but the request carries it as text.
    EXPECT_EQ(h.lastRequest("GIVE_FATIGUE")->fields.get("roleId"), Value("1"));
    h.reply("GIVE_FATIGUE", Value::record({{"friendId", 1}}));
    EXPECT_THAT(names(1), ElementsAre("p2", "p1"));
    EXPECT_TRUE(rowShows(1, 2, "Image_given"));
    EXPECT_EQ(h.toasts().back(), functions::getString(5000064));
    EXPECT_EQ(sentCount("GET_ALL_FRIENDSINFO"), 0u) << "redrawn from the stored list";
}

TEST_F(FriendsTest, CollectingShrinksTheStaminaTab) {
    open(Value::list({player(1, 0, 1), player(2, 0, 0), player(3, 1, 1)}));
    // p1 and p3 have something to collect, hence 2. That p3 was already given to makes no
    // difference here.
    EXPECT_EQ(badge3(), "2");
    ASSERT_TRUE(h.tap("FRIENDS_VIEW", "btn_tab3"));
    EXPECT_THAT(names(3), ElementsAre("p1", "p3"));
    EXPECT_TRUE(rowShows(3, 1, "btn_collect"));
    EXPECT_FALSE(rowShows(3, 1, "btn_give"));
    // Row 2 of this list is p3, not p2: rows count the filtered list.
    ASSERT_TRUE(h.tap("FRIENDS_VIEW", "ScrollView_list3", 2, "btn_collect"));
    EXPECT_EQ(h.lastRequest("GET_FATIGUE")->fields.get("roleId"), Value("3"));
    h.reply("GET_FATIGUE", Value::record({{"friendId", 3}, {"count", 1}}));
    EXPECT_EQ(badge3(), "1");
    EXPECT_THAT(names(3), ElementsAre("p1"));
    EXPECT_EQ(h.toasts().back(), functions::getString(5000065, 1));
}

TEST_F(FriendsTest, CollectAllFromTheFriendsTabEndsOnAnEmptyStaminaTab) {
    open(Value::list({player(1, 0, 1), player(2, 0, 1)}));
    ASSERT_TRUE(h.tap("FRIENDS_VIEW", "btn_collect_all"));
    // An id of -1 asks for all friends at once, and the answer repeats it.
    EXPECT_EQ(h.lastRequest("GET_FATIGUE")->fields.get("roleId"), Value("-1"));
    h.reply("GET_FATIGUE", Value::record({{"friendId", -1}, {"count", 2}}));
    // The tap was made on tab 1; the answer is what leads to tab 3.
    EXPECT_EQ(page()->currentTab(), 3);
    EXPECT_TRUE(h.shown("FRIENDS_VIEW", "ScrollView_list3"));
    EXPECT_THAT(names(3), IsEmpty());
    // With nothing left to collect the badge disappears instead of showing 0.
    EXPECT_EQ(badge3(), "-");
    EXPECT_EQ(h.toasts().back(), functions::getString(5000065, 2));
}

TEST_F(FriendsTest, ASearchFromAnotherTabShowsItsPlayersWithInviteButtons) {
    open(Value::list({player(1, 0)}));
    h.clearRequests();
    ASSERT_TRUE(h.tap("FRIENDS_VIEW", "btn_search"));
    auto search = h.lastRequest("SEARCH_FRIEND");
    ASSERT_TRUE(search) << h.requestLog();
    EXPECT_EQ(search->fields.get("name"), Value("")) << "an empty name goes too";
    h.reply("SEARCH_FRIEND", Value::record({{"roleFriendList", Value::list({player(9)})}}));
    // The search was sent from tab 1, and its answer brings tab 2 to the front.
    EXPECT_EQ(page()->currentTab(), 2);
    EXPECT_TRUE(h.shown("FRIENDS_VIEW", "ScrollView_list2"));
    EXPECT_FALSE(h.shown("FRIENDS_VIEW", "ScrollView_list1"));
    EXPECT_THAT(names(2), ElementsAre("p9"));
    EXPECT_TRUE(rowShows(2, 1, "btn_invite"));
    // Reaching tab 2 through a search must not ask for random players, whose answer fills the same
    // list and would replace the players found.
    EXPECT_EQ(sentCount("GET_RANDOM_PLAYERS"), 0u);
    ASSERT_TRUE(h.tap("FRIENDS_VIEW", "ScrollView_list2", 1, "btn_invite"));
    EXPECT_EQ(h.lastRequest("INVITE_ADD_FRIEND")->fields.get("roleId"), Value("9"));
    h.reply("INVITE_ADD_FRIEND");
    EXPECT_EQ(h.toasts().back(), functions::getString(5000022));
    ASSERT_TRUE(h.tap("FRIENDS_VIEW", "btn_tab1"));
    EXPECT_TRUE(rowShows(1, 1, "btn_give")) << "the friends keep their own buttons";
}

TEST_F(FriendsTest, EachChoiceOfTheBatchTabAsksAgain) {
    open(Value::list({}));
    h.clearRequests();
    ASSERT_TRUE(h.tap("FRIENDS_VIEW", "btn_tab2"));
    EXPECT_EQ(sentCount("GET_RANDOM_PLAYERS"), 1u);
    h.reply("GET_RANDOM_PLAYERS", Value::record({{"randomFriendList", Value::list({player(5), player(6)})}}));
    EXPECT_THAT(names(2), ElementsAre("p5", "p6"));
    ASSERT_TRUE(h.tap("FRIENDS_VIEW", "btn_change"));
    // Counted since the clearing above: one request from choosing the tab, one from the change
    // button.
    EXPECT_EQ(sentCount("GET_RANDOM_PLAYERS"), 2u);
    // The last argument makes the answer a refusal. It still carries p7, which must not reach the
    // list.
    h.reply("GET_RANDOM_PLAYERS", Value::record({{"randomFriendList", Value::list({player(7)})}}), -1);
    EXPECT_THAT(names(2), ElementsAre("p5", "p6")) << "a refusal changes nothing";
    ASSERT_TRUE(h.tap("FRIENDS_VIEW", "btn_tab1"));
    // The opening request was cleared, so this one comes from the return to tab 1.
    EXPECT_EQ(sentCount("GET_ALL_FRIENDSINFO"), 1u);
}

TEST_F(FriendsTest, AbsenceShowsRoundedUp) {
    // The absences are 0, 5400 and 259201 seconds. The second is an hour and a half and shows as 2
    // hours; the third is one second over three days and shows as 4 days. Zero gets a text of its
    // own without a duration.
    open(Value::list({player(1, 0, 0, 0), player(2, 0, 0, 90 * 60), player(3, 0, 0, 3 * 86400 + 1)}));
    EXPECT_EQ(h.text("FRIENDS_VIEW", "ScrollView_list1", 1, "Text_state"), functions::getString(5000023));
    EXPECT_EQ(h.text("FRIENDS_VIEW", "ScrollView_list1", 2, "Text_state"), functions::getString(5000024) + "2小时");
    EXPECT_EQ(h.text("FRIENDS_VIEW", "ScrollView_list1", 3, "Text_state"), functions::getString(5000024) + "4天");
    ASSERT_TRUE(h.tap("FRIENDS_VIEW", "ScrollView_list1", 2, "btn_head"));
    auto card = h.lastRequest("LOOK_PLAYER_INFO");
    ASSERT_TRUE(card) << "the card opened and asked";
    EXPECT_EQ(card->fields.get("roleId"), Value("2"));
}

}  // namespace
}  // namespace qorble
