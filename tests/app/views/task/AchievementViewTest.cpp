/*
 * Feeds the achievement screen and the achievement pop-up with server replies and pushes, then
 * reads back records, nodes, requests and toasts. In the first fixture open() shows the screen and
 * answers its info request, and only then looks up the concrete view. A claim is a tap, a check of
 * the request sent, and a reply that reorders the records. The pop-up is opened by a PUSH_REDPOINT
 * message instead, and stepped time closes it.
 */
#include "app/views/task/AchievementView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/common/XmlParse.h"
#include "app/views/task/AchTipsView.h"
#include "support/ConfigTables.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using testsupport::StandInViews;
using testsupport::ViewHarness;
using ::testing::ElementsAre;

constexpr const char* kAch = "ACHIEVEMENT_VIEW";

// awardMoney is ten times the id, so id 12 is worth 120 in the toast. Among finished entries state
// 1 is claimable and 2 is claimed; the default 0 serves the unfinished ones.
Value achievement(int id, double value, double maxValue, int state = 0, const char* intro = "成就") {
    return Value::record({{"configid", id}, {"intro", intro}, {"icon", "ui/resource/task/achievement1.png"},
                          {"value", value}, {"maxValue", maxValue}, {"awardMoney", 10 * id}, {"state", state}});
}

std::vector<std::int64_t> idsOf(const std::vector<Value>& records) {
    std::vector<std::int64_t> ids;
    for (const Value& r : records) ids.push_back(r["configid"].asInt());
    return ids;
}

class AchievementViewTest : public ::testing::Test {
  protected:
    std::shared_ptr<AchievementView> open(Value info) {
        h.open<BaseUI>(kAch);
        h.reply("GET_ACHIEVEMENT_INFO", std::move(info));
        auto view = h.view<AchievementView>(kAch);
        // Throws because ASSERT_TRUE needs a function returning void; the message carries the node
        // tree and the request log.
        if (!view) throw std::runtime_error("ACHIEVEMENT_VIEW did not open:\n" + h.tree() + h.requestLog());
        return view;
    }
    bool selected(const char* tab) {
        // The chosen tab is the one that is not bright, hence the negation.
        return !std::dynamic_pointer_cast<platform::ui::Widget>(h.node(kAch, tab))->isBright();
    }

    ViewHarness h{ViewHarness::Fixture{}};
    StandInViews bars = testsupport::standInBars();  // the top bar asks for the role
};

TEST_F(AchievementViewTest, InProgressByShareDoneClaimableFirstAndOtherStatesLeftOut) {
    auto view = open(Value::record(
        {{"unFinishList", Value::list({achievement(1, 5, 10), achievement(2, 9, 10), achievement(3, 7, 0),
                                       achievement(4, 1, 100)})},
         {"finishList", Value::list({achievement(11, 1, 1, 2), achievement(12, 1, 1, 1),
                                     achievement(13, 1, 1, 3), achievement(14, 1, 1, 1)})}}));
    // The shares are 9/10, 5/10, 1/100 and 0 for the entry without a target, which gives 2, 1, 4,
    // 3.
    EXPECT_THAT(idsOf(view->records(AchievementView::kDoing)), ElementsAre(2, 1, 4, 3))
        << "a target of 0 counts as no progress";
    EXPECT_EQ(AchievementView::progressOf(achievement(3, 7, 0)), 0);
    const auto done = idsOf(view->records(AchievementView::kDone));
    // Of the four finished entries id 13 is dropped for its state 3. Ids 12 and 14 are both
    // claimable and their order among themselves is left open; the claimed id 11 comes last.
    ASSERT_EQ(done.size(), 3u);
    EXPECT_THAT((std::vector<std::int64_t>{done[0], done[1]}), ::testing::UnorderedElementsAre(12, 14));
    EXPECT_EQ(done[2], 11);
    EXPECT_EQ(h.text(kAch, "Text_red_done"), "2");
    EXPECT_TRUE(selected("Button_doing"));
    EXPECT_TRUE(h.shown(kAch, "ScrollView_doing"));
    EXPECT_FALSE(h.shown(kAch, "ScrollView_done"));
    EXPECT_EQ(h.text(kAch, "ScrollView_doing", 1, "Text_progress"), "9/10");
    EXPECT_FALSE(h.node(kAch, "ScrollView_doing", 1, "btn_get")->isVisible());
}

