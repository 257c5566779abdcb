/*
 * Opens the profile page with a made-up player record and server reply, then checks its fields,
 * its three recovering counters, the screens behind its buttons and the avatar and title lists.
 * The player record is fixed when the harness is built, while the counters come from the reply
 * handed to the page on opening. Time is moved by stepping the harness, and the device's zone is
 * overridden, so every clock text can be worked out by hand. A last test covers two views that
 * only need to open and close.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/cache/Player.h"
#include "app/views/role/RoleHeadView.h"
#include "app/views/role/RoleInfoView.h"
#include "app/views/role/RoleTitleView.h"
#include "platform/Clock.h"
#include "platform/ui/LoadingBar.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using ::testing::ElementsAre;
using testsupport::StandInViews;
using testsupport::ViewHarness;

constexpr const char* kProfile = "ROLEINFO_VIEW";
constexpr double kServerSeconds = 1700000000;  // 22:13:20 UTC

// The default player, with fields from extra laid over it. The avatar 102 is worn though only 101
// is in the owned list; title 2 is owned while title 0 means none is worn.
Value role(Value extra = Value::table()) {
    Value r = Value::record({{"level", 1},
                             {"exp", 75},
                             {"name", "小智"},
                             {"fight", 880},
                             {"vipLevel", 2},
                             {"coin", 3000},
                             {"money", 40},
                             {"badge", 7},
                             {"sex", 1},
                             {"icon", 102},
                             {"iconStr", "101"},
                             {"titleStr", "2"},
                             {"title", 0},
                             {"influenceId", 0}});
    // set replaces a field of the same name and adds a new one, so a test names only what differs
    // from the defaults.
    extra.asTable()->forEach([&](const platform::Key& key, const Value& value) { r.set(key, value); });
    return r;
}

// The reply the status bar opens the profile with: arena one point short of full with 300 s
// to go, slayer count six short with its point due now, stamina full.
Value reply(Value extra = Value::table()) {
    // __system_time__ is in milliseconds. The extra 999 would move every full-at time to the next
    // second if the page rounded up instead of cutting off.
    Value r = Value::record({{"nowArenaCount", 2},
                             {"maxArenaCount", 3},
                             {"arenaCoolTime", 300},
                             {"nowClickMonsterCount", 4},
                             {"maxClickMonsterCount", 10},
                             {"clickMonsterCoolTime", 0},
                             {"nowFatigueCount", 120},
                             {"maxFatigueCount", 120},
                             {"fatigueCoolTime", -1},
                             {"__system_time__", kServerSeconds * 1000 + 999}});
    extra.asTable()->forEach([&](const platform::Key& key, const Value& value) { r.set(key, value); });
    return r;
}

// The profile is a constructor argument because the harness needs it at construction; a fixture
// for another kind of player passes its own role.
class ProfileTest : public ::testing::Test {
  protected:
    explicit ProfileTest(Value profile = role()) : h(ViewHarness::Fixture{.profile = profile}) {
        // Offset 0 makes the expected times equal to UTC, whatever zone the machine running the
        // tests is in.
        platform::Clock::setUtcOffsetOverride(0);
    }
    // The override is static and outlives the fixture, so it has to be taken back or it would
    // reach later tests.
    ~ProfileTest() override { platform::Clock::setUtcOffsetOverride(std::nullopt); }
    std::shared_ptr<RoleInfoView> openProfile(Value data = reply()) {
        return h.open<RoleInfoView>(kProfile, data);
    }
    std::string text(const char* name) { return h.text(kProfile, name); }

    ViewHarness h;
    // ROLETITLE_VIEW and ROLEHEAD_VIEW are not in this list, so the tests get the real screens for
    // those two.
    StandInViews others{"SHOP_VIEW",        "GAMESETTING_VIEW", "STRATEGY_VIEW",
                        "ANNOUNCEMENT_VIEW", "UNIONLIST_VIEW", "MAIN_VIEW",        "UPBAR_VIEW",
                        "DOWNBAR_VIEW",      "ROLLINGINFO_VIEW"};
};

TEST_F(ProfileTest, TheFieldsComeFromThePlayerRecord) {
    ASSERT_TRUE(openProfile());
    EXPECT_EQ(text("text_name"), "小智");
    EXPECT_EQ(text("text_fight"), "880");
    EXPECT_EQ(text("atl_viplv"), "2");
    EXPECT_EQ(text("atl_lv"), "1");
    // Level 1 needs 150 experience here, so 75 fills the bar to 75 / 150 = 50 percent.
    EXPECT_EQ(text("text_exp"), "75/150");
    EXPECT_FLOAT_EQ(std::dynamic_pointer_cast<platform::ui::LoadingBar>(h.node(kProfile, "LoadingBar_2"))
                        ->getPercent(), 50);
    EXPECT_EQ(text("text_money2"), "3000");
    EXPECT_EQ(text("Text_4"), "40");
    EXPECT_EQ(text("text_money3"), "7");
    EXPECT_TRUE(h.shown(kProfile, "btn_union")) << "no guild: the guild list is offered";
}

// The full-at time is the server's clock plus what is left, in local time; the countdown runs
// once a second from 1 s after the opening.
TEST_F(ProfileTest, CountersRunOnTheirCoolDownsFromTheServerClock) {
    ASSERT_TRUE(openProfile());
    EXPECT_EQ(text("text_point1"), "2/3");
    EXPECT_EQ(text("text_time12"), "22:18:20") << "S + 300";
    // Six points are missing. The first is due now and the other five take 60 s each, 300 s in
    // all, which is why the time equals the arena's.
    EXPECT_EQ(text("text_time22"), "22:18:20") << "S + 5 × 60 + 0";
    EXPECT_EQ(text("text_time32"), "已满") << "a full counter keeps the layout's text";
    EXPECT_EQ(text("text_time11"), "00:00:00");

    // At 0.9 s the timer has not run yet, so the point that is already due is still missing; 0.15
    // s later the first run has granted it.
    h.stepSeconds(0.9);
    EXPECT_EQ(text("text_point2"), "4/10");
    h.stepSeconds(0.15);
    EXPECT_EQ(text("text_time11"), "00:05:00");
    EXPECT_EQ(text("text_point2"), "5/10") << "a countdown at 0 gives its point";
    EXPECT_EQ(text("text_time21"), "00:00:00");
    h.stepSeconds(1);
    EXPECT_EQ(text("text_time11"), "00:04:59");
    EXPECT_EQ(text("text_time21"), "00:00:59") << "the next point a period later";
    EXPECT_EQ(text("text_point3"), "120/120");
}

TEST_F(ProfileTest, LocalTimeFollowsTheDevicesZone) {
    platform::Clock::setUtcOffsetOverride(8 * 3600);
    ASSERT_TRUE(openProfile());
    // 22:18:20 plus eight hours passes midnight, and only the time of day is shown.
    EXPECT_EQ(text("text_time12"), "06:18:20");
}

// A counter that fills up stops there and shows it; once all are full the timer stops.
TEST_F(ProfileTest, TheTimerStopsWhenEveryCounterIsFull) {
    // The arena is one point short with 1 s left. The slayer count is at its maximum but has a
    // cool-down of 40, which must not start it counting.
    auto profile = openProfile(reply(Value::record({{"arenaCoolTime", 1},
                                                    {"nowClickMonsterCount", 10},
                                                    {"clickMonsterCoolTime", 40}})));
    ASSERT_TRUE(profile);
    EXPECT_EQ(text("text_time22"), "已满") << "at its maximum, whatever the cool-down";
    h.stepSeconds(1.05);
    EXPECT_EQ(text("text_time11"), "00:00:01");
    // The first run only brings the arena's countdown from 1 to 0. The second run finds 0, grants
    // the third point and, with nothing left to count, stops the timer.
    EXPECT_TRUE(profile->isTicking());
    h.stepSeconds(1);
    EXPECT_EQ(text("text_point1"), "3/3");
    EXPECT_EQ(text("text_time12"), "00:00:00");
    EXPECT_FALSE(profile->isTicking());
    // Five more seconds would show a counter climbing past its maximum or a timer that had started
    // again.
    h.stepSeconds(5);
    EXPECT_EQ(text("text_point1"), "3/3");
    EXPECT_EQ(text("text_point2"), "10/10");
    EXPECT_EQ(text("text_time21"), "00:00:00") << "the slayer count never counted";
}

// A cool-down of -1 marks a counter as not running, whatever its count: the slayer count stays at
// 4/10. The timer is still started on opening and finds out at its first run that there is nothing
// to do.
TEST_F(ProfileTest, AllFullStopsAtTheFirstRun) {
    auto profile = openProfile(reply(Value::record({{"arenaCoolTime", -1}, {"clickMonsterCoolTime", -1}})));
    ASSERT_TRUE(profile);
    EXPECT_TRUE(profile->isTicking());
    h.stepSeconds(1.05);
    EXPECT_FALSE(profile->isTicking());
    EXPECT_EQ(text("text_point2"), "4/10");
}

TEST_F(ProfileTest, ButtonsOpenTheirScreens) {
    struct Case {
        const char* node;
        const char* opened;
        bool profileStays;
    };
    // Only the announcement opens over the profile; the other four screens replace it.
    const Case cases[] = {
        {"btn_union", "UNIONLIST_VIEW", false},  // a page: it closes the others
        {"btn_notice", "ANNOUNCEMENT_VIEW", true},  {"btn_recharge", "SHOP_VIEW", false},
        {"btn_set", "GAMESETTING_VIEW", false},     {"btn_fun", "STRATEGY_VIEW", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        // Forgets the views opened in earlier cases, so the count of 1 below belongs to this tap
        // alone.
        others.clear();
        ASSERT_TRUE(openProfile());
        ASSERT_TRUE(h.tap(kProfile, c.node)) << h.tree();
        ASSERT_EQ(others.count(c.opened), 1u);
        if (std::string_view(c.opened) == "SHOP_VIEW") {
            EXPECT_EQ(others.last("SHOP_VIEW")->data.get("pageIndex"), Value(4)) << "the recharge page";
        }
        EXPECT_EQ(static_cast<bool>(h.view<BaseUI>(kProfile)), c.profileStays);
        // Removes the opened screen so that the next case starts from a fresh profile.
        h.close(c.opened);
    }
    // The title screen lies on top of the profile, so after it is closed the profile's own close
    // button can still be tapped.
    ASSERT_TRUE(openProfile());
    ASSERT_TRUE(h.tap(kProfile, "btn_edit"));
    EXPECT_TRUE(h.view<RoleTitleView>("ROLETITLE_VIEW"));
    h.close("ROLETITLE_VIEW");
    ASSERT_TRUE(h.tap(kProfile, "btn_close"));
    EXPECT_FALSE(h.view<BaseUI>(kProfile));
}

class GuildMemberProfileTest : public ProfileTest {
  protected:
    // Any guild id other than 0 would do; the default role has 0, for which the button is shown.
    GuildMemberProfileTest() : ProfileTest(role(Value::record({{"influenceId", 5}}))) {}
};

TEST_F(GuildMemberProfileTest, AMemberHasNoGuildListButton) {
    ASSERT_TRUE(openProfile());
    EXPECT_FALSE(h.shown(kProfile, "btn_union"));
}

// The avatars of the player's sex, by id: the worn one is disabled even though the owned list
// does not name it; wearing one closes the screen on its reply and refills the profile first.
TEST_F(ProfileTest, TheAvatarScreenListsTheSexsAvatarsAndRefillsTheProfile) {
    ASSERT_TRUE(openProfile());
    ASSERT_TRUE(h.tap(kProfile, "img_icon"));
    const char* heads = "ROLEHEAD_VIEW";
    ASSERT_TRUE(h.view<RoleHeadView>(heads)) << h.tree();
    std::vector<std::string> intros, captions;
    std::vector<bool> enabled;
    // Looks one row further than expected, so a fourth avatar, such as one of the other sex, would
    // break the three-entry lists below.
    for (int row = 1; row <= 4; ++row) {
        if (!h.cell(heads, "Scroll_item", row)) break;
        captions.push_back(h.text(heads, "Scroll_item", row, "btn_state"));
        intros.push_back(h.text(heads, "Scroll_item", row, "text_intro"));
    }
    EXPECT_THAT(intros, ElementsAre("默认头像", "训练师大赛冠军获得", "王者争霸冠军获得"));
    // Row 1 is owned and can be worn, row 2 is worn though not owned, and row 3 is neither.
    EXPECT_THAT(captions, ElementsAre("佩戴", "已佩戴", "未获得"));
    EXPECT_FALSE(h.tap(heads, "Scroll_item", 2, "btn_state")) << "the worn avatar is disabled";
    EXPECT_FALSE(h.tap(heads, "Scroll_item", 3, "btn_state"));

    h.clearRequests();
    ASSERT_TRUE(h.tap(heads, "Scroll_item", 1, "btn_state"));
    const auto asked = h.lastRequest("SET_ROLE_HEAD");
    ASSERT_TRUE(asked) << h.requestLog();
    EXPECT_EQ(asked->fields.get("id"), Value(101));
    h.reply("SET_ROLE_HEAD", Value::table(), -1);
    EXPECT_TRUE(h.view<BaseUI>(heads)) << "a refusal leaves the list open";

    // The new name is set before the accepted reply, so finding it on the profile shows that
    // closing the list filled the page again.
    Player::setRoleName("阿智");  // the server's role push came before the reply
    h.reply("SET_ROLE_HEAD");
    EXPECT_FALSE(h.view<BaseUI>(heads));
    EXPECT_EQ(text("text_name"), "阿智");
}

class NothingOwnedProfileTest : public ProfileTest {
  protected:
    // A player of the other sex who wears avatar 201 and title 1, so the avatar list shows a
    // different set of rows.
    NothingOwnedProfileTest()
        : ProfileTest(role(Value::record({{"iconStr", ""}, {"titleStr", ""}, {"title", 1}, {"sex", 2},
                                          {"icon", 201}}))) {}
};

TEST_F(NothingOwnedProfileTest, OnlyTheWornEntryIsNotMarkedNotObtained) {
    // Opened directly instead of from the profile, with no data passed in.
    auto heads = h.open<RoleHeadView>("ROLEHEAD_VIEW");
    ASSERT_TRUE(heads);
    EXPECT_EQ(h.text("ROLEHEAD_VIEW", "Scroll_item", 1, "text_intro"), "默认头像");
    EXPECT_EQ(h.text("ROLEHEAD_VIEW", "Scroll_item", 1, "btn_state"), "已佩戴");
    EXPECT_EQ(h.text("ROLEHEAD_VIEW", "Scroll_item", 2, "btn_state"), "未获得");
    EXPECT_EQ(h.text("ROLEHEAD_VIEW", "Scroll_item", 3, "btn_state"), "未获得");
    ASSERT_TRUE(h.tap("ROLEHEAD_VIEW", "btn_close"));
    EXPECT_FALSE(h.view<BaseUI>("ROLEHEAD_VIEW")) << "no callback given: it closes all the same";

    auto titles = h.open<RoleTitleView>("ROLETITLE_VIEW");
    ASSERT_TRUE(titles);
    EXPECT_EQ(h.text("ROLETITLE_VIEW", "Scroll_item", 1, "btn_state"), "已佩戴");
    EXPECT_EQ(h.text("ROLETITLE_VIEW", "Scroll_item", 2, "btn_state"), "未获得");
}

// No title is worn at the start: title 1 is not owned and title 2 can be worn. The request carries
// the title's id, here the same as its row number.
TEST_F(ProfileTest, WearingATitleClosesTheScreenOnItsReply) {
    ASSERT_TRUE(h.open<RoleTitleView>("ROLETITLE_VIEW"));
    EXPECT_EQ(h.text("ROLETITLE_VIEW", "Scroll_item", 1, "btn_state"), "未获得");
    EXPECT_EQ(h.text("ROLETITLE_VIEW", "Scroll_item", 2, "btn_state"), "佩戴");
    ASSERT_TRUE(h.tap("ROLETITLE_VIEW", "Scroll_item", 2, "btn_state"));
    const auto asked = h.lastRequest("SET_ROLE_TITLE");
    ASSERT_TRUE(asked) << h.requestLog();
    EXPECT_EQ(asked->fields.get("id"), Value(2));
    h.reply("SET_ROLE_TITLE");
    EXPECT_FALSE(h.view<BaseUI>("ROLETITLE_VIEW"));
}

}  // namespace
}  // namespace qorble

namespace qorble {
namespace {

// The registered views that nothing opens: each shows its layout and closes by its button.
TEST(UnopenedViews, ItsCloseButtonCloses) {
    for (const char* id : {"ATTRIBUTEINTRO_VIEW", "SELECTFIRSTMONSTER_VIEW"}) {
        SCOPED_TRACE(id);
        // A new harness for each id, so the second view does not depend on how the first one
        // closed.
        ViewHarness h{ViewHarness::Fixture{}};
        ASSERT_TRUE(h.open<BaseUI>(id));
        ASSERT_TRUE(h.tap(id, "btn_close"));
        EXPECT_FALSE(h.view<BaseUI>(id));
    }
}

}  // namespace
}  // namespace qorble
