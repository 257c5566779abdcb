#include <gtest/gtest.h>

#include <string>

#include "app/cache/Player.h"
#include "app/common/FunctionsText.h"
#include "app/views/union/UnionDownMenuView.h"
#include "app/views/union/UnionLimitView.h"
#include "app/views/union/UnionMainView.h"
#include "app/views/union/UnionNewsView.h"
#include "platform/Clock.h"
#include "platform/ui/LoadingBar.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using testsupport::StandInViews;
using testsupport::ViewHarness;

// One row of the Word table, which newsText finds by langId. The &1 and &2 inside the text are the
// places its parameters go.
Value word(const char* content) { return Value::record({{"content", content}}); }

// Builds the UNION_INFO payload. The contribution sits beside the influence record, not in it,
// while position is given in both places and must agree. The default 40 of 200 experience gives a
// 20 percent bar.
Value guildReply(double level, double position, double exp = 40, double fullExp = 200) {
    return Value::record(
        {{"influence", Value::record({{"id", 9}, {"name", "星河"}, {"icon", 2}, {"level", level},
                                      {"exp", exp}, {"fullExp", fullExp}, {"fight", 88000},
                                      {"place", 4}, {"notice", "欢迎"}, {"roleCount", 12},
                                      {"maxCount", 30}, {"position", position}})},
         {"contribution", 150}, {"position", position}, {"pkCount", 3}});
}

// The player starts as a member: influenceId 9 in the profile is the id guildReply sends.
// GameConfig row 1102 holds 3, the guild level from which the dungeon entry opens.
class UnionHallTest : public ::testing::Test {
  protected:
    // Fixes the zone to UTC, so the date and time texts of the news page do not depend on the
    // machine that runs the test.
    UnionHallTest() { platform::Clock::setUtcOffsetOverride(0); }
    // The override outlives the fixture object unless it is cleared, and would then reach other
    // tests in the same process.
    ~UnionHallTest() override { platform::Clock::setUtcOffsetOverride(std::nullopt); }

    // The hall with its menu, loaded by the menu's guild-info reply.
    void openHall(const Value& reply = guildReply(2, 1)) {
        // A failed ASSERT in this helper returns from openHall only. The calling test body goes
        // on, so read the first failure in the log before the later ones.
        h.open<UnionMainView>("UNIONMAIN_VIEW");
        ASSERT_TRUE(h.lastRequest("UNION_INFO")) << h.requestLog();
        h.reply("UNION_INFO", reply);
        ASSERT_TRUE(h.view<UnionDownMenuView>("UNIONDOWNMENU_VIEW")) << h.tree();
    }
    // Counts since the last clearRequests, so a test that wants only the requests of one step
    // clears the log just before it.
    std::size_t sent(const char* name) { return h.requestCount(name); }

    ViewHarness h{ViewHarness::Fixture{
        .profile = Value::record({{"id", 70001}, {"level", 40}, {"influenceId", 9}}),
        .tables = {{"GameConfig", Value::record({{"1102", Value::record({{"id", 1102}, {"value", 3}})}})},
                   {"Word", Value::record({{"2002", word("&1对副本造成&2万伤害")},
                                           {"2003", word("&1加入了公会")}})}}}};
    StandInViews bars = testsupport::standInBars();
    StandInViews screens = testsupport::standInMissingViews();
    // Destinations whose openings the tests count and whose passed data they read.
    StandInViews others{"MAIN_VIEW", "UNIONRESEARCH_VIEW", "UNIONSHOP_VIEW", "UNIONRANK_VIEW",
                        "UNIONMEMBER_VIEW"};
};

