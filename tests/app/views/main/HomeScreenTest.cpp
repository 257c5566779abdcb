/*
 * Tests the home screen: its red badges, the event buttons that come and go, the features its
 * controls open, the press effect and a developer message. Badge counts arrive as PUSH_REDPOINT
 * messages and are kept in RedCache, from which the screen reads them when it opens and when a
 * badge's event fires. Each control is touched through the harness, and the feature it opens is a
 * blank view that records the opening and its data. Some controls send a request first, so the
 * tests answer it before looking for the view.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Config.h"
#include "app/cache/CacheExtend.h"
#include "app/cache/Player.h"
#include "app/cache/RedCache.h"
#include "app/utils/FunctionsEvents.h"
#include "app/views/main/MainView.h"
#include "platform/Json.h"
#include "support/StandInViews.h"
#include "support/TouchInjector.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using ::testing::ElementsAre;
using testsupport::StandInViews;
using testsupport::ViewHarness;

constexpr const char* kHome = "MAIN_VIEW";

class HomeScreenTest : public ::testing::Test {
  protected:
    // Influence 0 makes the player a member of no guild, which decides where the guild building
    // leads. The single piece of equipment, id 500, leaves 501 free for the developer message to
    // add.
    HomeScreenTest()
        : h(ViewHarness::Fixture{
              .profile = Value::record({{"level", 99}, {"fatigue", 30}, {"influenceId", 0}}),
              .owned = Value::record({{"RoleEquip", Value::list({Value::record(
                                                        {{"id", 500}, {"baseEquipId", 5031}})})}})}) {}

    // The home screen with the status bar's first question answered (its loading view gone).
    void openHome() {
        ASSERT_TRUE(h.open<MainView>(kHome)) << h.tree();
        // Answers the status bar, not the home screen itself; taps on the home screen come after
        // this.
        h.reply("GET_ROLE_INFO", Value::record({{"maxFatigueCount", 120}}));
    }
    // The pushType in the record says which counter the message is about; the other field carries
    // its value.
    void redPoint(Value fields) { h.push("PUSH_REDPOINT", std::move(fields)); }
    float scaleOf(std::string_view name) { return h.node(kHome, name)->getScale(); }

    ViewHarness h;
    // Every feature the home screen opens, blank.
    StandInViews features{"LUCKYEXTRACT_VIEW", "UNIONLIST_VIEW", "UNIONMAIN_VIEW", "COMPOSE_VIEW",
                          "EMAIL_VIEW",        "SHOP_VIEW",      "TRAIN_KING",     "LOGINBONUS_VIEW",
                          "TASK_VIEW",         "ACHIEVEMENT_VIEW", "BAG_VIEW",     "FRIENDS_VIEW",
                          "DISCOUNTMAIN_VIEW", "HORN_VIEW",      "CHAT_VIEW",      "ULTIMAFIGHT_VIEW",
                          "WORLDBOSSMAIN_VIEW"};
};

// What each badge shows after its push: the count capped at 99, no number on a dot-only badge,
// nothing at 0. The login bonus's dot follows its state (0: claimable).
TEST_F(HomeScreenTest, BadgesShowTheirGetterCappedOrAsDotsAndHideAtZero) {
    // No event reaches the screen for this count, as it is not open yet, so the 4 shown later must
    // have been read from the store on opening.
    redPoint(Value::record({{"pushType", 6}, {"emailCount", 4}}));  // before the screen opens
    openHome();
    EXPECT_TRUE(h.shown(kHome, "Image_hong_email"));
    EXPECT_EQ(h.text(kHome, "Text_hong_email"), "4");
    EXPECT_FALSE(h.shown(kHome, "Image_hong_recharge"));
    EXPECT_FALSE(h.shown(kHome, "Image_hong_shop"));

    // One push and what its badge should look like afterwards. The badge name is the common ending
    // of the node names: "task" stands for Image_hong_task and Text_hong_task.
    struct Case {
        const char* label;
        Value push;
        const char* badge;
        bool dot;
        const char* number;  // nullptr: no number shown
    };
    // The cases run in order on one open screen, so "no task" also proves that a badge showing 99
    // is hidden again, and "bonus claimed" that a lit dot goes out.
    const Case cases[] = {
        {"150 tasks", Value::record({{"pushType", 3}, {"taskCount", 150}}), "task", true, "99"},
        {"no task", Value::record({{"pushType", 3}, {"taskCount", 0}}), "task", false, nullptr},
        {"trainer state 5", Value::record({{"pushType", 11}, {"topGameLikeState", 5}}), "train",
         true, nullptr},
        {"bonus claimable", Value::record({{"pushType", 12}, {"loginAwardState", 0}}),
         "loginPrice", true, nullptr},
        {"bonus claimed", Value::record({{"pushType", 12}, {"loginAwardState", 1}}), "loginPrice",
         false, nullptr},
        {"vip gifts", Value::record({{"pushType", 15}, {"vipGiftCount", 2}}), "vip", true, "2"},
        {"friend stamina", Value::record({{"pushType", 7}, {"fatigueCount", 12}}), "friend", true,
         "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        redPoint(c.push);
        const std::string name(c.badge);
        EXPECT_EQ(h.shown(kHome, "Image_hong_" + name), c.dot);
        // A hidden badge has no number worth checking.
        if (!c.dot) continue;
        // For a dot such as the trainer's, state 5 lights the image while the number stays hidden.
        EXPECT_EQ(h.shown(kHome, "Text_hong_" + name), c.number != nullptr);
        if (c.number) {
            EXPECT_EQ(h.text(kHome, "Text_hong_" + name), c.number);
        }
    }
}

TEST_F(HomeScreenTest, ABadgeReadsItsGetterWhateverItsEventCarries) {
    redPoint(Value::record({{"pushType", 3}, {"taskCount", 2}}));
    openHome();
    // The event brings 77 but the store holds 2: the event is a signal to read again, and its
    // argument is not shown.
    functions::dispatchGlobalEvent("global_red_task", {Value(77)});
    EXPECT_EQ(h.text(kHome, "Text_hong_task"), "2");
    // Another badge's event leaves this one alone, even when the store changed behind it.
    RedCache::getInstance().addCache(Value::record({{"taskCount", 9}}));
    // The store now holds 9. The bag's event must not redraw the task badge, which keeps its 2
    // until its own event comes.
    functions::dispatchGlobalEvent("global_red_bag");
    EXPECT_EQ(h.text(kHome, "Text_hong_task"), "2");
}

TEST_F(HomeScreenTest, EachEventEntryFollowsOnlyItsOwnCounter) {
    openHome();
    EXPECT_FALSE(h.shown(kHome, "Button_boss"));
    EXPECT_FALSE(h.shown(kHome, "Button_zjdz"));
    redPoint(Value::record({{"pushType", 40}, {"pushBossPoint", 3}}));
    EXPECT_TRUE(h.shown(kHome, "Button_boss"));
    EXPECT_FALSE(h.shown(kHome, "Button_zjdz"));
    // The two counters are now swapped, one raised and the other cleared, so a button tied to the
    // wrong counter would show up here.
    redPoint(Value::record({{"pushType", 39}, {"pushEndFightPoint", 1}}));
    redPoint(Value::record({{"pushType", 40}, {"pushBossPoint", 0}}));
    EXPECT_FALSE(h.shown(kHome, "Button_boss"));
    EXPECT_TRUE(h.shown(kHome, "Button_zjdz"));
}

// Each opener, from a fresh home screen (most features close it): what opened, with what data.
// Request-first features open on their reply.
TEST_F(HomeScreenTest, EveryOpenerOpensItsFeature) {
    // The two event buttons are hidden while their counters are 0 and could not be tapped. The
    // counters live in the store, so they last through every reopening in the loop.
    redPoint(Value::record({{"pushType", 40}, {"pushBossPoint", 1}}));
    redPoint(Value::record({{"pushType", 39}, {"pushEndFightPoint", 1}}));
    // Data left as {} means that the feature is opened without parameters.
    struct Case {
        const char* node;
        const char* view;
        Value data;
    };
    const Case cases[] = {
        {"img_lingshu", "LUCKYEXTRACT_VIEW", {}},
        {"img_guild", "UNIONLIST_VIEW", {}},
        {"img_compose", "COMPOSE_VIEW", {}},
        {"img_email", "EMAIL_VIEW", {}},
        {"img_shop", "SHOP_VIEW", {}},
        {"img_train", "TRAIN_KING", {}},
        {"btn_vip", "SHOP_VIEW", Value::record({{"pageIndex", 3}})},
        {"btn_recharge", "SHOP_VIEW", Value::record({{"pageIndex", 4}, {"costRMB", 0}})},
        {"btn_loginPrice", "LOGINBONUS_VIEW", {}},
        {"btn_task", "TASK_VIEW", {}},
        {"btn_achieve", "ACHIEVEMENT_VIEW", {}},
        {"btn_bag", "BAG_VIEW", {}},
        {"btn_friend", "FRIENDS_VIEW", {}},
        {"Button_discount", "DISCOUNTMAIN_VIEW", {}},
        {"img_horn", "HORN_VIEW", {}},
        {"img_chat", "CHAT_VIEW", {}},
        {"Button_zjdz", "ULTIMAFIGHT_VIEW", {}},
        {"Button_boss", "WORLDBOSSMAIN_VIEW", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        openHome();
        // Forgets earlier openings. Several controls lead to SHOP_VIEW, and a record left from
        // btn_vip could otherwise pass for the one from btn_recharge.
        features.clear();
        h.clearRequests();
        ASSERT_TRUE(h.tap(kHome, c.node)) << h.tree();
        // A control that asks the server first has its latest request answered here; one that
        // opens directly has sent nothing and skips this.
        if (!h.requests().empty()) h.reply(h.requests().back().id);
        const auto opened = features.last(c.view);
        ASSERT_TRUE(opened) << h.requestLog();
        // Nil and an empty table both mean no parameters, so nil is turned into an empty table on
        // both sides before the comparison as JSON.
        EXPECT_EQ(platform::toJson(opened->data.isNil() ? Value::table() : opened->data),
                  platform::toJson(c.data.isNil() ? Value::table() : c.data));
        // Leaves no feature open when the next case brings up the home screen again.
        h.close(c.view);
    }
}

TEST_F(HomeScreenTest, TheGuildBuildingOpensTheHallForAMember) {
    // Any guild id other than the fixture's 0 would do; it is set before the screen opens, and the
    // same building then leads to the hall instead of the list of guilds.
    Player::setInfluenceId(12);
    openHome();
    ASSERT_TRUE(h.tap(kHome, "img_guild"));
    if (!h.requests().empty()) h.reply(h.requests().back().id);
    EXPECT_EQ(features.count("UNIONMAIN_VIEW"), 1u);
    EXPECT_EQ(features.count("UNIONLIST_VIEW"), 0u);
}

// Buttons shrink while pressed, chat images grow, buildings and the discount button keep their
// size; all come back on a cancelled touch, which opens nothing.
TEST_F(HomeScreenTest, PressFeelByKindOfControl) {
    openHome();
    testsupport::TouchInjector finger;
    // Each pair is a control and its scale while pressed, one for each kind: 0.8 for a button, 1.2
    // for a chat image, 1 for those that do not react in size.
    const std::pair<const char*, float> cases[] = {
        {"btn_task", 0.8f}, {"img_chat", 1.2f}, {"Button_discount", 1.0f}, {"img_shop", 1.0f}};
    for (const auto& [name, pressed] : cases) {
        SCOPED_TRACE(name);
        finger.press(testsupport::TouchInjector::centerOf(*h.node(kHome, name)));
        EXPECT_FLOAT_EQ(scaleOf(name), pressed);
        finger.cancel();
        EXPECT_FLOAT_EQ(scaleOf(name), 1.0f);
    }
    // The four controls each open a feature on a full tap, so an empty list shows that a cancelled
    // touch does not count as one.
    EXPECT_TRUE(features.openings().empty());
}

TEST_F(HomeScreenTest, AnotherScreenOpensTheRechargePageThroughTheHomeScreen) {
    openHome();
    auto home = h.view<MainView>(kHome);
    ASSERT_TRUE(home);
    // The public method must give the shop the same page 4 and cost 0 as the recharge button in
    // the table above.
    home->openRechargeView();
    const auto shop = features.last("SHOP_VIEW");
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->data.get("pageIndex"), Value(4));
    EXPECT_EQ(shop->data.get("costRMB"), Value(0));
}

// The test message rewrites the cached equipment only for a developer.
TEST_F(HomeScreenTest, TheEquipmentTestMessageNeedsTheDeveloperSwitch) {
    openHome();
    const Value equips = Value::record(
        {{"roleEquipList", Value::list({Value::record({{"id", 501}, {"baseEquipId", 6011}})})}});
    // Sent first with the switch untouched: id 501 is not among the equipment given to the
    // fixture, so it must still be missing afterwards.
    h.reply(MainView::kEquipTestMessage, equips);
    EXPECT_TRUE(Cache::getEquips().get("501").isNil());
    // The screen has been open since before this change, so the switch is looked at when the
    // message arrives and not when the screen is built. The same message now puts 501 into the
    // cache.
    config().developer = true;
    h.reply(MainView::kEquipTestMessage, equips);
    EXPECT_EQ(Cache::getEquips().get("501").get("baseEquipId"), Value(6011));
}

}  // namespace
}  // namespace qorble
