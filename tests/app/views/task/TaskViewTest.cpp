/*
 * Plays the server to the task screen and covers its daily list, its activity boxes with their
 * detail view, and its shop tab. Tests open the screen with a chosen reply, tap a button, check
 * the request it sends and answer it. The fixture writes box thresholds and rewards into the
 * shared config Cache, so a test that wants other thresholds sets them before open(). A box's
 * state comes from the activity value, the thresholds and the claimed record together, and the
 * replies to task claims and box claims both renew it. The last test steps time to drive the shop
 * countdown.
 */
#include "app/views/task/TaskView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/cache/Cache.h"
#include "app/core/guide/PlayerGuide.h"
#include "app/views/common/UIFunction.h"
#include "app/views/shop/ShopItemNode.h"
#include "app/views/task/ActiveAwardView.h"
#include "platform/ui/LoadingBar.h"
#include "support/ConfigTables.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using testsupport::StandInViews;
using testsupport::ViewHarness;
using ::testing::ElementsAre;

constexpr const char* kTask = "TASK_VIEW";
constexpr const char* kList = "ScrollView_task";

// state is 0 in progress, 1 claimable and 2 claimed. The rewards grow with the id, so a label
// tells which task it belongs to: 3000 coins is task 3.
Value task(int id, int state, int value = 1) {
    return Value::record({{"baseTaskId", id}, {"state", state}, {"value", value},
                          {"awardCoin", 1000 * id}, {"awardExp", 10 * id}});
}

ViewHarness::Fixture tasks() {
    ViewHarness::Fixture f;
    std::vector<Value> rows;
    for (int id = 1; id <= 5; ++id)
        rows.push_back(Value::record({{"id", id}, {"intro", "任务" + std::to_string(id)},
                                      {"icon", "ui/resource/task/task0.png"}, {"star", 2},
                                      {"num", 3}, {"awardLiveness", 5 * id}, {"gotoId", 100 + id}}));
    f.tables = {{"TaskConfig", testsupport::tableOf(rows)}};
    return f;
}

class TaskViewTest : public ::testing::Test {
  protected:
    // The harness has to be built before the body runs, since thresholds() already writes to
    // config rows.
    TaskViewTest() : h(tasks()) { thresholds("20;40;60;80"); }

    void thresholds(const char* content) {
        Cache::getGameConfigDataById(TaskView::kThresholdRow).set("content", content);
        // One entry per box, in box order. Box 2 has "2&1002&2", whose last field is the 2 in the
        // "X2" that its detail shows.
        Cache::getGameConfigDataById(TaskView::kBoxRewardRow)
            .set("content", "1&2&10000;2&1002&2;2&1008&1;2&1009&1");
    }
    // The screen as its first reply builds it.
    std::shared_ptr<TaskView> open(Value info) {
        h.open<BaseUI>(kTask);
        h.reply("GET_TASK_INFO", std::move(info));
        auto view = h.view<TaskView>(kTask);
        if (!view) throw std::runtime_error("TASK_VIEW did not open:\n" + h.tree() + h.requestLog());
        return view;
    }
    std::vector<std::int64_t> shownIds(const TaskView& view) {
        std::vector<std::int64_t> ids;
        for (const Value& t : view.tasks()) ids.push_back(t["baseTaskId"].asInt());
        return ids;
    }
    // The eight items share every value except pos and name, so pos is what tells the slots apart.
    // refreshIn is in seconds and may be zero or negative.
    Value shopReply(double refreshIn) {
        Value items = Value::table();
        for (int pos = 1; pos <= 8; ++pos)
            items.set(pos, Value::record({{"pos", pos}, {"name", "货" + std::to_string(pos)}, {"star", 2},
                                          {"prise", 10}, {"subtype", 2}, {"base_id", 1002}}));
        return Value::record({{"RoleShopItem", items}, {"activeMoney", 321}, {"refreshCost", 20},
                              {"next_refresh_time", refreshIn}});
    }
    std::vector<platform::NodePtr> shopCells() {
        return uifunctions::getShopItems(*h.node(kTask, "Node_shop"));
    }