TEST_F(AchievementViewTest, AClaimKeepsTheDoneTabAndToastsTheNameAsText) {
    const char* hostile = "<font color=\"255,0,0\">x</font>[1]";
    auto view = open(Value::record(
        {{"unFinishList", Value::list({achievement(1, 5, 10)})},
         {"finishList", Value::list({achievement(12, 1, 1, 1, hostile), achievement(14, 1, 1, 1)})}}));
    ASSERT_TRUE(h.tap(kAch, "Button_done"));
    ASSERT_TRUE(selected("Button_done"));
    // Two claimable entries may come in either order, so the row is found by its text. Rows count
    // from 1.
    const int row = h.text(kAch, "ScrollView_done", 1, "Text_intro") == hostile ? 1 : 2;
    EXPECT_EQ(h.text(kAch, "ScrollView_done", row, "Text_intro"), hostile) << "plain text in the row";
    ASSERT_TRUE(h.tap(kAch, "ScrollView_done", row, "btn_get")) << h.tree();
    auto sent = h.lastRequest("GET_ACHIEVEMENT_AWARD");
    ASSERT_TRUE(sent) << h.requestLog();
    EXPECT_EQ(sent->fields["id"], Value(12));

    h.reply("GET_ACHIEVEMENT_AWARD", Value::record({{"id", 12}}));
    EXPECT_TRUE(selected("Button_done"));
    EXPECT_TRUE(h.shown(kAch, "ScrollView_done"));
    // The reply names only the id, so the view has to find the record itself and sort it behind 14
    // as claimed. One claimable entry is left for the badge.
    EXPECT_THAT(idsOf(view->records(AchievementView::kDone)), ElementsAre(14, 12));
    EXPECT_EQ(h.text(kAch, "Text_red_done"), "1");
    EXPECT_THAT(h.toasts(),
                ElementsAre(std::string("恭喜完成成就【") + XmlParse::escapeText(hostile) + "】，获得120钻石"))
        << "the markup reaches the toast as text";

    h.reply("GET_ACHIEVEMENT_AWARD", Value::record({{"id", 77}}));
    EXPECT_EQ(h.toasts().size(), 1u) << "no record, nothing happens";
}

TEST_F(AchievementViewTest, AnIconLoadsOnlyAsARelativeResourcePath) {
    // The first path needs a file behind it for its picture to load. The other three climb out of
    // the resources or start at a root or a drive, and must not become the picture.
    h.media.write("resource/task/a5.png");
    struct Case {
        const char* icon;
        bool loads;
    };
    for (const Case c : {Case{"resource/task/a5.png", true}, Case{"../../etc/passwd", false},
                         Case{"/etc/passwd", false}, Case{"C:\\x.png", false}}) {
        SCOPED_TRACE(c.icon);
        Value record = achievement(1, 1, 2);
        record.set("icon", c.icon);
        open(Value::record({{"unFinishList", Value::list({record})}}));
        EXPECT_EQ(h.picture(kAch, "ScrollView_doing", 1, "Image_icon") == c.icon, c.loads);
        h.close(kAch);
    }
}

TEST_F(AchievementViewTest, TheCloseButtonGoesHome) {
    StandInViews home{"MAIN_VIEW"};
    // With neither list in the reply the screen must still open, or open() throws.
    open(Value::record({}));
    ASSERT_TRUE(h.tap(kAch, "btn_close"));
    EXPECT_EQ(home.count("MAIN_VIEW"), 1u);
}

class AchTipsTest : public ::testing::Test {
  protected:
    void push(const Value& ids) {
        // achievementCount stays 1 whatever ids are pushed, so three rows for "1;2;3" show that
        // the rows follow the ids.
        h.push("PUSH_REDPOINT", Value::record({{"pushType", 4}, {"achievementCount", 1}, {"achIds", ids}}));
    }
    ViewHarness h{ViewHarness::Fixture{}};
};

TEST_F(AchTipsTest, OneStampedRowPerIdClosingAfterOneAndAHalfSeconds) {
    push("");
    EXPECT_FALSE(h.view<BaseUI>("ACHTIPS_VIEW"));

    push("1;2;3");
    auto tips = h.view<AchTipsView>("ACHTIPS_VIEW");
    ASSERT_TRUE(tips) << h.tree();
    ASSERT_EQ(tips->rows().size(), 3u);
    // The push carries ids only, so the text and the money of a row have to be looked up by id.
    EXPECT_EQ(h.textOf(tips->rows()[0]->getChildByName("Text_intro"), "intro"), "累计获得100钻石");
    EXPECT_EQ(h.textOf(tips->rows()[1]->getChildByName("Text_money"), "money"), "30");
    auto stamp = tips->rows()[0]->getChildByName("Image_stamp");
    EXPECT_FLOAT_EQ(stamp->getScale(), AchTipsView::kStampScale);
    h.stepSeconds(0.6);
    EXPECT_FLOAT_EQ(stamp->getScale(), 1);

    push("4");  // shows the open pop-up again, rows and time unchanged
    EXPECT_EQ(h.view<AchTipsView>("ACHTIPS_VIEW"), tips);
    EXPECT_EQ(tips->rows().size(), 3u);
    // Now 0.6 + 0.8 = 1.4 s have passed since opening, still below 1.5; the next 0.2 makes 1.6 and
    // closes it. Had the push of "4" restarted the time, the pop-up would last until 2.1 s and the
    // final check would fail.
    h.stepSeconds(0.8);
    EXPECT_TRUE(h.view<BaseUI>("ACHTIPS_VIEW"));
    h.stepSeconds(0.2);
    EXPECT_FALSE(h.view<BaseUI>("ACHTIPS_VIEW"));
}

}  // namespace
}  // namespace qorble
