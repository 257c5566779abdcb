/*
 * Checks the formation screen, where a finger drags a monster from one of six positions to
 * another. A drop on another position sends the monster and its target to the server and locks the
 * screen; a success reply exchanges the two images and redraws the plates, while a refusal or a
 * lost connection slides the image back and unlocks. Drops that change nothing skip the server.
 * Touches are injected at screen points, and time is stepped by hand so that the slides can
 * finish.
 */
#include "app/views/formation/EmbattleView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/common/FunctionsIcons.h"
#include "app/views/formation/TeamFixtures.h"
#include "platform/ui/Text.h"
#include "support/StandInViews.h"
#include "support/TouchInjector.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using platform::Vec2;
using ::testing::IsEmpty;
using testsupport::TouchInjector;
using testsupport::ViewHarness;

constexpr const char* kView = "EMBATTLE_VIEW";

// Where the layout puts the positions: each 200 x 200 from its corner, inside Node_background
// at (20, 220).
const Vec2 kCorners[7] = {{}, {0, 330}, {200, 330}, {400, 330}, {0, 100}, {200, 100}, {400, 100}};
const Vec2 kBackground{20, 220};

// Centre of a position in screen coordinates, for the finger. anchorOf gives the same centre
// inside Node_background, for comparing with an image: position 5 is (320, 420) on screen and
// (300, 200) in the node. Positions count from 1, so entry 0 of kCorners is a filler.
Vec2 onScreen(int position) { return kBackground + kCorners[position] + Vec2{100, 100}; }
Vec2 anchorOf(int position) { return kCorners[position] + Vec2{100, 100}; }

// state is the position the monster stands on, and 0 keeps it off the field. The level follows
// from the id, 31 for monster 11.
Value monster(int id, int base, int stage, int star, int state, int evolve = 0) {
    return teamtest::teamMonster(id, base, stage, star, 0,
                                 {{"state", state}, {"level", 20 + id}, {"evolveLevel", evolve}});
}

class EmbattleViewTest : public ::testing::Test {
  protected:
    EmbattleViewTest()
        : h(ViewHarness::Fixture{
              .profile = Value::record({{"level", 30}, {"fight", 12345.6}}),
              .owned = Value::record({{"RoleMonster",
                                       Value::list({monster(11, 5001, 1, 5, 1, 2),
                                                    monster(12, 5002, 2, 4, 2),
                                                    monster(13, 5003, 1, 3, 0)})}})}) {
        view = h.open<EmbattleView>(kView);
    }

    // Images are numbered by their node and travel between positions, whereas a plate belongs to
    // its position and stays there. After a move from 1 to 4, image(1) stands beside plate(4).
    platform::NodePtr image(int i) { return h.node(kView, "img_monster" + std::to_string(i)); }
    platform::NodePtr plate(int position) {
        return h.node(kView, "panel_" + std::to_string(position))->getChildByName("img_bottom");
    }
    std::string plateText(int position, const char* name) {
        return ViewHarness::textOf(plate(position)->getChildByName(name), name);
    }
    // Presses on a position, moves to the point and lets go there.
    void drag(int from, Vec2 to) {
        finger.press(onScreen(from));
        finger.move(to);
        finger.release(to);
    }

    ViewHarness h;
    testsupport::StandInViews bars = testsupport::standInBars();
    std::shared_ptr<EmbattleView> view;
    TouchInjector finger;
};

TEST_F(EmbattleViewTest, OpeningShowsTheMonstersOnTheirPositions) {
    ASSERT_TRUE(view) << h.tree();
    EXPECT_EQ(h.text(kView, "text_power"), "12345");
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(image(i)->isVisible(), i <= 2) << i;
        EXPECT_EQ(plate(i)->isVisible(), i <= 2) << i;
    }
    EXPECT_EQ(plateText(1, "text_level"), "31");
    EXPECT_EQ(plateText(1, "text_name"), "暗影狼+2");
    EXPECT_EQ(std::dynamic_pointer_cast<platform::ui::Text>(plate(1)->getChildByName("text_name"))
                  ->getTextColor(),
              functions::getQualityColorByStar(5));
    EXPECT_EQ(plateText(2, "text_name"), "圣光鹿·觉醒");
}

TEST_F(EmbattleViewTest, ADropOnAnEmptyPositionMovesThereAfterTheServerAgrees) {
    // A second finger during the drag is ignored.
    finger.press(onScreen(1));
    finger.press(onScreen(2), 1);
    finger.move(onScreen(5), 1);
    finger.release(onScreen(5), 1);
    EXPECT_EQ(image(2)->getPosition(), anchorOf(2));
    EXPECT_THAT(h.requests(), IsEmpty());
    finger.move(onScreen(4));
    finger.release(onScreen(4));
    auto sent = h.lastRequest("EMBATTLE_MONSTERS");
    ASSERT_TRUE(sent) << h.requestLog();
    EXPECT_EQ(sent->fields.get("monsterId"), Value("11"));
    EXPECT_EQ(sent->fields.get("state"), Value(4));
    EXPECT_TRUE(view->isLocked());

    // While the request is out a touch is ignored (the loading view covers the screen too).
    drag(2, onScreen(5));
    EXPECT_EQ(h.requests().size(), 1u);
    EXPECT_EQ(image(2)->getPosition(), anchorOf(2));

    h.reply("EMBATTLE_MONSTERS");
    EXPECT_FALSE(view->isLocked());
    h.stepSeconds(0.1);
    // The images trade places even when one of them is hidden, so the six positions keep one image
    // each.
    EXPECT_EQ(image(1)->getPosition(), anchorOf(4));
    EXPECT_EQ(image(4)->getPosition(), anchorOf(1)) << "the hidden image takes the origin";
    EXPECT_FALSE(image(4)->isVisible());
    EXPECT_TRUE(plate(4)->isVisible());
    EXPECT_EQ(plateText(4, "text_name"), "暗影狼+2");
    EXPECT_FALSE(plate(1)->isVisible());
    EXPECT_EQ(h.text(kView, "text_power"), "12345");

    // The monster now stands on 4: a drag from there onto 2 swaps it with 圣光鹿.
    drag(4, onScreen(2));
    // One request covers the swap: it gives target 2 for monster 11, and its reply also sends
    // monster 12 to 4.
    EXPECT_EQ(h.lastRequest("EMBATTLE_MONSTERS")->fields.get("state"), Value(2));
    h.reply("EMBATTLE_MONSTERS");
    h.stepSeconds(0.1);
    EXPECT_EQ(image(1)->getPosition(), anchorOf(2));
    EXPECT_EQ(image(2)->getPosition(), anchorOf(4));
    EXPECT_EQ(plateText(2, "text_name"), "暗影狼+2");
    EXPECT_EQ(plateText(4, "text_name"), "圣光鹿·觉醒");
}