    ViewHarness h;
    StandInViews bars = testsupport::standInBars();  // the top bar asks for the role
};

TEST_F(TaskViewTest, TasksShowClaimableThenInProgressThenClaimedWithACountedBadge) {
    auto view = open(Value::record({{"list", Value::list({task(1, 0), task(2, 2), task(3, 1), task(4, 0),
                                                          task(5, 2)})},
                                    {"activeValue", 0}}));
    const auto ids = shownIds(*view);
    ASSERT_EQ(ids.size(), 5u);
    // The order is by state 1, 0, 2 and not by the number itself. Tasks of equal state are
    // compared unordered, because their order among themselves is not part of what is checked.
    EXPECT_EQ(ids[0], 3);
    EXPECT_THAT((std::vector<std::int64_t>{ids[1], ids[2]}), ::testing::UnorderedElementsAre(1, 4));
    EXPECT_THAT((std::vector<std::int64_t>{ids[3], ids[4]}), ::testing::UnorderedElementsAre(2, 5));
    EXPECT_EQ(h.text(kTask, "Text_red_daily"), "1");
    EXPECT_FALSE(h.shown(kTask, "Image_red_shop"));

    // Row 1 is the claimable task: its claim button only; row 2 in progress: its go-to only.
    EXPECT_EQ(h.text(kTask, kList, 1, "Text_intro"), "任务3");
    EXPECT_EQ(h.text(kTask, kList, 1, "Text_progress"), "1/3");
    EXPECT_EQ(h.text(kTask, kList, 1, "Text_liveness"), "活跃度+15");
    EXPECT_EQ(h.text(kTask, kList, 1, "Text_coin"), "3000");
    EXPECT_TRUE(h.node(kTask, kList, 1, "btn_get")->isVisible());
    EXPECT_FALSE(h.node(kTask, kList, 1, "btn_goto")->isVisible());
    EXPECT_TRUE(h.node(kTask, kList, 2, "btn_goto")->isVisible());
    EXPECT_FALSE(h.node(kTask, kList, 2, "btn_get")->isVisible());
    EXPECT_TRUE(h.node(kTask, kList, 4, "Image_got")->isVisible());
}

TEST_F(TaskViewTest, AClaimSendsTheTaskAndItsReplyMovesItBehind) {
    auto view = open(Value::record({{"list", Value::list({task(1, 0), task(3, 1)})}, {"activeValue", 10}}));
    ASSERT_TRUE(h.tap(kTask, kList, 1, "btn_get")) << h.tree();
    auto sent = h.lastRequest("GET_TASK_AWARD");
    ASSERT_TRUE(sent) << h.requestLog();
    EXPECT_EQ(sent->fields["id"], Value(3));

    // Activity goes from 10 to 25 and passes the first threshold of 20, so box 1 becomes claimable
    // without a request of its own. The empty record means that no box is claimed yet.
    h.reply("GET_TASK_AWARD", Value::record({{"id", 3}, {"activeValue", 25}, {"ActiveAwardRecord", ""}}));
    EXPECT_THAT(shownIds(*view), ElementsAre(1, 3));
    // Task 3 was the only claimable one, so the badge hides instead of showing 0.
    EXPECT_FALSE(h.shown(kTask, "Image_red_daily"));
    EXPECT_EQ(h.text(kTask, "Text_active"), "25");
    EXPECT_EQ(view->boxState(1), 1) << "the claim's reply brings the activity state";

    h.reply("GET_TASK_AWARD", Value::record({{"id", 99}, {"activeValue", 25}}));
    EXPECT_THAT(shownIds(*view), ElementsAre(1, 3)) << "an unknown task changes nothing";
}

TEST_F(TaskViewTest, AGoToStartsTheTasksJumpAndKeepsTheScreen) {
    std::vector<Value> jumps;
    // The guide is a singleton, so its runner is replaced by one that only records the id, and is
    // cleared below before the captured local goes away.
    PlayerGuide::getInstance().jumpRunner = [&](const Value& id) {
        jumps.push_back(id);
        return false;
    };
    open(Value::record({{"list", Value::list({task(2, 0)})}}));
    ASSERT_TRUE(h.tap(kTask, kList, 1, "btn_goto"));
    PlayerGuide::getInstance().jumpRunner = nullptr;
    // Task 2 has gotoId 100 + 2; the jump gets that value, not the task's id.
    EXPECT_THAT(jumps, ElementsAre(Value(102)));
    EXPECT_TRUE(h.view<TaskView>(kTask));
}

