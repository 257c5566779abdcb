#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GuideFixture.h"
#include "app/common/FunctionsText.h"
#include "app/core/guide/ClickLayer.h"
#include "app/core/guide/DialogueLayer.h"
#include "app/order/Order.h"
#include "app/order/SequenceOrder.h"
#include "app/utils/FunctionsEvents.h"
#include "app/views/chapter/WarPassSelect.h"

namespace qorble::guidetest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<double> runIds(PlayerGuide& guide) {
    std::vector<double> ids;
    if (!guide.mainRun()) return ids;
    for (const auto& order : guide.mainRun()->getOrderList())
        if (auto single = std::dynamic_pointer_cast<Order>(order))
            ids.push_back(single->getEventData().get("id").toNumber().value_or(-1));
    return ids;
}

// Pointing steps on the page, by group; 203 replays 302 and 201 first; 202 ends the tutorial.
std::vector<Value> resumeSteps() {
    const auto on = [](double id, double group, const char* jump = "") {
        return step(id, group, 1, {{"ui", kPage}, {"buttonName", "btn_go"}, {"jumpId", jump}});
    };
    return {on(101, 1), on(102, 1), on(103, 1), on(201, 2), on(202, 2, "-1"),
            on(203, 2, "302;abc;999;201"), on(301, 3), on(302, 3), on(303, 3),
            step(900101, -1, 1, {{"ui", kPage}})};
}

TEST(TutorialResume, TheRunStartsWhereTheSavedStepSays) {
    using Ids = std::vector<double>;
    const struct Case {
        Value saved;
        Ids run;
    } cases[] = {
        {0, {101, 102, 103, 201, 202, 203, 301, 302, 303}},
        {101, {101, 102, 103, 201, 202, 203, 301, 302, 303}},  // inside a group: all of it again
        {103, {201, 202, 203, 301, 302, 303}},                 // a group's last: the next group
        {302, {301, 302, 303}},
        {203, {302, 201, 202, 203, 301, 302, 303}},  // the jumpId's steps, then on after the last
        {303, {}},                                   // the last step: nothing left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved.toText());
        GuideTest t(resumeSteps());
        t.guide().startGuide(c.saved);
        if (c.run.empty()) {
            EXPECT_TRUE(t.guide().isGuideOver()) << "an empty run ends at once";
            EXPECT_THAT(t.verifies(), ElementsAre(99999999));
        } else {
            EXPECT_EQ(runIds(t.guide()), c.run);
            EXPECT_FALSE(t.guide().isGuideOver());
            EXPECT_TRUE(t.h.view<BaseUI>("GUIDE_LOCK") && t.h.view<BaseUI>("GUIDE_LOCK")->isVisible());
            EXPECT_TRUE(t.h.view<BaseUI>("GUIDE_SKIP_VIEW"));
            EXPECT_THAT(t.verifies(), IsEmpty());
        }
    }
}

TEST(TutorialResume, AFinishedSavedStepEndsAtOnceWithoutLockOrSkip) {
    for (const Value& saved : {Value(202), Value(-5), Value(99999999), Value(4242), Value(900101), Value()}) {
        SCOPED_TRACE(saved.toText());
        GuideTest t(resumeSteps());
        t.h.stepFrames(1);
        EXPECT_TRUE(t.guide().checkGuideFinished(saved));
        t.guide().startGuide(saved);
        EXPECT_TRUE(t.guide().isGuideOver());
        EXPECT_FALSE(t.h.view<BaseUI>("GUIDE_LOCK"));
        EXPECT_FALSE(t.h.view<BaseUI>("GUIDE_SKIP_VIEW"));
        EXPECT_THAT(t.verifies(), ElementsAre(99999999));
    }
}