TEST_F(UnionHallTest, TheMenuReplyFillsTheRecordAndTheHall) {
    openHall();
    EXPECT_EQ(Player::getUnionContribution(), Value(150));
    EXPECT_EQ(h.text("UNIONMAIN_VIEW", "Text_level"), "2");
    EXPECT_EQ(h.text("UNIONMAIN_VIEW", "Text_name"), "星河");
    EXPECT_EQ(h.text("UNIONMAIN_VIEW", "Text_count"), "12");
    EXPECT_EQ(h.text("UNIONMAIN_VIEW", "Text_max"), "30");
    EXPECT_EQ(h.text("UNIONMAIN_VIEW", "Text_exp"), "40/200");
    EXPECT_EQ(h.text("UNIONMAIN_VIEW", "Text_notice"), "欢迎");
    EXPECT_EQ(h.text("UNIONDOWNMENU_VIEW", "Text_rank"), "4");
    // The harness hands back a general node pointer. The cast yields null if the layout node is
    // not a LoadingBar, and the ASSERT stops the test before it is dereferenced.
    auto bar = std::dynamic_pointer_cast<platform::ui::LoadingBar>(h.node("UNIONMAIN_VIEW", "LoadingBar_exp"));
    ASSERT_TRUE(bar);
    EXPECT_FLOAT_EQ(bar->getPercent(), 20.0f);
}

// With fullExp 0 the share 40/0 has no value, so the bar must show 0 rather than the result of a
// division by zero.
TEST_F(UnionHallTest, AZeroNextLevelExperienceLeavesTheBarEmpty) {
    openHall(guildReply(2, 1, 40, 0));
    auto bar = std::dynamic_pointer_cast<platform::ui::LoadingBar>(h.node("UNIONMAIN_VIEW", "LoadingBar_exp"));
    ASSERT_TRUE(bar);
    EXPECT_FLOAT_EQ(bar->getPercent(), 0.0f);
}

// Tries the two ways a reply can be unusable: accepted but without a guild record, and refused
// although its record is complete. Both must leave the values of the first reply in place.
TEST_F(UnionHallTest, ARefusedOrEmptyGuildReplyChangesNothing) {
    openHall();
    // Calls the menu's handler directly with flag 1. Since the influence record is missing, the
    // contribution 999 must not be taken over alone, and 150 stays.
    h.view<UnionDownMenuView>("UNIONDOWNMENU_VIEW")->OnNetMessage(
        Value(ViewHarness::messageId("UNION_INFO")), Value(1), Value::record({{"contribution", 999}}));
    // The last argument 0 marks a refusal. Its record differs in level and position from the
    // loaded one, so taking it over would turn Text_level from 2 into 5.
    h.reply("UNION_INFO", guildReply(5, 4), 0);
    EXPECT_EQ(Player::getUnionContribution(), Value(150));
    EXPECT_EQ(h.text("UNIONMAIN_VIEW", "Text_level"), "2");
    EXPECT_FALSE(h.shown("UNIONDOWNMENU_VIEW", "btn_limit"));
}

// The limit is inclusive: level 2 only gets a toast, level 3 sends the request.
TEST_F(UnionHallTest, TheDungeonEntryOpensFromTheConfiguredGuildLevel) {
    openHall(guildReply(2, 1));
    h.clearRequests();
    ASSERT_TRUE(h.tap("UNIONMAIN_VIEW", "btn_dungeon")) << h.tree();
    EXPECT_EQ(sent("UNION_DEP_GIFT_STATE"), 0u) << h.requestLog();
    ASSERT_FALSE(h.toasts().empty());
    // The toast names the required level, so the 3 here has to match the value of GameConfig row
    // 1102 in the fixture.
    EXPECT_EQ(h.toasts().back(), functions::getString(3000107, 3));

    h.reply("UNION_INFO", guildReply(3, 1));  // the menu refills the record and the hall
    EXPECT_EQ(h.text("UNIONMAIN_VIEW", "Text_level"), "3");
    // The hall was not reopened, so the tap has to judge the level the second reply brought and
    // not one remembered from opening.
    ASSERT_TRUE(h.tap("UNIONMAIN_VIEW", "btn_dungeon"));
    EXPECT_EQ(sent("UNION_DEP_GIFT_STATE"), 1u) << h.requestLog();
}

