/*
 * Plays the server and the player against the red packet manager and its screens: packets arrive
 * as PUSH_REDBAG, taps and drags hit the floating icon, and OPEN_REDBAG replies decide what
 * happens next. State 1 brings up the open view, while 2 and 3 end in a toast. The tests then read
 * the manager's waiting count and stored position, the texts on screen and the log of outgoing
 * requests. That log collects over a whole test, so it is cleared wherever only later requests
 * should count.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/cache/Cache.h"
#include "app/cache/ChatCache.h"
#include "app/common/FunctionsSettings.h"
#include "app/common/FunctionsText.h"
#include "app/manager/RedBagManager.h"
#include "app/views/chat/ChatView.h"
#include "app/views/redBag/RedBagOpenView.h"
#include "app/views/redBag/RedBagTipView.h"
#include "app/views/redBag/SendRedBagView.h"
#include "platform/ui/ImageView.h"
#include "support/StandInViews.h"
#include "support/TouchInjector.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using platform::Vec2;
using testsupport::ViewHarness;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The player's own role id. The grabber row carrying this id supplies the amount shown as the
// player's share.
constexpr double kMe = 70001;

// Body of a push. The id stands beside the nested chat record, not inside it, and the sender 80002
// differs from kMe, so the packet comes from another player.
Value packet(const std::string& id) {
    return Value::record({{"hongBaoInfoId", id},
                          {"chatObject", Value::record({{"chatChannel", 1},
                                                        {"content", "红包 " + id},
                                                        {"roleid", 80002},
                                                        {"senderName", "阿狸"}})}});
}

// Body of an OPEN_REDBAG reply. It names no packet, so the manager has to know by itself which
// open it answers. nowCount 77 exceeds maxCount 5 on purpose of contrast: the expected total text
// is built from 5 and 500, and 77 would show up if it were used.
Value opened(double state, Value grabbers = Value::table()) {
    return Value::record(
        {{"state", state},
         {"hongBaoInfo", Value::record({{"icon", 2}, {"vipLevel", 4}, {"name", "阿狸"},
                                        {"content", "<b>恭喜</b>"}, {"nowCount", 77},
                                        {"maxCount", 5}, {"sumMoney", 500},
                                        {"roleInfoList", grabbers}})}});
}

class RedBagTest : public ::testing::Test {
  protected:
    // Fetched anew at each use, so a test holds no reference to the singleton of its own.
    RedBagManager& manager() { return RedBagManager::getInstance(); }
    std::shared_ptr<RedBagTipView> icon() { return h.view<RedBagTipView>("REDBAGTIP_VIEW"); }
    // The packet the icon shows; "-" while hidden.
    std::string iconShows() {
        // A view that was never created and one that is hidden both read as "-", so this may be
        // called before the first push.
        auto view = icon();
        return view && view->isVisible() ? view->packetId().toText() : "-";
    }
    // iconPosition is the lower left corner, hence the half size added. The view is used
    // unchecked, so a packet must have been pushed first.
    Vec2 iconCentre() {
        auto view = icon();
        return view->iconPosition() + Vec2(view->iconSize().width / 2, view->iconSize().height / 2);
    }
    void tapIcon() {
        h.stepSeconds(0.1);  // the icon has flown in
        // The centre is read after the step because right after a push the icon is still at its
        // start position; an earlier reading would aim at a place it has left.
        touches.tap(iconCentre());
    }
    // The packet ids the opens asked for, in order.
    std::vector<std::string> opens() {
        std::vector<std::string> out;
        // The packet id travels in the request's time field. Other requests in the log are passed
        // over.
        for (const auto& r : h.requests())
            if (r.name == "OPEN_REDBAG") out.push_back(r.fields.get("time").toText());
        return out;
    }
    void openReply(double state, Value grabbers = Value::table()) {
        h.reply("OPEN_REDBAG", opened(state, grabbers));
    }
    // ASSERT_TRUE returns only from this helper; after a failure the calling test runs on and its
    // later checks fail too.
    void closeOpenView() { ASSERT_TRUE(h.tap("REDBAGOPEN_VIEW", "btn_close")) << h.tree(); }

    ViewHarness h{ViewHarness::Fixture{.profile = Value::record({{"id", kMe}, {"level", 50}})}};
    testsupport::StandInViews screens = testsupport::standInMissingViews();
    // The pages' bars are not looked at here (the status bar asks for the profile).
    testsupport::StandInViews bars = testsupport::standInBars();
    testsupport::TouchInjector touches;
};

// The first packet takes the icon and the rest queue up behind it. The queue is emptied from its
// end, so four pushes leave A on the icon with B, C and D waiting, and D goes before C and B.
TEST_F(RedBagTest, WaitingPacketsComeLastFirst) {
    for (const char* id : {"A", "B", "C", "D"}) h.push("PUSH_REDBAG", packet(id));
    ASSERT_EQ(iconShows(), "A");
    EXPECT_EQ(manager().waitingCount(), 3u);
    tapIcon();
    EXPECT_THAT(opens(), ElementsAre("A"));
    openReply(1);
    EXPECT_EQ(iconShows(), "-");
    EXPECT_TRUE(manager().IsVisible()) << "held until the open view closes";
    // The open view still holds the icon's turn, so E joins the queue (3 + 1 = 4) instead of
    // appearing. Being the newest, it is the one shown after the close.
    h.push("PUSH_REDBAG", packet("E"));
    EXPECT_EQ(manager().waitingCount(), 4u);
    closeOpenView();
    EXPECT_EQ(iconShows(), "E");
    // E is on the icon when the loop starts. Each state 2 reply gives a toast and no open view, so
    // the next packet appears without anything to close: D, then C, then B.
    for (const char* next : {"D", "C", "B"}) {
        h.clearRequests();
        tapIcon();
        openReply(2);
        EXPECT_EQ(h.toasts().back(), functions::getString(5000049));
        EXPECT_EQ(iconShows(), next) << "a late grab frees the icon at once";
    }
    // B is now the last one. With an empty queue the state 3 reply leaves nothing to show, and the
    // manager reports itself hidden.
    tapIcon();
    openReply(3);
    EXPECT_EQ(h.toasts().back(), functions::getString(5000050));
    EXPECT_EQ(iconShows(), "-");
    EXPECT_FALSE(manager().IsVisible());
}

// A packet can be opened from the icon or from its chat bubble. Only a reply to the icon's own
// open may change what the icon shows.
TEST_F(RedBagTest, ABubblesReplyLeavesTheIconsPacketAlone) {
    h.push("PUSH_REDBAG", packet("A"));
    h.push("PUSH_REDBAG", packet("B"));  // waits
    auto chat = h.open<ChatView>("CHAT_VIEW");
    h.stepSeconds(1.5);
    // Row 2 is B's announcement (A's is row 1).
    ASSERT_TRUE(h.tap("CHAT_VIEW", "ScrollView_main", 2, "Image_redbag")) << h.tree();
    EXPECT_THAT(opens(), ElementsAre("B"));
    openReply(1);
    ASSERT_TRUE(h.view<RedBagOpenView>("REDBAGOPEN_VIEW"));
    EXPECT_EQ(iconShows(), "A");
    closeOpenView();
    EXPECT_EQ(iconShows(), "A") << "closing a bubble's view shows nothing new";
    // B was opened through its bubble, yet it keeps its place in the queue: that path takes
    // nothing off the waiting list.
    EXPECT_EQ(manager().waitingCount(), 1u);
    // For an open made by the icon, state 3 would remove A from it. No open is outstanding here,
    // so A stays.
    h.reply("OPEN_REDBAG", Value::record({{"state", 3}}));
    EXPECT_EQ(iconShows(), "A") << "a reply nobody here asked for counts as a bubble's";
    EXPECT_TRUE(manager().IsVisible());
}

// The refusal must also clear the note that the icon is waiting for a reply. Otherwise the state 2
// answer to X would count as the icon's and take A away.
TEST_F(RedBagTest, ARefusedOpenDropsItsSenderOnly) {
    h.push("PUSH_REDBAG", packet("A"));
    tapIcon();
    h.reply("OPEN_REDBAG", Value::record({{"ret_msgId", 1}}), -1);  // the icon's open, refused
    EXPECT_EQ(iconShows(), "A") << "the icon stays as it was";
    // X is put straight into the chat cache without a push, so it reaches neither the icon nor the
    // queue.
    ChatCache::addMessage(Value::record({{"chatChannel", 1}, {"hongBaoInfoId", "X"}, {"content", "x"}}));
    manager().openFromChat(Value("X"));
    openReply(2);
    EXPECT_EQ(iconShows(), "A") << "the bubble's answer is not taken for the icon's";
}

// The switch governs the icon alone: the chat record is still written, and its bubble can still
// open the packet.
TEST_F(RedBagTest, WithPopUpsOffAPushOnlyAddsItsChatRecord) {
    manager().SetShow(false);
    EXPECT_EQ(functions::getUserLocalInfo(RedBagManager::kShowKey, "").toText(), "0");
    h.push("PUSH_REDBAG", packet("A"));
    EXPECT_FALSE(icon());
    EXPECT_EQ(ChatCache::getMessageList(1).get(1).get("hongBaoInfoId"), Value("A"));
    h.open<ChatView>("CHAT_VIEW");
    h.stepSeconds(1.5);
    ASSERT_TRUE(h.tap("CHAT_VIEW", "ScrollView_main", 1, "Image_redbag"));
    EXPECT_THAT(opens(), ElementsAre("A"));
    // The text "0" written by SetShow(false) reads as off, while "yes" cannot be read as a number
    // and falls back to on.
    functions::setUserLocalInfo(RedBagManager::kShowKey, "yes");
    EXPECT_TRUE(manager().IsShow()) << "anything but a number counts as on";
}

TEST_F(RedBagTest, ASmallDragIsATapAndEveryReleaseStoresThePlace) {
    h.push("PUSH_REDBAG", packet("A"));
    h.stepSeconds(0.1);
    const Vec2 from = icon()->iconPosition();
    const Vec2 at = iconCentre();
    // The icon follows even this short movement, so the one release both opens the packet and
    // stores a place 10 units further right and up.
    touches.drag(at, at + Vec2(10, 10), 5, 1);
    EXPECT_THAT(opens(), ElementsAre("A")) << "10 units is no drag";
    EXPECT_EQ(manager().GetCurPos(), from + Vec2(10, 10));
    // Answers the first open, so none is outstanding during the second drag, and the cleared log
    // holds only what that drag sends.
    h.reply("OPEN_REDBAG", Value::record({{"ret_msgId", 1}}), -1);
    h.clearRequests();
    touches.drag(iconCentre(), iconCentre() + Vec2(0, -40), 5, 1);
    EXPECT_THAT(opens(), IsEmpty()) << "a drag opens nothing";
    // The second drag starts where the first ended: y is 10 - 40 = -30 from the origin, and x
    // keeps its 10.
    EXPECT_EQ(manager().GetCurPos(), from + Vec2(10, -30));
}

TEST_F(RedBagTest, TheIconStaysOnTheScreen) {
    h.push("PUSH_REDBAG", packet("A"));
    h.stepSeconds(0.1);
    const Vec2 start = iconCentre();
    touches.press(start);
    touches.move(start + Vec2(-60, 0));
    touches.move(start + Vec2(-400, 0));  // far past the left edge in one stroke
    EXPECT_FLOAT_EQ(icon()->iconPosition().x, 0);
    // Each move adds its difference from the previous touch point to the clamped place: 0 + 10 =
    // 10. Measured from the press point, -390 would still lie past the edge and the icon would
    // stick at 0.
    touches.move(start + Vec2(-390, 0));  // turning back moves it at once
    EXPECT_FLOAT_EQ(icon()->iconPosition().x, 10);
    // The upper limit leaves room for the whole icon, so y stops at the screen height 960 less the
    // icon's height.
    touches.move(start + Vec2(-390, 2000));
    EXPECT_FLOAT_EQ(icon()->iconPosition().y, 960 - icon()->iconSize().height);
    touches.release();
    EXPECT_FLOAT_EQ(manager().GetCurPos().x, 10);
}

// The two coordinates are judged separately: one that is no finite number takes the start value,
// and a finite one is clamped to the screen.
TEST_F(RedBagTest, StoredPlacesThatAreNoPlaceFallBack) {
    const Vec2 startPos = manager().GetStartPos();
    EXPECT_EQ(startPos, Vec2(640 * 0.2f, 960 * 0.14f));
    struct Case {
        const char* x;
        const char* y;
        Vec2 icon;
    };
    // "abc" replaces x alone and y stays 300; "nan" and "inf" replace both. -5000 is raised to 0,
    // and 99999 is lowered to 960 - 110 = 850, 110 being the icon's height.
    for (const Case& c : std::vector<Case>{{"abc", "300", {startPos.x, 300}},
                                           {"nan", "inf", startPos},
                                           {"-5000", "99999", {0, 960 - 110}},
                                           {"50", "60", {50, 60}}}) {
        SCOPED_TRACE(c.x);
        functions::setUserLocalInfo(RedBagManager::kPosXKey, c.x);
        functions::setUserLocalInfo(RedBagManager::kPosYKey, c.y);
        h.push("PUSH_REDBAG", packet("A"));
        EXPECT_EQ(icon()->iconPosition(), startPos) << "it flies from the start position";
        h.stepSeconds(0.1);
        EXPECT_EQ(icon()->iconPosition(), c.icon);
        // Frees the icon, so the next case's push is shown and flies in anew instead of joining
        // the queue behind A.
        manager().SetVisible(false);
    }
}

// The row without a roleId is left out, so three rows give two grabbers and the player's own row
// moves up to second place.
TEST_F(RedBagTest, TheOpenViewShowsThePlayersShareAndTheGrabbers) {
    Value grabbers = Value::list({Value::record({{"roleId", 80002}, {"name", "阿狸"}, {"money", 120}, {"luck", 1}}),
                                  Value::record({{"name", "nobody"}, {"money", 999}}),
                                  Value::record({{"roleId", kMe}, {"name", "我"}, {"money", 35}})});
    h.push("PUSH_REDBAG", packet("A"));
    tapIcon();
    openReply(1, grabbers);
    auto view = h.view<RedBagOpenView>("REDBAGOPEN_VIEW");
    ASSERT_TRUE(view);
    EXPECT_EQ(h.text("REDBAGOPEN_VIEW", "Text_amount"), "35");
    EXPECT_EQ(h.text("REDBAGOPEN_VIEW", "Text_total"), functions::getString(5000027, 5, 500));
    EXPECT_EQ(h.text("REDBAGOPEN_VIEW", "Text_content"), "<b>恭喜</b>") << "plain text";
    ASSERT_TRUE(h.tap("REDBAGOPEN_VIEW", "btn_look"));
    EXPECT_EQ(view->grabbers().length(), 2u);
    EXPECT_EQ(h.text("REDBAGOPEN_VIEW", "ScrollView_list", 2, "Text_name"), "我");
    EXPECT_TRUE(h.shown("REDBAGOPEN_VIEW", "ScrollView_list"));
    EXPECT_TRUE(h.node("REDBAGOPEN_VIEW", "ScrollView_list", 1, "Image_luck")->isVisible());
    EXPECT_FALSE(h.node("REDBAGOPEN_VIEW", "ScrollView_list", 2, "Image_luck")->isVisible());
    ASSERT_TRUE(h.tap("REDBAGOPEN_VIEW", "ScrollView_list", 1, "btn_head"));
    EXPECT_EQ(h.lastRequest("LOOK_PLAYER_INFO")->fields.get("roleId"), Value("80002"));
}

// The tick means that pop-ups are off, the reverse of IsShow, so it is absent at first and appears
// with the first tap.
TEST_F(RedBagTest, TheOpenViewsSwitchTurnsPopUpsOffAndOn) {
    h.push("PUSH_REDBAG", packet("A"));
    tapIcon();
    openReply(1);
    EXPECT_FALSE(h.shown("REDBAGOPEN_VIEW", "Image_tick"));
    ASSERT_TRUE(h.tap("REDBAGOPEN_VIEW", "Panel_switch"));
    EXPECT_TRUE(h.shown("REDBAGOPEN_VIEW", "Image_tick"));
    EXPECT_FALSE(manager().IsShow());
    ASSERT_TRUE(h.tap("REDBAGOPEN_VIEW", "Panel_switch"));
    EXPECT_TRUE(manager().IsShow());
}

// p0 takes the icon and sixty more arrive behind it, beyond the limit. Hiding the icon brings up
// p60, so a full queue gives up earlier packets and keeps the newest.
TEST_F(RedBagTest, FiftyPacketsWaitAtMost) {
    for (int n = 0; n <= 60; ++n) h.push("PUSH_REDBAG", packet("p" + std::to_string(n)));
    EXPECT_EQ(manager().waitingCount(), RedBagManager::kMaxWaiting);
    manager().SetVisible(false);
    EXPECT_EQ(iconShows(), "p60");
}

// Adds nothing to the fixture; it only gives the send view's test a suite name of its own.
class SendRedBagTest : public RedBagTest {};

// The attribute "2&10&888" is split at the ampersands: 2 selects the picture red_zi2.png, 10 is
// the count and 888 the total.
TEST_F(SendRedBagTest, TheItemsAttributeNamesThePacketAndTheWishGoesAsTyped) {
    Value rows = Value::record({{"4001", Value::record({{"id", 4001}, {"name", "红包"}, {"type", 2004},
                                                        {"attribute", "2&10&888"}})}});
    // The table has to be in the cache before the view opens, since the view is given only the
    // item id 4001 and takes the rest from the row.
    Cache::storeTable("OutfitConfig", rows);
    auto view = h.open<SendRedBagView>("SENDREDBAG_VIEW", Value(4001));
    ASSERT_TRUE(view);
    EXPECT_EQ(h.text("SENDREDBAG_VIEW", "Text_count"), "10");
    EXPECT_EQ(h.text("SENDREDBAG_VIEW", "Text_total"), "888");
    auto kind = std::dynamic_pointer_cast<platform::ui::ImageView>(h.node("SENDREDBAG_VIEW", "Image_kind"));
    EXPECT_EQ(kind->getPicture().name, "resource/red/red_zi2.png");
    ASSERT_TRUE(h.tap("SENDREDBAG_VIEW", "btn_send"));
    auto sent = h.lastRequest("SEND_REDBAG");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->fields.get("baseId"), Value(4001));
    EXPECT_EQ(sent->fields.get("content"), Value("")) << "no check on the wish";
    // A refused send keeps the view open for another try; only the successful reply closes it.
    h.reply("SEND_REDBAG", Value::table(), -1);
    EXPECT_TRUE(h.view<SendRedBagView>("SENDREDBAG_VIEW"));
    h.reply("SEND_REDBAG");
    EXPECT_FALSE(h.view<SendRedBagView>("SENDREDBAG_VIEW"));
}

}  // namespace
}  // namespace qorble
