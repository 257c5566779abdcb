/*
 * Tests the guild's member page, with its member and applicant sides, and the ranking page with
 * its two tabs. Member tests set the player's own position in the Player record, open one side and
 * answer its list request, then check order, visible buttons and how replies change the list.
 * Ranking tests follow the sequence of type and page requests as tabs are chosen while replies are
 * late or refused. Both fixtures share the player id kMe, which marks the player's own row. The
 * position must be set before the page is opened, because the row controls depend on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/cache/Player.h"
#include "app/common/FunctionsText.h"
#include "app/views/union/UnionMemberView.h"
#include "app/views/union/UnionRankView.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using testsupport::StandInViews;
using testsupport::ViewHarness;

// Must equal the profile id of the fixtures. A member row with this id is the player's own, where
// other controls apply.
constexpr int kMe = 70001;

// id and roleId are equal unless a test changes one. exitTime is the time away in seconds, with 0
// for a member who is online. The fight value grows with the id, which the sorting test relies on.
Value member(int id, const char* name, double position, double exitTime, double totalPay = 0) {
    return Value::record({{"id", id}, {"roleId", id}, {"name", name}, {"position", position},
                          {"fight", 1000 + id}, {"todayPay", 5}, {"totalPay", totalPay}, {"level", 30},
                          {"icon", 1}, {"vipLevel", 1}, {"exitTime", exitTime}});
}

// Applicant rows spell their key roleid, all in lower case, unlike the roleId of member rows.
Value applicant(int roleid, const char* name, double time, double level) {
    return Value::record({{"roleid", roleid}, {"name", name}, {"vipLevel", 0}, {"level", level},
                          {"fight", 500}, {"time", time}});
}

class UnionMemberTest : public ::testing::Test {
  protected:
    // Writes the guild record straight into Player instead of going through a UNION_INFO reply.
    // The position is given both inside and beside the influence record, as in the server's
    // payload.
    void ownPosition(double position) {
        Player::initPlayerUnioinData(Value::record(
            {{"influence", Value::record({{"id", 9}, {"level", 3}, {"position", position}})},
             {"position", position}}));
    }
    // The index selects the side and with it the request to answer: 2 is the applicants, any other
    // value used here the members. Each opening needs its own reply before rows exist.
    std::shared_ptr<UnionMemberView> open(int index, const Value& list) {
        auto view = h.open<UnionMemberView>("UNIONMEMBER_VIEW", Value::record({{"index", index}}));
        EXPECT_TRUE(view) << h.tree();
        h.reply(index == 2 ? "GET_UNION_VERIFYINFO" : "GET_UNION_MEMBERINFO", Value::record({{"list", list}}));
        return view;
    }
    // The two sides use separate scroll views, so row lookups have to follow the side currently
    // shown.
    std::string listName() {
        return h.view<UnionMemberView>("UNIONMEMBER_VIEW")->side() == 1 ? "ScrollView_member" : "ScrollView_verify";
    }
    // Reads the order from the view's own list and not from row nodes, so rows outside the visible
    // area are included.
    std::vector<std::string> names() {
        std::vector<std::string> out;
        const Value shown = h.view<UnionMemberView>("UNIONMEMBER_VIEW")->shownList();
        for (const Value& r : shown.asTable()->array()) out.push_back(r.get("name").toText());
        return out;
    }
    // Gives false for a missing row as well as for a hidden node.
    bool rowShows(int row, const char* node) {
        auto found = h.node("UNIONMEMBER_VIEW", listName(), row, node);
        return found && found->isVisible();
    }

    ViewHarness h{ViewHarness::Fixture{.profile = Value::record({{"id", kMe}, {"level", 40}, {"influenceId", 9}})}};
    StandInViews bars = testsupport::standInBars();
    StandInViews screens = testsupport::standInMissingViews();
    StandInViews others{"CONFIRMTIPVIEW", "PLAYERINFO_VIEW", "UNIONAPPOINT_VIEW", "UNIONDOWNMENU_VIEW"};
};

TEST_F(UnionMemberTest, EachSideSortsByItsThreeKeys) {
    ownPosition(1);
    const Value members = Value::list({member(1, "离线久", 1, 90000, 10), member(2, "在线", 1, 0, 300),
                                  member(3, "离线短", 1, 3600, 50)});
    const Value applicants = Value::list({applicant(11, "晚", 300, 20), applicant(12, "早", 100, 10),
                                     applicant(13, "中", 200, 45)});
    struct Case {
        int side;
        int tab;
        std::vector<std::string> order;
    };
    // Member tabs 1 and 2 expect one order, which fits both time away (0, 3600, 90000) and falling
    // total pay (300, 50, 10). Tab 3 fits falling fight: 1003, 1002, 1001. For applicants, tab 1
    // goes by time from the earliest and tab 2 by falling level: 45, 20, 10.
    const Case cases[] = {{1, 1, {"在线", "离线短", "离线久"}}, {1, 2, {"在线", "离线短", "离线久"}},
                          {1, 3, {"离线短", "在线", "离线久"}}, {2, 1, {"早", "中", "晚"}},
                          {2, 2, {"中", "晚", "早"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.side) + "/" + std::to_string(c.tab));
        h.views().closeView(ViewConst::UNIONMEMBER_VIEW());
        open(c.side, c.side == 1 ? members : applicants);
        ASSERT_TRUE(h.tap("UNIONMEMBER_VIEW", "btn_sort" + std::to_string(c.tab))) << h.tree();
        EXPECT_EQ(names(), c.order);
    }
    // The last case leaves the applicant side open, so this label and the count of 3 belong to
    // that side.
    EXPECT_EQ(h.text("UNIONMEMBER_VIEW", "Text_sort2"), functions::getString(5000036));
    EXPECT_EQ(h.text("UNIONMEMBER_VIEW", "Text_verify_count"), "3");
}

TEST_F(UnionMemberTest, ControlsFollowTheOwnPosition) {
    // Rows: the chairman, another member, the player.
    struct Case {
        double own;
        bool impeach;      // on the chairman's row
        bool manageOther;  // appoint and remove on another's row
    };
    // Impeaching is open to all but the chairman, and only on the chairman's row. Appointing and
    // removing start at position 3. Position 4 is the chairman, who manages but has nobody to
    // impeach.
    for (const Case c : {Case{1, true, false}, Case{2, true, false}, Case{3, true, true}, Case{4, false, true}}) {
        SCOPED_TRACE(c.own);
        ownPosition(c.own);
        h.views().closeView(ViewConst::UNIONMEMBER_VIEW());
        // When the player is the chairman, the first row takes the player's id and the third
        // becomes another member.
        const double chairman = c.own == 4 ? kMe : 1;
        open(1, Value::list({member(static_cast<int>(chairman), "会长", 4, 0), member(2, "某人", 1, 0),
                        member(c.own == 4 ? 1 : kMe, c.own == 4 ? "某二" : "我", c.own == 4 ? 1 : c.own, 0)}));
        EXPECT_EQ(rowShows(1, "btn_impeach"), c.impeach);
        EXPECT_FALSE(rowShows(2, "btn_impeach"));
        EXPECT_EQ(rowShows(2, "btn_appoint"), c.manageOther);
        EXPECT_EQ(rowShows(2, "btn_remove"), c.manageOther);
        // The player's own row never offers appoint or remove, whatever the position.
        const int ownRow = c.own == 4 ? 1 : 3;
        EXPECT_FALSE(rowShows(ownRow, "btn_appoint"));
        EXPECT_FALSE(rowShows(ownRow, "btn_remove"));
    }
}

TEST_F(UnionMemberTest, ImpeachingNeedsSevenDaysAway) {
    ownPosition(1);
    // Seven days are 604800 seconds. At 604799 the tap gives a toast, at 604800 the request goes
    // out, so the limit is inclusive. The accepted case must come last, because the check after
    // the loop reads the list its reply left.
    for (const double away : {7.0 * 86400 - 1, 7.0 * 86400}) {
        SCOPED_TRACE(away);
        h.views().closeView(ViewConst::UNIONMEMBER_VIEW());
        open(1, Value::list({member(1, "会长", 4, away)}));
        h.clearRequests();
        ASSERT_TRUE(h.tap("UNIONMEMBER_VIEW", "ScrollView_member", 1, "btn_impeach")) << h.tree();
        const bool sent = h.lastRequest("ACCUSE_UNION_CHAIRMAN").has_value();
        EXPECT_EQ(sent, away >= 7 * 86400);
        if (!sent) EXPECT_EQ(h.toasts().back(), "会长离线7天才能弹劾");
        else h.reply("ACCUSE_UNION_CHAIRMAN", Value::record({{"memberList", Value::list({member(5, "新长", 4, 0)})}}));
    }
    // The reply's memberList replaced the whole list, so the old chairman is gone and the new one
    // is its only row.
    EXPECT_EQ(names(), (std::vector<std::string>{"新长"}));
}

TEST_F(UnionMemberTest, AppointAndRemoveRepliesAreMatchedOnTheMemberId) {
    ownPosition(4);
    Value a = member(1, "甲", 1, 0);
    a.set("roleId", 501);  // id and roleId differ: the request carries roleId, the reply id
    open(1, Value::list({a, member(2, "乙", 1, 0)}));
    ASSERT_TRUE(h.tap("UNIONMEMBER_VIEW", "ScrollView_member", 1, "btn_appoint"));
    ASSERT_TRUE(others.last("UNIONAPPOINT_VIEW"));
    EXPECT_EQ(others.last("UNIONAPPOINT_VIEW")->data.get("roleId"), Value(501));
    h.close("UNIONAPPOINT_VIEW");

    h.reply("APPOINT_UNION_MEMBER", Value::record({{"roleId", 501}, {"position", 3}}));
    EXPECT_EQ(h.text("UNIONMEMBER_VIEW", "ScrollView_member", 1, "Text_position"), functions::getString(5000031))
        << "a role id matching no member id changes nothing";
    // Id 1 matches the first row, and its position text changes from that of position 1 to that of
    // position 3.
    h.reply("APPOINT_UNION_MEMBER", Value::record({{"roleId", 1}, {"position", 3}}));
    EXPECT_EQ(h.text("UNIONMEMBER_VIEW", "ScrollView_member", 1, "Text_position"), functions::getString(5000033));

    ASSERT_TRUE(h.tap("UNIONMEMBER_VIEW", "ScrollView_member", 2, "btn_remove"));
    auto confirm = others.last("CONFIRMTIPVIEW");
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->data.get("content").toText(), functions::getString(5000073, "乙"));
    // The tap on remove only opens the confirm popup. The request goes out when its sureFunc is
    // called.
    EXPECT_FALSE(h.lastRequest("DELETE_UNION_MEMBER"));
    confirm->data.get("sureFunc").call({});
    // Sent as the text "2", while the reply below carries the number 2. The row must be found all
    // the same.
    EXPECT_EQ(h.lastRequest("DELETE_UNION_MEMBER")->fields.get("roleId"), Value("2"));
    h.close("CONFIRMTIPVIEW");
    h.reply("DELETE_UNION_MEMBER", Value::record({{"roleId", 2}}));
    EXPECT_EQ(names(), (std::vector<std::string>{"甲"}));
}

TEST_F(UnionMemberTest, ApprovingTheLastApplicantOrClearingAllLeavesNone) {
    ownPosition(1);
    open(2, Value::list({applicant(11, "甲", 1, 10)}));
    ASSERT_TRUE(h.tap("UNIONMEMBER_VIEW", "ScrollView_verify", 1, "btn_agree")) << h.tree();
    // The value comes from the row's roleid, but the request field is named roleId.
    EXPECT_EQ(h.lastRequest("AGREE_JOIN_UNION")->fields.get("roleId"), Value("11"));
    h.reply("AGREE_JOIN_UNION", Value::record({{"roleId", "11"}}));
    // Removing the only row must leave an empty list and a count of 0, not the previous state.
    EXPECT_TRUE(names().empty());
    EXPECT_EQ(h.text("UNIONMEMBER_VIEW", "Text_verify_count"), "0");

    h.views().closeView(ViewConst::UNIONMEMBER_VIEW());
    open(2, Value::list({applicant(11, "甲", 1, 10), applicant(12, "乙", 2, 10)}));
    ASSERT_TRUE(h.tap("UNIONMEMBER_VIEW", "btn_clear_all"));
    ASSERT_TRUE(h.lastRequest("ONEKEY_CLEAN_VERIFY"));
    // The reply has no fields, so the page empties the list because of the success itself and not
    // from data sent back.
    h.reply("ONEKEY_CLEAN_VERIFY");
    EXPECT_EQ(h.text("UNIONMEMBER_VIEW", "Text_verify_count"), "0");
}

TEST_F(UnionMemberTest, ClosingBringsTheMenuBackAndTheOwnHeadOpensNoCard) {
    ownPosition(1);
    open(1, Value::list({member(kMe, "我", 1, 0), member(2, "乙", 1, 0)}));
    ASSERT_TRUE(h.tap("UNIONMEMBER_VIEW", "ScrollView_member", 1, "btn_head"));
    // The tap is accepted on the own row but opens nothing, while another member's head opens the
    // card.
    EXPECT_EQ(others.count("PLAYERINFO_VIEW"), 0u);
    ASSERT_TRUE(h.tap("UNIONMEMBER_VIEW", "ScrollView_member", 2, "btn_head"));
    // The card receives the bare id as its data, not a record with named fields.
    EXPECT_EQ(others.last("PLAYERINFO_VIEW")->data, Value(2));
    h.close("PLAYERINFO_VIEW");
    h.clearRequests();
    ASSERT_TRUE(h.tap("UNIONMEMBER_VIEW", "btn_close"));
    // The page closes at once and does not wait for the guild-info reply that brings the menu.
    EXPECT_FALSE(h.view<UnionMemberView>("UNIONMEMBER_VIEW"));
    ASSERT_TRUE(h.lastRequest("UNION_INFO")) << "the menu comes back after a fresh guild-info reply";
    h.reply("UNION_INFO", Value::record({{"influence", Value::record({{"id", 9}, {"level", 3}})}}));
    EXPECT_EQ(others.count("UNIONDOWNMENU_VIEW"), 1u);
}

// The hall coming back asks for its menu itself: the page's close adds no second request.
TEST_F(UnionMemberTest, ClosingOverTheHallAsksForTheGuildInfoOnce) {
    // Declared in this test only, since the other member tests run without a hall beneath the
    // page.
    StandInViews hall{"UNIONMAIN_VIEW"};
    ownPosition(1);
    h.open("UNIONMAIN_VIEW");
    open(1, Value::list({member(kMe, "我", 1, 0)}));
    h.clearRequests();
    ASSERT_TRUE(h.tap("UNIONMEMBER_VIEW", "btn_close"));
    EXPECT_FALSE(h.view<UnionMemberView>("UNIONMEMBER_VIEW"));
    int asked = 0;
    // Adds 1 for a matching request and 0 for another, as a bool converts to int.
    for (const auto& r : h.requests()) asked += r.name == "UNION_INFO";
    EXPECT_EQ(asked, 1) << h.requestLog();
}

// GameConfig row 1103 lists the gifts of the first three places, and InfluenceChapterConfig row 1
// names the chapter shown in the progress text.
class UnionRankTest : public ::testing::Test {
  protected:
    // Pairs of list type and page number. The type equals the tab that asked, and -1 stands for a
    // field that was not sent.
    std::vector<std::pair<double, double>> asked() {
        std::vector<std::pair<double, double>> out;
        for (const auto& r : h.requests())
            if (r.name == "GET_UNIONLIST")
                out.emplace_back(r.fields.get("type").toNumber().value_or(-1),
                                 r.fields.get("pageNum").toNumber().value_or(-1));
        return out;
    }
    // Rows carry a chapterId instead of a chapter name, so the page has to look the name up in the
    // chapter table.
    static Value rows(int count) {
        Value list = Value::table();
        for (int i = 1; i <= count; ++i)
            list.asTable()->push(Value::record({{"name", "会" + std::to_string(i)}, {"icon", 1}, {"level", 2},
                                                {"leaderName", "长"}, {"chapterId", 1}, {"percent", 30},
                                                {"roleCount", 5}, {"maxCount", 20}}));
        return list;
    }

    ViewHarness h{ViewHarness::Fixture{
        .profile = Value::record({{"id", kMe}, {"level", 40}, {"influenceId", 9}}),
        .tables = {{"GameConfig", Value::record({{"1103", Value::record({{"id", 1103}, {"content", "100;80;60"}})}})},
                   {"InfluenceChapterConfig", Value::record({{"1", Value::record({{"id", 1}, {"name", "荒野"}})}})}}}};
    StandInViews bars = testsupport::standInBars();
    StandInViews screens = testsupport::standInMissingViews();
};

// Replies are matched to requests by order. The first one answers tab 2, which is no longer
// chosen, and must fill neither list.
TEST_F(UnionRankTest, EachTabSelectionAsksPageOneAndALateReplyIsDropped) {
    auto view = h.open<UnionRankView>("UNIONRANK_VIEW", Value::record({{"index", 2}}));
    ASSERT_TRUE(view);
    EXPECT_EQ(asked(), (std::vector<std::pair<double, double>>{{2, 1}}));
    // The loading mask covers the tabs while page 1 is pending; the tab is chosen directly.
    view->OnTabClick({Value(h.node("UNIONRANK_VIEW", "btn_tab1"))});
    EXPECT_EQ(asked().back(), (std::pair<double, double>{1, 1}));
    // The tab-2 reply arrives after tab 1 was chosen: it belongs to no list.
    h.reply("GET_UNIONLIST", Value::record({{"list", rows(2)}, {"maxSize", 2}, {"place", 7}}));
    EXPECT_FALSE(view->list(1));
    EXPECT_FALSE(view->list(2));
    h.reply("GET_UNIONLIST", Value::record({{"list", rows(3)}, {"maxSize", 3}, {"place", 2}}));
    ASSERT_TRUE(view->list(1));
    EXPECT_EQ(view->list(1)->getDataCount(), 3);
    EXPECT_EQ(h.text("UNIONRANK_VIEW", "Text_place1"), "2");
    EXPECT_EQ(h.text("UNIONRANK_VIEW", "ScrollView_list", 1, "Text_progress"), "荒野30%");
    EXPECT_EQ(h.text("UNIONRANK_VIEW", "ScrollView_list", 1, "Text_count"), "5/20");
    // Tab 2 has to ask again because its first reply was dropped, which makes three requests in
    // all.
    ASSERT_TRUE(h.tap("UNIONRANK_VIEW", "btn_tab2")) << h.tree();
    EXPECT_EQ(asked().back(), (std::pair<double, double>{2, 1}));
    EXPECT_EQ(asked().size(), 3u);
}

// A refused page ends its wait: the next tab is asked and filled, and so is the refused tab
// when it is chosen again.
TEST_F(UnionRankTest, ARefusedPageEndsItsWaitAndTheNextTabWorks) {
    auto view = h.open<UnionRankView>("UNIONRANK_VIEW", Value::record({{"index", 2}}));
    ASSERT_TRUE(view);
    h.reply("GET_UNIONLIST", Value::record({{"ret_msg", "稍后再试"}}), -1);
    ASSERT_TRUE(h.tap("UNIONRANK_VIEW", "btn_tab1")) << h.tree();
    EXPECT_EQ(asked().back(), (std::pair<double, double>{1, 1}));
    h.reply("GET_UNIONLIST", Value::record({{"list", rows(3)}, {"maxSize", 3}, {"place", 2}}));
    ASSERT_TRUE(view->list(1));
    EXPECT_EQ(view->list(1)->getDataCount(), 3);
    // Tab 2 was refused and holds no list, so choosing it again sends a new request for page 1.
    ASSERT_TRUE(h.tap("UNIONRANK_VIEW", "btn_tab2"));
    h.reply("GET_UNIONLIST", Value::record({{"list", rows(4)}, {"maxSize", 4}, {"place", 3}}));
    ASSERT_TRUE(view->list(2));
    EXPECT_EQ(view->list(2)->getDataCount(), 4);
    // Place 3 takes the third part of "100;80;60".
    EXPECT_EQ(h.text("UNIONRANK_VIEW", "Text_gift2"), "60");
    EXPECT_EQ(asked().size(), 3u);
}

// The chosen tab asks its first page again when tapped after a refusal, and not once it came.
TEST_F(UnionRankTest, TheChosenTabAsksAgainUntilItsFirstPageComes) {
    auto view = h.open<UnionRankView>("UNIONRANK_VIEW", Value::record({{"index", 2}}));
    ASSERT_TRUE(view);
    // Flags -1, 0 and 2 must all count as refusals that leave the tab free to ask again.
    for (int flag : {-1, 0, 2}) {
        SCOPED_TRACE(flag);
        h.reply("GET_UNIONLIST", Value::record({{"ret_msg", "稍后再试"}}), flag);
        // Clears away a confirm popup that a refusal may have opened, so that it cannot cover the
        // tab.
        h.close("CONFIRMTIPVIEW");
        ASSERT_TRUE(h.tap("UNIONRANK_VIEW", "btn_tab2")) << h.tree();
        EXPECT_EQ(asked().back(), (std::pair<double, double>{2, 1}));
    }
    // One request from opening the page and one for each of the three refused rounds.
    EXPECT_EQ(asked().size(), 4u);
    h.reply("GET_UNIONLIST", Value::record({{"list", rows(4)}, {"maxSize", 4}, {"place", 3}}));
    ASSERT_TRUE(view->list(2));
    // The result of the tap is left unchecked on purpose: what matters is that no fifth request
    // follows.
    h.tap("UNIONRANK_VIEW", "btn_tab2");
    EXPECT_EQ(asked().size(), 4u) << "a filled tab asks nothing again";
}

TEST_F(UnionRankTest, DungeonGiftsFollowThePlaceAndTopRanksShowImages) {
    auto view = h.open<UnionRankView>("UNIONRANK_VIEW", Value::record({{"index", 2}}));
    h.reply("GET_UNIONLIST", Value::record({{"list", rows(5)}, {"maxSize", 5}, {"place", 2}}));
    EXPECT_EQ(h.text("UNIONRANK_VIEW", "Text_gift2"), "80");
    // Places 1 to 3 take the three configured gifts, and later places fall back to "0".
    const char* gifts[] = {"100", "80", "60", "0", "0"};
    for (int row = 1; row <= 5; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(h.text("UNIONRANK_VIEW", "ScrollView_list", row, "Text_gift"), gifts[row - 1]);
        // The first three rows show a rank image. From row 4 on it is hidden and the place is read
        // from Text_rank.
        EXPECT_EQ(h.node("UNIONRANK_VIEW", "ScrollView_list", row, "Image_rank")->isVisible(), row <= 3);
    }
    EXPECT_EQ(h.text("UNIONRANK_VIEW", "ScrollView_list", 4, "Text_rank"), "4");
    EXPECT_EQ(view->giftOf(Value(5)), "0");
}

}  // namespace
}  // namespace qorble