TEST_F(UnionHallTest, AnUnloadedRecordLeavesTheDungeonEntryIdle) {
    // Opened without openHall, because that helper also requires the menu to be there, which this
    // test says nothing about.
    h.open<UnionMainView>("UNIONMAIN_VIEW");
    h.reply("UNION_INFO", Value::record({{"contribution", 5}}));  // no guild record in it
    // The reply did carry a contribution of 5, yet the value stays nil: without an influence
    // record nothing of the reply is stored.
    EXPECT_TRUE(Player::getUnionContribution().isNil());
    // Comparing the count before and after leaves out any toast shown while the hall was opening.
    const auto toastsBefore = h.toasts().size();
    ASSERT_TRUE(h.tap("UNIONMAIN_VIEW", "btn_dungeon")) << h.tree();
    EXPECT_EQ(sent("UNION_DEP_GIFT_STATE"), 0u);
    EXPECT_EQ(h.toasts().size(), toastsBefore);
    EXPECT_EQ(h.text("UNIONMAIN_VIEW", "Text_level"), "0") << "the layout's default";
}

TEST_F(UnionHallTest, TheTechEntryOnlyToastsAndTheOthersOpenTheirPages) {
    openHall();
    ASSERT_TRUE(h.tap("UNIONMAIN_VIEW", "btn_tech"));
    EXPECT_EQ(h.toasts().back(), functions::getString(3000110));
    ASSERT_TRUE(h.tap("UNIONMAIN_VIEW", "btn_research"));
    EXPECT_EQ(others.count("UNIONRESEARCH_VIEW"), 1u);
    // Closes the research page so that the next tap lands on the hall again.
    h.views().closeView(ViewConst::UNIONRESEARCH_VIEW());
    ASSERT_TRUE(h.tap("UNIONMAIN_VIEW", "btn_shop")) << h.tree();
    EXPECT_EQ(others.count("UNIONSHOP_VIEW"), 1u);
}

// Positions 1 and 2 get the panel without the limit entry, 3 and 4 with it. The leave entry is
// there for all four.
TEST_F(UnionHallTest, OnlyManagersSeeTheJoinLimitEntryAndThePanelGrowsForIt) {
    for (double position : {1.0, 2.0, 3.0, 4.0}) {
        SCOPED_TRACE(position);
        // Closes both views so that openHall builds them anew for this round's position.
        h.views().closeView(ViewConst::UNIONDOWNMENU_VIEW());
        h.views().closeView(ViewConst::UNIONMAIN_VIEW());
        openHall(guildReply(2, position));
        ASSERT_TRUE(h.tap("UNIONDOWNMENU_VIEW", "btn_manage")) << h.tree();
        ASSERT_TRUE(h.shown("UNIONDOWNMENU_VIEW", "Panel_manage")) << h.tree();
        const bool manager = position >= 3;
        EXPECT_EQ(h.shown("UNIONDOWNMENU_VIEW", "btn_limit"), manager);
        EXPECT_TRUE(h.shown("UNIONDOWNMENU_VIEW", "btn_leave"));
        // The limit entry accounts for 70 units of height: 240 without it, 310 with it.
        EXPECT_FLOAT_EQ(h.node("UNIONDOWNMENU_VIEW", "Panel_manage")->getContentSize().height,
                        manager ? 310.0f : 240.0f);
        // The end of a touch elsewhere hides the panel again.
        h.tapAt({320, 600});
        EXPECT_FALSE(h.shown("UNIONDOWNMENU_VIEW", "Panel_manage"));
    }
}

TEST_F(UnionHallTest, LeavingFromTheHallGoesHome) {
    openHall();
    ASSERT_TRUE(h.tap("UNIONDOWNMENU_VIEW", "btn_manage"));
    ASSERT_TRUE(h.tap("UNIONDOWNMENU_VIEW", "btn_leave")) << h.tree();
    ASSERT_EQ(sent("QUIT_UNION"), 1u);
    // Sending the request changes nothing yet. The player leaves the guild and goes home when the
    // server's reply arrives.
    EXPECT_EQ(others.count("MAIN_VIEW"), 0u);
    h.reply("QUIT_UNION");
    EXPECT_EQ(Player::getInfluenceId().toNumber(), 0.0);
    EXPECT_EQ(others.count("MAIN_VIEW"), 1u);
}