// A press on the finger runs the target's own handler once (its request carries the step), then
// completes the step with one GUIDE_VERIFY; the next step starts on the following frame.
TEST(TutorialSteps, APressOnTheFingerRunsTheTargetAndReportsTheStep) {
    GuideTest t({step(101, 1, 1, {{"ui", kPage}, {"buttonName", "btn_go"}}),
                 step(102, 1, 1, {{"ui", kPage}, {"buttonName", "btn_other"}})});
    EXPECT_TRUE(t.guide().getGuideIDToServer().isNil()) << "nothing before the start";
    t.guide().startGuide(0);
    t.h.stepSeconds(1);
    EXPECT_FALSE(t.fingerShown()) << "the page is not open yet";
    t.openPage();
    t.h.stepSeconds(0.6);
    ASSERT_TRUE(t.fingerShown()) << t.h.tree();
    auto finger = t.h.node("GUIDE_CLICK_VIEW", "Button_click");
    auto target = t.h.node(kPage, "btn_go");
    const auto at = finger->convertToWorldSpaceAR({});
    const auto centre = target->convertToWorldSpaceAR({});
    EXPECT_NEAR(at.x, centre.x, 0.5);
    EXPECT_NEAR(at.y, centre.y, 0.5);

    t.h.clearRequests();
    ASSERT_TRUE(t.tapFinger());
    EXPECT_THAT(t.presses, ElementsAre("btn_go"));
    auto asked = t.h.lastRequest("GET_FATIGUE_BUY_INFO");
    ASSERT_TRUE(asked) << t.h.requestLog();
    EXPECT_EQ(asked->fields.get("__guide_id__"), Value(101));
    EXPECT_THAT(t.verifies(), ElementsAre(101));
    EXPECT_FALSE(t.fingerShown());
    EXPECT_EQ(t.current(), 0) << "the next step is handled on the next frame";
    t.h.stepFrames(1);
    EXPECT_EQ(t.current(), 102);
    EXPECT_TRUE(t.fingerShown());
    EXPECT_EQ(t.guide().getGuideIDToServer(), Value(102));
}

// verifyType 2: any reply carrying the step's id completes it, no report; other ids do not.
// verifyType 3: the reply carrying it hides the finger; the battle's end with it completes it.
TEST(TutorialSteps, RepliesAndBattleEndsCompleteTheirSteps) {
    GuideTest t({step(101, 1, 1, {{"ui", kPage}, {"buttonName", "btn_go"}, {"verifyType", 2}}),
                 step(102, 1, 1, {{"ui", kPage}, {"buttonName", "btn_go"}, {"verifyType", 3}}),
                 step(103, 1, 1, {{"ui", kPage}, {"buttonName", "btn_other"}})});
    t.openPage();
    t.guide().startGuide(0);
    t.h.stepFrames(1);
    ASSERT_TRUE(t.fingerShown());
    ASSERT_TRUE(t.tapFinger());
    EXPECT_EQ(t.current(), 101) << "the press alone does not complete it";
    t.h.reply("GET_FATIGUE_BUY_INFO", Value::record({{"__guide_id__", 77}}));
    t.h.reply("GET_ROLE_INFO", Value::record({{"maxFatigueCount", 1}}));
    EXPECT_EQ(t.current(), 101);
    t.h.reply("GET_ROLE_INFO", Value::record({{"__guide_id__", 101}}));
    t.h.stepFrames(1);
    EXPECT_EQ(t.current(), 102);
    EXPECT_THAT(t.verifies(), IsEmpty());

    ASSERT_TRUE(t.fingerShown());
    t.h.reply("GET_ROLE_INFO", Value::record({{"__guide_id__", 102}}));
    EXPECT_FALSE(t.fingerShown()) << "the battle's reply hides the finger";
    EXPECT_EQ(t.current(), 102);
    functions::dispatchGlobalEvent("global_war_end", {Value::record({{"fightType", 1}})});
    EXPECT_EQ(t.current(), 102) << "a record without the id completes nothing";
    functions::dispatchGlobalEvent("global_war_end",
                                   {Value::record({{"fightType", 1}, {"__guide_id__", 102}})});
    t.h.stepFrames(1);
    EXPECT_EQ(t.current(), 103);
    EXPECT_THAT(t.verifies(), IsEmpty());
}