TEST_F(TaskViewTest, BoxStatesFollowTheActivityValueAndTheClaimedRecord) {
    struct Case {
        const char* thresholds;
        double active;
        Value record;
        std::array<int, 4> states;
    };
    // States are 0 not reached, 1 claimable and 2 claimed. At 45 with record "1", box 1 is
    // claimed, box 2 has its 40, and 60 and 80 are still ahead. The case at 80 fixes that meeting
    // a threshold exactly is enough.
    const Case cases[] = {
        {"20;40;60;80", 45, "1", {2, 1, 0, 0}},
        {"20;40;60;80", 80, Value(), {1, 1, 1, 1}},
        {"20;40;60;80", 100, "1;3", {2, 1, 2, 1}},
        {"20;40;60;80", 0, "", {0, 0, 0, 0}},
        {"20;40;60", 150, "", {1, 1, 1, 0}},  // no fourth box, whatever the value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.thresholds) + " at " + std::to_string(c.active));
        thresholds(c.thresholds);
        Value info = Value::record({{"list", Value::table()}, {"activeValue", c.active}});
        // A nil record leaves the field out of the reply altogether, unlike "", and must also
        // count as nothing claimed.
        if (!c.record.isNil()) info.set("ActiveAwardRecord", c.record);
        auto view = open(info);
        for (int box = 1; box <= 4; ++box) {
            EXPECT_EQ(view->boxState(box), c.states[box - 1]) << box;
            const std::string n = std::to_string(box);
            EXPECT_EQ(h.shown(kTask, "Image_glow" + n), c.states[box - 1] == 1) << box;
            auto button = std::dynamic_pointer_cast<platform::ui::Widget>(h.node(kTask, "Button_box" + n));
            EXPECT_EQ(button->isBright(), c.states[box - 1] != 2) << box;
        }
        h.close(kTask);
    }
}

TEST_F(TaskViewTest, BoxLabelsSitAtTheirShareOfTheBarAndAMissingBoxHasNone) {
    thresholds("20;40;60");
    auto view = open(Value::record({{"activeValue", 130}}));
    auto bar = h.node(kTask, "LoadingBar_active");
    const float width = bar->getContentSize().width;
    // Takes the anchor's share off the position to get the bar's left edge, from which the labels
    // are measured.
    const float left = bar->getPositionX() - width * bar->getAnchorPoint().x;
    for (int box = 1; box <= 3; ++box) {
        const std::string n = std::to_string(box);
        EXPECT_EQ(h.text(kTask, "Text_box" + n), std::to_string(20 * box));
        // The full bar stands for 100 points, so threshold 40 sits at 0.4 of the width; each label
        // is shifted by a further 5.
        EXPECT_FLOAT_EQ(h.node(kTask, "Text_box" + n)->getPositionX(), left + width * 0.2f * box + 5);
    }
    EXPECT_FALSE(h.shown(kTask, "Text_box4"));
    EXPECT_FLOAT_EQ(std::dynamic_pointer_cast<platform::ui::LoadingBar>(bar)->getPercent(), 100);
    EXPECT_EQ(h.text(kTask, "Text_active"), "130");

    StandInViews detail{"ACTIVEAWARD_VIEW"};
    // With three thresholds there is no box 4, so pressing it must open no detail. The result of
    // the tap itself is not asserted.
    h.tap(kTask, "Button_box4");
    EXPECT_EQ(detail.count("ACTIVEAWARD_VIEW"), 0u);
    ASSERT_TRUE(h.tap(kTask, "Button_box2"));
    auto opened = detail.last("ACTIVEAWARD_VIEW");
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->data["index"], Value(2));
    EXPECT_EQ(opened->data["state"], Value(1));
    // The limit travels as the threshold's text, while index and state are numbers.
    EXPECT_EQ(opened->data["limit"], Value("40"));
    (void)view;
}