// With another page over the hall, the reply closes just that page and MAIN_VIEW is not opened.
// The player's guild id still becomes 0.
TEST_F(UnionHallTest, LeavingFromAPageAboveTheHallClosesThatPage) {
    openHall();
    h.open<BaseUI>("UNIONRESEARCH_VIEW");
    ASSERT_TRUE(h.views().getView(ViewConst::UNIONRESEARCH_VIEW()));
    // Calls the handler itself, so the test does not depend on the menu being touchable beneath
    // the research page.
    h.view<UnionDownMenuView>("UNIONDOWNMENU_VIEW")->OnLeaveClick({});
    h.reply("QUIT_UNION");
    EXPECT_EQ(Player::getInfluenceId().toNumber(), 0.0);
    EXPECT_FALSE((h.views().getView(ViewConst::UNIONRESEARCH_VIEW()) != nullptr));
    EXPECT_EQ(others.count("MAIN_VIEW"), 0u);
    EXPECT_TRUE(h.shown("UNIONMAIN_VIEW", "btn_dungeon")) << h.tree();
}

// The index passed along selects the tab of the opened page. For the member page 1 is the member
// side and 2 the applicant side, so two menu entries lead to one view.
TEST_F(UnionHallTest, MenuEntriesOpenTheirPagesWithTheirTab) {
    openHall();
    ASSERT_TRUE(h.tap("UNIONDOWNMENU_VIEW", "btn_rank"));
    ASSERT_TRUE(others.last("UNIONRANK_VIEW"));
    EXPECT_EQ(others.last("UNIONRANK_VIEW")->data.get("index"), Value(1));
    h.views().closeView(ViewConst::UNIONRANK_VIEW());
    ASSERT_TRUE(h.tap("UNIONDOWNMENU_VIEW", "btn_member"));
    EXPECT_EQ(others.last("UNIONMEMBER_VIEW")->data.get("index"), Value(1));
    h.views().closeView(ViewConst::UNIONMEMBER_VIEW());
    // The hall coming back brings a new menu after its own guild-info reply.
    h.reply("UNION_INFO", guildReply(2, 1));
    ASSERT_TRUE(h.tap("UNIONDOWNMENU_VIEW", "btn_manage")) << h.tree();
    // The applicants entry is tapped after btn_manage has opened the manage panel.
    ASSERT_TRUE(h.tap("UNIONDOWNMENU_VIEW", "btn_applicants"));
    EXPECT_EQ(others.last("UNIONMEMBER_VIEW")->data.get("index"), Value(2));
}

// The percent sign in the text must come through as typed in the request, the hall and the record,
// so it must not be treated as a format mark on the way.
TEST_F(UnionHallTest, TheNoticeReplyClosesThePopupAndUpdatesHallAndRecord) {
    openHall();
    ASSERT_TRUE(h.tap("UNIONDOWNMENU_VIEW", "btn_manage"));
    ASSERT_TRUE(h.tap("UNIONDOWNMENU_VIEW", "btn_notice"));
    ASSERT_TRUE(h.type("UNIONNOTICE_VIEW", "TextField_notice", "今晚8点打副本 100%"));
    ASSERT_TRUE(h.tap("UNIONNOTICE_VIEW", "btn_ok")) << h.tree();
    ASSERT_TRUE(h.lastRequest("SET_UNION_NOTICE"));
    EXPECT_EQ(h.lastRequest("SET_UNION_NOTICE")->fields.get("content"), Value("今晚8点打副本 100%"));
    // The popup closes and the hall changes on this reply, which carries the accepted text back.
    h.reply("SET_UNION_NOTICE", Value::record({{"content", "今晚8点打副本 100%"}}));
    EXPECT_FALSE((h.views().getView(ViewConst::UNIONNOTICE_VIEW()) != nullptr));
    EXPECT_EQ(h.text("UNIONMAIN_VIEW", "Text_notice"), "今晚8点打副本 100%");
    EXPECT_EQ(Player::unionData().get("notice"), Value("今晚8点打副本 100%"));
}