// Skip reports the end at once; every request carries 99999999 from then; the finger, the
// dialogue and the skip button stay until the server confirms; the end is reported once.
TEST(TutorialSteps, SkipEndsTheTutorialAndTheLayersGoOnItsConfirmation) {
    GuideTest t({step(101, 1, 1, {{"ui", kPage}, {"buttonName", "btn_go"}})});
    t.openPage();
    t.guide().startGuide(0);
    t.h.stepFrames(1);
    ASSERT_TRUE(t.fingerShown());
    ASSERT_TRUE(t.h.tap("GUIDE_SKIP_VIEW", "Button_skip"));
    EXPECT_THAT(t.verifies(), ElementsAre(99999999));
    EXPECT_TRUE(t.guide().isGuideOver());
    EXPECT_FALSE(t.h.view<BaseUI>("GUIDE_LOCK")->isVisible());
    EXPECT_TRUE(t.fingerShown());
    EXPECT_EQ(t.current(), 101) << "the step is not completed";
    t.h.reply("GET_ROLE_INFO", Value::record({{"__guide_id__", 99999999}}));
    EXPECT_THAT(t.verifies(), ElementsAre(99999999)) << "one report per start";
    t.h.clearRequests();
    t.h.tap(kPage, "btn_go");  // the lock is gone: the page takes touches again
    EXPECT_EQ(t.h.lastRequest("GET_FATIGUE_BUY_INFO")->fields.get("__guide_id__"), Value(99999999));
    EXPECT_TRUE(t.h.view<BaseUI>("GUIDE_SKIP_VIEW"));

    t.h.reply("GUIDE_VERIFY", Value::record({{"__guide_id__", 99999999}}));
    EXPECT_FALSE(t.fingerShown());
    EXPECT_FALSE(t.h.view<BaseUI>("GUIDE_SKIP_VIEW"));
}

// A type-5 step opens its view through the jump rules: after the view's request has been
// answered; a view already open completes it at once.
TEST(TutorialSteps, AnOpenViewStepWaitsForItsRequestFirstView) {
    GuideTest t({step(101, 1, 5, {{"ui", "FIGHT_PASS_SELECT"}, {"param", "1&1&2"}}),
                 step(102, 1, 5, {{"ui", "FIGHT_PASS_SELECT"}, {"param", "1&1&2"}}),
                 step(103, 1, 1, {{"ui", kPage}, {"buttonName", "btn_go"}})},
                {}, {}, Value::record({{"level", 30}}));
    t.guide().startGuide(0);
    t.h.stepFrames(1);
    auto asked = t.h.lastRequest("GET_ROLE_CHAPTER_INFO");
    ASSERT_TRUE(asked) << t.h.requestLog();
    EXPECT_EQ(asked->fields.get("chapterId"), Value(1001));
    EXPECT_EQ(asked->fields.get("__guide_id__"), Value(101));
    EXPECT_EQ(t.current(), 101);
    t.h.reply("GET_ROLE_CHAPTER_INFO",
              Value::record({{"roleChapter", Value::record({{"baseChapterId", 1001},
                                                            {"passStrList", Value::list({100101, 100102})}})}}));
    auto passes = t.h.view<WarPassSelect>("FIGHT_PASS_SELECT");
    ASSERT_TRUE(passes);
    EXPECT_EQ(passes->getData().get("chapterIndex"), Value(1));
    EXPECT_EQ(passes->getData().get("type"), Value(1));
    t.h.stepFrames(1);
    EXPECT_EQ(t.current(), 103) << "102 found its view open and was done at once";
    EXPECT_THAT(t.verifies(), ElementsAre(101, 102));
}

