/*
 * Plays the guild dungeon screens against scripted server replies, from the chapter page through
 * its pass list, menu, awards, rewards and score list. A reply updates the guild record kept by
 * Player and raises global events, on which the open pages redraw; the tests check the requests
 * sent, the order of the events and what the widgets then show. Most tests begin with openDungeon,
 * which writes the record, answers the page's request and then the menu's time request. In the ids
 * used here a pass is its chapter followed by two digits, so 600302 is the second pass of chapter
 * 6003.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "app/cache/Cache.h"
#include "app/cache/Player.h"
#include "app/common/ClientMessage.h"
#include "app/common/FunctionsText.h"
#include "app/core/fight/WarController.h"
#include "app/utils/FunctionsEvents.h"
#include "app/views/union/UnionDeplicateData.h"
#include "app/views/union/UnionDeplicateGiftView.h"
#include "app/views/union/UnionDeplicateListView.h"
#include "app/views/union/UnionDeplicateMenuView.h"
#include "app/views/union/UnionDeplicateView.h"
#include "platform/Clock.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Widget.h"
#include "support/StandInViews.h"
#include "support/TouchInjector.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Args;
using platform::Value;
using testsupport::Calls;
using testsupport::StandInViews;
using testsupport::ViewHarness;
using ::testing::ElementsAre;

constexpr const char* kPage = "UNIONDEPLICATE_VIEW";
constexpr const char* kPasses = "UNIONDEPLICATELIST_VIEW";
constexpr const char* kMenu = "UNIONDEPLICATEMENU_VIEW";
constexpr const char* kGifts = "UNIONDEPLICATEGIFT_VIEW";

// The battle's start and the dungeon and guild events, in the order they come.
class DungeonEvents : public ClientMessage {
    PLATFORM_METHODS(DungeonEvents)
  public:
    // Entries are kept in order of arrival. Tests that check a later step clear the list first,
    // because opening the page already adds a "dep".
    Calls seen;
    void onWar(const Args&) { seen.emplace_back("battle"); }
    void onDep(const Args&) { seen.emplace_back("dep"); }
    void onInfo(const Args&) { seen.emplace_back("info"); }
};
// The names registered here are the ones the fixture's constructor passes to listenGlobalEvent, so
// the two must be renamed together.
PLATFORM_DEFINE_METHODS(DungeonEvents, (ClientMessage)) {
    t.add("onWar", &DungeonEvents::onWar);
    t.add("onDep", &DungeonEvents::onDep);
    t.add("onInfo", &DungeonEvents::onInfo);
}

// By default the guild stands at the second pass of the third chapter with two challenges left and
// one of three purchases used. Tests override single fields with designated initializers, which
// must follow the order of declaration, so reordering the fields can stop the tests from
// compiling.
struct Guild {
    double chapterId = 6003, passId = 600302, percent = 40, pkCount = 2;
    double buyCount = 1, canBuyCount = 3, needMoney = 30;
};

// The two lists mean opposite things: a chapter listed has had its reward claimed, while a pass
// listed has a reward still waiting.
Value giftState(std::initializer_list<Value> chapters, std::initializer_list<Value> passes) {
    return Value::record({{"roleChapterIdList", Value::list(chapters)},
                          {"rolePassIdList", Value::list(passes)}});
}

class UnionDungeonTest : public ::testing::Test {
  protected:
    UnionDungeonTest() {
        // Pins local time to UTC so that the countdown to midnight does not depend on the
        // machine's time zone.
        platform::Clock::setUtcOffsetOverride(0);
        // The guild menu's stand-in opens as it is, without asking for the guild first.
        ViewConst::get("UNIONDOWNMENU_VIEW")->netFunc = nullptr;
        // Subscribed before any test body runs, so the event raised by the very first reply is
        // recorded too.
        events->listenGlobalEvent("global_union_dep_change", "onDep");
        events->listenGlobalEvent("global_union_info_change", "onInfo");
        events->listenGlobalEvent("global_war_start", "onWar");
    }
    // The override is set through a static call and would otherwise outlast the fixture and reach
    // later tests.
    ~UnionDungeonTest() override { platform::Clock::setUtcOffsetOverride(std::nullopt); }

    // Replaces the guild record directly, with no request. It raises none of the watched events,
    // so a test that changes the guild under an open page has to dispatch the change event itself.
    void setGuild(const Guild& g) {
        Player::initPlayerUnioinData(Value::record(
            {{"influence", Value::record({{"id", 9}, {"level", 3}, {"chapterId", g.chapterId},
                                          {"passId", g.passId}, {"percent", g.percent}})},
             {"contribution", 150}, {"position", 1}, {"pkCount", g.pkCount},
             {"buyCount", g.buyCount}, {"canBuyCount", g.canBuyCount}, {"needMoney", g.needMoney}}));
    }
    // The page through its request, answered with the award sets.
    void openDungeon(const Guild& g = {},
                     const Value& state = giftState({6001}, {600201, Value("600202")})) {
        // The record comes first because the page, once its reply arrives, draws from it.
        setGuild(g);
        EXPECT_FALSE(h.open<UnionDeplicateView>(kPage)) << "the page waits for its reply";
        // Exactly one request is expected, so a test that opens the dungeon a second time must
        // close the page and clear the request log beforehand.
        ASSERT_EQ(sent("UNION_DEP_GIFT_STATE"), 1u) << h.requestLog();
        h.reply("UNION_DEP_GIFT_STATE", state);
        ASSERT_TRUE(page()) << h.tree();
        ASSERT_EQ(sent("GET_SYSTEM_TIME"), 1u) << h.requestLog();
        // Starts the count again, since the log may have been cleared since the last opening. With
        // a stale mark of 2, a fresh count of 1 would look answered and the reply would never be
        // sent.
        clockAnswers = 0;
        if (answerTime) answerClock();
    }
    // Set to false before openDungeon when a test wants to give the first server time itself.
    bool answerTime = true;
    std::shared_ptr<UnionDeplicateView> page() { return h.view<UnionDeplicateView>(kPage); }
    std::shared_ptr<UnionDeplicateListView> passes() { return h.view<UnionDeplicateListView>(kPasses); }
    std::size_t sent(const char* name) { return h.requestCount(name); }
    // Each menu built asks the server's time, and the loading view holds the screen until the
    // answer comes: pages that come to the front bring a new menu.
    void answerClock() {
        // Compares the requests sent with the number seen at the last answer, so calling this with
        // nothing new pending only steps a frame. Several new requests share one reply.
        if (sent("GET_SYSTEM_TIME") > clockAnswers) {
            clockAnswers = sent("GET_SYSTEM_TIME");
            // Milliseconds, and noon at the fixture's zero offset: twelve hours from midnight, so
            // the countdown does not run out during a test that uses this time.
            h.reply("GET_SYSTEM_TIME", Value::record({{"time", 1767182400000.0}}));
        }
        h.stepFrames(1);
    }
    std::size_t clockAnswers = 0;
    // The chapter row, brought into sight first.
    bool tapChapter(int row) {
        // Rows count from 1. A row out of sight may have no node to tap, hence the jump and a
        // frame for the list to lay itself out.
        page()->list()->jumpToIndex(row);
        h.stepFrames(1);
        // Tells only whether the tap landed on the picture. Whether it opened the pass list or
        // raised a toast is left to the caller to check.
        const bool took = h.tap(kPage, "ScrollView_chapter", row, "Image_bg");
        answerClock();
        return took;
    }
    void closePasses() {
        // Closing brings the chapter page back to the front with a new menu, whose time request
        // has to be answered before the next tap.
        h.close(kPasses);
        answerClock();
    }
    // The pass row in sight.
    void showPass(int row) {
        passes()->list()->jumpToIndex(row);
        h.stepFrames(1);
    }
    // Gives null when there is no such node or it is not a widget. The pointer does not keep the
    // node alive, so fetch it again after the list has scrolled or redrawn.
    platform::ui::Widget* widget(const char* view, const char* list, int row, const char* name) {
        return dynamic_cast<platform::ui::Widget*>(h.node(view, list, row, name).get());
    }

    ViewHarness h{ViewHarness::Fixture{
        .profile = Value::record({{"id", 70001}, {"level", 40}, {"influenceId", 9}}),
        .tables = {{"GameConfig", Value::record({{"927", Value::record({{"id", 927}, {"value", 20}})}})}}}};
    StandInViews bars = testsupport::standInBars();
    StandInViews others{"UNIONDOWNMENU_VIEW", "UNIONMAIN_VIEW", "UNIONRANK_VIEW", "RULETIP_VIEW",
                        "CONFIRMTIPVIEW", "GETITEM_VIEW"};
    std::shared_ptr<DungeonEvents> events = std::make_shared<DungeonEvents>();
};

TEST_F(UnionDungeonTest, TheReplyStoresTheTypedSetsAndDrawsTheChainToTheChapterAfterTheCurrent) {
    openDungeon();
    const Value guild = Player::unionData();
    // The sets are keyed by different types: chapters by number, passes by text. The default state
    // sends 600201 as a number and 600202 as text, and both must end up under a text key.
    EXPECT_TRUE(guild.get("chapterIdList").get(6001).truthy()) << "claimed chapters by number";
    EXPECT_TRUE(guild.get("passIdList").get("600201").truthy()) << "claimable passes by text";
    EXPECT_TRUE(guild.get("passIdList").get("600202").truthy());
    EXPECT_THAT(events->seen, ElementsAre("dep"));
    h.open<UnionDeplicateView>(kPage);
    EXPECT_EQ(sent("UNION_DEP_GIFT_STATE"), 1u) << "an open page only comes to the front";
    ASSERT_TRUE(page()->list());
    EXPECT_EQ(page()->list()->getDataCount(), 4) << "6001-6003 and the one after";

    struct Row {
        int row;
        const char* name;
        bool stamp, bar;
        std::string badge;  // empty: hidden
        const char* background;
    };
    // One row for each state. Chapter 1 is cleared with nothing waiting, chapter 2 is cleared with
    // two passes waiting (badge "2"), chapter 3 is current and shows the bar, and chapter 4 is not
    // reached and shows neither stamp nor bar.
    for (const Row& r : std::vector<Row>{
             {1, "公会副本第1章", true, false, "", "resource/bg/bg_union2_1.png"},
             {2, "公会副本第2章", true, false, "2", "resource/bg/bg_union2_2.png"},
             {3, "公会副本第3章", false, true, "", "resource/bg/bg_union2_3.png"},
             {4, "公会副本第4章", false, false, "", "resource/bg/bg_union2_4.png"},
         }) {
        SCOPED_TRACE(r.row);
        page()->list()->jumpToIndex(r.row);
        h.stepFrames(1);
        EXPECT_EQ(h.text(kPage, "ScrollView_chapter", r.row, "Text_name"), r.name);
        EXPECT_EQ(h.node(kPage, "ScrollView_chapter", r.row, "Image_clear")->isVisible(), r.stamp);
        EXPECT_EQ(h.node(kPage, "ScrollView_chapter", r.row, "LoadingBar_progress")->isVisible(), r.bar);
        EXPECT_EQ(h.node(kPage, "ScrollView_chapter", r.row, "Image_red")->isVisible(), !r.badge.empty());
        if (!r.badge.empty()) {
            EXPECT_EQ(h.text(kPage, "ScrollView_chapter", r.row, "Text_red"), r.badge);
        }
        EXPECT_EQ(h.picture(kPage, "ScrollView_chapter", r.row, "Image_bg"), r.background);
    }
    EXPECT_EQ(h.text(kPage, "ScrollView_chapter", 3, "Text_percent"), "40%");
    auto bar = std::dynamic_pointer_cast<platform::ui::LoadingBar>(
        h.node(kPage, "ScrollView_chapter", 3, "LoadingBar_progress"));
    ASSERT_TRUE(bar);
    EXPECT_FLOAT_EQ(bar->getPercent(), 40.0f);
}

TEST_F(UnionDungeonTest, EveryRedrawPlacesTheListAtItsSecondToLastRowAndASingleRowAtTheFirst) {
    // The current chapter 6004 gives five rows, 6001 to 6005, so the second to last is row 4.
    openDungeon(Guild{.chapterId = 6004, .passId = 600401});
    auto& list = *page()->list();
    ASSERT_EQ(list.getDataCount(), 5);
    auto inSight = [&](int index) { return list.getShownItemViews().count(index) == 1; };
    EXPECT_TRUE(inSight(4) && inSight(5)) << "the current chapter and the next";
    EXPECT_FALSE(inSight(1));
    // Scrolls row 4 out of sight first; otherwise its being visible after the event would prove
    // nothing.
    list.jumpToIndex(1);
    h.stepFrames(1);
    ASSERT_FALSE(inSight(4));
    functions::dispatchGlobalEvent("global_union_dep_change");
    EXPECT_TRUE(inSight(4)) << "placed again on the redraw";

    // A guild on the first chapter: it and the one after, the first in sight.
    setGuild(Guild{.chapterId = 6001, .passId = 600101});
    functions::dispatchGlobalEvent("global_union_dep_change");
    EXPECT_EQ(list.getDataCount(), 2);
    // With two rows the second to last is row 1, so the same placement puts the list at its start.
    EXPECT_EQ(list.getStartIndex(), 1);
    // Row 2 is chapter 6002, which this guild has not reached, so the tap ends in a toast.
    ASSERT_TRUE(tapChapter(2)) << h.tree();
    EXPECT_EQ(h.toasts().back(), functions::getString(3000007));
}

// Builds a config row with just enough fields for the chain. The chapter number comes from the id:
// 6002 gives 2.
Value chapterRow(double id, double next) {
    return Value::record({{"id", id}, {"chapter", id - 6000}, {"name", "c"}, {"passStr", ""},
                          {"award", ""}, {"nextChapterId", next}});
}

// A table whose links loop back or stall ends the chain at the last chapter that advanced.
TEST(UnionDungeonChain, StopsAtAMissingRowAtTheLimitAndWhereALinkDoesNotAdvance) {
    // secondLink replaces the link of row 6002, through is the last chapter to include (no value
    // means no limit), and length is the expected size of the chain.
    struct Case {
        double secondLink;
        std::optional<std::int64_t> through;
        std::size_t length;
    };
    // With normal links the chain runs 6001, 6002, 6003, 6004 and ends because 6005 has no row:
    // length 4. A limit of 6002 ends it at 2. Links from 6002 to 6001, to itself or to 6000 do not
    // lead to a higher id, so each also ends at 2 instead of looping.
    for (const Case& c : std::vector<Case>{{6003, std::nullopt, 4},
                                           {6003, 6002, 2},
                                           {6001, std::nullopt, 2},
                                           {6002, std::nullopt, 2},
                                           {6000, std::nullopt, 2}}) {
        SCOPED_TRACE(c.secondLink);
        // Each case builds its own harness, because the table under test differs from case to
        // case.
        ViewHarness h{ViewHarness::Fixture{
            .tables = {{"InfluenceChapterConfig",
                        Value::record({{"6001", chapterRow(6001, 6002)}, {"6002", chapterRow(6002, c.secondLink)},
                                       {"6003", chapterRow(6003, 6004)}, {"6004", chapterRow(6004, 6005)}})}}}};
        EXPECT_EQ(UnionDeplicateData::chapterChain(c.through).size(), c.length);
    }
}

TEST_F(UnionDungeonTest, ATapOpensTheCurrentChapterOrAClearedOneWithRewardsWaiting) {
    openDungeon();
    struct Tap {
        int row;
        std::string toast;  // empty: the pass list opens
    };
    // Row 4 is not reached yet and row 1 is cleared with no pass reward waiting, and each has its
    // own toast. Row 2 still has rewards waiting and row 3 is the current chapter, so both open
    // the pass list.
    for (const Tap& t : std::vector<Tap>{{4, functions::getString(3000007)},
                                          {1, functions::getString(3000008)},
                                          {2, ""},
                                          {3, ""}}) {
        SCOPED_TRACE(t.row);
        // Counted before the tap so that a toast left from the previous round cannot pass for a
        // new one.
        const auto toasts = h.toasts().size();
        ASSERT_TRUE(tapChapter(t.row)) << h.tree();
        if (!t.toast.empty()) {
            ASSERT_EQ(h.toasts().size(), toasts + 1);
            EXPECT_EQ(h.toasts().back(), t.toast);
            EXPECT_FALSE(passes());
            continue;
        }
        ASSERT_TRUE(passes()) << h.tree();
        // Row 1 is chapter 6001, so row 3 gives 6001 + 3 - 1 = 6003.
        EXPECT_EQ(passes()->getData().get("chapterId"), Value(6001 + t.row - 1));
        EXPECT_FALSE(h.shown(kPage, "ScrollView_chapter")) << "the page is parked";
        closePasses();
        ASSERT_TRUE(h.shown(kPage, "ScrollView_chapter"));
    }
    EXPECT_EQ(sent("UNION_DEP_FIGHT"), 0u);
}

TEST_F(UnionDungeonTest, AReleaseAfterTheListScrolledMoreThan15UnitsOpensNothing) {
    // Five chapters: taller than the list.
    openDungeon(Guild{.chapterId = 6004, .passId = 600401});
    // Row 4 can be used without a jump because the page opens placed at its second to last row.
    auto image = h.node(kPage, "ScrollView_chapter", 4, "Image_bg");
    ASSERT_TRUE(image);
    const platform::Vec2 at = image->convertToWorldSpace({image->getContentSize().width / 2, 100});
    // Out and back to where it began, so that the release lands on the same chapter.
    testsupport::TouchInjector finger;
    // Moves the finger away in four steps with a frame after each, so the list can follow: 60
    // units go as 15, 30, 45, 60 and 6 units as 1.5, 3, 4.5, 6. Press and release share one point,
    // so only the scrolling in between can tell a drag from a tap.
    auto drag = [&](float dy) {
        finger.press(at);
        for (int step = 1; step <= 4; ++step) {
            finger.move({at.x, at.y + dy * step / 4});
            h.stepFrames(1);
        }
        finger.move(at);
        finger.release(at);
        h.stepFrames(1);
    };
    drag(60);
    EXPECT_FALSE(passes()) << "a drag of 60 units";
    // Puts row 4 back under the finger in case the first drag left the list elsewhere.
    page()->list()->jumpToIndex(4);
    h.stepFrames(1);
    drag(6);
    ASSERT_TRUE(passes()) << "a drag of 6 units is a tap";
    EXPECT_EQ(passes()->getData().get("chapterId"), Value(6004));
}

TEST_F(UnionDungeonTest, AClearedChapterShowsItsClaimablePassRewardsAndNoFight) {
    openDungeon();
    ASSERT_TRUE(tapChapter(2));
    ASSERT_TRUE(passes());
    h.stepFrames(1);
    for (int row = 1; row <= 4; ++row) {
        SCOPED_TRACE(row);
        showPass(row);
        auto* fight = widget(kPasses, "ScrollView_pass", row, "btn_fight");
        auto* award = widget(kPasses, "ScrollView_pass", row, "btn_award");
        ASSERT_TRUE(fight && award) << h.tree();
        // In a cleared chapter no pass can be fought, so the fight button is dimmed and
        // untouchable in every row, including those whose reward still waits.
        EXPECT_FALSE(fight->isBright());
        EXPECT_FALSE(fight->isTouchEnabled());
        const bool waiting = row <= 2;  // 600201 and 600202 wait
        EXPECT_EQ(h.node(kPasses, "ScrollView_pass", row, "Image_glow")->isVisible(), waiting);
        EXPECT_EQ(award->isBright(), waiting) << "claimed rewards are dimmed";
        // The dividing line belongs between rows, so the fourth and last one has none.
        EXPECT_EQ(h.node(kPasses, "ScrollView_pass", row, "Image_line")->isVisible(), row < 4);
    }
}

TEST_F(UnionDungeonTest, OnlyTheCurrentPassFightsAndTheReplyUpdatesTheRecordAfterTheBattleStarts) {
    openDungeon();
    ASSERT_TRUE(tapChapter(3));
    h.stepFrames(1);
    // Pass 600302 is row 2 of its chapter.
    EXPECT_EQ(passes()->list()->getStartIndex(), 2) << "placed at the current pass";
    showPass(1);
    auto* cleared = widget(kPasses, "ScrollView_pass", 1, "btn_fight");
    ASSERT_TRUE(cleared);
    EXPECT_FALSE(cleared->isTouchEnabled());
    showPass(2);
    // The pass after the current one looks available, yet tapping it below only raises a toast and
    // sends no request. A bright button is therefore no sign that the pass can be fought.
    EXPECT_TRUE(widget(kPasses, "ScrollView_pass", 3, "btn_fight")->isBright());
    EXPECT_TRUE(widget(kPasses, "ScrollView_pass", 3, "btn_award")->isBright()) << "a preview";

    h.clearRequests();
    ASSERT_TRUE(h.tap(kPasses, "ScrollView_pass", 3, "btn_fight"));
    EXPECT_EQ(h.toasts().back(), functions::getString(3000009));
    EXPECT_EQ(sent("UNION_DEP_FIGHT"), 0u);
    ASSERT_TRUE(h.tap(kPasses, "ScrollView_pass", 2, "btn_fight"));
    ASSERT_EQ(sent("UNION_DEP_FIGHT"), 1u) << h.requestLog();
    // Moves the list away from the current pass, so that its placement after the battle reply
    // shows as a change.
    showPass(1);
    ASSERT_EQ(passes()->list()->getStartIndex(), 1);

    events->seen.clear();
    // One reply carries both the battle and the guild's new standing: the current pass moves from
    // 600302 to 600303, and 600302 joins the passes with a reward waiting.
    Value battle = Value::record(
        {{"fightType", 2}, {"ret_result", 1}, {"ret_star", 3}, {"warRecordList", Value::table()},
         {"attList", Value::list({Value::record({{"index", 1}, {"monsterStageConfigId", 50051},
                                                  {"hp", 100}, {"maxHp", 100}, {"anger", 0}})})},
         {"defList", Value::list({Value::record({{"index", 1}, {"monsterStageConfigId", 50051},
                                                  {"hp", 100}, {"maxHp", 100}, {"anger", 0}})})},
         {"addContribution", 25}, {"hurt", 4200},
         {"percent", 60}, {"chapterId", 6003}, {"passId", 600303}, {"contribution", 175},
         {"roleChapterIdList", Value::list({6001})},
         {"rolePassIdList", Value::list({600201, 600202, 600302})}});
    h.reply("UNION_DEP_FIGHT", battle);
    EXPECT_THAT(events->seen, ElementsAre("battle", "dep", "info")) << "the battle starts first";
    const Value guild = Player::unionData();
    // The reply has no pkCount, so the step from 2 to 1 is taken from the stored record.
    EXPECT_EQ(guild.get("pkCount"), Value(1));
    EXPECT_EQ(guild.get("passId"), Value(600303));
    EXPECT_EQ(guild.get("percent"), Value(60));
    EXPECT_EQ(guild.get("contribution"), Value(175));
    EXPECT_TRUE(UnionDeplicateData::passClaimable(600302));
    EXPECT_EQ(h.text(kMenu, "Text_count"), "1");
    EXPECT_EQ(h.text(kMenu, "Text_percent"), "60%");
    // The current pass is now row 3. The list had been left at row 1 and must have moved far
    // enough to bring row 4 into sight.
    EXPECT_EQ(passes()->list()->getShownItemViews().count(4), 1u) << "placed at the new current pass";

    // The battle plays to the guild's result panel.
    for (int frame = 0; frame < 3600 && !h.view<BaseUI>("FIGHT_WAR_RESULT_SOCIETY"); ++frame)
        h.stepFrames(1);
    // The loop above gives up after 3600 frames, so a battle that never finishes fails here
    // instead of hanging the run.
    ASSERT_TRUE(h.view<BaseUI>("FIGHT_WAR_RESULT_SOCIETY")) << h.tree();
    EXPECT_EQ(h.text("FIGHT_WAR_RESULT_SOCIETY", "Text_contribute2"), "25");

    // Any other flag changes nothing.
    h.reply("UNION_DEP_FIGHT", battle, 3);
    EXPECT_EQ(Player::unionData().get("pkCount"), Value(1));
}

// Without a challenge left the fight button and the menu's buy button take the purchase road:
// the used-up notice once the purchases are used, else the purchase of exactly one challenge.
TEST_F(UnionDungeonTest, PurchasesUsedUpOpenTheNoticeAndAPurchaseAddsExactlyOne) {
    struct Case {
        const char* from;
        double buyCount;
        std::string content;
    };
    // Three purchases used out of three give the notice. Below that the dialog asks to buy, and
    // its numbers are the price 30, the one challenge bought, the purchases used and the limit 3.
    for (const Case& c : std::vector<Case>{
             {"fight", 3, functions::getString(3000061)},
             {"menu", 3, functions::getString(3000061)},
             {"fight", 1, functions::getString(3000063, {30, 1, 1, 3})},
             {"menu", 2, functions::getString(3000063, {30, 1, 2, 3})},
         }) {
        SCOPED_TRACE(std::string(c.from) + " " + std::to_string(c.buyCount));
        // Each round starts with these pages closed, since openDungeon expects a page that has to
        // ask for its data, and an open one would only come to the front.
        h.views().closeView(ViewConst::UNIONDEPLICATELIST_VIEW());
        h.views().closeView(ViewConst::UNIONDEPLICATE_VIEW());
        h.views().closeView(ViewConst::UNIONDEPLICATEMENU_VIEW());
        h.clearRequests();
        // Forgets the dialogs of earlier rounds, so that the one found below was opened in this
        // round.
        others.clear();
        openDungeon(Guild{.pkCount = 0, .buyCount = c.buyCount});
        if (std::string(c.from) == "fight") {
            ASSERT_TRUE(tapChapter(3));
            ASSERT_TRUE(h.tap(kPasses, "ScrollView_pass", 2, "btn_fight")) << h.tree();
        } else {
            ASSERT_TRUE(h.tap(kMenu, "btn_buy")) << h.tree();
        }
        auto dialog = others.last("CONFIRMTIPVIEW");
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->data.get("content").toText(), c.content);
        EXPECT_EQ(sent("UNION_DEP_FIGHT"), 0u);
        h.close("CONFIRMTIPVIEW");
        if (c.buyCount >= 3) {
            EXPECT_EQ(sent("UNION_BUY_DEP_COUNT"), 0u);
            continue;
        }
        dialog->data.get("sureFunc").call({});
        ASSERT_EQ(sent("UNION_BUY_DEP_COUNT"), 1u) << h.requestLog();
        // The reply's pkCount of 9 must be ignored: the stored count goes from 0 to 1. The price
        // and the purchases used are taken from the reply.
        h.reply("UNION_BUY_DEP_COUNT", Value::record({{"needMoney", 50}, {"canBuyCount", 3},
                                                      {"buyCount", c.buyCount + 1}, {"pkCount", 9}}));
        const Value guild = Player::unionData();
        EXPECT_EQ(guild.get("pkCount"), Value(1)) << "one more, whatever the reply holds";
        EXPECT_EQ(guild.get("needMoney"), Value(50));
        EXPECT_EQ(guild.get("buyCount"), Value(c.buyCount + 1));
        EXPECT_EQ(h.text(kMenu, "Text_count"), "1");
    }
}

TEST_F(UnionDungeonTest, AClaimedPassRewardLeavesTheListWhereItIsAndCanCloseTheChapter) {
    // Only the second pass of the cleared chapter 6002 has a reward waiting, so claiming it leaves
    // that chapter with nothing.
    openDungeon(Guild{}, giftState({6001}, {600202}));
    ASSERT_TRUE(tapChapter(2));
    ASSERT_TRUE(h.tap(kPasses, "ScrollView_pass", 2, "btn_award"));
    ASSERT_TRUE(h.view<BaseUI>("UNIONDEPLICATEAWARD_VIEW")) << h.tree();
    EXPECT_EQ(h.text("UNIONDEPLICATEAWARD_VIEW", "Text_name"), "公会贡献x120");
    EXPECT_TRUE(h.enabled("UNIONDEPLICATEAWARD_VIEW", "btn_get"));
    passes()->list()->jumpToIndex(3);
    h.stepFrames(1);
    // The start row is read back and not assumed to be 3, because a list near its end may be
    // unable to scroll that far.
    const auto placed = passes()->list()->getStartIndex();

    events->seen.clear();
    h.clearRequests();
    ASSERT_TRUE(h.tap("UNIONDEPLICATEAWARD_VIEW", "btn_get"));
    auto claim = h.lastRequest("UNION_DEP_FIGHT_GIFT");
    ASSERT_TRUE(claim) << h.requestLog();
    EXPECT_EQ(claim->fields.get("passId"), Value(600202));
    // The reply names only the claimed pass and the new contribution, not the remaining set, so
    // the pass has to be removed from the stored one.
    h.reply("UNION_DEP_FIGHT_GIFT", Value::record({{"passId", 600202}, {"contribution", 220}}));
    EXPECT_FALSE(h.view<BaseUI>("UNIONDEPLICATEAWARD_VIEW"));
    // A pass claim raises the dungeon event before the guild event. A chapter claim raises them
    // the other way round, as a later test checks.
    EXPECT_THAT(events->seen, ElementsAre("dep", "info"));
    EXPECT_FALSE(UnionDeplicateData::passClaimable(600202));
    EXPECT_EQ(Player::unionData().get("contribution"), Value(220));
    EXPECT_EQ(passes()->list()->getStartIndex(), placed) << "not moved";
    EXPECT_FALSE(h.node(kPasses, "ScrollView_pass", 2, "Image_glow")->isVisible());

    // The chapter page lay under the pass list during the claim, so the badge checked next must
    // have followed the change while the page was parked or on its return.
    closePasses();
    page()->list()->jumpToIndex(2);
    h.stepFrames(1);
    EXPECT_FALSE(h.node(kPage, "ScrollView_chapter", 2, "Image_red")->isVisible())
        << "the parked page redrew its badge";
    const auto toasts = h.toasts().size();
    ASSERT_TRUE(tapChapter(2));
    EXPECT_FALSE(passes()) << "nothing left to claim in a cleared chapter";
    EXPECT_EQ(h.toasts().size(), toasts + 1);

    // A pass whose reward is not waiting: the claim stays off. One without a row shows no slot.
    h.open<BaseUI>("UNIONDEPLICATEAWARD_VIEW", Value::record({{"passId", 600101}}));
    EXPECT_FALSE(h.enabled("UNIONDEPLICATEAWARD_VIEW", "btn_get"));
    // Pass 600101 has a config row, so its reward is still drawn even though it cannot be claimed.
    EXPECT_TRUE(h.shown("UNIONDEPLICATEAWARD_VIEW", "Image_icon"));
    h.close("UNIONDEPLICATEAWARD_VIEW");
    h.open<BaseUI>("UNIONDEPLICATEAWARD_VIEW", Value::record({{"passId", 999}}));
    for (const char* slot : {"Image_icon", "Image_frame", "Text_name"})
        EXPECT_FALSE(h.shown("UNIONDEPLICATEAWARD_VIEW", slot)) << slot;
}

TEST_F(UnionDungeonTest, ChapterRewardsListUnclaimedFirstAndAClaimRaisesTheGuildEventFirst) {
    // With 6004 current, 6001 to 6003 are cleared. Only 6001 is claimed, which leaves 6002 and
    // 6003 waiting.
    openDungeon(Guild{.chapterId = 6004, .passId = 600401}, giftState({6001}, {}));
    EXPECT_TRUE(h.shown(kMenu, "Image_red_gift")) << "6002 and 6003 are cleared and unclaimed";
    ASSERT_TRUE(h.tap(kMenu, "btn_gift"));
    auto gifts = h.view<UnionDeplicateGiftView>(kGifts);
    ASSERT_TRUE(gifts) << h.tree();
    h.stepFrames(1);
    ASSERT_EQ(gifts->list()->getDataCount(), 5);
    std::vector<double> order;
    for (const Value& row : gifts->list()->getDataList().asTable()->array())
        order.push_back(row.get("id").asNumber());
    // Three groups, each by rising id: cleared and unclaimed (6002, 6003), not cleared yet (6004,
    // 6005), then claimed (6001).
    EXPECT_THAT(order, ElementsAre(6002, 6003, 6004, 6005, 6001));

    // Cleared and unclaimed: the button; not cleared: the mark, bright; claimed: dimmed.
    EXPECT_TRUE(h.node(kGifts, "ScrollView_gift", 1, "btn_get")->isVisible());
    EXPECT_FALSE(h.node(kGifts, "ScrollView_gift", 1, "Image_state")->isVisible());
    EXPECT_FALSE(h.node(kGifts, "ScrollView_gift", 3, "btn_get")->isVisible());
    EXPECT_TRUE(widget(kGifts, "ScrollView_gift", 3, "Image_state")->isBright());
    EXPECT_EQ(h.text(kGifts, "ScrollView_gift", 1, "Text_name"), "公会副本第2章");
    EXPECT_EQ(h.text(kGifts, "ScrollView_award", 2, "Text_name"), "金币x40000") << h.tree();

    events->seen.clear();
    h.clearRequests();
    ASSERT_TRUE(h.tap(kGifts, "ScrollView_gift", 1, "btn_get"));
    auto claim = h.lastRequest("UNION_GET_DEP_GIFT");
    ASSERT_TRUE(claim) << h.requestLog();
    EXPECT_EQ(claim->fields.get("chapterId"), Value(6002));
    h.reply("UNION_GET_DEP_GIFT", Value::record({{"chapterId", 6002}, {"contribution", 600}}));
    // The guild event comes first here, the reverse of a pass claim.
    EXPECT_THAT(events->seen, ElementsAre("info", "dep"));
    EXPECT_EQ(UnionDeplicateData::chapterClaimed(6002), true);
    EXPECT_EQ(Player::unionData().get("contribution"), Value(600));
    auto popup = others.last("GETITEM_VIEW");
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->data.get("list").asTable()->length(), 3u);
    // The vector is used again for the second reading, so the old ids have to go first.
    order.clear();
    for (const Value& row : gifts->list()->getDataList().asTable()->array())
        order.push_back(row.get("id").asNumber());
    // Once claimed, 6002 moves from the first group to the last and is sorted by id there, after
    // 6001.
    EXPECT_THAT(order, ElementsAre(6003, 6004, 6005, 6001, 6002));
    EXPECT_TRUE(h.shown(kMenu, "Image_red_gift")) << "6003 still waits";

    // This reply comes without a tap and without a contribution. It claims the last waiting
    // chapter, so the menu's badge must go out.
    h.reply("UNION_GET_DEP_GIFT", Value::record({{"chapterId", 6003}}));
    EXPECT_FALSE(h.shown(kMenu, "Image_red_gift"));
}

TEST_F(UnionDungeonTest, TheBadgeKeepsItsLookUntilTheClaimedSetArrives) {
    // Writes the guild record alone. The menu is opened without the dungeon page, so no claimed
    // set has been stored yet.
    setGuild(Guild{});
    auto menu = h.open<UnionDeplicateMenuView>(kMenu);
    ASSERT_TRUE(menu);
    // Turned on by hand to give the redraw something to preserve. With no claimed set the menu
    // cannot tell whether a reward waits, so it must leave the badge alone.
    h.node(kMenu, "Image_red_gift")->setVisible(true);
    functions::dispatchGlobalEvent("global_union_dep_change");
    EXPECT_TRUE(h.node(kMenu, "Image_red_gift")->isVisible());
    // The current chapter is 6003, so 6001 and 6002 are the cleared ones. With both claimed
    // nothing waits, and the next redraw hides the badge.
    Player::updatePlayerUnionGiftState(giftState({6001, 6002}, {}));
    functions::dispatchGlobalEvent("global_union_dep_change");
    EXPECT_FALSE(h.node(kMenu, "Image_red_gift")->isVisible());
}

// 23:59:30 local: 00:00:30 at once, 00:00:00 thirty seconds later, then a new server time.
TEST_F(UnionDungeonTest, TheResetCountdownRunsToLocalMidnightAndAsksTheTimeAgain) {
    // Replaces the zero offset set by the constructor, and has to come before the menu works out
    // its countdown. The destructor lifts it again.
    platform::Clock::setUtcOffsetOverride(8 * 3600);
    answerTime = false;
    openDungeon();
    const double lateUtc = 1767196770.0 * 1000;  // 2025-12-31 15:59:30 UTC, 23:59:30 at +8
    h.reply("GET_SYSTEM_TIME", Value::record({{"time", lateUtc}}));
    auto shown = [](const char* clock) { return functions::getString(3000108, clock); };
    EXPECT_EQ(h.text(kMenu, "Text_time"), shown("00:00:30"));
    // The checks stay off whole seconds: 29.5 s in, one second is still shown, and at 30.1 s the
    // clock has reached zero.
    h.stepSeconds(29.5);
    EXPECT_EQ(h.text(kMenu, "Text_time"), shown("00:00:01"));
    EXPECT_EQ(sent("GET_SYSTEM_TIME"), 1u);
    h.stepSeconds(0.6);
    EXPECT_EQ(h.text(kMenu, "Text_time"), shown("00:00:00"));
    EXPECT_EQ(sent("GET_SYSTEM_TIME"), 2u) << "asked again at zero";
    // This is midnight exactly, where the countdown must show a whole day, 24:00:00, and not zero
    // again.
    h.reply("GET_SYSTEM_TIME", Value::record({{"time", lateUtc + 30000}}));
    EXPECT_EQ(h.text(kMenu, "Text_time"), shown("24:00:00"));
    h.stepSeconds(1.05);
    EXPECT_EQ(h.text(kMenu, "Text_time"), shown("23:59:59"));

    h.reply("GET_SYSTEM_TIME", Value::record({{"time", "soon"}}));  // no number: the clock runs on
    EXPECT_EQ(h.text(kMenu, "Text_time"), shown("23:59:59"));
}

TEST_F(UnionDungeonTest, TheMenuButtonsOpenTheirPagesAndCloseReturnsOnePageAtATime) {
    openDungeon();
    ASSERT_TRUE(h.tap(kMenu, "btn_rank"));
    ASSERT_TRUE(others.last("UNIONRANK_VIEW"));
    // The rank page gets a record with an index, while the rule page below gets the bare text as
    // its data.
    EXPECT_EQ(others.last("UNIONRANK_VIEW")->data.get("index"), Value(2));
    h.close("UNIONRANK_VIEW");
    ASSERT_TRUE(h.tap(kMenu, "btn_rule"));
    ASSERT_TRUE(others.last("RULETIP_VIEW"));
    EXPECT_EQ(others.last("RULETIP_VIEW")->data, Value(functions::getString(3000013)));
    h.close("RULETIP_VIEW");

    ASSERT_TRUE(tapChapter(3));
    ASSERT_TRUE(passes());
    // The same button is tapped twice. The first tap closes the pass list and uncovers the chapter
    // page; only the second leaves the dungeon for the guild's main page, which is why that page
    // is counted after both.
    ASSERT_TRUE(h.tap(kMenu, "btn_close")) << h.tree();
    EXPECT_FALSE(passes());
    EXPECT_TRUE(h.shown(kPage, "ScrollView_chapter"));
    EXPECT_EQ(others.count("UNIONMAIN_VIEW"), 0u);
    ASSERT_TRUE(h.tap(kMenu, "btn_close"));
    EXPECT_EQ(others.count("UNIONMAIN_VIEW"), 1u);
}

TEST_F(UnionDungeonTest, TheMembersAreRankedByTodaysPaymentWithThePlayersOwnLine) {
    openDungeon();
    h.clearRequests();
    ASSERT_TRUE(h.tap(kMenu, "btn_score"));
    ASSERT_EQ(sent("GET_UNION_MEMBERINFO"), 1u) << h.requestLog();
    // Only the day's payment decides the rank. The other figures are chosen to disagree with it,
    // so sorting by the wrong field would show.
    auto member = [](double id, const char* name, double pay, double fought, double hurt) {
        return Value::record({{"id", id}, {"name", name}, {"vipLevel", 2}, {"todayPay", pay},
                              {"copyPkCount", fought}, {"maxHurt", hurt}});
    };
    const char* kScore = "UNIONDEPLICATESCORE_VIEW";
    // Payments of 30, 20, 10 and 0 give the order 我%s, 丁, 甲, 丙, although 甲 has by far the highest
    // damage. The player's own row is the one whose id matches the profile's 70001. The %s in that
    // name must appear as it is, so names must not be used as format strings.
    h.reply("GET_UNION_MEMBERINFO",
            Value::record({{"list", Value::list({member(1, "甲", 10, 1, 900000), member(70001, "我%s", 30, 2, 5),
                                                 member(3, "丙", 0, 3, 7), member(4, "丁", 20, 4, 8)})}}));
    EXPECT_EQ(h.text(kScore, "ScrollView_score", 1, "Text_name"), "我%s");
    EXPECT_EQ(h.text(kScore, "ScrollView_score", 2, "Text_name"), "丁");
    EXPECT_EQ(h.text(kScore, "ScrollView_score", 4, "Text_name"), "丙");
    // The first three ranks show a picture, and from the fourth on the rank is written as a
    // number.
    EXPECT_TRUE(h.node(kScore, "ScrollView_score", 3, "Image_rank")->isVisible());
    EXPECT_FALSE(h.node(kScore, "ScrollView_score", 4, "Image_rank")->isVisible());
    EXPECT_EQ(h.text(kScore, "ScrollView_score", 4, "Text_rank"), "4");
    EXPECT_EQ(h.text(kScore, "Text_myrank"), "1");
    EXPECT_EQ(h.text(kScore, "Text_mycount"), "2");
    EXPECT_EQ(h.text(kScore, "Text_myhurt"), "5");

    // The player is not in this list, so the own line must fall back to zeros and not keep the
    // figures of the previous reply.
    h.reply("GET_UNION_MEMBERINFO", Value::record({{"list", Value::list({member(1, "甲", 10, 1, 9)})}}));
    EXPECT_EQ(h.text(kScore, "Text_myrank"), "0");
    EXPECT_EQ(h.text(kScore, "Text_mycount"), "0");
    EXPECT_EQ(h.text(kScore, "Text_myhurt"), "0");
    ASSERT_TRUE(h.tap(kScore, "btn_sure"));
    EXPECT_FALSE(h.view<BaseUI>(kScore));
}

}  // namespace
}  // namespace qorble
