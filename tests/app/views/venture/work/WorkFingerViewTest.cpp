#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/common/FunctionsText.h"
#include "app/net/MsgID.h"
#include "app/views/common/ShowCommonTips.h"
#include "app/views/venture/work/WorkFingerView.h"
#include "app/views/venture/work/WorkRules.h"
#include "platform/ui/ScrollView.h"
#include "support/StandInViews.h"
#include "WorkFixture.h"

namespace qorble {
namespace {

using namespace worktest;
using ::testing::IsEmpty;
using testsupport::ViewHarness;

constexpr const char* kGame = "WORKFINGER_VIEW";
constexpr const char* kResult = "WORKFINGERRESULT_VIEW";

// The picked position 5 shows picture 3: a win reveals 2, a loss 1, a draw 3; with the upper
// strip anywhere between -6w and -3w the revealed card is one of 2 to 9.
TEST(WorkFingerRules, TheRevealedCardAgreesWithTheOutcome) {
    const float w = 150;
    EXPECT_EQ(WorkFingerView::pictureAt(5), 3);
    struct Case {
        int r, picture;
    };
    for (const Case c : {Case{1, 2}, Case{-1, 1}, Case{0, 3}}) {
        for (float x = -6 * w; x <= -3 * w; x += w / 4) {
            SCOPED_TRACE(std::to_string(c.r) + " at " + std::to_string(x));
            const int t = WorkFingerView::revealedPosition(5, x, w, c.r);
            EXPECT_EQ(WorkFingerView::pictureAt(t), c.picture);
            EXPECT_GE(t, 2);
            EXPECT_LE(t, 9);
        }
    }
    // A view wider than six cards would reach below position 1: the same picture three on.
    for (int s = 1; s <= 12; ++s)
        for (int r : {1, 0, -1}) {
            const int t = WorkFingerView::revealedPosition(s, 0, w, r);
            EXPECT_GE(t, 1);
            EXPECT_LE(t, 12);
            EXPECT_EQ(WorkFingerView::pictureAt(t), WorkFingerView::pictureAt(s + 3 - r) ) << s << " " << r;
        }
    EXPECT_EQ(WorkFingerView::figureOf(Value(101)), 4);
    EXPECT_EQ(WorkFingerView::figureOf(Value(203)), 5);
    EXPECT_EQ(WorkFingerView::figureOf(Value()), 4);
}

class WorkFingerViewTest : public ::testing::Test {
  protected:
    void open(double firstRes) {
        h.open<BaseUI>(kGame, Value::record({{"roleId", 5500}, {"index", 2}, {"troubleMonsterId", 3}}),
                       Value::list({Value(5500), Value(2)}));
        auto sent = h.lastRequest("WORK_RESCUE");
        ASSERT_TRUE(sent) << h.requestLog();
        EXPECT_EQ(sent->fields.get("roleid"), Value("5500"));
        EXPECT_EQ(sent->fields.get("num"), Value(2));
        h.reply("WORK_RESCUE", Value::record({{"res", firstRes}}));
        ASSERT_TRUE(game()) << h.tree();
        h.clearRequests();
    }
    std::shared_ptr<WorkFingerView> game() { return h.view<WorkFingerView>(kGame); }
    // Waits until the lower card 5 is in view, then picks it.
    void pickFive() {
        h.stepSeconds(6);
        h.tap(game()->lowerCard(5));
    }
    // The upper card shown face up; 0 for none.
    int faceUp() {
        for (int i = 1; i <= WorkFingerView::kCards; ++i)
            if (game()->upperCard(i)->getScaleY() < 0) return i;
        return 0;
    }
    ViewHarness h{fixture()};
};

// A draw first: the held outcome is staged at the first pick, which sends nothing; the card
// turns back and the strips run again. The next pick asks, and its win opens the result.
TEST_F(WorkFingerViewTest, ADrawThenAWin) {
    open(2);
    EXPECT_EQ(h.text(kGame, "Text_boss"), functions::getString(3000109, {Value(WorkRules::troubleMakerName(3))}));
    EXPECT_EQ(h.picture(kGame, "Image_role"), "resource/bg/bg_work4.png");
    const float before = game()->ui<platform::ui::ScrollView>("ScrollView_finger1")->getInnerContainerPosition().x;
    h.stepSeconds(1);
    EXPECT_LT(game()->ui<platform::ui::ScrollView>("ScrollView_finger1")->getInnerContainerPosition().x, before)
        << "the strips run";
    pickFive();
    EXPECT_THAT(h.requests(), IsEmpty());
    h.stepSeconds(0.35);
    ASSERT_NE(faceUp(), 0);
    EXPECT_EQ(WorkFingerView::pictureAt(faceUp()), 3) << "a draw shows the same picture";
    EXPECT_TRUE(game()->upperCard(faceUp())->isVisible());
    h.stepSeconds(1);
    EXPECT_EQ(h.toasts().back(), functions::getString(3000041));
    EXPECT_EQ(faceUp(), 0);

    pickFive();
    ASSERT_EQ(h.requests().size(), 1u) << h.requestLog();
    EXPECT_TRUE(game()->waiting());
    h.tap(game()->lowerCard(5));
    EXPECT_EQ(h.requests().size(), 1u) << "touches are swallowed while it waits";
    h.reply("WORK_RESCUE", Value::record({{"res", 1}}));
    h.stepSeconds(0.35);
    EXPECT_EQ(WorkFingerView::pictureAt(faceUp()), 2) << "picture 3 beats 2";
    h.stepSeconds(1);
    EXPECT_FALSE(game());
    ASSERT_TRUE(h.view<BaseUI>(kResult)) << h.tree();
    EXPECT_EQ(h.text(kResult, "Text_haoyou"), "+20%");
    EXPECT_EQ(h.text(kResult, "Text_wode"), "+20%");
    ASSERT_TRUE(h.tap(kResult, "Panel_clickback"));
    EXPECT_FALSE(h.view<BaseUI>(kResult));
}

TEST_F(WorkFingerViewTest, ALossShowsTheLostBonus) {
    open(3);
    pickFive();
    h.stepSeconds(0.35);
    EXPECT_EQ(WorkFingerView::pictureAt(faceUp()), 1) << "picture 1 beats 3";
    h.stepSeconds(1);
    ASSERT_TRUE(h.view<BaseUI>(kResult));
    EXPECT_EQ(h.text(kResult, "Text_haoyou"), "+5%");
}

// The game has no close control: not with the first outcome held, not while an outcome is
// staged, not after a draw.
TEST_F(WorkFingerViewTest, TheGameCannotBeClosed) {
    for (double first : {1.0, 2.0}) {
        SCOPED_TRACE(first);
        open(first);
        EXPECT_FALSE(h.tap(kGame, "Button_close")) << "the outcome is held";
        pickFive();
        h.stepSeconds(0.1);
        EXPECT_FALSE(h.tap(kGame, "Button_close")) << "the outcome is staged";
        h.stepSeconds(1.5);
        if (first == 2) {
            EXPECT_FALSE(h.tap(kGame, "Button_close")) << "after a draw";
            ASSERT_TRUE(game());
            h.close(kGame);
        } else {
            EXPECT_FALSE(game());
            ASSERT_TRUE(h.view<BaseUI>(kResult)) << "the win is shown";
            h.close(kResult);
        }
    }
}

// A later attempt whose outcome will not come closes the game: the game has no close control,
// so a pick left waiting would hold the player. An error reply closes it after its prompt, a
// reply with another flag and a lost connection at once, no reply after 10 s with a toast.
// Nothing is asked afterwards, and a reply that still comes changes nothing here.
TEST_F(WorkFingerViewTest, AnAttemptWithoutOutcomeClosesTheGame) {
    enum class How { Error, Flag0, Flag2, Lost, Unanswered };
    struct Case {
        const char* name;
        How how;
        std::string toast;  // empty: none
    };
    const Case cases[] = {
        {"refused", How::Error, "不能再救援(" + std::to_string(MsgID::WORK_RESCUE) + ")"},
        {"flag 0", How::Flag0, ""},
        {"flag 2", How::Flag2, ""},
        {"connection lost", How::Lost, ""},
        {"unanswered", How::Unanswered, "未知错误(" + std::to_string(MsgID::WORK_RESCUE) + ")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(2);
        pickFive();
        h.stepSeconds(1.5);
        pickFive();
        ASSERT_EQ(h.requests().size(), 1u);
        h.reply("WORK_RESCUE", Value::record({{"res", 7}}));  // no outcome to stage
        EXPECT_THAT(h.printed, ::testing::Contains(::testing::HasSubstr("unknown outcome 7")));
        ShowCommonTips::destroyInstance();
        switch (c.how) {
            case How::Error: h.reply("WORK_RESCUE", Value::record({{"ret_msg", "不能再救援"}}), -1); break;
            case How::Flag0: h.reply("WORK_RESCUE", Value::table(), 0); break;
            case How::Flag2: h.reply("WORK_RESCUE", Value::table(), 2); break;
            case How::Lost:
                h.connectionCode(1);
                h.close("RECONNECTTIPVIEW");
                break;
            case How::Unanswered:
                h.stepSeconds(9.5);
                EXPECT_TRUE(game()->waiting()) << "it waits 10 s";
                h.stepSeconds(0.6);
                break;
        }
        h.stepFrames(1);
        EXPECT_FALSE(game());
        if (c.toast.empty()) {
            EXPECT_THAT(h.toasts(), IsEmpty());
        } else {
            ASSERT_FALSE(h.toasts().empty());
            EXPECT_EQ(h.toasts().back(), c.toast);
        }
        if (c.how == How::Lost) h.connectionCode(4);
        h.clearRequests();
        h.reply("WORK_RESCUE", Value::record({{"res", 1}}));
        h.stepSeconds(12);
        EXPECT_THAT(h.requests(), IsEmpty());
        EXPECT_FALSE(h.view<BaseUI>(kResult));
    }
}

// A first attempt the server refuses with a flag other than an error's opens the game (as any
// such reply opens the view that waited for it), which closes again: it has no outcome to hold.
TEST_F(WorkFingerViewTest, ARefusedFirstAttemptLeavesNoGame) {
    for (int flag : {0, 2}) {
        SCOPED_TRACE(flag);
        h.open<BaseUI>(kGame, Value::record({{"roleId", 5500}, {"index", 2}, {"troubleMonsterId", 3}}),
                       Value::list({Value(5500), Value(2)}));
        h.reply("WORK_RESCUE", Value::table(), flag);
        h.stepFrames(1);
        EXPECT_FALSE(game());
    }
}

}  // namespace
}  // namespace qorble