TEST_F(TaskViewTest, TheBoxDetailClaimsOnlyWhenClaimableAndClosesOnTheReply) {
    struct Case {
        int state;
        bool enabled;
        const char* label;
    };
    for (const Case c : {Case{0, false, "领 取"}, Case{1, true, "领 取"}, Case{2, false, "已领取"}}) {
        SCOPED_TRACE(c.state);
        // The detail takes index, state and limit from the data it is opened with, so the three
        // states can be tried without a task screen below.
        auto detail = h.open<ActiveAwardView>(
            "ACTIVEAWARD_VIEW", Value::record({{"index", 2}, {"state", c.state}, {"limit", "40"}}));
        ASSERT_TRUE(detail) << h.tree();
        EXPECT_EQ(h.text("ACTIVEAWARD_VIEW", "Text_limit"), "活跃度达到40可领取");
        EXPECT_THAT(h.text("ACTIVEAWARD_VIEW", "Text_name"), ::testing::EndsWith("X2"));
        EXPECT_EQ(h.enabled("ACTIVEAWARD_VIEW", "btn_get"), c.enabled);
        EXPECT_EQ(h.text("ACTIVEAWARD_VIEW", "btn_get"), c.label);
        h.close("ACTIVEAWARD_VIEW");
    }
    // Activity 45 with box 1 claimed leaves box 2 claimable. The task screen has to be open as
    // well, because the one reply has two effects: the detail closes and box 2 turns to claimed on
    // the screen.
    auto view = open(Value::record({{"activeValue", 45}, {"ActiveAwardRecord", "1"}}));
    h.open<ActiveAwardView>("ACTIVEAWARD_VIEW", Value::record({{"index", 2}, {"state", 1}, {"limit", "40"}}));
    ASSERT_TRUE(h.tap("ACTIVEAWARD_VIEW", "btn_get"));
    auto sent = h.lastRequest("GET_ACTIVE_AWARD");
    ASSERT_TRUE(sent) << h.requestLog();
    EXPECT_EQ(sent->fields["index"], Value(2));
    h.reply("GET_ACTIVE_AWARD", Value::record({{"activeValue", 45}, {"ActiveAwardRecord", "1;2"}}));
    EXPECT_FALSE(h.view<BaseUI>("ACTIVEAWARD_VIEW"));
    EXPECT_EQ(view->boxState(2), 2);
}

TEST_F(TaskViewTest, TheShopTabAsksEachTimeAndFillsEightSlots) {
    open(Value::record({{"activeValue", 0}}));
    h.clearRequests();
    ASSERT_TRUE(h.tap(kTask, "Button_shop"));
    auto sent = h.lastRequest("GET_ACTIVESHOP_INFO");
    ASSERT_TRUE(sent) << h.requestLog();
    // The value 2 for type goes with all three shop requests: asking, refreshing and buying.
    EXPECT_EQ(sent->fields["type"], Value(2));
    EXPECT_EQ(sent->fields["iType"], Value(1));
    EXPECT_TRUE(h.shown(kTask, "Panel_shop"));
    EXPECT_FALSE(h.shown(kTask, "Panel_task"));

    h.reply("GET_ACTIVESHOP_INFO", shopReply(3600));
    EXPECT_EQ(shopCells().size(), 8u);
    EXPECT_EQ(h.text(kTask, "Text_activeMoney"), "321");
    EXPECT_EQ(h.text(kTask, "Text_refreshCost"), "20");

    h.clearRequests();
    ASSERT_TRUE(h.tap(kTask, "Button_daily"));
    ASSERT_TRUE(h.tap(kTask, "Button_shop"));
    // Going to the daily tab sends nothing and coming back asks again, so there is exactly one
    // request although the shop was already filled.
    EXPECT_EQ(h.requests().size(), 1u) << h.requestLog();
    h.reply("GET_ACTIVESHOP_INFO", shopReply(3600));

    ASSERT_TRUE(h.tap(kTask, "btn_refresh"));
    ASSERT_TRUE(h.lastRequest("REFRESH_ACTIVESHOP")) << h.requestLog();
    EXPECT_EQ(h.lastRequest("REFRESH_ACTIVESHOP")->fields["type"], Value(2));
}

