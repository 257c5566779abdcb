/*
 * Drives the chapter page and the pass list through the harness, with the test playing the server.
 * Both views open on a request, so openStage and openPasses open the view, check that its request
 * went out, send the reply and only then look the view up. Taps are checked mostly by the requests
 * they send, replies by the nodes and row data they change. Chapters, passes and rows count from
 * 1, and the lists inside a chapter record belong together by position.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/views/chapter/WarChaptersSelect.h"
#include "app/views/chapter/WarPassLayer.h"
#include "app/views/chapter/WarPassSelect.h"
#include "platform/Armature.h"
#include "platform/Json.h"
#include "platform/ui/ScrollView.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testsupport::StandInViews;
using testsupport::ViewHarness;

constexpr const char* kStage = "FIGHT_STAGE";
constexpr const char* kPasses = "FIGHT_PASS_SELECT";

// Chapter 1001 lists ten passes; the player is level 10 (elite opens at 20 in the shipped rows).
class CampaignMapTest : public ::testing::Test {
  protected:
    // The level goes into the player profile before any view opens. It decides whether elite can
    // be chosen, so a test that needs elite uses a derived fixture with a higher level.
    explicit CampaignMapTest(double level = 10)
        : h(ViewHarness::Fixture{.profile = Value::record({{"level", level}})}) {}

    // The chapter page on its first reply.
    std::shared_ptr<WarChaptersSelect> openStage(Value reply, Value data = {}) {
        // The result is null when no request was sent or the reply did not bring up the page, so
        // callers assert on it first.
        h.open<BaseUI>(kStage, data);
        const auto asked = h.lastRequest("GET_ENABLE_CHAPTER_INFO");
        if (!asked) return nullptr;
        h.reply("GET_ENABLE_CHAPTER_INFO", std::move(reply));
        return h.view<WarChaptersSelect>(kStage);
    }
    // The pass list of a chapter record, as its request-first opening delivers it.
    std::shared_ptr<WarPassSelect> openPasses(Value record, Value data = Value::record({{"type", 1}, {"chapterIndex", 1}}),
                                              int chapterId = 1001) {
        // The chapter appears in three places: chapterId for the opening, baseChapterId in the
        // record and chapterIndex in the view data. A test for another chapter has to change them
        // together, as the one for 2003 does with type 2 and index 3.
        h.open<BaseUI>(kPasses, data, chapterId);
        if (!h.lastRequest("GET_ROLE_CHAPTER_INFO")) return nullptr;
        h.reply("GET_ROLE_CHAPTER_INFO", Value::record({{"roleChapter", record}}));
        return h.view<WarPassSelect>(kPasses);
    }
    std::vector<bool> chaptersEnabled(int count) {
        std::vector<bool> states;
        for (int i = 1; i <= count; ++i)
            states.push_back(h.enabled(kStage, "Button_chapter_" + std::to_string(i)));
        return states;
    }
    std::shared_ptr<platform::Armature> cloud() {
        return std::dynamic_pointer_cast<platform::Armature>(h.node(kStage, "ArmatureNode_cloud"));
    }
    // The name must be that of a widget on the chapter page. For the difficulty buttons the
    // meaning is reversed: the one selected is the one that is not bright.
    bool bright(const char* name) {
        return std::dynamic_pointer_cast<platform::ui::Widget>(h.node(kStage, name))->isBright();
    }
    // Null when the list has no cell k or the cell is not a WarPassLayer, so a plain truth check
    // tells whether the row exists.
    std::shared_ptr<WarPassLayer> row(int k) {
        return std::dynamic_pointer_cast<WarPassLayer>(h.cell(kPasses, "ScrollView_pass", k));
    }
    // False also when the row or the node does not exist: a hidden part and an absent one look
    // alike here.
    bool rowShows(int k, const char* name) { return row(k) && row(k)->ui(name) && row(k)->ui(name)->isVisible(); }

    ViewHarness h;
    StandInViews bars = testsupport::standInBars();
    // Openings of these two views are recorded: last() gives the latest one with its data, count()
    // how many there were.
    StandInViews others{"CHEST_REWARD", "FIGHT_SAODAO"};
};

TEST_F(CampaignMapTest, TheFirstDrawHasNoCloudAndEnablesTheOpenChapters) {
    // No view data is given, yet type 1 is asked for: it is the difficulty used when none is
    // named. maxNum 3 then enables chapters 1 to 3 of the five checked.
    auto stage = openStage(Value::record({{"type", 1}, {"maxNum", 3}}));
    ASSERT_TRUE(stage) << h.requestLog();
    EXPECT_EQ(h.lastRequest("GET_ENABLE_CHAPTER_INFO")->fields.get("type"), Value(1));
    EXPECT_FALSE(h.shown(kStage, "ArmatureNode_cloud"));
    EXPECT_FALSE(bright("btn_war_1")) << "the difficulty shown looks selected";
    EXPECT_TRUE(bright("btn_war_2"));
    EXPECT_THAT(chaptersEnabled(5), ElementsAre(true, true, true, false, false));

    // Drops the request of the opening itself, which the IsEmpty checks below would otherwise see.
    h.clearRequests();
    ASSERT_TRUE(h.tap(kStage, "btn_war_1"));
    EXPECT_THAT(h.requests(), IsEmpty()) << "the difficulty shown asks nothing";
    ASSERT_TRUE(h.tap(kStage, "btn_war_2"));
    EXPECT_THAT(h.requests(), IsEmpty()) << "elite is above level 10";
    EXPECT_THAT(h.toasts(), ElementsAre("该类型的章节尚未开启"));
}

TEST_F(CampaignMapTest, AChapterOpensItsPassListAfterItsReply) {
    ASSERT_TRUE(openStage(Value::record({{"type", 1}, {"maxNum", 3}})));
    h.clearRequests();
    // Button 2 asks for chapter 1002, while the list that opens gets the plain index 2: the
    // request carries the chapter's id, the view data its position.
    ASSERT_TRUE(h.tap(kStage, "Button_chapter_2"));
    const auto asked = h.lastRequest("GET_ROLE_CHAPTER_INFO");
    ASSERT_TRUE(asked) << h.requestLog();
    EXPECT_EQ(asked->fields.get("chapterId"), Value(1002));
    EXPECT_EQ(asked->fields.get("type"), Value(1));
    h.reply("GET_ROLE_CHAPTER_INFO", Value::record({{"roleChapter", Value::record({{"baseChapterId", 1002}})}}));
    auto list = h.view<WarPassSelect>(kPasses);
    ASSERT_TRUE(list) << h.tree();
    EXPECT_EQ(list->getData().get("chapterIndex"), Value(2));
    EXPECT_FALSE(h.view<BaseUI>(kStage)) << "the pass list replaces the chapter page";
}

class EliteCampaignMapTest : public CampaignMapTest {
  protected:
    // 25 is above the level from which elite opens, so a tap on btn_war_2 sends a request here
    // instead of showing the toast.
    EliteCampaignMapTest() : CampaignMapTest(25) {}
};

// Every later draw closes the cloud and opens it 0.6 s later, at double speed; a jump chapter
// scrolls the first draw only.
TEST_F(EliteCampaignMapTest, LaterDrawsPlayTheCloudAndOnlyTheFirstScrolls) {
    ASSERT_TRUE(openStage(Value::record({{"type", 1}, {"maxNum", 5}}),
                          Value::record({{"jumpChapterID", 1003}})));
    auto list = std::dynamic_pointer_cast<platform::ui::ScrollView>(h.node(kStage, "ScrollView_chapters"));
    const float y = h.node(kStage, "Button_chapter_3")->getPositionY();
    // The percentage counts from the top and y from the bottom, hence 100 minus the share. With y
    // = 600 and an inner height of 2000, for example, it is 100 - 800 / 2000 * 100 = 60.
    const float expected = 100 - (y + 200) / list->getInnerContainerSize().height * 100;
    EXPECT_NEAR(list->getScrolledPercentVertical(), expected, 0.5);

    // Moves the list away from chapter 3, so that a second scroll on the next draw would show as
    // something other than 0.
    list->jumpToTop();
    h.clearRequests();
    ASSERT_TRUE(h.tap(kStage, "btn_war_2"));
    ASSERT_TRUE(h.lastRequest("GET_ENABLE_CHAPTER_INFO")) << h.requestLog();
    EXPECT_EQ(h.lastRequest("GET_ENABLE_CHAPTER_INFO")->fields.get("type"), Value(2));
    // This reply causes the second draw, the first one with a cloud. It leaves out maxNum, which
    // counts as no open chapter.
    h.reply("GET_ENABLE_CHAPTER_INFO", Value::record({{"type", 2}}));
    EXPECT_TRUE(h.shown(kStage, "ArmatureNode_cloud"));
    EXPECT_EQ(cloud()->getAnimation().getCurrentMovementID(), "cloud_close");
    EXPECT_FLOAT_EQ(cloud()->getAnimation().getSpeedScale(), 2);
    // 0.5 s is still before the 0.6 s mark and 0.5 + 0.15 = 0.65 s is past it, so the two steps
    // enclose the change from closing to opening.
    h.stepSeconds(0.5);
    EXPECT_EQ(cloud()->getAnimation().getCurrentMovementID(), "cloud_close");
    h.stepSeconds(0.15);
    EXPECT_EQ(cloud()->getAnimation().getCurrentMovementID(), "cloud_open");
    EXPECT_FLOAT_EQ(list->getScrolledPercentVertical(), 0) << "no second scroll";
    EXPECT_THAT(chaptersEnabled(3), ElementsAre(false, false, false)) << "no maxNum: none open";
    EXPECT_FALSE(bright("btn_war_2"));
    EXPECT_TRUE(bright("btn_war_1"));
}

// Two opened passes: row 1 on the right at the bottom, row 2 on the left above it, the last
// row, without a path, its boss speaking on the right.
TEST_F(CampaignMapTest, TheLadderClimbsFromTheBottomAlternatingSides) {
    // Read by position: pass 100101 has 3 stars and 5 attempts, pass 100102 has 0 stars and 10
    // attempts.
    auto list = openPasses(Value::record({{"baseChapterId", 1001},
                                          {"passStrList", Value::list({100101, 100102})},
                                          {"starStrList", Value::list({3, 0})},
                                          {"fightStrList", Value::list({5, 10})}}));
    ASSERT_TRUE(list) << h.requestLog();
    auto first = row(1), second = row(2);
    ASSERT_TRUE(first && second) << h.tree();
    EXPECT_EQ(first->getUserData("__scroll_index__"), Value(1));
    // Odd rows stand on the right and even rows on the left; row 3 in the entrance test follows
    // the same rule.
    EXPECT_FALSE(first->isLeft());
    EXPECT_TRUE(second->isLeft());
    const float height = first->getContentSize().height;
    EXPECT_FLOAT_EQ(first->getPositionY(), 50);
    // Row k starts at 50 + (k - 1) * height, with y growing upwards.
    EXPECT_FLOAT_EQ(second->getPositionY(), 50 + height);
    auto scroll = std::dynamic_pointer_cast<platform::ui::ScrollView>(h.node(kPasses, "ScrollView_pass"));
    // 50 is left free below the rows and 50 above them, but the inner height does not go under
    // 520. Rows 150 high would give 2 * 150 + 100 = 400 and so 520; rows 300 high would give 700.
    EXPECT_FLOAT_EQ(scroll->getInnerContainerSize().height, std::max(2 * height + 100, 520.f))
        << "the list's own height at least";

    // These two images are the path onwards. Row 1 leads to row 2 on the left, and row 2, the last
    // opened, shows neither.
    EXPECT_TRUE(rowShows(1, "Image_left")) << "the path climbs to the other side";
    EXPECT_FALSE(rowShows(1, "Image_right"));
    EXPECT_FALSE(rowShows(2, "Image_left"));
    EXPECT_FALSE(rowShows(2, "Image_right"));
    EXPECT_TRUE(rowShows(2, "Node_pass_left"));
    EXPECT_FALSE(rowShows(2, "Node_pass_right"));

    EXPECT_TRUE(rowShows(2, "speak_bg_right"));
    EXPECT_FALSE(rowShows(2, "speak_bg_left"));
    EXPECT_EQ(h.text(kPasses, "ScrollView_pass", 2, "Text_speak_right"), "这里不欢迎你们。");
    auto fight = std::dynamic_pointer_cast<platform::Armature>(row(2)->ui("ArmatureNode_fight"));
    EXPECT_TRUE(fight->isVisible());
    EXPECT_EQ(fight->getAnimation().getCurrentMovementID(), "Animation2");
    EXPECT_FALSE(rowShows(1, "speak_bg_left"));
    EXPECT_FALSE(rowShows(1, "ArmatureNode_fight"));

    EXPECT_TRUE(rowShows(1, "star_icon_3"));
    EXPECT_FALSE(rowShows(2, "star_icon_1"));
    EXPECT_TRUE(rowShows(1, "btn_sao_dang"));
    EXPECT_EQ(h.text(kPasses, "ScrollView_pass", 1, "Text_sdang1"), "今日剩余扫荡次数：5");
    // Row 2 has ten attempts left but no stars: attempts alone do not bring up the sweep button.
    EXPECT_FALSE(rowShows(2, "btn_sao_dang"));
    EXPECT_EQ(h.text(kPasses, "Text_chapter_name"), "第1章 溪流之畔");
    // The chest stands for three stars on each pass: ten passes make 30, the five passes of
    // chapter 2003 make 15.
    EXPECT_TRUE(h.shown(kPasses, "Image_award_star_30")) << "ten passes: the 30-star chest";
    EXPECT_FALSE(h.shown(kPasses, "Image_award_star_15"));
    EXPECT_TRUE(h.shown(kPasses, "reward_background_3"));
}

// The lists may differ in length: a missing star or attempt count reads 0, and rows stop at
// the passes the chapter's configuration lists (2003 has five).
TEST_F(CampaignMapTest, RowsStopAtTheConfiguredPassesAndMissingEntriesReadZero) {
    // Six passes are sent for a chapter of five, with one star entry and no fightStrList at all.
    // Row 1 thus has 3 stars but 0 attempts, so its sweep text is 今日用尽; row 2 lies past the end of
    // the star list and gets 0 stars.
    auto list = openPasses(Value::record({{"baseChapterId", 2003},
                                          {"passStrList", Value::list({200301, 200302, 200303, 200304,
                                                                       200305, 200306})},
                                          {"starStrList", Value::list({3})}}),
                           Value::record({{"type", 2}, {"chapterIndex", 3}}), 2003);
    ASSERT_TRUE(list) << h.requestLog();
    EXPECT_TRUE(row(5));
    EXPECT_FALSE(list->rowOfPass(200306));
    EXPECT_EQ(row(1)->getData().get("restNum"), Value(0));
    EXPECT_EQ(h.text(kPasses, "ScrollView_pass", 1, "Text_sdang1"), "今日用尽");
    EXPECT_EQ(row(2)->getData().get("stars"), Value(0));
    // isLast belongs to the last row drawn, here row 5, although the record names a sixth pass.
    EXPECT_TRUE(row(5)->getData().get("isLast").asBool());
    EXPECT_TRUE(h.shown(kPasses, "Image_award_star_15")) << "five passes: the 15-star chest";
    EXPECT_FALSE(h.shown(kPasses, "Image_award_star_30"));
}

TEST_F(CampaignMapTest, TheClaimButtonFollowsTheAwardState) {
    struct Case {
        Value state;
        bool enabled;
        const char* label;
    };
    // State 1 alone enables the button. A record without a state reads like 0, and 2 differs from
    // 0 only in its label.
    const Case cases[] = {{Value(), false, "领取"}, {0, false, "领取"}, {1, true, "领取"}, {2, false, "已领取"}};
    auto list = openPasses(Value::record({{"baseChapterId", 1001}}));
    ASSERT_TRUE(list);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state.toText());
        // setNetData redraws the open list from a new record, so all four cases run on one view.
        list->setNetData(Value::record({{"baseChapterId", 1001}, {"awardState", c.state}}));
        EXPECT_EQ(h.enabled(kPasses, "btn_get_reward"), c.enabled);
        EXPECT_EQ(h.text(kPasses, "Text_getz1"), c.label);
    }
}

// The claim is marked on its reply, without a new record, and shows the configured award.
TEST_F(CampaignMapTest, AClaimShowsTheAwardAndMarksItClaimed) {
    ASSERT_TRUE(openPasses(Value::record({{"baseChapterId", 1001}, {"awardState", 1}})));
    h.clearRequests();
    ASSERT_TRUE(h.tap(kPasses, "btn_get_reward"));
    const auto asked = h.lastRequest("GET_CHAPTER_STAR_AWARD");
    ASSERT_TRUE(asked) << h.requestLog();
    // The record holds no type; this 1 comes from the view data that openPasses passes by default.
    EXPECT_EQ(asked->fields.get("type"), Value(1));
    EXPECT_EQ(asked->fields.get("baseChapterId"), Value(1001));
    h.reply("GET_CHAPTER_STAR_AWARD");
    EXPECT_FALSE(h.enabled(kPasses, "btn_get_reward"));
    EXPECT_EQ(h.text(kPasses, "Text_getz1"), "已领取");
    EXPECT_TRUE(h.view<BaseUI>("GETITEM_VIEW")) << h.tree();
}

TEST_F(CampaignMapTest, OnlyTheNewLastPassMakesItsEntrance) {
    auto list = openPasses(Value::record({{"baseChapterId", 1001},
                                          {"passStrList", Value::list({100101, 100102, 100103})},
                                          {"starStrList", Value::list({3, 2, 0})},
                                          {"hasNewPass", true}}));
    ASSERT_TRUE(list);
    EXPECT_TRUE(row(2)->isVisible());
    // Row 3 is there from the first draw but stays hidden until its entrance, which falls between
    // 0.1 s and 0.1 + 0.15 = 0.25 s.
    EXPECT_FALSE(row(3)->isVisible());
    h.stepSeconds(0.1);
    EXPECT_FALSE(row(3)->isVisible());
    h.stepSeconds(0.15);
    EXPECT_TRUE(row(3)->isVisible());
    // The animation depends on the side: move2 belongs to the right. Row 2 stands on the left, so
    // move1 is the one that has to be empty there.
    EXPECT_EQ(row(3)->getUIAnimations("move2").size(), 1u) << "row 3 stands on the right";
    EXPECT_TRUE(row(2)->getUIAnimations("move1").empty());
}

// A 3-star pass at 0 attempts still sends its sweep: the server decides. The fight button asks
// the battle controller for the pass battle.
TEST_F(CampaignMapTest, ThePassButtonsSendTheirRequests) {
    ASSERT_TRUE(openPasses(Value::record({{"baseChapterId", 1001},
                                          {"passStrList", Value::list({100101, 100102})},
                                          {"starStrList", Value::list({3, 1})},
                                          {"fightStrList", Value::list({0, 4})}})));
    EXPECT_EQ(h.text(kPasses, "ScrollView_pass", 1, "Text_sdang1"), "今日用尽");
    h.clearRequests();
    ASSERT_TRUE(h.tap(kPasses, "ScrollView_pass", 1, "btn_sao_dang"));
    const auto sweep = h.lastRequest("FIGHT_SAO_DANG");
    ASSERT_TRUE(sweep) << h.requestLog();
    // Comparing the JSON text covers the whole record, so an extra field fails as well as a wrong
    // value.
    EXPECT_EQ(platform::toJson(sweep->fields),
              platform::toJson(Value::record({{"baseChapterId", 1001}, {"passId", 100101}, {"type", 1}})));
    h.reply("FIGHT_SAO_DANG", Value::record({{"type", 3}, {"baseChapterId", 1001}}));  // another difficulty

    h.clearRequests();
    ASSERT_TRUE(h.tap(kPasses, "ScrollView_pass", 2, "btn_pass_monster")) << h.tree();
    const auto fight = h.lastRequest("FIGHT_CHAPTER");
    ASSERT_TRUE(fight) << h.requestLog();
    EXPECT_EQ(fight->fields.get("passId"), Value(100102));
    EXPECT_EQ(fight->fields.get("baseChapterId"), Value(1001));
    // The pass list has to be on screen still after this answer, because the chest button tapped
    // next is in its row 2.
    h.reply("FIGHT_CHAPTER", Value::record({{"result", 0}}), 0);

    ASSERT_TRUE(h.tap(kPasses, "ScrollView_pass", 2, "Button_baoxiang"));
    const auto chest = others.last("CHEST_REWARD");
    ASSERT_TRUE(chest);
    // View data spells the key passID, while the requests spell it passId. restNum 4 is the second
    // entry of fightStrList.
    EXPECT_EQ(chest->data.get("passID"), Value(100102));
    EXPECT_EQ(chest->data.get("restNum"), Value(4));
}

// A sweep reply of this chapter opens the sweep view on the next frame, once, and writes the
// attempts left into its pass's row; one of another chapter is ignored.
TEST_F(CampaignMapTest, ASweepReplyOpensTheSweepViewAndUpdatesTheRow) {
    ASSERT_TRUE(openPasses(Value::record({{"baseChapterId", 1001},
                                          {"passStrList", Value::list({100101})},
                                          {"starStrList", Value::list({3})},
                                          {"fightStrList", Value::list({3})}})));
    // The replies in this test come without a tap on the sweep button. This one names pass 100101
    // as well, so only chapter 1002 sets it apart; if it were applied, its leftCount 0 would
    // change the text of row 1.
    h.reply("FIGHT_SAO_DANG", Value::record({{"type", 1}, {"baseChapterId", 1002}, {"passId", 100101},
                                             {"leftCount", 0}}));
    h.stepFrames(2);
    EXPECT_EQ(others.count("FIGHT_SAODAO"), 0u);
    EXPECT_EQ(h.text(kPasses, "ScrollView_pass", 1, "Text_sdang1"), "今日剩余扫荡次数：3");

    h.reply("FIGHT_SAO_DANG", Value::record({{"type", 1}, {"baseChapterId", 1001}, {"passId", 100101},
                                             {"leftCount", 2}, {"coin", 100}}));
    // The row text changes with the reply itself but the view opens a frame later, so the count
    // has to be read before any frame is stepped.
    EXPECT_EQ(others.count("FIGHT_SAODAO"), 0u) << "not before the next frame";
    EXPECT_EQ(h.text(kPasses, "ScrollView_pass", 1, "Text_sdang1"), "今日剩余扫荡次数：2");
    h.stepFrames(2);
    const auto opened = others.last("FIGHT_SAODAO");
    ASSERT_TRUE(opened);
    // maxCount 3 equals the attempts the row had before this reply, not its leftCount 2. warType
    // and coin match the type and coin of the reply.
    EXPECT_EQ(opened->data.get("maxCount"), Value(3));
    EXPECT_EQ(opened->data.get("warType"), Value(1));
    EXPECT_EQ(opened->data.get("coin"), Value(100));

    // A further reply still takes the row from 2 to 1, while the number of openings stays at 1.
    h.reply("FIGHT_SAO_DANG", Value::record({{"type", 1}, {"baseChapterId", 1001}, {"passId", 100101},
                                             {"leftCount", 1}}));
    h.stepFrames(2);
    EXPECT_EQ(others.count("FIGHT_SAODAO"), 1u) << "no second sweep view";
    EXPECT_EQ(h.text(kPasses, "ScrollView_pass", 1, "Text_sdang1"), "今日剩余扫荡次数：1");
}

// The list scrolls once to the pass of its view data; later records keep the position.
TEST_F(CampaignMapTest, ThePassOfTheViewDataIsScrolledToOnce) {
    const Value record = Value::record({{"baseChapterId", 1001},
                                        {"passStrList", Value::list({100101, 100102, 100103, 100104,
                                                                     100105, 100106})}});
    auto list = openPasses(record, Value::record({{"type", 1}, {"chapterIndex", 1}, {"passIndex", 3}}));
    ASSERT_TRUE(list);
    auto scroll = std::dynamic_pointer_cast<platform::ui::ScrollView>(h.node(kPasses, "ScrollView_pass"));
    // Pass 3 of 6 puts the list at its middle, 50 percent.
    EXPECT_NEAR(scroll->getScrolledPercentVertical(), 50, 0.5);
    // passIndex is gone from the view data once it has been used, so the redraw by setNetData
    // below finds no pass to scroll to.
    EXPECT_TRUE(list->getData().get("passIndex").isNil());
    scroll->jumpToTop();
    list->setNetData(record);
    EXPECT_NEAR(scroll->getScrolledPercentVertical(), 0, 0.5);
}

// The background follows the list: d = (M + y) / M × 120 with M = inner height - 520.
TEST_F(CampaignMapTest, TheBackgroundMovesWithTheList) {
    auto list = openPasses(Value::record({{"baseChapterId", 1001},
                                          {"passStrList", Value::list({100101, 100102, 100103, 100104})}}));
    ASSERT_TRUE(list);
    auto scroll = std::dynamic_pointer_cast<platform::ui::ScrollView>(h.node(kPasses, "ScrollView_pass"));
    auto holder = h.node(kPasses, "Node_background");
    ASSERT_EQ(holder->getChildrenCount(), 1u);
    const auto background = holder->getChildren().front();
    // M is the distance the list can scroll. The formula divides by it, so the four passes have to
    // make the list higher than 520; at exactly 520 it would be 0.
    const float m = scroll->getInnerContainerSize().height - 520;
    // The three positions are top, middle and bottom: y = -M gives d = 0, -M / 2 gives 60 and 0
    // gives 120, and the background sits at -d. With M = 800 and y = -400, d = (800 - 400) / 800 *
    // 120 = 60.
    for (float y : {-m, -m / 2, 0.f}) {
        scroll->setInnerContainerPosition({0, y});
        EXPECT_NEAR(background->getPositionY(), -(m + y) / m * 120, 0.01) << y;
    }
}

// The close button goes back to the chapter page of the same difficulty, scrolled to this
// chapter; the page's entry closes the pass list.
TEST_F(CampaignMapTest, CloseReturnsToTheChapterPageAtThisChapter) {
    ASSERT_TRUE(openPasses(Value::record({{"baseChapterId", 1001}})));
    h.clearRequests();
    // The tap sends the request, with the difficulty taken from the list's view data since the
    // record has none. Both view checks wait for the reply, which brings up the chapter page.
    ASSERT_TRUE(h.tap(kPasses, "btn_close"));
    const auto asked = h.lastRequest("GET_ENABLE_CHAPTER_INFO");
    ASSERT_TRUE(asked) << h.requestLog();
    EXPECT_EQ(asked->fields.get("type"), Value(1));
    h.reply("GET_ENABLE_CHAPTER_INFO", Value::record({{"type", 1}, {"maxNum", 1}}));
    EXPECT_TRUE(h.view<WarChaptersSelect>(kStage));
    EXPECT_FALSE(h.view<BaseUI>(kPasses));
}

}  // namespace
}  // namespace qorble
