/*
 * Drives the four small screens around the island through a view harness: the player search, the
 * revenge list, the visit list and the invite list. The three lists send their request first and
 * appear once it is answered, while the search opens directly. Each test feeds server replies by
 * request name, taps widgets by view and node name, then checks the requests sent and which views
 * remain. The lists measure times against the clock in the reply, so rows are built as offsets
 * from kNowMs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/views/venture/work/WorkInviteView.h"
#include "app/views/venture/work/WorkSeeView.h"
#include "support/StandInViews.h"
#include "WorkFixture.h"

namespace qorble {
namespace {

using namespace worktest;
using testsupport::ViewHarness;

constexpr double kMinuteMs = 60'000;

class WorkListsTest : public ::testing::Test {
  protected:
    // Opens a request-first list and answers its request.
    void openList(const char* id, const char* request, const Value& reply, const Value& params = {}) {
        // Returns void because the ASSERT_ macros need it. The order matters: the view can be
        // looked up only after the reply, so the request is checked first.
        h.open<BaseUI>(id, params, params);
        auto sent = h.lastRequest(request);
        ASSERT_TRUE(sent) << h.requestLog();
        EXPECT_EQ(sent->fields.get("__system_time__"), Value(1));
        h.reply(request, reply);
        ASSERT_TRUE(h.view<BaseUI>(id)) << h.tree();
        // Forgets the opening request, so that a later lastRequest finds only what the test's own
        // taps have sent.
        h.clearRequests();
    }
    // Rows count from 1. A missing node, or one that is not a Widget, also reads as false.
    bool inviteEnabled(int row) {
        auto button = std::dynamic_pointer_cast<platform::ui::Widget>(h.node("WORKINVITE_VIEW", "ScrollView_invite", row, "Button_invite"));
        return button && button->isEnabled();
    }
    ViewHarness h{fixture()};
};

TEST_F(WorkListsTest, TheSearchSendsWhatWasTypedEvenNothing) {
    for (const char* typed : {"", "阿强"}) {
        SCOPED_TRACE(typed);
        ASSERT_TRUE(h.open<BaseUI>("WORKSEEK_VIEW"));
        if (*typed) {
            ASSERT_TRUE(h.type("WORKSEEK_VIEW", "TextField_name", typed)) << h.tree();
        }
        ASSERT_TRUE(h.tap("WORKSEEK_VIEW", "Button_seek"));
        auto sent = h.lastRequest("WORK_HUNTPLAYERINFO");
        ASSERT_TRUE(sent) << h.requestLog();
        EXPECT_EQ(sent->fields.get("targetName"), Value(typed));
        EXPECT_FALSE(h.view<BaseUI>("WORKSEEK_VIEW")) << "closes at once";
        // The view is already gone when this reply arrives, so the answer is handled without it.
        h.reply("WORK_HUNTPLAYERINFO", otherPage({plot()}));
        // Without this the second pass could find the request of the first.
        h.clearRequests();
    }
}

// Rows in the server's order, the time ago by the reply's clock, the currency icon of the
// plunder; a pick looks the raider up by name and closes the list.
TEST_F(WorkListsTest, TheRevengeListLooksTheRaiderUp) {
    // The age is given as an offset and turned into a server time, because the row shows the time
    // passed since then.
    const auto row = [](const char* name, double agoMs, int type) {
        return Value::record({{"robName", name}, {"level", 30}, {"fight", 5000}, {"vipLevel", 2}, {"icon", 101},
                              {"time", kNowMs - agoMs}, {"robMoney", 120}, {"robType", type}, {"robberLandNum", 4}});
    };
    // The ages sit at the edges of the wording: 30 s is still under a minute, 59 min 59 s rounds
    // down to 59 minutes, and exactly 24 hours is already one day.
    openList("WORKREVENGE_VIEW", "WORK_REVENGELIST",
             Value::record({{"list", Value::list({row("甲", 30'000, 1), row("乙", 59 * kMinuteMs + 59'000, 3),
                                                  row("丙", 24 * 60 * kMinuteMs, 2)})},
                            {"__system_time__", kNowMs}}));
    const char* ago[] = {"刚刚", "59分钟前", "1天前"};
    const char* names[] = {"甲", "乙", "丙"};
    for (int r = 1; r <= 3; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(h.text("WORKREVENGE_VIEW", "ScrollView_revenge", r, "Text_name"), names[r - 1]);
        EXPECT_EQ(h.text("WORKREVENGE_VIEW", "ScrollView_revenge", r, "Text_time"), ago[r - 1]);
        EXPECT_EQ(h.text("WORKREVENGE_VIEW", "ScrollView_revenge", r, "Text_dianpu"), "4");
    }
    EXPECT_EQ(h.picture("WORKREVENGE_VIEW", "ScrollView_revenge", 2, "Image_ziyuan"), "resource/common/common_zy1.png")
        << "a badge plunder";
    ASSERT_TRUE(h.tap("WORKREVENGE_VIEW", "ScrollView_revenge", 2, "Button_go"));
    ASSERT_TRUE(h.lastRequest("WORK_HUNTPLAYERINFO"));
    // The name must come from the tapped row, the second one, and not from the first or last.
    EXPECT_EQ(h.lastRequest("WORK_HUNTPLAYERINFO")->fields.get("targetName"), Value("乙"));
    EXPECT_FALSE(h.view<BaseUI>("WORKREVENGE_VIEW"));
}

// Most troubled first, then the later exit; the list closes only when the friend's page comes.
TEST_F(WorkListsTest, TheVisitListSortsAndClosesOnTheFriendsPage) {
    const auto row = [](double roleId, int trouble, double exitAgoMs, int vip) {
        return Value::record({{"roleId", roleId}, {"name", "友" + platform::numberToText(roleId)}, {"level", 20},
                              {"vipLevel", vip}, {"icon", 201}, {"exitTime", kNowMs - exitAgoMs}, {"troubleNum", trouble}});
    };
    // Friends 1 and 3 tie on two troubles, so the exit one minute ago beats the one five minutes
    // ago. Friend 2 has the latest exit and the highest vipLevel but no trouble, and still comes
    // last.
    openList("WORKSEE_VIEW", "WORK_GETFIREND",
             Value::record({{"list", Value::list({row(1, 2, 5 * kMinuteMs, 0), row(2, 0, 0, 9), row(3, 2, kMinuteMs, 0)})},
                            {"__system_time__", kNowMs}}));
    // Reads the order from the view's own data. An id that is not a number becomes 0 and fails the
    // comparison.
    std::vector<double> order;
    for (const Value& f : h.view<WorkSeeView>("WORKSEE_VIEW")->friends()) order.push_back(f.get("roleId").toNumber().value_or(0));
    EXPECT_EQ(order, (std::vector<double>{3, 1, 2}));
    EXPECT_EQ(h.text("WORKSEE_VIEW", "ScrollView_see", 1, "Text_num"), "2");
    ASSERT_TRUE(h.tap("WORKSEE_VIEW", "ScrollView_see", 1, "Button_go"));
    ASSERT_TRUE(h.lastRequest("WORK_FIRENDMAININFO"));
    // The id is a number in the list but goes out as text.
    EXPECT_EQ(h.lastRequest("WORK_FIRENDMAININFO")->fields.get("roleid"), Value("3"));
    h.reply("WORK_FIRENDMAININFO", Value::table(), 0);
    EXPECT_TRUE(h.view<BaseUI>("WORKSEE_VIEW")) << "a failed visit leaves the list open";
    h.reply("WORK_FIRENDMAININFO", otherPage({plot()}, "友3", 3));
    EXPECT_FALSE(h.view<BaseUI>("WORKSEE_VIEW"));
}

// An invitation counts per friend and plot: one made for plot 3 leaves plot 4's button enabled.
TEST_F(WorkListsTest, InvitationsAreRememberedPerFriendAndPlot) {
    const auto row = [](double roleId) {
        return Value::record({{"roleId", roleId}, {"name", "友"}, {"level", 20}, {"fight", 100}, {"vipLevel", 1},
                              {"icon", 101}, {"exitTime", kNowMs}, {"influenceName", "公会"}});
    };
    // Keys are the friend's id and the plot number joined by an underscore, so 9001_3 says nothing
    // about plot 4.
    Value sent = Value::table();
    sent.set("9001_3", true);
    sent.set("9002_4", true);
    // The last argument is the plot the list is opened for, here 4.
    openList("WORKINVITE_VIEW", "WORK_INVITEHELPLIST",
             Value::record({{"list", Value::list({row(9001), row(9002)})}, {"list2", sent}, {"__system_time__", kNowMs}}),
             Value(4));
    EXPECT_TRUE(inviteEnabled(1)) << "asked for plot 3 only";
    EXPECT_FALSE(inviteEnabled(2));
    EXPECT_EQ(h.text("WORKINVITE_VIEW", "ScrollView_invite", 1, "Text_social"), "公会");
    ASSERT_TRUE(h.tap("WORKINVITE_VIEW", "ScrollView_invite", 1, "Button_invite"));
    auto request = h.lastRequest("WORK_INVITEHELP");
    ASSERT_TRUE(request) << h.requestLog();
    EXPECT_EQ(request->fields.get("roleid"), Value("9001"));
    EXPECT_EQ(request->fields.get("num"), Value(4));
    h.reply("WORK_INVITEHELP", Value::record({{"roleid", "9001"}}), 0);
    EXPECT_TRUE(inviteEnabled(1)) << "a failed invitation";
    // The reply names the friend by id, and the success turns off that row's button without the
    // list being loaded again.
    h.reply("WORK_INVITEHELP", Value::record({{"roleid", "9001"}}));
    EXPECT_FALSE(inviteEnabled(1));
    EXPECT_TRUE(h.view<BaseUI>("WORKINVITE_VIEW")) << "stays open for more";
}

}  // namespace
}  // namespace qorble
