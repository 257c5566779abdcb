/*
 * Plays one long run across the campaign screens: the test taps, checks the request that results
 * and answers it with a reply from chapterRecord or wonBattle or one written in place. The steps
 * depend on each other, since a screen comes from the tap or reply before it, so they cannot be
 * reordered. The variable passes holds the pass list from its first opening, to compare with what
 * is open after the battle and in the next chapter.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/common/FunctionsText.h"
#include "app/core/fight/WarController.h"
#include "app/core/fight/WarResultLayer.h"
#include "app/views/chapter/WarPassLayer.h"
#include "app/views/chapter/WarPassSelect.h"
#include "app/views/common/ConfirmTipView.h"
#include "app/views/common/RichText.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using testsupport::ViewHarness;

constexpr const char* kPasses = "FIGHT_PASS_SELECT";

// passes must hold a table: its length decides how many attempt entries are made, 10 for each
// pass, so that the two lists match by position. The caller has to give stars in the same length.
Value chapterRecord(int chapterId, Value passes, Value stars, int awardState = 0) {
    Value attempts = Value::table();
    for (std::size_t i = 1; i <= passes.asTable()->length(); ++i) attempts.asTable()->push(Value(10));
    return Value::record({{"baseChapterId", chapterId}, {"awardState", awardState}, {"passStrList", passes},
                          {"starStrList", stars}, {"fightStrList", attempts}});
}

// One unit a side and no rounds: the battle ends at once, won with three stars.
Value wonBattle(const Value& chapter) {
    const Value units = Value::list({Value::record(
        {{"index", 1}, {"monsterStageConfigId", 50051}, {"hp", 100}, {"maxHp", 100}, {"anger", 0}})});
    // roleChapter is the chapter as it stands after the battle. The test sends no other chapter
    // record before the redraw, so the new pass and the award state come from here.
    return Value::record({{"fightType", 1}, {"attList", units}, {"defList", units},
                          {"warRecordList", Value::table()}, {"ret_result", 1}, {"ret_star", 3},
                          {"roleChapter", chapter}, {"show", true}, {"show2", true},
                          {"baseGoods", Value::list({Value::record({{"type", 1}, {"baseId", 2}, {"count", 110}})})}});
}

// With no dialog open, or one without content, the result is an empty text, so callers need no
// null check.
std::string question(ViewHarness& h) {
    auto dialog = h.view<ConfirmTipView>("CONFIRMTIPVIEW");
    return dialog && dialog->getContent() ? dialog->getContent()->getString().value_or("") : "";
}

// The whole campaign road on the real screens: the fight tab, the chapter page, the pass list,
// a battle, the result tap redrawing the pass list with its new pass, then the award question
// and the next-chapter question, whose yes brings the next chapter into the open list.
TEST(CampaignRoad, FromTheFightTabThroughABattleToTheNextChapter) {
    ViewHarness h{ViewHarness::Fixture{.profile = Value::record({{"level", 30}})}};
    h.open<BaseUI>("MAIN_VIEW");
    ASSERT_TRUE(h.view<BaseUI>("DOWNBAR_VIEW")) << h.tree();
    h.reply("GET_ROLE_INFO", Value::record({{"maxFatigueCount", 120}}));  // lifts the status bar's loading mask
    h.clearRequests();

    ASSERT_TRUE(h.tap("DOWNBAR_VIEW", "Button_fight"));
    ASSERT_TRUE(h.lastRequest("GET_ENABLE_CHAPTER_INFO")) << h.requestLog();
    h.reply("GET_ENABLE_CHAPTER_INFO", Value::record({{"type", 1}, {"maxNum", 1}}));
    ASSERT_TRUE(h.view<BaseUI>("FIGHT_STAGE")) << h.tree();

    ASSERT_TRUE(h.tap("FIGHT_STAGE", "Button_chapter_1"));
    auto asked = h.lastRequest("GET_ROLE_CHAPTER_INFO");
    ASSERT_TRUE(asked) << h.requestLog();
    // Before the battle there is one pass without stars and awardState 0. The battle's reply turns
    // that into two passes, 3 stars on the first and awardState 1, which brings up the award
    // question.
    h.reply("GET_ROLE_CHAPTER_INFO",
            Value::record({{"roleChapter", chapterRecord(1001, Value::list({100101}), Value::list({0}))}}));
    auto passes = h.view<WarPassSelect>(kPasses);
    ASSERT_TRUE(passes) << h.tree();
    EXPECT_FALSE(h.view<BaseUI>("FIGHT_STAGE")) << "the pass list replaces the chapter page";
    h.stepSeconds(1);

    h.clearRequests();
    ASSERT_TRUE(h.tap(kPasses, "ScrollView_pass", 1, "btn_pass_monster"));
    ASSERT_TRUE(h.lastRequest("FIGHT_CHAPTER")) << h.requestLog();
    h.reply("FIGHT_CHAPTER",
            wonBattle(chapterRecord(1001, Value::list({100101, 100102}), Value::list({3, 0}), 1)));
    // The battle runs over frames, so the loop steps until the result layer is up, 900 frames at
    // most; after that the assertion below fails with the node tree.
    for (int frame = 0; frame < 900 && !h.view<WarResultLayer>("FIGHT_WAR_RESULT"); ++frame) h.stepFrames(1);
    ASSERT_TRUE(h.view<WarResultLayer>("FIGHT_WAR_RESULT")) << h.tree();
    h.stepSeconds(1);

    h.tapAt({320, 900});
    h.stepFrames(2);
    EXPECT_FALSE(WarController::getInstance().isWar());
    // passes still owns the first view object, so equal pointers mean the view was kept, not
    // closed and opened anew.
    EXPECT_EQ(passes, h.view<WarPassSelect>(kPasses)) << "the same pass list, redrawn";
    EXPECT_TRUE(h.cell(kPasses, "ScrollView_pass", 2)) << "the new pass has its row";
    EXPECT_EQ(h.text(kPasses, "ScrollView_pass", 1, "Text_sdang1").empty(), false);

    EXPECT_EQ(question(h), functions::getString(9000016)) << "the award first";
    // Cancel settles the award question only; the next one has to follow within two frames.
    ASSERT_TRUE(h.tap("CONFIRMTIPVIEW", "Button_cancel"));
    h.stepFrames(2);
    EXPECT_EQ(question(h), functions::getString(9000015)) << "then the next chapter";
    // Cleared so that the GET_ROLE_CHAPTER_INFO found below is the one the yes button sends.
    h.clearRequests();
    ASSERT_TRUE(h.tap("CONFIRMTIPVIEW", "Button_sure"));
    auto next = h.lastRequest("GET_ROLE_CHAPTER_INFO");
    ASSERT_TRUE(next) << h.requestLog();
    h.reply("GET_ROLE_CHAPTER_INFO",
            Value::record({{"roleChapter", chapterRecord(1002, Value::list({100201}), Value::list({0}))}}));
    h.stepFrames(1);
    ASSERT_EQ(passes, h.view<WarPassSelect>(kPasses));
    auto row = std::dynamic_pointer_cast<WarPassLayer>(h.cell(kPasses, "ScrollView_pass", 1));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->getData().get("passID"), Value(100201));
    // The redraw has to drop rows as well: chapter 1001 had two, this one has one.
    EXPECT_FALSE(h.cell(kPasses, "ScrollView_pass", 2)) << "the next chapter's one pass";
}

}  // namespace
}  // namespace qorble