// Type 2 points at the later of two items with the index, or at the item itself.
TEST(TutorialSteps, ListItemsAndPagesAreFoundByIndex) {
    GuideTest t({step(101, 1, 2, {{"ui", kPage}, {"scrollName", "ScrollView_list"}, {"scrollIndex", 1},
                                  {"buttonName", "btn_item"}}),
                 step(102, 1, 2, {{"ui", kPage}, {"scrollName", "ScrollView_list"}, {"scrollIndex", 2}})});
    t.openPage();
    t.guide().startGuide(0);
    t.h.stepFrames(1);
    auto finger = t.h.view<ClickLayer>("GUIDE_CLICK_VIEW");
    ASSERT_TRUE(finger && finger->isVisible());
    EXPECT_EQ(finger->getTarget()->getParent()->getName(), "Panel_b");
    ASSERT_TRUE(t.tapFinger());
    EXPECT_THAT(t.presses, ElementsAre("btn_item@Panel_b"));
    t.h.stepFrames(1);
    ASSERT_EQ(t.current(), 102);
    EXPECT_EQ(finger->getTarget()->getName(), "Panel_c") << "no node named: the item itself";
    ASSERT_TRUE(t.fingerShown());
    ASSERT_TRUE(t.tapFinger());
    EXPECT_EQ(t.current(), 102) << "an item without a handler: the press does nothing";
}

// Type 4 points at a node of the page counted from 0; a missing page leaves no finger.
TEST(TutorialSteps, PagesByIndexFromZero) {
    GuideTest t({step(101, 1, 4, {{"ui", kPage}, {"scrollName", "PageView_pages"}, {"scrollIndex", 1},
                                  {"buttonName", "btn_page"}}),
                 step(102, 1, 4, {{"ui", kPage}, {"scrollName", "PageView_pages"}, {"scrollIndex", 5}})});
    t.openPage();
    t.guide().startGuide(0);
    t.h.stepFrames(1);
    auto finger = t.h.view<ClickLayer>("GUIDE_CLICK_VIEW");
    ASSERT_TRUE(finger && finger->isVisible());
    EXPECT_EQ(finger->getTarget()->getName(), "btn_page");
    ASSERT_TRUE(t.tapFinger());
    EXPECT_THAT(t.presses, ElementsAre("btn_page"));
    t.h.stepFrames(1);
    EXPECT_EQ(t.current(), 102);
    EXPECT_FALSE(t.fingerShown()) << "no sixth page: the step stays without a finger";
    t.h.stepSeconds(2);
    EXPECT_EQ(t.current(), 102);
}

// force 0: a touch outside the finger reaches what lies below and withdraws the finger, the
// step staying current; force 1: nothing happens. A chain (no lock) shows what passes through.
TEST(TutorialSteps, ForceDecidesWhatATouchOutsideTheFingerDoes) {
    for (const double force : {0.0, 1.0}) {
        SCOPED_TRACE(force);
        GuideTest t({step(5001, -1, 1, {{"ui", kPage}, {"buttonName", "btn_go"}, {"force", force}})}, {},
                    {Value::record({{"id", 500}, {"gotoLogic", "5001"}})});
        t.openPage();
        ASSERT_TRUE(t.guide().startGuideByGoto(500));
        t.h.stepFrames(1);
        ASSERT_TRUE(t.fingerShown());
        t.h.tap(kPage, "btn_other");
        if (force == 0) {
            EXPECT_THAT(t.presses, ElementsAre("btn_other"));
            EXPECT_FALSE(t.fingerShown());
        } else {
            EXPECT_THAT(t.presses, IsEmpty());
            EXPECT_TRUE(t.fingerShown());
        }
        EXPECT_EQ(t.current(), 5001);
    }
}