TEST_F(TaskViewTest, ABuyDisablesItsSlotOnTheReply) {
    open(Value::record({{"activeValue", 0}}));
    ASSERT_TRUE(h.tap(kTask, "Button_shop"));
    h.reply("GET_ACTIVESHOP_INFO", shopReply(3600));
    // Cells count from 0 and pos from 1, so cell 2 is pos 3. The pointer is kept across the reply,
    // which shows that the same node is changed and not replaced by a new one.
    auto third = std::dynamic_pointer_cast<ShopItemNode>(shopCells()[2]);
    ASSERT_TRUE(third);
    // Tapped by node and not by name, since every cell has a btn_buy of its own.
    h.tap(third->ui("btn_buy"));
    auto sent = h.lastRequest("BUY_ACTIVESHOP_GOODS");
    ASSERT_TRUE(sent) << h.requestLog();
    EXPECT_EQ(sent->fields["pos"], Value(3));
    EXPECT_EQ(sent->fields["type"], Value(2));

    h.reply("BUY_ACTIVESHOP_GOODS", Value::record({{"itempos", 3}, {"activeMoney", 300}}));
    EXPECT_THAT(h.toasts(), ElementsAre("购买成功"));
    auto buy = std::dynamic_pointer_cast<platform::ui::Widget>(third->ui("btn_buy"));
    EXPECT_FALSE(buy->isEnabled());
    auto other = std::dynamic_pointer_cast<ShopItemNode>(shopCells()[3]);
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::ui::Widget>(other->ui("btn_buy"))->isEnabled());
    EXPECT_EQ(h.text(kTask, "Text_activeMoney"), "300");
}

// The countdown runs from the first shop reply; at its end the screen asks for the shop, never
// for the paid refresh; a reply without time left starts none, so nothing is asked each second.
TEST_F(TaskViewTest, TheRefreshCountdownEndsInAShopQuestionNotAPaidRefresh) {
    auto view = open(Value::record({{"activeValue", 0}}));
    ASSERT_TRUE(h.tap(kTask, "Button_shop"));
    h.reply("GET_ACTIVESHOP_INFO", shopReply(3));
    EXPECT_EQ(h.text(kTask, "Text_refreshTime"), "00:00:03");
    // The extra 0.05 s puts the time just past the first second and not on its edge.
    h.stepSeconds(1.05);
    EXPECT_EQ(h.text(kTask, "Text_refreshTime"), "00:00:02");
    h.reply("REFRESH_ACTIVESHOP", shopReply(500));  // a running countdown is not restarted
    h.clearRequests();
    // 1.05 + 2 = 3.05 s, just past the 3 s of the first reply. Had the refresh reply taken over,
    // almost 500 s would remain and the countdown would still be running.
    h.stepSeconds(2);
    EXPECT_FALSE(view->countdownRunning());
    EXPECT_FALSE(h.lastRequest("REFRESH_ACTIVESHOP")) << h.requestLog();
    ASSERT_EQ(h.requests().size(), 1u) << h.requestLog();
    EXPECT_EQ(h.requests()[0].name, "GET_ACTIVESHOP_INFO");

    // The countdown has ended by now, so these replies test the time left alone and not the rule
    // that a running countdown is kept.
    for (double left : {0.0, -5.0}) {
        SCOPED_TRACE(left);
        h.reply("GET_ACTIVESHOP_INFO", shopReply(left));
        h.clearRequests();
        h.stepSeconds(3);
        EXPECT_FALSE(view->countdownRunning());
        EXPECT_TRUE(h.requests().empty()) << h.requestLog();
    }
    // 90000 s is 25 * 3600. The new time shows because no countdown is running that would be kept
    // instead.
    h.reply("GET_ACTIVESHOP_INFO", shopReply(90000));
    EXPECT_EQ(h.text(kTask, "Text_refreshTime"), "25:00:00") << "hours beyond a day";
}

}  // namespace
}  // namespace qorble