TEST_F(EmbattleViewTest, DropsThatChangeNothingSlideBackAndSendNothing) {
    struct Case {
        const char* name;
        Vec2 drop;
    };
    const Case cases[] = {{"on its own position", onScreen(1) + Vec2{30, -40}},
                          {"outside every position", {320, 100}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first drop is at (150, 610), still inside the square of position 1, which spans (20,
        // 550) to (220, 750). The second lies below the lowest row, which begins at y 320.
        drag(1, c.drop);
        EXPECT_FALSE(view->isLocked());
        // Read before any time is stepped, so a slide has not yet arrived at its end.
        EXPECT_NE(image(1)->getPosition(), anchorOf(1)) << "it slides, it does not jump";
        h.stepSeconds(0.1);
        EXPECT_EQ(image(1)->getPosition(), anchorOf(1));
    }
    EXPECT_THAT(h.requests(), IsEmpty());

    // A touch that begins on an empty position or outside them starts no drag.
    for (Vec2 start : {onScreen(5), Vec2{320, 900}}) {
        finger.press(start);
        finger.move(onScreen(2));
        finger.release(onScreen(2));
        EXPECT_FALSE(view->isLocked());
    }
    EXPECT_THAT(h.requests(), IsEmpty());
    EXPECT_EQ(image(2)->getPosition(), anchorOf(2));
}

TEST_F(EmbattleViewTest, EveryEndOfAPendingMoveOtherThanSuccessSlidesBackAndUnlocks) {
    struct Case {
        const char* name;
        std::function<void()> end;
    };
    const Case cases[] = {
        {"a reply without success",
         [&] { h.reply("EMBATTLE_MONSTERS", Value::table(), 0); }},
        {"a refusal, which never reaches the views",
         [&] { h.reply("EMBATTLE_MONSTERS", Value::record({{"ret_msg", "不行"}}), -1); }},
        {"a lost connection", [&] { h.connectionCode(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the log so that the request asserted below belongs to this round and not to an
        // earlier one.
        h.clearRequests();
        drag(1, onScreen(3));
        ASSERT_TRUE(h.lastRequest("EMBATTLE_MONSTERS"));
        // A refusal of another request leaves the drag waiting.
        h.reply("WEAR_EQUIP", Value::record({{"ret_msg", "x"}}), -1);
        // The refusal has to be matched by request name; reacting to any refusal would unlock
        // while the move is still pending.
        ASSERT_TRUE(view->isLocked());
        c.end();
        EXPECT_FALSE(view->isLocked());
        h.stepSeconds(0.1);
        EXPECT_EQ(image(1)->getPosition(), anchorOf(1));
        EXPECT_TRUE(plate(1)->isVisible());
        EXPECT_FALSE(plate(3)->isVisible());
    }
    // A late answer after the drag has ended moves nothing.
    h.reply("EMBATTLE_MONSTERS");
    // The lost connection ended the last drag without an answer, so this success comes for a move
    // that is no longer pending. Time is stepped to let a wrongly started slide show up.
    h.stepSeconds(0.1);
    EXPECT_EQ(image(1)->getPosition(), anchorOf(1));
}

TEST_F(EmbattleViewTest, ACancelledTouchEndsTheDrag) {
    finger.press(onScreen(2));
    finger.move(onScreen(6));
    EXPECT_EQ(image(2)->getPosition(), onScreen(6) - kBackground) << "the image follows the finger";
    // Position 6 is empty, so lifting the finger here would have sent a move; a cancel must not.
    finger.cancel();
    EXPECT_FALSE(view->isLocked());
    h.stepSeconds(0.1);
    EXPECT_EQ(image(2)->getPosition(), anchorOf(2));
    EXPECT_THAT(h.requests(), IsEmpty());
}

TEST_F(EmbattleViewTest, TheCloseControlGrowsWhilePressedAndCloses) {
    auto close = h.node(kView, "img_close");
    // The control grows on the press, and the screen closes on the release.
    finger.press(TouchInjector::centerOf(*close));
    EXPECT_FLOAT_EQ(close->getScale(), 1.2f);
    EXPECT_FALSE(view->isLocked()) << "the control takes the touch, not the drag";
    finger.release(TouchInjector::centerOf(*close));
    EXPECT_FALSE(h.view<EmbattleView>(kView));
}

}  // namespace
}  // namespace qorble
