/*
 * Checks how the view manager opens, reuses, parks and closes views, and how pages bring their
 * bars, tabs and music with them. The harness supplies probe views that write their life-cycle
 * calls to a journal, which take() returns and empties; opened, closed and tab events are kept in
 * separate lists. Opening goes through the level gate and, for an entry with a request function,
 * waits for the reply that OnNetMessage delivers. Closing takes a view out or, with the second
 * argument true, parks it hidden and off the screen with its state kept. The tests therefore clear
 * the journal and lists before the step they want to judge.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/common/GData.h"
#include "app/manager/AudioManager.h"
#include "app/manager/ViewFactory.h"
#include "app/manager/ViewManager.h"
#include "app/utils/Print.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Args;
using platform::Value;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;
using testsupport::Calls;

class ViewManagerTest : public ::testing::Test {
  protected:
    // A request function for an entry: records its arguments and answers the message id.
    void requestFirst(std::string_view id, double msgId) {
        // An entry with this function set does not open at once: the manager calls it and waits
        // for a message with the returned id. A call without arguments still adds a row, an empty
        // one, so the size of requests is the number of calls.
        h.entry(id)->netFunc = [this, msgId](const Args& args) {
            Calls call;
            for (const Value& arg : args) call.push_back(arg.toText());
            requests.push_back(call);
            return Value(msgId);
        };
    }
    // Hidden views are moved four window sizes away on both axes as well as made invisible, so the
    // tests check the position apart from the visibility.
    platform::Vec2 parked() const {
        auto size = h.director->getWinSize();
        return {size.width * 4, size.height * 4};
    }

    testsupport::ViewHarness h;
    std::vector<Calls> requests;
};

TEST_F(ViewManagerTest, FirstOpenRunsTheLifeInOrder) {
    auto bag = h.open("BAG_VIEW", Value::record({{"tab", 2}}));
    ASSERT_TRUE(bag);
    // The page is built and entered first, then its bars go through their whole opening, and the
    // page gets its data last. That is why its opened event below follows those of the bars.
    EXPECT_EQ(
        h.take(),
        (Calls{"BAG_VIEW.ctor", "BAG_VIEW.OnEnter", "BAG_VIEW.playUIMusic", "DOWNBAR_VIEW.ctor",
               "DOWNBAR_VIEW.OnEnter", "DOWNBAR_VIEW.playUIMusic", "DOWNBAR_VIEW.setData",
               "ROLLINGINFO_VIEW.ctor", "ROLLINGINFO_VIEW.OnEnter", "ROLLINGINFO_VIEW.playUIMusic",
               "ROLLINGINFO_VIEW.setData", "BAG_VIEW.setData"}));
    EXPECT_EQ(bag->getData().get("tab"), Value(2));
    EXPECT_EQ(bag->getParent(), h.views().getLayerByZOrder(1).get());
    EXPECT_EQ(h.openedEvents, (Calls{"DOWNBAR_VIEW", "ROLLINGINFO_VIEW", "BAG_VIEW"}));
    EXPECT_EQ(h.tabEvents, std::vector<int>{0});
    // The queue has another order than the events: the page takes its place before its bars are
    // opened.
    EXPECT_EQ(h.queuedIds(), (Calls{"BAG_VIEW", "DOWNBAR_VIEW", "ROLLINGINFO_VIEW"}));
}

TEST_F(ViewManagerTest, ReopeningUsesTheOpenViewAgain) {
    // Both passes expect the same result, whether the card is still on the screen or was parked:
    // no constructor and no OnEnter, just the music and the new data.
    for (bool parkFirst : {false, true}) {
        SCOPED_TRACE(parkFirst ? "parked" : "open");
        auto item = h.open("PLAYERINFO_VIEW", Value::record({{"n", 1}}));
        auto rule = h.open("RULETIP_VIEW");
        auto other = h.open("LOOKTEAM_VIEW");  // the same layer as the player card
        if (parkFirst) h.close("PLAYERINFO_VIEW", true);
        h.take();
        h.openedEvents.clear();
        auto again = h.open("PLAYERINFO_VIEW", Value::record({{"n", 2}}));
        EXPECT_EQ(again, item) << "no second instance";
        EXPECT_EQ(h.take(), (Calls{"PLAYERINFO_VIEW.playUIMusic", "PLAYERINFO_VIEW.setData"}));
        EXPECT_EQ(h.openedEvents, Calls{"PLAYERINFO_VIEW"});
        EXPECT_EQ(item->getData().get("n"), Value(2));
        EXPECT_TRUE(item->isVisible());
        EXPECT_EQ(item->getPosition(), platform::Vec2(0, 0));
        // The other view was opened later in the same layer and so lay in front; reopening has to
        // raise the card above it.
        EXPECT_GT(item->getLocalZOrder(), other->getLocalZOrder()) << "in front of its layer";
        EXPECT_EQ(h.queuedIds().back(), "PLAYERINFO_VIEW") << "at the end of its queue";
        // Closes what this pass opened, so that the second pass starts with a new card.
        h.views().closeOtherViewsExcept();
        h.take();
    }
}

TEST_F(ViewManagerTest, RequestFirstOpeningWaitsForItsReply) {
    requestFirst("PLAYERTEAM_VIEW", 501);
    EXPECT_FALSE(h.open("PLAYERTEAM_VIEW", Value::record({{"d", 1}}), Value::list({"a", 7})));
    EXPECT_FALSE(h.open("PLAYERTEAM_VIEW", Value::record({{"d", 2}})));
    h.entry("PLAYERTEAM_VIEW")->netFuncParams = "solo";
    EXPECT_FALSE(h.open("PLAYERTEAM_VIEW", Value::record({{"d", 3}})));
    // Each of the three attempts sends its own request. The arguments come from the open call if
    // it has them, otherwise from the entry's netFuncParams; with neither, the row is empty.
    EXPECT_EQ(requests, (std::vector<Calls>{{"a", "7"}, {}, {"solo"}}));
    // The three attempts share one message id and one view, so they fold into one waiting pair.
    // Its data is replaced each time, and the view later opens with d = 3.
    EXPECT_EQ(h.views().pendingOpenCount(), 1u) << "one pair, the latest data";
    EXPECT_THAT(h.take(), IsEmpty());

    h.views().OnNetMessage(502, 1, Value::table());
    EXPECT_FALSE(h.view("PLAYERTEAM_VIEW")) << "another id opens nothing";
    h.views().OnNetMessage(501, 1, Value::table());
    auto team = h.view("PLAYERTEAM_VIEW");
    ASSERT_TRUE(team);
    EXPECT_EQ(team->getData().get("d"), Value(3));
    // The reply that opens the view is also handed to it, after setData, so the view has its
    // opening data when it handles the message.
    EXPECT_EQ(h.take(), (Calls{"PLAYERTEAM_VIEW.ctor", "PLAYERTEAM_VIEW.OnEnter",
                               "PLAYERTEAM_VIEW.playUIMusic", "PLAYERTEAM_VIEW.setData",
                               "PLAYERTEAM_VIEW.OnNetMessage(501)"}))
        << "its reply right after setData";
    EXPECT_EQ(h.views().pendingOpenCount(), 0u);

    EXPECT_EQ(h.open("PLAYERTEAM_VIEW"), team) << "an open view is never requested again";
    EXPECT_EQ(requests.size(), 3u);
    h.take();
    h.views().OnNetMessage(501, 1, Value::table());
    // The waiting pair was used up by the first reply, so a second 501 is an ordinary message to
    // an open view and does not run setData again.
    EXPECT_EQ(h.take(), Calls{"PLAYERTEAM_VIEW.OnNetMessage(501)"});

    EXPECT_FALSE(h.views().openView(ViewConst::get("NO_SUCH_VIEW"))) << "no entry, no view";
}

TEST_F(ViewManagerTest, ARequestWithoutAnIdRecordsNothing) {
    // The nil result gives the manager no message id to wait for, so the view neither opens nor
    // leaves a waiting pair behind.
    h.entry("EMAIL_VIEW")->netFunc = [](const Args&) { return Value(); };
    EXPECT_FALSE(h.open("EMAIL_VIEW"));
    EXPECT_EQ(h.views().pendingOpenCount(), 0u);
}

TEST_F(ViewManagerTest, AutoHideParksThePageBelowAndClosingBringsItBack) {
    auto handbook = h.open("HANDBOOK_VIEW");  // a page over an empty queue hides nothing
    EXPECT_THAT(h.take(), ::testing::Not(::testing::Contains(::testing::HasSubstr("autoHide"))));
    auto dialog = h.open("RULEINFO_VIEW");  // a dialog: no auto-hide
    EXPECT_TRUE(handbook->isVisible());
    auto strengthen = h.open("EQUIPSTRENGTHEN_VIEW");
    // Just the last queued view is parked, here the dialog; the handbook page beneath it keeps its
    // place and stays visible.
    EXPECT_FALSE(dialog->isVisible()) << "an auto-hide page hides the last queued view";
    EXPECT_TRUE(handbook->isVisible());
    EXPECT_EQ(dialog->getPosition(), parked());
    EXPECT_THAT(h.take(), ::testing::Contains("RULEINFO_VIEW.autoHide"));

    h.close("EQUIPSTRENGTHEN_VIEW");
    // Closing undoes the three parts of the parking: visibility, position, and the autoHide call,
    // which is answered by active.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->getPosition(), platform::Vec2(0, 0));
    EXPECT_THAT(h.take(), ::testing::Contains("RULEINFO_VIEW.active"));

    // Closing a page that is not the last one re-activates the last one all the same.
    h.close("HANDBOOK_VIEW");
    EXPECT_THAT(h.take(), ::testing::Contains("RULEINFO_VIEW.active"));
    h.closedEvents.clear();
    h.close("RULEINFO_VIEW");
    auto calls = h.take();
    // The dialog was the last of the three views, so its closing leaves none to re-activate.
    EXPECT_THAT(calls, ::testing::Not(::testing::Contains(::testing::HasSubstr("active"))));
    EXPECT_EQ(h.closedEvents, Calls{"RULEINFO_VIEW"});
    h.close("RULEINFO_VIEW");
    EXPECT_EQ(h.closedEvents, Calls{"RULEINFO_VIEW"}) << "closing what is not open raises nothing";
}

TEST_F(ViewManagerTest, ParkedViewsKeepStateAndMessages) {
    h.open("MAIN_VIEW");
    auto card = h.open("PLAYERINFO_VIEW", Value::record({{"page", 3}}));
    // The second argument parks the view instead of removing it: it can still be found and is not
    // released.
    h.close("PLAYERINFO_VIEW", true);
    EXPECT_EQ(h.view("PLAYERINFO_VIEW"), card);
    EXPECT_FALSE(card->isVisible());
    EXPECT_EQ(card->getPosition(), parked());
    EXPECT_EQ(card->getLocalZOrder(), 6) << "the entry's z-order value";
    EXPECT_EQ(h.queuedIds().front(), "PLAYERINFO_VIEW") << "parked views go to the front";
    // A parked view must not become the current one, which its place at the front of the queue
    // helps to keep apart from the views in use.
    EXPECT_EQ(h.views().getCurrView()->getViewConstKey(), "MAIN_VIEW");
    EXPECT_FALSE(card->isRelease());
    h.take();
    h.views().OnNetMessage(77, 1, Value::table());
    EXPECT_THAT(h.take(), ::testing::Contains("PLAYERINFO_VIEW.OnNetMessage(77)"));
    EXPECT_EQ(card->getData().get("page"), Value(3));
}

TEST_F(ViewManagerTest, ShopRechargeRefusedOnClosedBetaServers) {
    h.serverType = 2;
    auto shop = h.open("SHOP_VIEW", Value::record({{"pageIndex", 1}}));
    ASSERT_TRUE(shop);
    h.take();
    // The refusal depends on the server type and the page index together: page 1 opened on the
    // same server. It comes before the open shop is touched, so no setData reaches it and its page
    // stays as it was.
    EXPECT_FALSE(h.open("SHOP_VIEW", Value::record({{"pageIndex", 4}})))
        << "refused even when the shop is open";
    EXPECT_THAT(h.take(), IsEmpty());
    EXPECT_EQ(h.toasts(), Calls{"封测期间不开启充值！！！"});
    h.serverType = 1;
    EXPECT_EQ(h.open("SHOP_VIEW", Value::record({{"pageIndex", 4}})), shop);
}

TEST_F(ViewManagerTest, TheLevelGate) {
    struct Case {
        const char* id;
        double level;
        bool opens;
    };
    // Each gate is tried one level below its limit and exactly on it, so the limit itself is
    // enough to open. A view whose row is missing counts as not gated.
    const Case cases[] = {{"SLAYER_VIEW", 11, false},
                          {"SLAYER_VIEW", 12, true},
                          {"HORN_VIEW", 39, false},
                          {"HORN_VIEW", 40, true},
                          {"LINGSHU_VIEW", 1, true}};  // a row the configuration lacks
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " at " + std::to_string(c.level));
        h.level = c.level;
        requests.clear();
        requestFirst(c.id, 900);
        // This open gives no view in either case: a refused one is stopped, an allowed one waits
        // for its reply. The number of requests tells the two apart, and the open without a
        // request function below shows the gate alone.
        EXPECT_FALSE(h.open(c.id));
        EXPECT_EQ(requests.size(), c.opens ? 1u : 0u) << "a refused view sends no request";
        h.entry(c.id)->netFunc = nullptr;
        EXPECT_EQ(static_cast<bool>(h.open(c.id)), c.opens);
        h.views().closeOtherViewsExcept();
    }
    // Each refused case is opened twice, once with and once without a request function, so two
    // cases give four toasts.
    EXPECT_EQ(h.toasts(),
              (Calls{"该功能12级开放", "该功能12级开放", "该功能40级开放", "该功能40级开放"}));
}

TEST_F(ViewManagerTest, GatedDialogsAreNoPages) {
    // Level 50 is above the horn's limit of 40, so the gate lets the dialog through.
    h.level = 50;
    auto home = h.open("MAIN_VIEW");
    h.open("HORN_VIEW");
    h.open("SENDREDBAG_VIEW");
    // A dialog taken for a page would hide the home screen or change its bars; both must stay as
    // they are.
    EXPECT_TRUE(home->isVisible());
    EXPECT_THAT(h.openIds(),
                ::testing::IsSupersetOf({"UPBAR_VIEW", "DOWNBAR_VIEW", "ROLLINGINFO_VIEW"}));
}

TEST_F(ViewManagerTest, CloseOthersLeavesTheNeverClosedViews) {
    for (const auto& entry : UN_CLOSE_VIEW()) h.views().openView(entry);
    h.open("MAIN_VIEW");
    h.open("LOADING_VIEW");
    h.open("ITEMINFO_VIEW");
    h.views().closeOtherViewsExcept();
    // Built from the same list the manager's rule uses, so a change to that list needs no change
    // here.
    Calls expected;
    for (const auto& entry : UN_CLOSE_VIEW()) expected.push_back(*ViewConst::keyOf(entry));
    EXPECT_THAT(h.openIds(), UnorderedElementsAreArray(expected));
    EXPECT_THAT(h.queuedIds(), IsEmpty()) << "never-closed views are never queued";
    // Closing such a view by its own id is refused too, not just the sweep over the others.
    h.close("GUIDE_LOCK");
    EXPECT_TRUE(h.view("GUIDE_LOCK"));
}

TEST_F(ViewManagerTest, HideAndShowAllTouchOnlyQueuedViews) {
    auto loading = h.open("LOADING_VIEW");
    auto lock = h.open("GUIDE_LOCK");
    auto formation = h.open("FORMATION_VIEW");
    auto sheet = h.open("MONSTERDATA_VIEW");  // parks the formation page
    h.views().hideAllViews();
    // The loading view and the lock are visible at this point, so the empty result shows that
    // shownIds() looks at queued views.
    EXPECT_THAT(h.shownIds(), IsEmpty());
    EXPECT_TRUE(loading->isVisible());
    EXPECT_TRUE(lock->isVisible());
    h.views().showAllView();
    EXPECT_TRUE(formation->isVisible());
    // showAllView() sets visibility and does not move views back. The formation page returns to
    // the screen when the page that parked it closes.
    EXPECT_EQ(formation->getPosition(), parked()) << "visible, still outside the screen";
}

TEST_F(ViewManagerTest, LeavingLiveFeaturesSendsTheirExitOncePerClose) {
    int ultima = 0, boss = 0;
    h.views().services().exitUltimaFight = [&] { ++ultima; };
    h.views().services().exitWorldBoss = [&] { ++boss; };
    h.level = 99;
    h.open("ULTIMAFIGHTFIND_VIEW");
    // Parking counts as leaving the feature, so this close sends the exit as well. With the real
    // close after the reopening, that makes two.
    h.close("ULTIMAFIGHTFIND_VIEW", true);
    h.open("ULTIMAFIGHTFIND_VIEW");
    h.close("ULTIMAFIGHTFIND_VIEW");
    h.close("ULTIMAFIGHTFIND_VIEW");  // not open: nothing
    h.open("WORLDBOSSMAIN_VIEW");
    h.close("WORLDBOSSMAIN_VIEW");
    EXPECT_EQ(ultima, 2);
    EXPECT_EQ(boss, 1);
}

TEST_F(ViewManagerTest, RepliesReachOpenViewsOnly) {
    h.views().OnNetMessage(1, 1, Value::table());  // nobody open: nothing
    auto bag = h.open("BAG_VIEW");
    auto item = h.open("ITEMINFO_VIEW");
    auto rule = h.open("RULETIP_VIEW");
    // During the fan-out the bag opens a view and closes the rule text.
    bag->onNetMessage = [this](testsupport::ProbeView&, const Value&) {
        // Changes the set of open views while the manager is still walking it, which the walk has
        // to survive without visiting the new view or the closed one.
        h.open("CHIPDATA_VIEW");
        h.close("RULETIP_VIEW");
    };
    h.take();
    h.views().OnNetMessage(9, 1, Value::table());
    Calls replies;
    // Opening CHIPDATA_VIEW adds its own life-cycle calls to the journal, so the reply calls are
    // picked out before the comparison.
    for (const auto& call : h.take())
        if (call.ends_with("OnNetMessage(9)")) replies.push_back(call);
    // This manager visits the views in the order they were opened: the bag first.
    EXPECT_EQ(replies, (Calls{"BAG_VIEW.OnNetMessage(9)", "ITEMINFO_VIEW.OnNetMessage(9)"}))
        << "a view opened during the walk waits for the next reply; a closed one is skipped";
    EXPECT_FALSE(h.view("RULETIP_VIEW"));
    EXPECT_TRUE(h.view("CHIPDATA_VIEW"));
}

TEST_F(ViewManagerTest, AViewThatFailsOnAReplyCostsOneLineAndTheOthersStillGetIt) {
    std::vector<std::string> lines;
    // Each line is copied into a string, because a string_view does not own the text it points to.
    setPrintSink([&lines](std::string_view line) { lines.emplace_back(line); });
    requestFirst("PLAYERINFO_VIEW", 40);
    // The creator throws only when the view is built. With a request function set, that happens on
    // reply 40 and not in the open call below.
    ViewFactory::current().registerClass(h.entry("PLAYERINFO_VIEW")->vpath,
                                         [](const ViewEntryPtr&, const Value&) -> BaseUIPtr {
                                             throw std::runtime_error("layout damaged");
                                         });
    auto item = h.open("ITEMINFO_VIEW");
    auto rule = h.open("RULETIP_VIEW");
    item->onNetMessage = [](testsupport::ProbeView&, const Value&) {
        throw std::runtime_error("no such item");
    };
    h.open("PLAYERINFO_VIEW");
    h.take();

    h.views().OnNetMessage(40, 1, Value::table());
    // The failed opening does not stop the walk over the open views, nor does the item's handler,
    // which throws before the rule text gets its turn. The probe's call is in the journal even
    // though its handler threw.
    EXPECT_THAT(h.take(),
                ElementsAre("ITEMINFO_VIEW.OnNetMessage(40)", "RULETIP_VIEW.OnNetMessage(40)"));
    EXPECT_FALSE(h.views().isWaitingFor(40)) << "the pair of the view that failed is dropped";
    // One line for each failure, in the order they happen: the waiting view is opened first, then
    // the reply goes round the open views.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[0], AllOf(HasSubstr("PLAYERINFO_VIEW"), HasSubstr("layout damaged")));
    EXPECT_THAT(lines[1], AllOf(HasSubstr("ITEMINFO_VIEW"), HasSubstr("no such item")));
    EXPECT_FALSE(h.view("PLAYERINFO_VIEW"));
}

TEST_F(ViewManagerTest, AViewThatDestroysItsOwnNodeCountsAsClosed) {
    auto update = h.open("UPDATE_LAYER");
    // The node is destroyed without going through the manager's close, so the manager has to
    // notice by itself that the view is gone.
    update->destroy();
    EXPECT_FALSE(h.view("UPDATE_LAYER"));
    EXPECT_THAT(h.openIds(), IsEmpty());
    EXPECT_TRUE(h.open("UPDATE_LAYER")) << "opens anew";
}

TEST_F(ViewManagerTest, AModuleWithoutAClassFailsNamingIt) {
    auto entry = createViewConst("views/nowhere/NoView", "");
    try {
        h.views().openView(entry);
        FAIL() << "expected an error";
    } catch (const ViewClassMissing& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("views/nowhere/NoView"));
    }
    // The failed opening leaves nothing half registered: the entry has no view, and no id counts
    // as open.
    EXPECT_FALSE(h.views().getView(entry));
    EXPECT_THAT(h.openIds(), IsEmpty());
}

TEST_F(ViewManagerTest, NoRootNoViews) {
    h.views().setViewRoot(nullptr);
    EXPECT_FALSE(h.open("BAG_VIEW"));
    // The empty journal shows that the manager stops before it builds the view, not after.
    EXPECT_THAT(h.take(), IsEmpty());
}

TEST_F(ViewManagerTest, TheConfirmationIdsAreTwoViewsInTwoLayers) {
    auto confirm = h.open("CONFIRMTIPVIEW");
    auto reconnect = h.open("RECONNECTTIPVIEW");
    ASSERT_TRUE(confirm && reconnect);
    EXPECT_EQ(h.views().getViewAs<testsupport::ProbeView>(ViewConst::CONFIRMTIPVIEW()), confirm);
    EXPECT_NE(confirm, reconnect);
    // The two ids differ in layer as well as in instance: the reconnect box sits in the layer of
    // z-order 500, far above the plain confirmation at 11.
    EXPECT_EQ(confirm->getParent(), h.views().getLayerByZOrder(11).get());
    EXPECT_EQ(reconnect->getParent(), h.views().getLayerByZOrder(500).get());
    EXPECT_EQ(reconnect->getViewConstKey(), "RECONNECTTIPVIEW");
}

TEST_F(ViewManagerTest, MusicComesBackWhenAPageCloses) {
    auto& log = h.media.audio();
    h.open("MAIN_VIEW");
    h.open("HANDBOOK_VIEW");
    EXPECT_EQ(log.musicName(), "sound/book.mp3");
    h.open("RULETIP_VIEW");  // no music: the book's goes on
    // Cleared so that the next check sees what the closing alone does to the audio: no restart of
    // the track that is already playing.
    log.clearLog();
    h.close("RULETIP_VIEW");
    EXPECT_THAT(log.log(), IsEmpty()) << "the book's music is playing already";
    h.close("HANDBOOK_VIEW");
    EXPECT_EQ(log.musicName(), "sound/main.mp3");
    // The closed page's record is gone and the home screen's remains, which is how the manager
    // knows what to play again.
    EXPECT_EQ(AudioManager::getInstance().getPlayedMusics(), std::vector<std::string>{"MAIN_VIEW"});
}

// --- pages and their bars ---------------------------------------------------------------------

TEST_F(ViewManagerTest, HomeToFormationKeepsTheSharedBars) {
    auto home = h.open("MAIN_VIEW");
    auto down = h.view("DOWNBAR_VIEW");
    auto notice = h.view("ROLLINGINFO_VIEW");
    ASSERT_TRUE(h.view("UPBAR_VIEW") && down && notice);
    auto formation = h.open("FORMATION_VIEW");
    // Opening the formation page releases the home screen instead of parking it, so it cannot be
    // found afterwards.
    EXPECT_TRUE(home->isRelease());
    EXPECT_FALSE(h.view("MAIN_VIEW"));
    EXPECT_FALSE(h.view("UPBAR_VIEW"));
    // The bars that both pages use are carried over as the same instances. The upper bar, which
    // the formation page does not use, is closed.
    EXPECT_EQ(h.view("DOWNBAR_VIEW"), down) << "the same bar views";
    EXPECT_EQ(h.view("ROLLINGINFO_VIEW"), notice);
    EXPECT_EQ(h.tabEvents, (std::vector<int>{1, 2}));
    EXPECT_EQ(h.shownIds(), (Calls{"FORMATION_VIEW", "DOWNBAR_VIEW", "ROLLINGINFO_VIEW"}));
}

TEST_F(ViewManagerTest, BackFromAPageWithoutBarsOpensNewBars) {
    auto formation = h.open("FORMATION_VIEW");
    auto down = h.view("DOWNBAR_VIEW");
    h.open("MONSTERDATA_VIEW");
    EXPECT_FALSE(formation->isVisible());
    EXPECT_EQ(formation->getPosition(), parked());
    // The new page closes the bars that the formation page had, so coming back has to build them
    // again.
    EXPECT_FALSE(h.view("DOWNBAR_VIEW"));
    EXPECT_FALSE(h.view("ROLLINGINFO_VIEW"));
    h.tabEvents.clear();
    h.take();
    h.close("MONSTERDATA_VIEW");
    EXPECT_TRUE(formation->isVisible());
    EXPECT_EQ(formation->getPosition(), platform::Vec2(0, 0));
    auto calls = h.take();
    // The closing page is removed before the one beneath is activated, and the bars are built as
    // part of that return.
    EXPECT_EQ(calls.front(), "MONSTERDATA_VIEW.removeView");
    EXPECT_EQ(calls[1], "FORMATION_VIEW.active");
    EXPECT_THAT(calls, ::testing::Contains("DOWNBAR_VIEW.ctor"));
    EXPECT_THAT(calls, ::testing::Contains("ROLLINGINFO_VIEW.ctor"));
    EXPECT_NE(h.view("DOWNBAR_VIEW"), down) << "new bar views";
    // Coming back raises the formation page's tab again, as a first opening does.
    EXPECT_EQ(h.tabEvents, std::vector<int>{2});
}

TEST_F(ViewManagerTest, APageWithoutABarListLeavesTheBars) {
    auto guild = h.open("UNIONMAIN_VIEW");
    auto menu = h.view("UNIONDOWNMENU_VIEW");
    auto notice = h.view("ROLLINGINFO_VIEW");
    ASSERT_TRUE(menu && notice);
    h.open("UNIONRANK_VIEW");
    EXPECT_FALSE(guild->isVisible());
    // Unlike a page that shows no bars, one without a bar list leaves the present bars alone, so
    // the same instances are there before, during and after it.
    EXPECT_EQ(h.view("UNIONDOWNMENU_VIEW"), menu);
    h.close("UNIONRANK_VIEW");
    EXPECT_TRUE(guild->isVisible());
    EXPECT_EQ(h.view("UNIONDOWNMENU_VIEW"), menu);
    EXPECT_EQ(h.view("ROLLINGINFO_VIEW"), notice);
}

TEST_F(ViewManagerTest, TheGuildMenuBarWaitsForItsReply) {
    // The request function sits on the bar's entry and not on the page's. The guild page therefore
    // opens at once and changes the other bars, while the menu bar alone waits for 3101.
    requestFirst("UNIONDOWNMENU_VIEW", 3101);
    h.open("MAIN_VIEW");
    auto notice = h.view("ROLLINGINFO_VIEW");
    h.open("UNIONMAIN_VIEW");
    EXPECT_FALSE(h.view("MAIN_VIEW"));
    EXPECT_FALSE(h.view("UPBAR_VIEW"));
    EXPECT_FALSE(h.view("DOWNBAR_VIEW"));
    EXPECT_EQ(h.view("ROLLINGINFO_VIEW"), notice);
    EXPECT_FALSE(h.view("UNIONDOWNMENU_VIEW"));
    EXPECT_EQ(requests.size(), 1u);
    h.views().OnNetMessage(3101, 1, Value::table());
    EXPECT_TRUE(h.view("UNIONDOWNMENU_VIEW"));
    // The late bar joins at the end of the queue, behind the notice bar that was kept from the
    // home screen.
    EXPECT_EQ(h.queuedIds(), (Calls{"UNIONMAIN_VIEW", "ROLLINGINFO_VIEW", "UNIONDOWNMENU_VIEW"}));
}

TEST_F(ViewManagerTest, TabEvents) {
    h.open("SHOP_VIEW");
    EXPECT_EQ(h.tabEvents, std::vector<int>{0}) << "tab 0 enables every tab";
    h.tabEvents.clear();
    h.open("HANDBOOK_VIEW");
    EXPECT_THAT(h.tabEvents, IsEmpty()) << "no tab index, no event";
    h.close("HANDBOOK_VIEW");
    // The event comes from re-activating the shop, which raises its own tab index; the closing
    // handbook has none to raise.
    EXPECT_EQ(h.tabEvents, std::vector<int>{0}) << "the shop is back";
}

TEST_F(ViewManagerTest, TheHomeScreenMarksTheLoginRecord) {
    // Checked before the opening, so the value found afterwards must have been set by it.
    EXPECT_TRUE(g_LoginServer().get("mainViewOpened").isNil());
    h.open("MAIN_VIEW");
    EXPECT_EQ(g_LoginServer().get("mainViewOpened"), Value(true));
}

}  // namespace
}  // namespace qorble
