/*
 * Checks the chat screen, the horn banner and the horn dialog together with the message cache
 * behind them. Messages mostly enter as server pushes through pushChat, are kept in ChatCache
 * under their lists, and come out as rows, tab badges and, for channel 4, as a broadcast on the
 * banner. Outgoing text is typed and sent with the real buttons, and the tests read the logged
 * request before they reply to it. Time moves only when a test steps it, which makes the banner's
 * schedule exact. The helpers turn each result into text, with special words for what is not
 * there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/cache/ChatCache.h"
#include "app/common/FunctionsText.h"
#include "app/utils/FunctionsEvents.h"
#include "app/views/chat/ChatView.h"
#include "app/views/chat/HornShowView.h"
#include "app/views/chat/HornView.h"
#include "app/views/common/RichText.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::NodePtr;
using platform::Value;
using testsupport::Calls;
using testsupport::ViewHarness;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The id of the player in the fixture's profile. A record with this roleid is the player's own
// message; the default 80002 in record() is somebody else.
constexpr double kMe = 70001;
constexpr double kHornItem = 1014;  // GameConfig row 35 of the shipped tables

Value record(double channel, std::string content, double roleId = 80002,
             std::string sender = "阿狸") {
    return Value::record({{"chatChannel", channel},
                          {"content", std::move(content)},
                          {"roleid", roleId},
                          {"vipLevel", 3},
                          {"senderName", std::move(sender)},
                          {"icon", 2}});
}

// What a list widget holds: the contents, oldest first.
std::vector<std::string> contents(const std::shared_ptr<CommonScroll>& list) {
    // A tab that was never shown has no list, and a list may hold no table yet. Both give an empty
    // vector, so a test that means "no list" has to check listOf itself.
    std::vector<std::string> out;
    if (!list) return out;
    if (const auto table = list->getDataList().asTable())
        for (const Value& r : table->array()) out.push_back(r.get("content").toText());
    return out;
}

class ChatTest : public ::testing::Test {
  protected:
    // The stock has to be part of the fixture data, so it is a constructor argument that the horn
    // fixtures pass on. Above 0 the player owns one stack of that count; at 0 the outfit table is
    // empty.
    explicit ChatTest(double horns = 0)
        : h(ViewHarness::Fixture{
              .profile = Value::record({{"id", kMe}, {"name", "我"}, {"level", 50}}),
              .owned = Value::record(
                  {{"RoleOutfit",
                    horns > 0 ? Value::list({Value::record({{"id", 501},
                                                            {"baseOutfitId", kHornItem},
                                                            {"count", horns}})})
                              : Value::table()}})}) {}

    std::shared_ptr<ChatView> chat() { return h.view<ChatView>("CHAT_VIEW"); }
    // Takes the same way in as a message from the server, so the cache, an open chat view and the
    // banner all get to react.
    void pushChat(const Value& chatObject) {
        h.push("PUSH_CHATMSG", Value::record({{"chatObject", chatObject}}));
    }
    // A hidden badge reads "-", which keeps it apart from a badge that shows a number, whatever
    // the number.
    std::string badge(int tab) {
        const std::string n = std::to_string(tab);
        return h.shown("CHAT_VIEW", "Image_red" + n) ? h.text("CHAT_VIEW", "Text_red" + n) : "-";
    }
    std::string sent(std::string_view field) {
        auto request = h.lastRequest("SEND_CHATMSG");
        if (!request) return "<none>";
        const Value value = request->fields.get(field);
        return value.isNil() ? "<absent>" : value.toText();
    }
    // Rows count from 1, oldest first. The text is the markup given to the bubble, after outside
    // tags have been made harmless and before emoticon codes become pictures.
    std::string bubble(int row) {
        auto rich = ChatView::bubbleText(h.cell("CHAT_VIEW", "ScrollView_main", row));
        return rich && rich->getText() ? *rich->getText() : "<no bubble>";
    }

    ViewHarness h;
    testsupport::StandInViews screens = testsupport::standInMissingViews();
    // The page's bars are not looked at here (the status bar asks for the profile).
    testsupport::StandInViews bars = testsupport::standInBars();
};

TEST_F(ChatTest, EachChannelShowsOnItsTabs) {
    h.open<ChatView>("CHAT_VIEW");
    pushChat(record(4, "horn"));
    pushChat(record(2, "guild"));
    pushChat(record(1, "world"));
    pushChat(record(3, "private"));
    // A tab gets its list only when it is first shown, so each tab is visited before the lists are
    // read. Channel 4 then appears on tabs 1 and 4, channel 2 on 2 and 4, channel 1 on 1 and 4,
    // and channel 3 on tab 3 alone.
    for (int tab = 1; tab <= 4; ++tab) chat()->OnSelectCannel({Value(tab)});
    EXPECT_THAT(contents(chat()->listOf(1)), ElementsAre("horn", "world"));
    EXPECT_THAT(contents(chat()->listOf(2)), ElementsAre("guild"));
    EXPECT_THAT(contents(chat()->listOf(3)), ElementsAre("private"));
    EXPECT_THAT(contents(chat()->listOf(4)), ElementsAre("horn", "guild", "world"));
    EXPECT_EQ(h.view<HornShowView>("HORN_SHOW_VIEW")->shownMarkup(),
              "<font color='255,165,0'>阿狸</font>：horn")
        << "the horn message is on the banner as well";
}

TEST_F(ChatTest, AListHoldsTheNewestFifty) {
    h.open<ChatView>("CHAT_VIEW");
    // One message more than fits: m1 falls out at the front when m51 is added at the back. World
    // messages also go into list 4, which is cut to fifty by itself.
    for (int n = 1; n <= 51; ++n) pushChat(record(1, "m" + std::to_string(n)));
    EXPECT_EQ(contents(chat()->listOf(1)).size(), 50u);
    EXPECT_EQ(contents(chat()->listOf(1)).front(), "m2");
    EXPECT_EQ(contents(chat()->listOf(1)).back(), "m51");
    EXPECT_EQ(ChatCache::getMessageList(4).length(), 50.0) << "and list 4 on its own";
}

TEST_F(ChatTest, AWorldMessageOnTheGuildTabRaisesTheWorldBadgesOnly) {
    pushChat(record(2, "guild"));
    h.open<ChatView>("CHAT_VIEW", Value::record({{"channel", 2}}));
    EXPECT_THAT(contents(chat()->listOf(2)), ElementsAre("guild"));
    EXPECT_EQ(badge(2), "-") << "shown, so read";
    pushChat(record(1, "world"));
    EXPECT_THAT(contents(chat()->listOf(2)), ElementsAre("guild"));
    // The two checks together show that both badges are up and equal, without fixing the number
    // they show.
    EXPECT_EQ(badge(1), badge(4));
    EXPECT_NE(badge(1), "-");
    EXPECT_EQ(badge(2), "-");
    EXPECT_FALSE(chat()->listOf(1)) << "tab 1 was never shown";
}

TEST_F(ChatTest, BadgesStopAtNinetyNine) {
    // Fills the cache directly, before a view exists, so the badge must come from the stored count
    // when the view opens. 120 unread guild messages show as 99.
    for (int n = 0; n < 120; ++n) ChatCache::addMessage(record(2, "g"));
    h.open<ChatView>("CHAT_VIEW");
    EXPECT_EQ(badge(2), "99");
    EXPECT_EQ(badge(3), "-");
}

TEST_F(ChatTest, RefreshingTheAllTabReadsWorldAndGuildButLeavesPrivateUnread) {
    pushChat(record(2, "guild"));
    pushChat(record(3, "private"));
    h.open<ChatView>("CHAT_VIEW", Value::record({{"channel", 4}}));
    EXPECT_EQ(ChatCache::getNewMsgCountBy(1), 0);
    EXPECT_EQ(ChatCache::getNewMsgCountBy(2), 0);
    pushChat(record(3, "private 2"));
    // One private message came before the view opened and one after. Neither was shown, so the
    // count is 2 until tab 3 is selected.
    EXPECT_EQ(ChatCache::getNewMsgCountBy(3), 2) << "the all tab does not show private chat";
    EXPECT_EQ(badge(3), "2");
    chat()->OnSelectCannel({Value(3)});
    EXPECT_EQ(ChatCache::getNewMsgCountBy(3), 0);
}

TEST_F(ChatTest, SendingChecksInOrderAndSendsTheTextAsTyped) {
    h.open<ChatView>("CHAT_VIEW", Value::record({{"channel", 4}}));
    struct Case {
        int tab;
        std::string name, message;
        std::string toast;  // empty: sent
    };
    // The second case has neither name nor message and gets the toast for the name, which proves
    // the order. A message of blanks or tabs counts as empty, yet the blanks around a real text
    // are sent along.
    const std::vector<Case> cases = {
        {4, "", "   ", functions::getString(3000002)},
        {3, "", "", functions::getString(3000001)},  // the name is checked first
        {3, "", "hi", functions::getString(3000001)},
        {3, "阿狸", " \t", functions::getString(3000002)},
        {1, "", "  hello ", ""},
        {4, "", " all ", ""},
        {3, "阿狸", " psst", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        SCOPED_TRACE(c.message);
        h.clearRequests();
        chat()->OnSelectCannel({Value(c.tab)});
        // The test does not clear the name typed for tab 3, so the tab 1 and tab 4 cases after it
        // also show that a name left over is not sent from there.
        if (c.tab == 3) {
            ASSERT_TRUE(h.type("CHAT_VIEW", "TextField_name", c.name));
        }
        ASSERT_TRUE(h.type("CHAT_VIEW", "TextField_msg", c.message));
        // Toasts pile up over the cases and two neighbouring cases expect the same text, so only a
        // larger count proves that this tap raised one.
        const auto before = h.toasts().size();
        ASSERT_TRUE(h.tap("CHAT_VIEW", "btn_send")) << h.tree();
        if (!c.toast.empty()) {
            EXPECT_TRUE(h.requests().empty()) << h.requestLog();
            ASSERT_GT(h.toasts().size(), before);
            EXPECT_EQ(h.toasts().back(), c.toast);
            continue;
        }
        EXPECT_EQ(h.requests().size(), 1u) << h.requestLog();
        EXPECT_EQ(sent("content"), c.message) << "untrimmed";
        // The all tab is a mixed view and not a channel to write to: a message typed there goes
        // out as world chat, channel 1.
        EXPECT_EQ(sent("chatChannel"), c.tab == 4 ? "1" : std::to_string(c.tab));
        EXPECT_EQ(sent("targetRoleName"), c.tab == 3 ? c.name : "<absent>") << "only the private tab";
        EXPECT_EQ(h.text("CHAT_VIEW", "TextField_msg"), c.message) << "kept until the reply";
        h.reply("SEND_CHATMSG");
    }
}

TEST_F(ChatTest, TheFieldEmptiesOnlyWhenTheSendSucceeds) {
    h.open<ChatView>("CHAT_VIEW");
    h.type("CHAT_VIEW", "TextField_msg", "hello");
    h.tap("CHAT_VIEW", "btn_send");
    // A failed reply leaves the text for another try. The success below is played without a second
    // send, so the reply alone is what empties the field.
    h.reply("SEND_CHATMSG", Value::record({{"ret_msgId", 99}}), -1);
    EXPECT_EQ(h.text("CHAT_VIEW", "TextField_msg"), "hello");
    h.reply("SEND_CHATMSG");
    EXPECT_EQ(h.text("CHAT_VIEW", "TextField_msg"), "");
}

TEST_F(ChatTest, RowsTakeTheSenderSideAndTheBubbleFitsTheText) {
    h.open<ChatView>("CHAT_VIEW");
    pushChat(record(1, "hi", 80002));
    pushChat(record(1, "mine", kMe, "我"));
    // Sixty letters without a blank offer no place to break between words, so the wrapping has to
    // split the run itself.
    pushChat(record(1, std::string(60, 'w')));
    h.stepSeconds(1.5);
    auto headX = [&](int row) { return h.node("CHAT_VIEW", "ScrollView_main", row, "btn_head")->getPositionX(); };
    EXPECT_LT(headX(1), 300) << "another player's row on the left";
    EXPECT_GT(headX(2), 300) << "the player's own on the right";
    EXPECT_FALSE(h.node("CHAT_VIEW", "ScrollView_main", 1, "Image_rank")->isVisible());
    EXPECT_EQ(h.text("CHAT_VIEW", "ScrollView_main", 2, "Text_name"), "我");

    auto size = [&](int row) {
        return h.node("CHAT_VIEW", "ScrollView_main", row, "Image_bubble")->getContentSize();
    };
    // "hi" is smaller than the smallest bubble, so both sides are the minimum plus the padding.
    // Row 3 is above the minimum and follows the measured text instead.
    EXPECT_FLOAT_EQ(size(1).width, ChatView::kMinBubbleWidth + ChatView::kBubblePadWidth);
    EXPECT_FLOAT_EQ(size(1).height, ChatView::kMinBubbleHeight + ChatView::kBubblePadHeight);
    auto longText = ChatView::bubbleText(h.cell("CHAT_VIEW", "ScrollView_main", 3));
    ASSERT_TRUE(longText);
    EXPECT_LE(longText->getContentSize().width, ChatView::kWrapWidth);
    EXPECT_GT(longText->getRowNodes().size(), 1u) << "wrapped at 340";
    EXPECT_FLOAT_EQ(size(3).width, longText->getContentSize().width + ChatView::kBubblePadWidth);
    EXPECT_FLOAT_EQ(size(3).height, longText->getContentSize().height + ChatView::kBubblePadHeight);
}

TEST_F(ChatTest, OutsideMarkupIsShownAsTextAndOnlyEmoticonsTakeEffect) {
    h.open<ChatView>("CHAT_VIEW");
    // Holds a picture tag, a colour tag and two emoticon codes. Only the codes may have an effect
    // when a message like this comes from another player.
    const std::string hostile = "<img src='/etc/passwd'/><font color='255,0,0'>red</font>[40][05]";
    pushChat(record(1, hostile, 80002, "<b>x</b>"));
    pushChat(record(4, hostile, 80002, "<font size='90'>big</font>"));
    h.stepSeconds(1.5);
    // Replacing each "<" by its full-width form is enough, since no tag can start without it; ">"
    // and the codes stay as they are. The name label below draws plain text, so there the name is
    // left unchanged.
    EXPECT_EQ(bubble(1), "＜img src='/etc/passwd'/>＜font color='255,0,0'>red＜/font>[40][05]");
    EXPECT_EQ(h.text("CHAT_VIEW", "ScrollView_main", 1, "Text_name"), "<b>x</b>") << "plain text";
    auto rich = ChatView::bubbleText(h.cell("CHAT_VIEW", "ScrollView_main", 1));
    int faces = 0;
    rich->getBaseNode()->enumerateDescendants([&](platform::Node& node) {
        auto* image = dynamic_cast<platform::ui::ImageView*>(&node);
        if (image) {
            ++faces;
            EXPECT_THAT(image->getPicture().name, ::testing::HasSubstr("emotion"));
        }
        // Returning false lets the walk go on after a match; the expected count of 2 depends on
        // that.
        return false;
    });
    EXPECT_EQ(faces, 2) << "[40] shows emoticon 1, [05] emoticon 5, nothing else is a picture";
    // On the banner the name stands inside markup, so unlike in the row it is treated too. The
    // only real tag is the banner's own colour around the name, and the message part equals the
    // bubble of row 2.
    EXPECT_EQ(h.view<HornShowView>("HORN_SHOW_VIEW")->shownMarkup(),
              "<font color='255,165,0'>＜font size='90'>big＜/font></font>：" + bubble(2));
}

TEST_F(ChatTest, AHugeMessageAndNameAreCutBeforeTheyAreLaidOut) {
    h.open<ChatView>("CHAT_VIEW");
    // 1 << 20 is 1,048,576 letters. The message is cut to the default bound and the name to the
    // shorter name bound, in the row and on the banner alike.
    const std::string huge(1 << 20, 'w');
    pushChat(record(1, huge, 80002, huge));
    pushChat(record(4, huge, 80002, huge));
    h.stepSeconds(1.5);
    EXPECT_EQ(bubble(1), functions::boundOutsideText(huge));
    EXPECT_EQ(h.text("CHAT_VIEW", "ScrollView_main", 1, "Text_name"),
              functions::boundOutsideText(huge, functions::kOutsideNameChars));
    EXPECT_EQ(h.view<HornShowView>("HORN_SHOW_VIEW")->shownMarkup(),
              "<font color='255,165,0'>" +
                  functions::boundOutsideText(huge, functions::kOutsideNameChars) + "</font>：" +
                  functions::boundOutsideText(huge));
}

TEST_F(ChatTest, TheAvatarOpensTheCardOfAnotherPlayerOnly) {
    h.open<ChatView>("CHAT_VIEW");
    pushChat(record(1, "mine", kMe));
    pushChat(record(1, "theirs", 80002));
    h.stepSeconds(1.5);
    // Row 1 is the player's own, so the tap ends in a toast and no profile is asked for. For row 2
    // the numeric roleid goes out as text.
    ASSERT_TRUE(h.tap("CHAT_VIEW", "ScrollView_main", 1, "btn_head")) << h.tree();
    EXPECT_THAT(h.toasts(), ElementsAre(functions::getString(3000070)));
    EXPECT_FALSE(h.lastRequest("LOOK_PLAYER_INFO"));
    ASSERT_TRUE(h.tap("CHAT_VIEW", "ScrollView_main", 2, "btn_head"));
    auto look = h.lastRequest("LOOK_PLAYER_INFO");
    ASSERT_TRUE(look) << h.requestLog();
    EXPECT_EQ(look->fields.get("roleId"), Value("80002"));
}

TEST_F(ChatTest, ARedPacketRowShowsThePacketAndOpensIt) {
    h.open<ChatView>("CHAT_VIEW");
    // 12345678901 is larger than a 32-bit integer can hold, so the id has to stay a wide number
    // and be written out in full, without an exponent. It travels back in the request's "time"
    // field.
    h.push("PUSH_REDBAG", Value::record({{"hongBaoInfoId", 12345678901.0},
                                         {"chatObject", record(1, "恭喜发财<b>")}}));
    chat()->OnSelectCannel({Value(1)});
    h.stepSeconds(1.5);
    EXPECT_FALSE(h.node("CHAT_VIEW", "ScrollView_main", 1, "Image_bubble")->isVisible());
    EXPECT_EQ(h.text("CHAT_VIEW", "ScrollView_main", 1, "Text_redbag"), "恭喜发财<b>");
    h.clearRequests();
    ASSERT_TRUE(h.tap("CHAT_VIEW", "ScrollView_main", 1, "Image_redbag")) << h.tree();
    auto open = h.lastRequest("OPEN_REDBAG");
    ASSERT_TRUE(open) << h.requestLog();
    EXPECT_EQ(open->fields.get("time"), Value("12345678901"));
}

TEST_F(ChatTest, TheCardsPrivateChatTurnsAnOpenChatToTheNamedPlayer) {
    h.open<ChatView>("CHAT_VIEW", Value::record({{"channel", 2}}));
    // Opening a view that is already open does not apply its arguments: channel 3 and the name are
    // ignored. That is why the player card also sends the event used below, which does both.
    h.open<ChatView>("CHAT_VIEW", Value::record({{"channel", 3}, {"name", "阿狸"}}));
    EXPECT_EQ(chat()->selectedTab(), 2) << "a reopened view keeps its state";
    functions::dispatchGlobalEvent(ChatView::kPrivateEvent, {Value("阿狸")});
    EXPECT_EQ(chat()->selectedTab(), 3);
    EXPECT_EQ(h.text("CHAT_VIEW", "TextField_name"), "阿狸");
    EXPECT_TRUE(h.shown("CHAT_VIEW", "TextField_name"));
    EXPECT_TRUE(h.shown("CHAT_VIEW", "ScrollView_private"));
    EXPECT_FALSE(h.shown("CHAT_VIEW", "ScrollView_main"));
    auto touchable = [&](const char* tab) {
        return std::dynamic_pointer_cast<platform::ui::Widget>(h.node("CHAT_VIEW", tab))->isTouchEnabled();
    };
    EXPECT_FALSE(touchable("btn_tab3")) << "the selected tab takes no touches";
    EXPECT_TRUE(touchable("btn_tab2"));
    EXPECT_FALSE(h.tap("CHAT_VIEW", "btn_tab3"));
}

TEST_F(ChatTest, TheEmoticonPickerAppendsTheCodeAndCloses) {
    h.open<ChatView>("CHAT_VIEW");
    h.type("CHAT_VIEW", "TextField_msg", "hi");
    EXPECT_FALSE(h.shown("CHAT_VIEW", "Panel_face"));
    ASSERT_TRUE(h.tap("CHAT_VIEW", "btn_face"));
    ASSERT_TRUE(h.shown("CHAT_VIEW", "Panel_face"));
    ASSERT_TRUE(h.tap("CHAT_VIEW", "face_07")) << h.tree();
    // The code goes behind the text already typed, and picking a face closes the panel without a
    // press on the button.
    EXPECT_EQ(h.text("CHAT_VIEW", "TextField_msg"), "hi[07]");
    EXPECT_FALSE(h.shown("CHAT_VIEW", "Panel_face"));
    ASSERT_TRUE(h.tap("CHAT_VIEW", "btn_face"));
    ASSERT_TRUE(h.tap("CHAT_VIEW", "btn_face"));
    EXPECT_FALSE(h.shown("CHAT_VIEW", "Panel_face")) << "the button toggles";
}

TEST_F(ChatTest, BroadcastsShowOneAfterAnotherSixSecondsEach) {
    h.open<ChatView>("CHAT_VIEW");
    pushChat(record(4, "one"));
    h.stepSeconds(0.4);
    pushChat(record(4, "two"));
    h.stepSeconds(0.4);
    pushChat(record(4, "three"));
    auto banner = h.view<HornShowView>("HORN_SHOW_VIEW");
    ASSERT_TRUE(banner);
    // The markup ends in the sender's name, a full-width colon and the message. The part after the
    // last colon is the message, and size() skips all the bytes of that colon. It works because no
    // message here contains one.
    auto shown = [&] {
        const std::string& m = banner->shownMarkup();
        return banner->isVisible() ? m.substr(m.rfind("：") + std::string("：").size()) : "-";
    };
    // The banner unrolls to 600 within the first second of each broadcast, so a width below 600
    // shortly after a change shows that the unrolling began anew.
    auto width = [&] { return h.node("HORN_SHOW_VIEW", "Panel_msg")->getContentSize().width; };
    EXPECT_EQ(shown(), "one");
    // "one" went up at 0 s, while "two" and "three" came at 0.4 s and 0.8 s and wait. The six
    // seconds count from when a broadcast is shown, not from when it arrived, so the changes fall
    // at 6, 12 and 18 s.
    h.stepSeconds(0.2);  // 1.0 s
    EXPECT_NEAR(width(), 600, 0.5) << "full width after 1 s";
    h.stepSeconds(4.9);  // 5.9 s
    EXPECT_EQ(shown(), "one");
    h.stepSeconds(0.2);  // 6.1 s
    EXPECT_EQ(shown(), "two");
    EXPECT_LT(width(), 600);
    h.stepSeconds(5.8);  // 11.9 s
    EXPECT_EQ(shown(), "two");
    h.stepSeconds(0.2);  // 12.1 s
    EXPECT_EQ(shown(), "three");
    h.stepSeconds(6);  // 18.1 s
    EXPECT_EQ(shown(), "-") << "hidden when the queue runs out";
    h.views().closeOtherViewsExcept();
    pushChat(record(4, "four"));
    // Comparing the pointers shows that it is the same object, hidden and brought back, and not a
    // new banner under the same name.
    EXPECT_EQ(h.view<HornShowView>("HORN_SHOW_VIEW"), banner) << "never closed, shown again";
    EXPECT_EQ(shown(), "four");
}

TEST_F(ChatTest, FiftyBroadcastsWaitAtMost) {
    // 61 messages: b0 is shown at once and b1 to b60 would wait. With room for fifty the oldest
    // ten waiting are dropped, so b11 follows when the six seconds of b0 are over. The chat view
    // is not open, so the banner does not depend on it.
    for (int n = 0; n <= 60; ++n) pushChat(record(4, "b" + std::to_string(n)));
    auto banner = h.view<HornShowView>("HORN_SHOW_VIEW");
    EXPECT_EQ(banner->waitingCount(), HornShowView::kMaxWaiting);
    h.stepSeconds(6.05);
    EXPECT_THAT(banner->shownMarkup(), ::testing::EndsWith("：b11")) << "b1 to b10 were pushed out";
}

class HornTest : public ChatTest {
  protected:
    HornTest() : ChatTest(0) {}
};

class HornWithItemsTest : public ChatTest {
  protected:
    HornWithItemsTest() : ChatTest(3) {}
};

TEST_F(HornTest, WithoutHornsTheCountIsRedAndTheSendStillGoes) {
    auto horn = h.open<HornView>("HORN_VIEW");
    ASSERT_TRUE(horn);
    // With no horns the colour argument is red; with three held, in the test below, it is empty.
    EXPECT_EQ(*horn->countText()->getText(), functions::getString(3000073, "255,0,0", 0, 10));
    h.type("HORN_VIEW", "TextField_msg", "  ");
    h.tap("HORN_VIEW", "btn_send");
    EXPECT_THAT(h.toasts(), ElementsAre(functions::getString(3000002)));
    EXPECT_TRUE(h.requests().empty());
    // Having no horns does not stop the send on the client; the server decides. A refusal leaves
    // the dialog open, and only the successful reply closes it.
    h.type("HORN_VIEW", "TextField_msg", " all of you ");
    h.tap("HORN_VIEW", "btn_send");
    EXPECT_EQ(sent("chatChannel"), "4");
    EXPECT_EQ(sent("content"), " all of you ");
    h.reply("SEND_CHATMSG", Value::record({{"ret_msgId", 7}}), -1);
    EXPECT_TRUE(h.view<HornView>("HORN_VIEW")) << "a refusal keeps it open";
    h.reply("SEND_CHATMSG");
    EXPECT_FALSE(h.view<HornView>("HORN_VIEW"));
}

TEST_F(HornWithItemsTest, TheCountShowsTheHornsHeld) {
    auto horn = h.open<HornView>("HORN_VIEW");
    EXPECT_EQ(*horn->countText()->getText(), functions::getString(3000073, "", 3, 10));
    ASSERT_TRUE(h.tap("HORN_VIEW", "btn_face"));
    // The horn dialog's emoticon picker writes the same bracketed code as the one in the chat
    // view.
    ASSERT_TRUE(h.tap("HORN_VIEW", "face_32"));
    EXPECT_EQ(h.text("HORN_VIEW", "TextField_msg"), "[32]");
    ASSERT_TRUE(h.tap("HORN_VIEW", "btn_close"));
    EXPECT_FALSE(h.view<HornView>("HORN_VIEW"));
}

}  // namespace
}  // namespace qorble