// A chain started on a tutorial step stacks on it; its steps report nothing; once they are
// done the tutorial step is current again, and the chain's end sets the over flag silently.
TEST(TutorialSteps, AJumpChainStacksOnTheCurrentTutorialStep) {
    GuideTest t({step(101, 1, 1, {{"ui", kPage}, {"buttonName", "btn_go"}}),
                 step(5001, -1, 1, {{"ui", kPage}, {"buttonName", "btn_other"}}),
                 step(5002, -1, 3, {{"dialogId", 7}})},
                {dialogLine(1, 7, 1, "走这边")}, {Value::record({{"id", 500}, {"gotoLogic", "5001;5002"}})});
    t.openPage();
    t.guide().startGuide(0);
    t.h.stepFrames(1);
    ASSERT_EQ(t.current(), 101);
    ASSERT_TRUE(t.guide().startGuideByGoto(500));
    t.h.stepFrames(1);
    EXPECT_EQ(t.current(), 5001);
    EXPECT_EQ(t.guide().stepStack().size(), 2u);
    ASSERT_TRUE(t.tapFinger());
    EXPECT_THAT(t.presses, ElementsAre("btn_other"));
    t.h.stepFrames(1);
    EXPECT_EQ(t.current(), 5002);
    EXPECT_EQ(t.readDialogue(), 1);
    EXPECT_EQ(t.current(), 101);
    EXPECT_TRUE(t.guide().isGuideOver());
    EXPECT_THAT(t.verifies(), IsEmpty()) << "a chain reports nothing";
}

// A chain whose step fails the jump rules, or names no row, does not start.
TEST(TutorialSteps, AChainThatCannotStartRunsNothing) {
    GuideTest t({step(5001, -1, 5, {{"ui", "FIGHT_PASS_SELECT"}, {"param", "1&9&1"}}),
                 step(5002, -1, 1, {{"ui", kPage}, {"buttonName", "btn_go"}})},
                {}, {Value::record({{"id", 500}, {"gotoLogic", "5002;5001"}}),
                     Value::record({{"id", 600}, {"gotoLogic", "5002;6001"}}),
                     Value::record({{"id", 700}, {"gotoLogic", ""}})});
    for (const int jump : {500, 600, 700, 800}) {
        SCOPED_TRACE(jump);
        EXPECT_FALSE(t.guide().startGuideByGoto(jump));
        t.h.stepFrames(1);
        EXPECT_EQ(t.current(), 0);
    }
    EXPECT_THAT(t.h.toasts(), ElementsAre(functions::getString(3000069))) << "one tip, for 500";
    EXPECT_THAT(t.verifies(), IsEmpty());
}

// The wait for a step's view ends with the tutorial: a page that opens after the skip gets no
// finger.
TEST(TutorialSteps, TheViewWaitStopsWhenTheTutorialEnds) {
    GuideTest t({step(101, 1, 1, {{"ui", kPage}, {"buttonName", "btn_go"}})});
    t.guide().startGuide(0);
    t.h.stepSeconds(1.2);
    t.guide().guideOver();
    t.openPage();
    t.h.stepSeconds(2);
    EXPECT_FALSE(t.fingerShown());
}

// The tutorial battle is asked for once, without a step id; its end (fightType 9) opens role
// creation, and only when it was asked for.
TEST(TutorialBattle, AskedOnceAndItsEndLeadsToRoleCreation) {
    GuideTest t({});
    const Value end = Value::record({{"fightType", 9}});
    functions::dispatchGlobalEvent("global_war_end", {end});
    EXPECT_FALSE(t.h.view<BaseUI>("SELECTROLE_VIEW")) << "not asked for";
    t.guide().starGuideWar();
    t.guide().starGuideWar();
    std::vector<ViewHarness::Request> wars;
    for (const auto& request : t.h.requests())
        if (request.name == "GUIDE_WAR") wars.push_back(request);
    ASSERT_EQ(wars.size(), 1u);
    EXPECT_TRUE(wars[0].fields.get("__guide_id__").isNil());
    functions::dispatchGlobalEvent("global_war_end", {Value::record({{"fightType", 1}})});
    EXPECT_FALSE(t.h.view<BaseUI>("SELECTROLE_VIEW"));
    functions::dispatchGlobalEvent("global_war_end", {end});
    EXPECT_TRUE(t.h.view<BaseUI>("SELECTROLE_VIEW"));
}

}  // namespace
}  // namespace qorble::guidetest
