#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/cache/Player.h"
#include "app/cache/RedCache.h"
#include "app/common/FunctionsText.h"
#include "app/views/venture/VentureMainView.h"
#include "platform/ui/Text.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testsupport::StandInViews;
using testsupport::ViewHarness;

constexpr const char* kHub = "VENTUREMAIN_VIEW";

// A level-15 player against the shipped opening levels: arena 12, tournament 28, ultimate
// fight 24, work plots 20, tower 16, treasure hunt 14, cross-server 35, world boss 26.
class AdventureHubTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(h.open<VentureMainView>(kHub)) << h.tree(); }
    // Folds a badge's two nodes into one word: "hidden" when the image is not shown, "dot" when
    // the image shows without its text, else the text itself, such as "99".
    std::string badge(int i) {
        const std::string n = std::to_string(i);
        if (!h.shown(kHub, "Image_hong" + n)) return "hidden";
        return h.shown(kHub, "Text_hong" + n) ? h.text(kHub, "Text_hong" + n) : "dot";
    }

    ViewHarness h{ViewHarness::Fixture{.profile = Value::record({{"level", 15}, {"id", 7}})}};
    StandInViews bars = testsupport::standInBars();
    StandInViews modes{"ARENA_VIEW", "CROSSSERVER_VIEW", "MAIN_VIEW", "TREASUREHUNT_VIEW"};
};

TEST_F(AdventureHubTest, LocksFollowTheOpeningLevelsOnceWhenBuilt) {
    // Entry i is read at index i - 1. At level 15 only the arena (12) and the treasure hunt (14)
    // are open, which are entries 1 and 6.
    const bool locked[] = {false, true, true, true, true, false, true, true};
    for (int i = 1; i <= 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(h.shown(kHub, "Image_lock" + std::to_string(i)), locked[i - 1]);
        // Only the red channel is compared: an open entry keeps the full 255, a locked one takes
        // the red of the lock tint.
        EXPECT_EQ(h.node(kHub, "Image_enter" + std::to_string(i))->getColor().r,
                  locked[i - 1] ? VentureMainView::kLockedColor.r : 255);
    }
    // A level-up while the hub stays open leaves its locks as built.
    Player::setLevel(40);
    // Level 40 is past the 16 that entry 5 needs, and the frame gives the hub a chance to redraw,
    // yet the lock stays.
    h.stepFrames(1);
    EXPECT_TRUE(h.shown(kHub, "Image_lock5"));
}

// A locked entry still takes the tap; the level gate answers with the opening level and
// nothing is asked or opened.
TEST_F(AdventureHubTest, ALockedEntryToastsItsOpeningLevel) {
    h.clearRequests();
    ASSERT_TRUE(h.tap(kHub, "Image_enter5"));
    // Entry 5 is the tower, so the toast carries 16, the level needed, and not the player's 15.
    EXPECT_THAT(h.toasts(), ElementsAre(functions::getString(3000075, {16})));
    EXPECT_THAT(h.requests(), IsEmpty());
    EXPECT_THAT(modes.openings(), IsEmpty());
}

TEST_F(AdventureHubTest, OpenEntriesOpenRequestFirstOrAtOnce) {
    h.clearRequests();
    ASSERT_TRUE(h.tap(kHub, "Image_enter1"));
    ASSERT_TRUE(h.lastRequest("GET_ARENA")) << h.requestLog();
    EXPECT_EQ(modes.count("ARENA_VIEW"), 0u) << "nothing before the reply";
    h.reply("GET_ARENA", Value::record({{"arenaList", Value::list({})}}));
    EXPECT_EQ(modes.count("ARENA_VIEW"), 1u);

    // The arena covers the hub, so it is closed before the next entry is tapped.
    h.close("ARENA_VIEW");
    ASSERT_TRUE(h.tap(kHub, "Image_enter6"));
    EXPECT_TRUE(h.lastRequest("TREASURE_HUNT_INFO")) << h.requestLog();
    h.reply("TREASURE_HUNT_INFO");
    h.close("TREASUREHUNT_VIEW");

    // Exactly 35 is enough, so the gate includes the opening level. The hub was built at level 15,
    // so this also shows that a tap reads the level of the moment and not the one the locks were
    // drawn with.
    Player::setLevel(35);
    h.clearRequests();
    ASSERT_TRUE(h.tap(kHub, "Image_enter7"));
    EXPECT_EQ(modes.count("CROSSSERVER_VIEW"), 1u);
    // This entry sends no request and opens at once, unlike the arena and the treasure hunt above.
    EXPECT_THAT(h.requests(), IsEmpty());
}

TEST_F(AdventureHubTest, CloseOpensTheHomeScreen) {
    ASSERT_TRUE(h.tap(kHub, "Button_close"));
    EXPECT_EQ(modes.count("MAIN_VIEW"), 1u);
}

// Only the arena's badge carries a count, at most 99; an absent or non-positive value hides.
TEST_F(AdventureHubTest, BadgesFollowTheirEvents) {
    EXPECT_EQ(badge(1), "hidden") << "no arena record read yet";
    struct Case {
        int type;
        const char* field;
        Value value;
        int badgeNo;
        const char* shows;
    };
    const Case cases[] = {
        {RED_PUSH_TYPE::WORLD_BOSS, "pushBossPoint", Value(3), 8, "dot"},
        {RED_PUSH_TYPE::NEWLAND, "pushNewLandPoint", Value(1), 6, "dot"},
        {RED_PUSH_TYPE::ENDLESS, "abyssState", Value(1), 5, "dot"},
        {RED_PUSH_TYPE::ENDLESS, "abyssState", Value(0), 5, "hidden"},
        {RED_PUSH_TYPE::ENDFIGHT, "pushEndFightPoint", Value("x"), 3, "hidden"},
    };
    // The cases share one open hub, so their order matters: badge 5 is first turned on by 1 and
    // then off by 0. The text "x" is not a number and counts as no value.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        h.push("PUSH_REDPOINT", Value::record({{"pushType", c.type}, {c.field, c.value}}));
        EXPECT_EQ(badge(c.badgeNo), c.shows);
    }
    // Writing to the cache is enough to update the badge, with no push. 150 is cut to "99", 4 is
    // shown as it is, and 0 hides the badge.
    RedCache::getInstance().setArenaVaue(150);
    EXPECT_EQ(badge(1), "99");
    RedCache::getInstance().setArenaVaue(4);
    EXPECT_EQ(badge(1), "4");
    RedCache::getInstance().setArenaVaue(0);
    EXPECT_EQ(badge(1), "hidden");
}

// Hidden under a mode the hub keeps its badges current; once closed, events find nobody.
TEST_F(AdventureHubTest, BadgesFollowWhileHiddenAndStopWhenClosed) {
    ASSERT_TRUE(h.tap(kHub, "Image_enter1"));
    h.reply("GET_ARENA", Value::record({{"arenaList", Value::list({})}}));
    RedCache::getInstance().setArenaVaue(2);
    // The label is read straight from the view, because a check of what is shown would report a
    // covered hub as hidden.
    auto hub = h.view<VentureMainView>(kHub);
    ASSERT_TRUE(hub);
    auto text = std::dynamic_pointer_cast<platform::ui::Text>(hub->ui("Text_hong1"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->getString(), "2");
    h.close(kHub);
    // Gives up the test's own reference, which would otherwise keep the closed hub alive while the
    // next cache write goes out.
    hub.reset();
    RedCache::getInstance().setArenaVaue(3);
    h.stepFrames(1);
    EXPECT_FALSE(h.view<BaseUI>(kHub));
}

}  // namespace
}  // namespace qorble