TEST_F(UnionHallTest, TheJoinLimitSendsOnlyANumber) {
    openHall(guildReply(2, 4));
    struct Case {
        const char* typed;
        // Empty when the input must be rejected: one toast and no request.
        std::optional<double> sent;
    };
    for (const Case c : {Case{"abc", {}}, Case{"", {}}, Case{"25000", 25000.0}}) {
        SCOPED_TRACE(c.typed);
        h.views().openView(ViewConst::UNIONLIMIT_VIEW());
        h.clearRequests();
        const auto toastsBefore = h.toasts().size();
        ASSERT_TRUE(h.type("UNIONLIMIT_VIEW", "TextField_fight", c.typed));
        ASSERT_TRUE(h.tap("UNIONLIMIT_VIEW", "btn_ok")) << h.tree();
        if (!c.sent) {
            EXPECT_EQ(sent("SET_UNION_MINFIGHT"), 0u);
            ASSERT_EQ(h.toasts().size(), toastsBefore + 1);
            EXPECT_EQ(h.toasts().back(), "请输入有效数字！");
            continue;
        }
        ASSERT_TRUE(h.lastRequest("SET_UNION_MINFIGHT"));
        // The field is compared with a number, so the typed text has to be converted before it is
        // sent.
        EXPECT_EQ(h.lastRequest("SET_UNION_MINFIGHT")->fields.get("fight"), Value(*c.sent));
        h.reply("SET_UNION_MINFIGHT");
        EXPECT_FALSE((h.views().getView(ViewConst::UNIONLIMIT_VIEW()) != nullptr));
    }
}

TEST_F(UnionHallTest, NewsRowsFillTheirPlaceholdersLiterally) {
    struct Case {
        double langId;
        const char* params;
        const char* shown;
    };
    // Parameters are split at the semicolon, so "阿明;35" gives &1 and &2. With one parameter &2
    // stays visible. The &2 inside "100%s&2" came from a parameter and is not filled again. Id
    // 4242 has no Word row and gives an empty text.
    for (const Case c : {Case{2002, "阿明;35", "阿明对副本造成35万伤害"},
                         Case{2002, "阿明", "阿明对副本造成&2万伤害"},
                         Case{2003, "100%s&2", "100%s&2加入了公会"},
                         Case{4242, "x", ""}}) {
        SCOPED_TRACE(c.params);
        EXPECT_EQ(UnionNewsView::newsText(Value::record({{"langId", c.langId}, {"params", c.params}})),
                  c.shown);
    }
}

TEST_F(UnionHallTest, TheNewsPageListsTheReplyAndClosingBringsANewMenu) {
    openHall();
    h.clearRequests();
    ASSERT_TRUE(h.tap("UNIONDOWNMENU_VIEW", "btn_news"));
    ASSERT_EQ(sent("GET_UNION_NEWS"), 1u);
    Value events = Value::table();
    // The time is in milliseconds: 1767225600 seconds is 2026-01-01 00:00:00 UTC, and the extra
    // 999 ms must not move the shown minute.
    events.asTable()->push(Value::record({{"langId", 2003}, {"params", "小红"}, {"time", 1767225600999.0}}));
    events.asTable()->push(Value::record({{"langId", 2002}, {"params", "小蓝;7"}, {"time", 0}}));
    h.reply("GET_UNION_NEWS", Value::record({{"eventList", events}}));
    ASSERT_TRUE(h.view<UnionNewsView>("UNIONNEWS_VIEW")) << h.tree();
    // The menu is gone while the news page is open, which is why closing the page has to bring a
    // new one.
    EXPECT_FALSE((h.views().getView(ViewConst::UNIONDOWNMENU_VIEW()) != nullptr));
    EXPECT_EQ(h.text("UNIONNEWS_VIEW", "ScrollView_list", 1, "Text_content"), "小红加入了公会");
    EXPECT_EQ(h.text("UNIONNEWS_VIEW", "ScrollView_list", 1, "Text_date"), "2026年01月01日");
    EXPECT_EQ(h.text("UNIONNEWS_VIEW", "ScrollView_list", 1, "Text_time"), "00:00");
    EXPECT_EQ(h.text("UNIONNEWS_VIEW", "ScrollView_list", 2, "Text_content"), "小蓝对副本造成7万伤害");

    // Leaves out the UNION_INFO request from opening the hall, so the count of 1 belongs to the
    // close alone.
    h.clearRequests();
    ASSERT_TRUE(h.tap("UNIONNEWS_VIEW", "btn_close"));
    EXPECT_EQ(sent("UNION_INFO"), 1u) << h.requestLog();
    h.reply("UNION_INFO", guildReply(2, 3));
    EXPECT_TRUE((h.views().getView(ViewConst::UNIONDOWNMENU_VIEW()) != nullptr)) << h.tree();
}

}  // namespace
}  // namespace qorble
