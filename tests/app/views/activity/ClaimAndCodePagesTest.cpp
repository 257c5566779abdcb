/*
 * Drives the level reward, stamina, invitation, invited friends and gift code pages through a
 * ViewHarness, with the server played by canned replies. A test opens a view by its name, checks
 * the request that went out, feeds a reply, then reads node texts and states or taps nodes. Order
 * matters: clearRequests() comes just before a step whose requests are counted, and two frames are
 * stepped after a list is first filled, before its rows are read. Each test builds its own
 * harness, and the helpers at the top make the tables and replies that the expected numbers are
 * worked out from.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/common/FunctionsIcons.h"
#include "app/views/activity/GetVialityView.h"
#include "app/views/activity/InvitationView.h"
#include "app/views/activity/InvitedFriendsView.h"
#include "app/views/activity/LevelRewardView.h"
#include "app/views/activity/PackageCodeView.h"
#include "platform/ui/Widget.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"
#include "support/CaseName.h"

namespace qorble {
namespace {

using platform::Value;
using testsupport::StandInViews;
using testsupport::ViewHarness;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Both list pages tested here use this node name. The row number passed after it counts from 1 and
// is the place in the list, not the id of the record shown there.
constexpr const char* kList = "ScrollView_list";
constexpr int kMonster = 4003;

// Gives null when the node is missing or is no Widget. Callers dereference the result at once, so
// ask only for rows the list is known to hold.
std::shared_ptr<platform::ui::Widget> widget(ViewHarness& h, const char* view, int row, const char* name) {
    return std::dynamic_pointer_cast<platform::ui::Widget>(h.node(view, kList, row, name));
}

// 14 tiers, keys 100401-100414; tier 14 gives a monster.
ViewHarness::Fixture levelFixture() {
    // Keys are the ids as strings, while replies and claims name a tier by requirementId: tier 3
    // sits under "3" and is claimed as 100403.
    Value table = Value::table();
    // Tier 3 gets the title number 10 + 5 * 3 = 25 and the award "2&1002&3;1&2&500", two rewards.
    // Its first count equals the id, which lets a test tell whose rewards a pop-up shows.
    for (int id = 1; id <= 14; ++id)
        table.set(std::to_string(id),
                  Value::record({{"id", id},
                                 {"requirementId", 100400 + id},
                                 {"subtitle", "等级达到" + std::to_string(10 + 5 * id)},
                                 {"award", id == 14 ? "4&" + std::to_string(kMonster) + "&1" : "2&1002&" + std::to_string(id) + ";1&2&500"}}));
    ViewHarness::Fixture f;
    // Feeds the level text. It does not decide what can be claimed: the first test reports tiers 4
    // and 5 as reached, whose titles name levels 30 and 35, and expects their buttons enabled at
    // level 27.
    f.profile = Value::record({{"level", 27}});
    f.tables = {{"LevelAwardConfig", table}};
    return f;
}

// Tiers up to reachedUpTo get a true state. The got list takes requirementIds such as 100401, not
// tier ids, and a tier in it must also be within reachedUpTo to make a sensible reply.
Value levelInfo(int reachedUpTo, std::initializer_list<Value> got) {
    Value list = Value::table();
    for (int id = 1; id <= 14; ++id)
        list.asTable()->push(Value::record({{"id", id}, {"requirementId", 100400 + id}, {"state", id <= reachedUpTo}}));
    return Value::record({{"list", list}, {"gotList", Value::list(got)}});
}

// Reads the tiers held by the view and not the row nodes, so the order can be checked before any
// frame is stepped.
std::vector<int> order(const LevelRewardView& view) {
    std::vector<int> ids;
    for (const Value& tier : view.tiers()) ids.push_back(static_cast<int>(tier.get("id").asNumber()));
    return ids;
}

TEST(LevelReward, ClaimableThenNotYetThenClaimedAndAClaimStaysInPlace) {
    ViewHarness h(levelFixture());
    auto view = h.open<LevelRewardView>("LEVELREWARD_VIEW");
    ASSERT_TRUE(view);
    EXPECT_TRUE(h.lastRequest("GET_LEVEL_AWARD_INFO"));
    EXPECT_EQ(h.text("LEVELREWARD_VIEW", "Text_level"), "当前等级：27");
    h.reply("GET_LEVEL_AWARD_INFO", levelInfo(5, {100401, 100402}));
    // Tiers 1 to 5 are reached and 1 and 2 are claimed. Claimable 3 to 5 come first, then 6 to 14,
    // which are not reached, then the claimed pair, by id within each group.
    EXPECT_THAT(order(*view), ElementsAre(3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 1, 2));
    h.stepFrames(2);
    EXPECT_EQ(h.text("LEVELREWARD_VIEW", kList, 1, "Text_title"), "等级达到25");
    // Rows 1 to 3 hold tiers 3 to 5, the claimable ones. Row 4 below is tier 6, the first one not
    // reached.
    for (int row : {1, 2, 3}) {
        EXPECT_TRUE(widget(h, "LEVELREWARD_VIEW", row, "Button_get")->isEnabled()) << row;
        EXPECT_TRUE(widget(h, "LEVELREWARD_VIEW", row, "Button_get")->isBright()) << row;
        EXPECT_EQ(h.text("LEVELREWARD_VIEW", kList, row, "Button_get"), "领 取");
    }
    EXPECT_FALSE(widget(h, "LEVELREWARD_VIEW", 4, "Button_get")->isEnabled());
    EXPECT_FALSE(widget(h, "LEVELREWARD_VIEW", 4, "Button_get")->isBright());
    // A tier not yet reached has the same label as a claimable one, so the enabled and bright
    // flags are what set the two apart.
    EXPECT_EQ(h.text("LEVELREWARD_VIEW", kList, 4, "Button_get"), "领 取");
    EXPECT_FALSE(h.node("LEVELREWARD_VIEW", kList, 1, "Image_frame3")->isVisible()) << "two rewards, two slots";

    // Drops the info request, so the count of one further down covers both taps: the refused one
    // on row 4 must add nothing.
    h.clearRequests();
    EXPECT_FALSE(h.tap("LEVELREWARD_VIEW", kList, 4, "Button_get"));
    ASSERT_TRUE(h.tap("LEVELREWARD_VIEW", kList, 1, "Button_get"));
    auto sent = h.lastRequest("GET_LEVEL_AWARD_GOODS");
    ASSERT_TRUE(sent) << h.requestLog();
    EXPECT_EQ(sent->fields.get("requirementId"), Value(100403));
    EXPECT_EQ(h.requests().size(), 1u);

    // The reply names just the tier. The view has to find the row by requirementId and mark it
    // claimed without sorting the list again.
    h.reply("GET_LEVEL_AWARD_GOODS", Value::record({{"requirementId", 100403}}));
    EXPECT_THAT(order(*view), ElementsAre(3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 1, 2)) << "kept in place";
    EXPECT_EQ(h.text("LEVELREWARD_VIEW", kList, 1, "Button_get"), "已领取");
    EXPECT_FALSE(widget(h, "LEVELREWARD_VIEW", 1, "Button_get")->isEnabled());
    auto pop = h.view<BaseUI>("GETITEM_VIEW");
    ASSERT_TRUE(pop) << "the tier's own rewards";
    // Tier 3's award starts with "2&1002&3", hence the 3. Its other reward would give 500, and
    // another tier's first reward would give that tier's own id.
    EXPECT_EQ(pop->getData().get("list").get(1).get("count"), Value(3));

    // Opened again, the server's state puts the claimed tier last among the claimed.
    h.close("GETITEM_VIEW");
    h.close("LEVELREWARD_VIEW");
    // The variable is assigned anew because the old pointer would still refer to the closed page,
    // and order() would then read its tiers.
    view = h.open<LevelRewardView>("LEVELREWARD_VIEW");
    h.reply("GET_LEVEL_AWARD_INFO", levelInfo(5, {100401, 100402, 100403}));
    EXPECT_THAT(order(*view), ElementsAre(4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 1, 2, 3));
}

TEST(LevelReward, AMonsterTierShowsItsHead) {
    ViewHarness h(levelFixture());
    h.open<LevelRewardView>("LEVELREWARD_VIEW");
    // With every tier reached and none claimed, there is one group in id order, so tier 14 is also
    // row 14.
    h.reply("GET_LEVEL_AWARD_INFO", levelInfo(14, {}));
    h.stepFrames(2);
    auto view = h.view<LevelRewardView>("LEVELREWARD_VIEW");
    ASSERT_EQ(view->tiers().back().get("id"), Value(14));
    // Row 14 is far below: bring it into the list's sight.
    auto scroll = std::dynamic_pointer_cast<platform::ui::ScrollView>(view->ui(kList));
    ASSERT_TRUE(scroll);
    scroll->jumpToBottom();
    h.stepFrames(2);
    // The arguments are the first two fields of tier 14's award "4&4003&1", so the row must pick
    // its icon by type and id together.
    EXPECT_EQ(h.picture("LEVELREWARD_VIEW", kList, 14, "Image_icon1"),
              functions::getItemIconByTypeAnID(4, kMonster));
}

// One server state with what the page must show for it: the button's enabled flag and label, and
// whether Image_can is visible.
struct StaminaCase {
    int state;
    bool enabled;
    const char* label;
    bool picture;
};

class StaminaStates : public ::testing::TestWithParam<StaminaCase> {};

// The checks before the reply pin the waiting look: disabled, "稍后", no picture. States 0 and 2
// expect that same look afterwards, so state 1 is the case that proves the reply is applied.
TEST_P(StaminaStates, ButtonAndPictureFollowTheState) {
    const StaminaCase& c = GetParam();
    ViewHarness h(ViewHarness::Fixture{});
    h.open<GetVialityView>("GETVIALITY_VIEW");
    EXPECT_FALSE(h.enabled("GETVIALITY_VIEW", "Button_get"));
    EXPECT_EQ(h.text("GETVIALITY_VIEW", "Button_get"), "稍后");
    EXPECT_FALSE(h.shown("GETVIALITY_VIEW", "Image_can"));
    ASSERT_TRUE(h.lastRequest("GET_VIALITYINFO"));
    // The time holds tags on purpose. They must come out as characters, which shows that the page
    // does not read the text as markup.
    h.reply("GET_VIALITYINFO", Value::record({{"time", "<b>12:00-14:00</b>"}, {"state", c.state}}));
    EXPECT_EQ(h.text("GETVIALITY_VIEW", "Text_time"), "<b>12:00-14:00</b>") << "as it comes";
    EXPECT_EQ(h.enabled("GETVIALITY_VIEW", "Button_get"), c.enabled);
    EXPECT_EQ(h.text("GETVIALITY_VIEW", "Button_get"), c.label);
    EXPECT_EQ(h.shown("GETVIALITY_VIEW", "Image_can"), c.picture);
    EXPECT_THAT(h.toasts(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(States, StaminaStates,
                         ::testing::Values(StaminaCase{0, false, "稍后", false}, StaminaCase{1, true, "领取", true},
                                           StaminaCase{2, false, "稍后", false}),
    [](const ::testing::TestParamInfo<StaminaCase>& info) {
        // GoogleTest needs a different name for each case of a suite. The states 0, 1 and 2
        // differ, so the state alone is enough here.
        const auto& c = info.param;
        return testsupport::caseName("State", c.state);
    });

TEST(Stamina, OnlyASuccessfulClaimToldOfStamina) {
    ViewHarness h(ViewHarness::Fixture{});
    h.open<GetVialityView>("GETVIALITY_VIEW");
    h.reply("GET_VIALITYINFO", Value::record({{"time", "12:00"}, {"state", 1}}));
    ASSERT_TRUE(h.tap("GETVIALITY_VIEW", "Button_get"));
    ASSERT_TRUE(h.lastRequest("TO_GET_VIALITY"));
    // The last argument is the reply's flag. With 0 the new time is still drawn, but the stamina
    // toast must stay away, so drawing and announcing hang on different conditions.
    h.reply("TO_GET_VIALITY", Value::record({{"time", "18:00"}, {"state", 1}}), 0);
    EXPECT_THAT(h.toasts(), IsEmpty()) << "flag 0 granted nothing";
    EXPECT_EQ(h.text("GETVIALITY_VIEW", "Text_time"), "18:00") << "yet shown, as any reply";
    // Without a flag argument the reply counts as a success: the toast appears, and state 2 turns
    // the button back to its disabled look.
    h.reply("TO_GET_VIALITY", Value::record({{"time", "18:00"}, {"state", 2}}));
    EXPECT_THAT(h.toasts(), ElementsAre("恢复8点体力"));
    EXPECT_FALSE(h.enabled("GETVIALITY_VIEW", "Button_get"));
    EXPECT_EQ(h.text("GETVIALITY_VIEW", "Button_get"), "稍后");
}

Value inviteRow() {
    return Value::record({{"id", 1009}, {"type", 1}, {"subtype", 9}, {"award", "1&1&100;1&2&20000"}});
}

// Three records for two tests: a name with tags that must stay plain text, an ordinary one, and
// one whose amounts are zero. The invitation test relies on there being exactly three.
Value friends() {
    return Value::list({Value::record({{"name", "<font color=\"255,0,0\">红</font>"}, {"firstRechargeMoney", 30}, {"backMoney", 3}}),
                        Value::record({{"name", "乙"}, {"firstRechargeMoney", 60}, {"backMoney", 6}}),
                        Value::record({{"name", "丙"}, {"firstRechargeMoney", 0}, {"backMoney", 0}})});
}

TEST(Invitation, WithoutACodeEnteredTheConfirmAsksForOne) {
    ViewHarness h(ViewHarness::Fixture{});
    // Stands in for the friends page, so a test can see whether it was opened and with what data.
    StandInViews others{"INVITEDFRIENDS_VIEW"};
    auto view = h.open<InvitationView>("INVITATION_VIEW", inviteRow());
    // MatchesRegex has to match the whole text. The item names are left open by ".*", while the
    // two counts from the award, 100 and 20000, and the separator are fixed.
    EXPECT_THAT(h.text("INVITATION_VIEW", "Text_gift"), ::testing::MatchesRegex("礼包内含.*x100，.*x20000"));
    view->OnClick_ui_Button_look({Value(), Value(2)});  // under the loading view a tap cannot reach it
    EXPECT_FALSE(others.last("INVITEDFRIENDS_VIEW")) << "nothing to list before the info";
    ASSERT_TRUE(h.lastRequest("GET_ROLE_INVITE_INFO"));
    h.reply("GET_ROLE_INVITE_INFO", Value::record({{"inviteCode", "Q7X2"}, {"friendInviteCode", ""}, {"list", friends()}}));
    EXPECT_EQ(h.text("INVITATION_VIEW", "Text_state"), "您还没有输入邀请码！");
    EXPECT_EQ(h.text("INVITATION_VIEW", "Text_mycode"), "Q7X2");
    EXPECT_EQ(h.text("INVITATION_VIEW", "Text_count"), "已邀请的好友：3人");
    ASSERT_TRUE(h.shown("INVITATION_VIEW", "Button_sure"));

    h.clearRequests();
    ASSERT_TRUE(h.tap("INVITATION_VIEW", "Button_sure"));
    EXPECT_THAT(h.toasts(), ElementsAre("请输入邀请码"));
    EXPECT_THAT(h.requests(), IsEmpty());
    // A hostile code goes as typed: the server judges it.
    const std::string code = " <font color=\"1,2,3\">%s%d 12 ";
    ASSERT_TRUE(h.type("INVITATION_VIEW", "TextField_code", code));
    ASSERT_TRUE(h.tap("INVITATION_VIEW", "Button_sure"));
    auto sent = h.lastRequest("INPUT_INVITE_CODE");
    ASSERT_TRUE(sent) << h.requestLog();
    // The spaces at both ends, the tag and the "%s%d" would each expose a step that trims, strips
    // or formats the code on its way to the request.
    EXPECT_EQ(sent->fields.get("code").asText(), code);
    h.reply("INPUT_INVITE_CODE", Value::table());
    EXPECT_EQ(h.text("INVITATION_VIEW", "Text_state"), "您还没有输入邀请码！") << "the reply changes nothing";

    ASSERT_TRUE(h.tap("INVITATION_VIEW", "Button_look"));
    auto opened = others.last("INVITEDFRIENDS_VIEW");
    ASSERT_TRUE(opened);
    // The friends page gets the three records of the info reply handed over as its data.
    EXPECT_EQ(opened->data.length(), 3u);
}

TEST(Invitation, AnEnteredCodeShowsInTheFieldWithoutConfirm) {
    ViewHarness h(ViewHarness::Fixture{});
    h.open<InvitationView>("INVITATION_VIEW", inviteRow());
    // A friendInviteCode of "AB12" fills the field and hides the confirm button. The list without
    // records must still give a count, shown as 0.
    h.reply("GET_ROLE_INVITE_INFO", Value::record({{"inviteCode", "Q7X2"}, {"friendInviteCode", "AB12"}, {"list", Value::table()}}));
    EXPECT_EQ(h.text("INVITATION_VIEW", "Text_state"), "已输入邀请码");
    EXPECT_EQ(h.text("INVITATION_VIEW", "TextField_code"), "AB12");
    EXPECT_FALSE(h.shown("INVITATION_VIEW", "Button_sure"));
    EXPECT_EQ(h.text("INVITATION_VIEW", "Text_count"), "已邀请的好友：0人");
}

TEST(InvitedFriends, ListsTheRecordsAsTheyCameAndCloses) {
    ViewHarness h(ViewHarness::Fixture{});
    // The records come in as the open data, so no server reply is needed before the rows are read.
    h.open<InvitedFriendsView>("INVITEDFRIENDS_VIEW", friends());
    h.stepFrames(2);
    EXPECT_EQ(h.text("INVITEDFRIENDS_VIEW", kList, 1, "Text_name"), "<font color=\"255,0,0\">红</font>") << "plain text";
    EXPECT_EQ(h.text("INVITEDFRIENDS_VIEW", kList, 2, "Text_first"), "60");
    // An amount of zero is written out as "0" and not left blank.
    EXPECT_EQ(h.text("INVITEDFRIENDS_VIEW", kList, 3, "Text_back"), "0");
    ASSERT_TRUE(h.tap("INVITEDFRIENDS_VIEW", "Button_close"));
    EXPECT_FALSE(h.view<BaseUI>("INVITEDFRIENDS_VIEW"));
}

TEST(GiftCode, EmptySendsNothingARefusalKeepsTheTextASuccessEmptiesIt) {
    ViewHarness h(ViewHarness::Fixture{});
    h.open<PackageCodeView>("PACKAGECODE_VIEW");
    h.clearRequests();
    ASSERT_TRUE(h.tap("PACKAGECODE_VIEW", "Button_sure"));
    EXPECT_THAT(h.requests(), IsEmpty());
    // Unlike the invitation page, which asks for a code with a toast, this page stays silent when
    // the field has no text.
    EXPECT_THAT(h.toasts(), IsEmpty());
    // Bytes that are no UTF-8 reach the wire as replacement characters, and nothing throws.
    ASSERT_TRUE(h.type("PACKAGECODE_VIEW", "TextField_code", "VIP-2026\xc3"));
    ASSERT_TRUE(h.tap("PACKAGECODE_VIEW", "Button_sure"));
    auto sent = h.lastRequest("INPUT_GIFT_CODE");
    ASSERT_TRUE(sent);
    // The byte C3 opens a two-byte UTF-8 sequence that the string then breaks off, so it is sent
    // as U+FFFD, the bytes EF BF BD.
    EXPECT_EQ(sent->fields.get("code").asText(), "VIP-2026\xef\xbf\xbd");
    h.reply("INPUT_GIFT_CODE", Value::record({{"ret_msgId", 1}}), -1);
    // The field still holds the typed byte C3, so the replacement is made for the request and not
    // in the field itself.
    EXPECT_EQ(h.text("PACKAGECODE_VIEW", "TextField_code"), "VIP-2026\xc3") << "kept for another try";
    h.reply("INPUT_GIFT_CODE", Value::record({{"list", "2&1002&2;1&2&100"}}));
    EXPECT_EQ(h.text("PACKAGECODE_VIEW", "TextField_code"), "");
    auto pop = h.view<BaseUI>("GETITEM_VIEW");
    ASSERT_TRUE(pop);
    // The reply's list "2&1002&2;1&2&100" is one string, and splitting it at the semicolon gives
    // the two rewards of the pop-up.
    EXPECT_EQ(pop->getData().get("list").length(), 2u);
}

}  // namespace
}  // namespace qorble
