/*
 * Follows one player's data through three screens: the info card, the comparison of two teams, and
 * the detail view of one team. The card asks for a record and its buttons lead on to friendship
 * requests, chat, mail or the comparison; the comparison opens the detail view, with or without a
 * second request depending on its mode. The harness plays the server, so a view shows nothing of a
 * player until the test replies. Names and pictures of monsters, equipment and chips come from
 * small config tables in the shared fixture, and an id without a row there leaves its slot empty.
 * The last fixture skips the first two screens and hands the detail view a ready-made team.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/common/FunctionsText.h"
#include "app/views/chat/ChatView.h"
#include "app/views/friends/LookTeamView.h"
#include "app/views/friends/PlayerInfoView.h"
#include "app/views/friends/PlayerTeamView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/PageView.h"
#include "support/StandInViews.h"
#include "support/TableFixture.h"
#include "support/TouchInjector.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using test::tableOf;
using testsupport::ViewHarness;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The viewer's own id, also set in the profile; the comparison has to send it as the left side.
constexpr double kMe = 70001;

// Picture names follow the id: 101 gives "card101" and "head101".
Value monsterRow(int id, const char* name, int star) {
    return Value::record({{"id", id}, {"name", name}, {"star", star}, {"icon", "card" + std::to_string(id)},
                          {"headIcon", "head" + std::to_string(id)}});
}

// Serves both equipment and chips. For equipment, type is the number of the slot it fills, so 203
// with type 3 belongs in Panel_equip3. Chips leave it at 0, because their slot comes from the
// index in the chip's own record.
Value configRow(int id, const char* name, int star, int type = 0) {
    return Value::record({{"id", id}, {"name", name}, {"star", star}, {"icon", "i" + std::to_string(id)},
                          {"type", type}});
}

// The two ids differ in meaning: friendId is the player shown, while roleid tells whether a
// friendship exists, 0 for none. The union name holds tags so that a test can see whether they are
// shown as plain text.
Value card(double friendId, double roleid, double exitTime) {
    return Value::record({{"roleFriendInfo",
                           Value::record({{"friendId", friendId}, {"roleid", roleid}, {"name", "阿狸"},
                                          {"fight", 12345}, {"influenceName", "<b>会</b>"},
                                          {"level", 42}, {"vipLevel", 5}, {"icon", 3},
                                          {"exitTime", exitTime}})}});
}

class PlayerCardTest : public ::testing::Test {
  protected:
    // Without a reply the card stays open with no record, which lets a test look at the request
    // first or send an answer of its own.
    std::shared_ptr<PlayerInfoView> openCard(const Value& roleId, const Value& reply = {}) {
        auto view = h.open<PlayerInfoView>("PLAYERINFO_VIEW", roleId);
        if (!reply.isNil()) h.reply("LOOK_PLAYER_INFO", reply);
        return view;
    }

    // The equipment rows cover types 1, 3 and 6, with type 1 twice (201 and 207), so slots 2, 4
    // and 5 can never be filled from this table. The highest ids used in the teams, such as 999,
    // have no row at all.
    ViewHarness h{ViewHarness::Fixture{
        .profile = Value::record({{"id", kMe}, {"name", "我"}, {"level", 50}}),
        .tables = {{"MonsterConfig", tableOf({monsterRow(101, "皮皮", 3), monsterRow(102, "咕咕", 5),
                                              monsterRow(104, "嘟嘟", 7)})},
                   {"EquipConfig", tableOf({configRow(201, "剑", 2, 1), configRow(203, "盔", 3, 3),
                                            configRow(206, "靴", 4, 6), configRow(207, "刀", 5, 1)})},
                   {"ChipConfig", tableOf({configRow(302, "芯A", 2), configRow(305, "芯B", 6)})}}}};
    testsupport::StandInViews bars = testsupport::standInBars();
    testsupport::StandInViews screens = testsupport::standInMissingViews();
};

TEST_F(PlayerCardTest, TheCardAsksByTextAndShowsTheRecord) {
    openCard(Value(80002));
    auto look = h.lastRequest("LOOK_PLAYER_INFO");
    ASSERT_TRUE(look) << h.requestLog();
    // Opened with a number, yet the request carries text.
    EXPECT_EQ(look->fields.get("roleId"), Value("80002"));
    h.reply("LOOK_PLAYER_INFO", card(80002, 0, 0));
    EXPECT_EQ(h.text("PLAYERINFO_VIEW", "Text_name"), "阿狸");
    // The tags come through letter by letter, not read as formatting.
    EXPECT_EQ(h.text("PLAYERINFO_VIEW", "Text_union"), "<b>会</b>");
    EXPECT_EQ(h.text("PLAYERINFO_VIEW", "Text_level"), "42");
    // An exitTime of 0 gets a fixed text with no duration after it.
    EXPECT_EQ(h.text("PLAYERINFO_VIEW", "Text_state"), functions::getString(5000056));
}

TEST_F(PlayerCardTest, AbsenceIsRoundedUp) {
    struct Case {
        double seconds;
        std::string shown;
    };
    // The unit grows with the absence and the number is rounded up within it: 5400 seconds are 1.5
    // hours and show as 2, 259201 seconds are just over 3 days and show as 4, and 59 seconds show
    // as 1 minute.
    for (const Case& c : std::vector<Case>{{90 * 60, "2小时"}, {3 * 86400 + 1, "4天"}, {59, "1分钟"}}) {
        SCOPED_TRACE(c.seconds);
        // Closing first gives each duration a newly opened card that asks again, so the reply has
        // a request to answer.
        h.close("PLAYERINFO_VIEW");
        openCard(Value(80002), card(80002, 0, c.seconds));
        EXPECT_EQ(h.text("PLAYERINFO_VIEW", "Text_state"), functions::getString(5000057) + c.shown);
    }
}

TEST_F(PlayerCardTest, TheFriendshipButtonFollowsTheRecord) {
    struct Case {
        double roleid;
        int label;
        const char* request;
    };
    // A roleid of 0 offers an invitation; 90001, any sign of an existing friendship, offers
    // removal instead.
    for (const Case& c : std::vector<Case>{{0, 5000054, "INVITE_ADD_FRIEND"}, {90001, 5000055, "DELETE_FRIEND"}}) {
        SCOPED_TRACE(c.request);
        h.close("PLAYERINFO_VIEW");
        openCard(Value("80002"), card(80002, c.roleid, 0));
        EXPECT_EQ(h.text("PLAYERINFO_VIEW", "btn_friend"), functions::getString(c.label));
        // Removes the card's own opening request, so a count of exactly one belongs to the tap.
        h.clearRequests();
        ASSERT_TRUE(h.tap("PLAYERINFO_VIEW", "btn_friend"));
        ASSERT_EQ(h.requests().size(), 1u) << h.requestLog();
        EXPECT_EQ(h.requests()[0].name, c.request);
        EXPECT_EQ(h.requests()[0].fields.get("roleId"), Value("80002"));
        h.reply(c.request);
        // Unlike chat, mail and line-up, which close the card, the friendship button leaves it
        // open.
        EXPECT_TRUE(h.view<PlayerInfoView>("PLAYERINFO_VIEW")) << "the card stays";
    }
}

TEST_F(PlayerCardTest, ButtonsWaitForTheRecord) {
    openCard(Value(80002));
    // The refused reply carries a complete record, so the test also shows that a refusal's
    // contents are not taken over.
    h.reply("LOOK_PLAYER_INFO", card(80002, 0, 0), -1);  // refused: still no record
    h.clearRequests();
    for (const char* button : {"btn_friend", "btn_chat", "btn_team", "btn_email"}) {
        SCOPED_TRACE(button);
        // The tap itself still lands; it just has no effect while there is no record to work from.
        EXPECT_TRUE(h.tap("PLAYERINFO_VIEW", button));
        EXPECT_TRUE(h.view<PlayerInfoView>("PLAYERINFO_VIEW"));
    }
    EXPECT_TRUE(h.requests().empty()) << h.requestLog();
    EXPECT_FALSE(h.view<BaseUI>("CHAT_VIEW"));
    EXPECT_FALSE(h.view<BaseUI>("EMAIL_PRIVATE_VIEW"));
    EXPECT_FALSE(h.view<BaseUI>("LOOKTEAM_VIEW"));
}

TEST_F(PlayerCardTest, PrivateChatClosesTheCardAndTurnsAnOpenChat) {
    // Chat is already open on channel 1 before the card appears, so the tab and name checked below
    // come from the card turning the existing view.
    h.open<ChatView>("CHAT_VIEW", Value::record({{"channel", 1}}));
    openCard(Value(80002), card(80002, 0, 0));
    ASSERT_TRUE(h.tap("PLAYERINFO_VIEW", "btn_chat"));
    EXPECT_FALSE(h.view<PlayerInfoView>("PLAYERINFO_VIEW"));
    auto chat = h.view<ChatView>("CHAT_VIEW");
    ASSERT_TRUE(chat);
    EXPECT_EQ(chat->selectedTab(), 3);
    EXPECT_EQ(h.text("CHAT_VIEW", "TextField_name"), "阿狸");
}

TEST_F(PlayerCardTest, ALetterFromTheCardAnswersNothing) {
    openCard(Value(80002), card(80002, 0, 0));
    ASSERT_TRUE(h.tap("PLAYERINFO_VIEW", "btn_email"));
    EXPECT_FALSE(h.view<PlayerInfoView>("PLAYERINFO_VIEW"));
    ASSERT_TRUE(h.view<BaseUI>("EMAIL_PRIVATE_VIEW"));
    EXPECT_EQ(h.text("EMAIL_PRIVATE_VIEW", "Text_name"), "阿狸");
    h.type("EMAIL_PRIVATE_VIEW", "TextField_msg", "你好[01]");
    ASSERT_TRUE(h.tap("EMAIL_PRIVATE_VIEW", "btn_send"));
    auto sent = h.lastRequest("EMAIL_PRIVATEEMAIL");
    ASSERT_TRUE(sent);
    // Here the id goes out as a number, while the requests of the other buttons carry it as text.
    EXPECT_EQ(sent->fields.get("friendId"), Value(80002));
    // An emailId of 0 marks a new letter, one that replies to no earlier mail.
    EXPECT_EQ(sent->fields.get("emailId"), Value(0));
    // Square brackets and digits in the message must reach the server unchanged.
    EXPECT_EQ(sent->fields.get("content"), Value("你好[01]"));
}

TEST_F(PlayerCardTest, LineUpComparesWithTheViewer) {
    openCard(Value(80002), card(80002, 0, 0));
    // Leaves the comparison's request as the one to be found after the tap.
    h.clearRequests();
    ASSERT_TRUE(h.tap("PLAYERINFO_VIEW", "btn_team"));
    EXPECT_FALSE(h.view<PlayerInfoView>("PLAYERINFO_VIEW"));
    auto sent = h.lastRequest("LOOK_PLAYER_TEAM");
    ASSERT_TRUE(sent) << h.requestLog();
    EXPECT_EQ(sent->fields.get("roleId"), Value("70001")) << "the viewer on the left";
    EXPECT_EQ(sent->fields.get("targetRoleId"), Value("80002"));
}

TEST_F(PlayerCardTest, ARoleIdBelowOneShowsNoLineUp) {
    // The card opens with a negative id without complaint; the id is turned down when the line-up
    // is asked for, with a single toast and no new view.
    openCard(Value(-5), card(-5, 0, 0));
    ASSERT_TRUE(h.tap("PLAYERINFO_VIEW", "btn_team"));
    EXPECT_THAT(h.toasts(), ElementsAre(functions::getString(9000018)));
    EXPECT_FALSE(h.view<BaseUI>("LOOKTEAM_VIEW"));
}

// One side of a comparison. The team is attached only when given, since cross-server replies send
// their monsters in separate lists beside the intro.
Value intro(double roleId, const char* name, Value team = {}) {
    Value side = Value::record({{"roleId", roleId}, {"name", name}, {"fight", 999}, {"level", 33}});
    if (!team.isNil()) side.set("monsterTeamIntro", team);
    return side;
}

// The figures follow the index, so a row can be recognised by its values: index 2 gives level 12,
// fight 1002, atk 52 and hp 702. baseMonsterId finds the row in MonsterConfig, while monsterId
// names this one monster and is what equipment and chips refer to.
Value entry(int baseMonsterId, int index, double monsterId, int evolve = 0) {
    return Value::record({{"baseMonsterId", baseMonsterId}, {"level", 10 + index}, {"index", index},
                          {"evolveLevel", evolve}, {"fight", 1000 + index}, {"atk", 50 + index},
                          {"hp", 700 + index}, {"monsterId", monsterId}});
}

TEST_F(PlayerCardTest, ThisServersComparisonAsksForTheSideOfTheLook) {
    // With neither a server nor a cross flag in the data, the comparison uses this server's
    // request, whose reply holds the teams but no equipment.
    auto view = h.open<LookTeamView>("LOOKTEAM_VIEW", Value::record({{"roleId1", 55}, {"roleId2", 66}}));
    EXPECT_EQ(h.lastRequest("LOOK_PLAYER_TEAM")->fields.get("roleId"), Value("55"));
    h.reply("LOOK_PLAYER_TEAM",
            Value::record({{"leftIntro", intro(55, "左", Value::list({entry(101, 1, 1)}))},
                           {"rightIntro", intro(66, "右", Value::list({entry(102, 1, 9), entry(104, 2, 8)}))}}));
    EXPECT_EQ(h.text("LOOKTEAM_VIEW", "Text_name_right"), "右");
    EXPECT_EQ(h.text("LOOKTEAM_VIEW", "AtlasLabel_level_left"), "33");
    EXPECT_EQ(h.text("LOOKTEAM_VIEW", "ScrollView_right", 2, "Text_name"), "嘟嘟");
    // The second monster on the right was built with index 2, hence 10 + 2.
    EXPECT_EQ(h.text("LOOKTEAM_VIEW", "ScrollView_right", 2, "Text_level"), "12");
    h.clearRequests();
    ASSERT_TRUE(h.tap("LOOKTEAM_VIEW", "ScrollView_right", 2, "btn_look")) << h.tree();
    auto sent = h.lastRequest("LOOK_MONSTER_INFO");
    ASSERT_TRUE(sent) << h.requestLog();
    // The look was at the right side, so its id 66 is sent and not the 55 that the view was opened
    // with first.
    EXPECT_EQ(sent->fields.get("roleId"), Value("66"));
    // The detail view has to wait for the reply, as the monsters' full data is not there yet.
    EXPECT_FALSE(h.view<BaseUI>("PLAYERTEAM_VIEW"));
    h.reply("LOOK_MONSTER_INFO", Value::record({{"monsterList", Value::list({entry(102, 1, 9), entry(104, 2, 8)})}}));
    auto detail = h.view<PlayerTeamView>("PLAYERTEAM_VIEW");
    ASSERT_TRUE(detail);
    // The checked monster is passed on by its config id, 104, not by its monsterId, 8. It stands
    // second in the list, which gives position 2.
    EXPECT_EQ(detail->getData().get("checked"), Value(104));
    EXPECT_EQ(h.text("PLAYERTEAM_VIEW", "Text_owner"), "右");
    EXPECT_EQ(detail->selectedPosition(), 2);
}

TEST_F(PlayerCardTest, CrossServerWinsAndAWaitingReplyIsIgnored) {
    // Both isCross and isGuess are set, so the data fits two modes and the view has to choose; the
    // checks below expect Cross and no CROSS_LINEUP request.
    auto view = h.open<LookTeamView>(
        "LOOKTEAM_VIEW", Value::record({{"roleId2", 66}, {"serverId", 3}, {"isCross", true},
                                        {"id", 12}, {"isGuess", true}}));
    EXPECT_EQ(view->mode(), LookTeamView::Mode::Cross);
    auto sent = h.lastRequest("CROSS_PLAYERINFO");
    ASSERT_TRUE(sent) << h.requestLog();
    EXPECT_EQ(sent->fields.get("serverId"), Value(3));
    EXPECT_EQ(sent->fields.get("targetRoleId"), Value("66"));
    EXPECT_FALSE(h.lastRequest("CROSS_LINEUP"));
    // Holds the teams and the equipment together, which is why a look at a monster later needs no
    // further request.
    const Value full = Value::record({{"leftIntro", intro(1, "左")},
                                      {"rightIntro", intro(66, "右")},
                                      {"leftMonsterList", Value::list({entry(101, 1, 1)})},
                                      {"rightMonsterList", Value::list({entry(102, 1, 9)})},
                                      {"rightEquipList", Value::list({Value::record({{"monsterId", 9}, {"baseEquipId", 203}, {"level", 4}})})},
                                      {"rightChipList", Value::table()}});
    // A reply with wait set carries no result yet. Its left name must not appear, and the team
    // must stay empty until the full reply comes.
    h.reply("CROSS_PLAYERINFO", Value::record({{"wait", 1}, {"leftIntro", intro(1, "等")}}));
    EXPECT_EQ(h.text("LOOKTEAM_VIEW", "Text_name_left"), "");
    EXPECT_EQ(view->teamOf(1).length(), 0u);
    h.reply("CROSS_PLAYERINFO", full);
    EXPECT_EQ(h.text("LOOKTEAM_VIEW", "Text_name_left"), "左");
    h.clearRequests();
    ASSERT_TRUE(h.tap("LOOKTEAM_VIEW", "ScrollView_right", 1, "btn_look"));
    EXPECT_TRUE(h.requests().empty()) << "everything came with the first reply";
    auto detail = h.view<PlayerTeamView>("PLAYERTEAM_VIEW");
    ASSERT_TRUE(detail);
    EXPECT_EQ(h.text("PLAYERTEAM_VIEW", "Text_owner"), "右");
    EXPECT_EQ(detail->selectedPosition(), 1);
    // The item is worn by monsterId 9, which is monster 102 on the right, and 203 has type 3, so
    // it shows in the third slot.
    auto equip3 = h.node("PLAYERTEAM_VIEW", "Panel_equip3")->seekByName<platform::ui::ImageView>("Image_icon");
    EXPECT_TRUE(equip3 && equip3->isVisible()) << "the side's own equipment";
}

// Inherits the harness and config tables but opens the detail view directly, with a team whose
// slot numbers and list positions differ.
class PlayerTeamTest : public PlayerCardTest {
  protected:
    // Slots 1, 2 and 4: three monsters, no monster in slot 3.
    Value gapTeam(Value checked = Value(102)) {
        // Five of these belong to monsterId 8, which is monster 104. Items 201 and 207 compete for
        // slot 1, 999 has no config row, and the last item is worn by monsterId 9, so it must not
        // appear on monster 104.
        Value equips = Value::list({Value::record({{"monsterId", 8}, {"baseEquipId", 201}, {"level", 3}}),
                               Value::record({{"monsterId", 8}, {"baseEquipId", 207}, {"level", 5}, {"refineLevel", 3}}),
                               Value::record({{"monsterId", 8}, {"baseEquipId", 203}, {"level", 1}}),
                               Value::record({{"monsterId", 8}, {"baseEquipId", 206}, {"level", 2}}),
                               Value::record({{"monsterId", 8}, {"baseEquipId", 999}, {"level", 2}}),
                               Value::record({{"monsterId", 9}, {"baseEquipId", 201}, {"level", 9}})});
        // The index is the slot: 302 goes to slot 2 and 305 to slot 5. Slot 3 stays empty although
        // a chip names it, because 999 is not in ChipConfig.
        Value chips = Value::list({Value::record({{"monsterId", 8}, {"index", 2}, {"baseChipId", 302}, {"level", 4}}),
                              Value::record({{"monsterId", 8}, {"index", 5}, {"baseChipId", 305}, {"level", 6}}),
                              Value::record({{"monsterId", 8}, {"index", 3}, {"baseChipId", 999}, {"level", 1}})});
        Value data = Value::record({{"roleInfo", intro(66, "右")},
                                    {"monsterList", Value::list({entry(101, 1, 7), entry(102, 2, 9), entry(104, 4, 8, 2)})},
                                    {"equipList", equips},
                                    {"chipList", chips}});
        // A nil value leaves the field out altogether, which is the case of a team opened with no
        // monster chosen.
        if (!checked.isNil()) data.set("checked", checked);
        return data;
    }
    std::shared_ptr<PlayerTeamView> open(Value checked = Value(102)) {
        return h.open<PlayerTeamView>("PLAYERTEAM_VIEW", gapTeam(checked));
    }
    // Gives "-" when the panel or image is missing or the image is hidden, otherwise the name of
    // its picture, so one comparison covers both presence and content.
    std::string slotPicture(const std::string& panel, const char* node) {
        auto holder = h.node("PLAYERTEAM_VIEW", panel);
        auto image = holder ? holder->seekByName<platform::ui::ImageView>(node) : nullptr;
        return image && image->isVisible() ? image->getPicture().name : "-";
    }
};

TEST_F(PlayerTeamTest, PagesAndTheStripGoByListPosition) {
    auto view = open();
    auto pages = std::dynamic_pointer_cast<platform::ui::PageView>(h.node("PLAYERTEAM_VIEW", "PageView_card"));
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->getPageCount(), 3u);
    // Positions count from 1 and pages from 0, so position 2 is page 1 below.
    EXPECT_EQ(view->selectedPosition(), 2) << "the checked monster";
    // The selection is set at once, but the page is read after a second of stepped time, which
    // lets the scrolling finish.
    h.stepSeconds(1);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
    pages->scrollToPage(2);  // the player turns to the last page
    h.stepSeconds(1);
    EXPECT_EQ(view->selectedPosition(), 3);
    // Page 2 is the third monster in the list, though it stands in slot 4. The 2 after the name is
    // its evolveLevel.
    EXPECT_EQ(h.text("PLAYERTEAM_VIEW", "Text_name"), "嘟嘟2") << "the monster of slot 4";
    EXPECT_EQ(view->effectHolder(), h.cell("PLAYERTEAM_VIEW", "ScrollView_strip", 3));
    // Now the other direction: a tap on the strip selects at once and the pages follow.
    h.tap(h.cell("PLAYERTEAM_VIEW", "ScrollView_strip", 1));
    EXPECT_EQ(view->selectedPosition(), 1);
    EXPECT_EQ(h.text("PLAYERTEAM_VIEW", "Text_name"), "皮皮");
    h.stepSeconds(1);
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
    EXPECT_EQ(view->effectHolder(), h.cell("PLAYERTEAM_VIEW", "ScrollView_strip", 1));
}

TEST_F(PlayerTeamTest, WithoutACheckedMonsterNothingIsSelected) {
    auto view = open(Value());
    // Lets time pass, so a selection made late by the page view would show up too.
    h.stepSeconds(0.5);
    EXPECT_EQ(view->selectedPosition(), 0);
    EXPECT_FALSE(view->effectHolder());
    EXPECT_EQ(h.text("PLAYERTEAM_VIEW", "Text_name"), "");
}

TEST_F(PlayerTeamTest, SlotsShowWhatTheMonsterWears) {
    auto view = open(Value(104));
    // Monster 104 was built with index 4, hence 1000 + 4.
    EXPECT_EQ(h.text("PLAYERTEAM_VIEW", "Text_fight"), "1004");
    EXPECT_NE(slotPicture("Panel_equip1", "Image_icon"), "-");
    // 201 and 207 both have type 1, and 207 comes later in the list.
    EXPECT_EQ(ViewHarness::textOf(h.node("PLAYERTEAM_VIEW", "Panel_equip1")->seekByName("Text_name"), "name"),
              "刀+3") << "a later one of the type wins, with its refining";
    EXPECT_EQ(ViewHarness::textOf(h.node("PLAYERTEAM_VIEW", "Panel_equip3")->seekByName("Text_name"), "name"),
              "盔") << "unrefined: the name alone";
    // No item has these types, so the frame shows the empty picture and the icon is hidden.
    for (int slot : {2, 4, 5}) {
        SCOPED_TRACE(slot);
        const std::string panel = "Panel_equip" + std::to_string(slot);
        EXPECT_EQ(slotPicture(panel, "Image_frame"), PlayerTeamView::kEmptySlot);
        EXPECT_EQ(slotPicture(panel, "Image_icon"), "-");
    }
    EXPECT_NE(slotPicture("Panel_equip3", "Image_icon"), "-");
    EXPECT_NE(slotPicture("Panel_equip6", "Image_icon"), "-");
    EXPECT_EQ(ViewHarness::textOf(h.node("PLAYERTEAM_VIEW", "Panel_chip5")->seekByName("Text_name"), "name"),
              "芯B");
    for (int slot = 1; slot <= 6; ++slot) {
        SCOPED_TRACE(slot);
        // The chips of monsterId 8 with a config row sit in slots 2 and 5.
        const bool filled = slot == 2 || slot == 5;
        EXPECT_EQ(slotPicture("Panel_chip" + std::to_string(slot), "Image_icon") != "-", filled);
    }
    // The label depends on the panel in front: 5000026 with equipment, 5000025 with chips.
    EXPECT_EQ(h.text("PLAYERTEAM_VIEW", "btn_switch"), functions::getString(5000026));
    ASSERT_TRUE(h.tap("PLAYERTEAM_VIEW", "btn_switch"));
    EXPECT_TRUE(h.shown("PLAYERTEAM_VIEW", "Panel_chip"));
    EXPECT_EQ(h.text("PLAYERTEAM_VIEW", "btn_switch"), functions::getString(5000025));
    // Closing the chips leads back to the equipment instead of leaving the view.
    ASSERT_TRUE(h.tap("PLAYERTEAM_VIEW", "btn_chip_close"));
    EXPECT_TRUE(h.shown("PLAYERTEAM_VIEW", "Panel_equip"));
}

}  // namespace
}  // namespace qorble
