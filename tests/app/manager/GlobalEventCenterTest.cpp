/*
 * Tests how the global event centre turns server pushes and orders into pop-ups, sounds and
 * requests, with the view harness standing in for server, clock and screen taps. A level-up push
 * updates the profile at once and shows its pop-up after a second, unless a battle or sweep is in
 * the way; then the latest record is kept and tried again whenever a view closes. Prompt and item
 * orders open a view and stay unfinished until the player answers, which is what makes a sequence
 * of them ask one at a time. Time moves only through the harness, so the step lengths decide which
 * delays have run out.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/cache/Player.h"
#include "app/cache/RedCache.h"
#include "app/core/fight/WarController.h"
#include "app/core/fight/WarFixture.h"
#include "app/manager/GlobalEventCenter.h"
#include "app/manager/ViewFactory.h"
#include "app/order/OrderFactory.h"
#include "app/order/SequenceOrder.h"
#include "app/views/common/ConfirmTipView.h"
#include "app/views/common/WarSaoDangBaseUI.h"
#include "support/LevelUpPush.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testsupport::ViewHarness;

// A sweep screen: the base's flag is all the centre looks at.
class SweepScreen : public WarSaoDangBaseUI {
    PLATFORM_METHODS(SweepScreen)
  public:
    using WarSaoDangBaseUI::WarSaoDangBaseUI;
};
PLATFORM_DEFINE_METHODS(SweepScreen, (WarSaoDangBaseUI)) {}

class GlobalEventCenterTest : public ::testing::Test {
  protected:
    GlobalEventCenterTest() {
        ViewFactory::current().registerClass<SweepScreen>(h.entry("FIGHT_SAODAO")->vpath);
        screens = std::make_unique<testsupport::StandInViews>(testsupport::standInMissingViews());
    }
    GlobalEventCenter& center() { return GlobalEventCenter::getInstance(); }
    void levelUp(int from, int to) { h.push("PUSH_REDPOINT", testsupport::levelUpPush(from, to)); }
    std::shared_ptr<BaseUI> levelUpShown() { return h.view<BaseUI>("UPGRADE_LEVEL"); }
    // Gives an empty Value when no pop-up is open, so a comparison fails instead of dereferencing
    // null.
    Value shownLevel() { return levelUpShown() ? levelUpShown()->getData().get("level") : Value(); }
    // Battle data arrives as a server reply. ASSERT_TRUE needs a void function and leaves only
    // this helper, not the calling test.
    void startBattle() {
        h.reply("FIGHT_CHAPTER", testsupport::WarFixture::battle({}));
        h.stepFrames(2);  // the battle screen is built on the controller's next frame
        ASSERT_TRUE(WarController::getInstance().isWar());
    }
    // A view opened and closed: the centre's retry.
    void closeSomeView() {
        h.open<BaseUI>("RULETIP_VIEW", "x");
        h.close("RULETIP_VIEW");
    }
    std::string confirmText() {
        auto view = h.view<ConfirmTipView>("CONFIRMTIPVIEW");
        return view && view->getContent()->getText() ? *view->getContent()->getText() : "<none>";
    }

    ViewHarness h{ViewHarness::Fixture{.profile = Value::record({{"level", 10}})}};
    std::unique_ptr<testsupport::StandInViews> screens;
};

// The two steps bracket the delay: nothing after 0.9 seconds, the pop-up after 1.05.
TEST_F(GlobalEventCenterTest, ALevelRiseShowsThePopUpASecondLater) {
    levelUp(10, 11);
    EXPECT_EQ(Player::getLevel(), Value(11)) << "the profile at once";
    h.stepSeconds(0.9);
    EXPECT_FALSE(levelUpShown());
    h.stepSeconds(0.15);
    ASSERT_TRUE(levelUpShown());
    EXPECT_EQ(shownLevel(), Value(11));
    EXPECT_EQ(levelUpShown()->getData().get("fagtiue"), Value(70)) << "the record is its data";
}

// Covers an equal level, 11 to 11, and a fall, 11 to 9. Two seconds is well past the delay, and
// closing a view afterwards proves that no record was kept for a retry either.
TEST_F(GlobalEventCenterTest, ALevelThatDoesNotRiseOnlyUpdatesTheProfile) {
    levelUp(11, 11);
    levelUp(11, 9);
    h.stepSeconds(2);
    EXPECT_FALSE(levelUpShown());
    EXPECT_EQ(Player::getLevel(), Value(9));
    closeSomeView();
    EXPECT_FALSE(levelUpShown()) << "nothing waits";
}

// The pushes come at 0 and 0.5 seconds and the check at 2, so both one-second delays run out
// inside the battle. There is one slot for a waiting record, so level 12 replaces 11 and a single
// pop-up follows.
TEST_F(GlobalEventCenterTest, LevelUpsDuringABattleWaitAndTheLaterShowsWhenItEnds) {
    startBattle();
    levelUp(10, 11);
    h.stepSeconds(0.5);
    levelUp(11, 12);
    h.stepSeconds(1.5);
    EXPECT_FALSE(levelUpShown());
    EXPECT_EQ(center().getLevelDelayShow().get("level"), Value(12)) << "the latest record only";
    closeSomeView();
    EXPECT_FALSE(levelUpShown()) << "still in battle";

    // No time is stepped after this: closing the battle screen is itself the retry, so the pop-up
    // must be there at once.
    WarController::getInstance().destroyWar();  // leaving the result closes the battle screen
    ASSERT_TRUE(levelUpShown());
    EXPECT_EQ(shownLevel(), Value(12));
    EXPECT_TRUE(center().getLevelDelayShow().isNil());
    // Closing the pop-up is a view closing too and triggers another retry; the record has to be
    // cleared by then, or the pop-up would open again.
    h.close("UPGRADE_LEVEL");
    EXPECT_FALSE(levelUpShown()) << "shown once";
}

// Closing an unrelated view triggers a retry that must still find the sweep. Closing the sweep
// triggers the one that succeeds, so by then it must no longer count as open.
TEST_F(GlobalEventCenterTest, ALevelUpDuringASweepWaitsUntilNoSweepViewIsOpen) {
    h.open<BaseUI>("FIGHT_SAODAO", Value::record({{"warType", 1}}));
    levelUp(10, 11);
    h.stepSeconds(1.1);
    EXPECT_FALSE(levelUpShown());
    closeSomeView();
    EXPECT_FALSE(levelUpShown()) << "the sweep is still open";
    h.close("FIGHT_SAODAO");
    ASSERT_TRUE(levelUpShown());
    EXPECT_EQ(shownLevel(), Value(11));
}

// Unlike the level pop-up, the sound is not held back by an open sweep. The log is cleared after
// the sweep opens, so only requests from the push are searched.
TEST_F(GlobalEventCenterTest, ACompletedTaskPlaysItsSoundWhateverIsOpen) {
    h.open<BaseUI>("FIGHT_SAODAO", Value::record({{"warType", 1}}));
    h.media.audio().clearLog();
    h.push("PUSH_REDPOINT", Value::record({{"pushType", RED_PUSH_TYPE::TASK_ADD}}));
    EXPECT_THAT(h.media.audio().log(), Contains(HasSubstr("sound/taskcompleted.mp3")));
}

// The orders a campaign result leaves: each prompt finishes its order on the answer, so the
// second asks only after the first was answered.
TEST_F(GlobalEventCenterTest, TheChapterPromptsAskInTurnAndSendTheirRequests) {
    struct Case {
        const char* what;
        int chapter;
        const char* firstButton;
        const char* secondButton;
        std::vector<std::string> sent;  // "name field=value ..."
    } cases[] = {
        {"both yes",
         2002,
         "Button_sure",
         "Button_sure",
         {"GET_CHAPTER_STAR_AWARD baseChapterId=2002 type=2",
          "GET_ROLE_CHAPTER_INFO chapterId=2003 type=2"}},
        {"the last chapter",
         2003,
         "Button_sure",
         "Button_sure",
         {"GET_CHAPTER_STAR_AWARD baseChapterId=2003 type=2"}},
        {"both no", 2002, "Button_cancel", "Button_cancel", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.clearRequests();
        const Value data = Value::record({{"chapterID", c.chapter}});
        auto sequence =
            SequenceOrder::create({mmo::createGlobalEventOder("ShowIsGetChapterAward", data),
                                   mmo::createGlobalEventOder("ShowNextChapterTip", data)});
        center().runOrder(sequence);
        h.stepFrames(2);
        EXPECT_EQ(confirmText(), "本章节的星级奖励可以领取了，是否立即领取？");
        // Extra frames without a tap: if the first order finished by itself, the second question
        // would have replaced this text.
        h.stepFrames(5);
        EXPECT_EQ(confirmText(), "本章节的星级奖励可以领取了，是否立即领取？")
            << "waits for the answer";
        ASSERT_TRUE(h.tap("CONFIRMTIPVIEW", c.firstButton));
        h.stepFrames(2);
        EXPECT_EQ(confirmText(), "是否前往下一章节？");
        ASSERT_TRUE(h.tap("CONFIRMTIPVIEW", c.secondButton));
        h.stepFrames(2);
        EXPECT_FALSE(h.view<BaseUI>("CONFIRMTIPVIEW"));
        EXPECT_TRUE(sequence->isFinished());
        std::vector<std::string> sent;
        for (const auto& request : h.requests()) {
            // Time requests are not an effect of the prompts, so they stay out of the comparison,
            // as does the guide id field below.
            if (request.name == "GET_SYSTEM_TIME") continue;
            std::string line = request.name;
            std::vector<std::string> fields;
            request.fields.asTable()->forEach([&](const platform::Key& key, const Value& value) {
                if (key.text() != "__guide_id__")
                    fields.push_back(key.text() + "=" + value.toText());
            });
            // Sorting makes the line independent of the table's iteration order, giving
            // "baseChapterId=2002 type=2" in each run.
            std::sort(fields.begin(), fields.end());
            for (const auto& field : fields) line += " " + field;
            sent.push_back(line);
        }
        EXPECT_EQ(sent, c.sent);
        // Answers each request by its id, the skipped ones included, so that no overlay is left
        // over the prompts of the next case.
        for (const auto& request : h.requests()) h.reply(request.id);  // the overlay goes
    }
}

// The view opened by the order finishes it when dismissed, directly on the tap and without another
// frame.
TEST_F(GlobalEventCenterTest, TheItemsOrderFinishesWhenDismissedOrAtOnceWithNothingToShow) {
    auto shown = mmo::createGlobalEventOder("ShowAddItemUI",
                                            Value::record({{"itemList", "2&1051&2;2&1052&1"}}));
    center().runOrder(shown);
    h.stepFrames(2);
    ASSERT_TRUE(h.view<BaseUI>("GETITEM_VIEW"));
    EXPECT_FALSE(shown->isFinished());
    ASSERT_TRUE(h.tap("GETITEM_VIEW", "Button_sure"));
    EXPECT_TRUE(shown->isFinished());

    // With each of these lists no view opens, so no dismissal could finish the order; it has to
    // finish itself, or a sequence holding it would stop there.
    for (const Value& nothing : {Value(""), Value::table(), Value()}) {
        auto empty =
            mmo::createGlobalEventOder("ShowAddItemUI", Value::record({{"itemList", nothing}}));
        center().runOrder(empty);
        h.stepFrames(2);
        EXPECT_FALSE(h.view<BaseUI>("GETITEM_VIEW"));
        EXPECT_TRUE(empty->isFinished()) << "nothing would ever finish it";
    }
}

}  // namespace
}  // namespace qorble
