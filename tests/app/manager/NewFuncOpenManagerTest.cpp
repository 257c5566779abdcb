/*
 * Checks how a level-up leads to the prompt for a newly opened feature. A pushed level change
 * makes the manager look up the new level in a map built once from the configuration, open the
 * prompt hidden and show it a second later; the Go button then leads to the feature. The tests
 * step the time themselves, which lets them look just before and just after the delay ends.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/cache/Cache.h"
#include "app/cache/RedCache.h"
#include "app/manager/NewFuncOpenManager.h"
#include "platform/ui/ImageView.h"
#include "support/LevelUpPush.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using testsupport::ViewHarness;

// Feature levels: the slayer at 12 (row 901), the treasure hunt at 14 (924), the arena at 15
// (919); the others as shipped.
class NewFuncOpenManagerTest : public ::testing::Test {
  protected:
    // The harness members are built before this body runs. The rows must be set before a test's
    // first level-up, because the level map is read then and kept.
    NewFuncOpenManagerTest() {
        setLevelRow(901, 12);
        setLevelRow(919, 15);
        setLevelRow(924, 14);
    }
    static void setLevelRow(int id, int level) {
        Cache::getGameConfigDataById(id).set("value", level);
    }
    void levelUp(int from, int to) { h.push("PUSH_REDPOINT", testsupport::levelUpPush(from, to)); }
    std::shared_ptr<BaseUI> prompt() { return h.view<BaseUI>("NEWFUNCOPEN_VIEW"); }
    std::string picture() {
        auto image = std::dynamic_pointer_cast<platform::ui::ImageView>(
            h.node("NEWFUNCOPEN_VIEW", "Image_func"));
        // A missing node and a node of another type both give this text, so a comparison fails
        // with a readable value instead of a null access.
        return image ? image->getPicture().name : "<no image>";
    }
    // The level-up pop-up opens above the prompt a second after the rise: a touch closes it.
    void dismissLevelUp() {
        if (!h.view<BaseUI>("UPGRADE_LEVEL")) return;
        h.tapAt({320, 100});
        h.stepSeconds(0.6);
    }

    ViewHarness h{ViewHarness::Fixture{.profile = Value::record({{"level", 10}})}};
    testsupport::StandInViews screens = testsupport::standInMissingViews();
};

TEST_F(NewFuncOpenManagerTest, OnlyTheExactNewLevelAnnouncesItsFeatureAfterASecond) {
    // A jump counts by where it lands: 10 to 12 announces the feature of 12, while 11 to 13 passes
    // over 12 and announces nothing.
    struct Case {
        int from, to;
        const char* feature;  // null: no prompt
        const char* image;
    } cases[] = {{11, 12, "SLAYER_VIEW", "resource/risk/risk_b1.png"},
                 {10, 12, "SLAYER_VIEW", "resource/risk/risk_b1.png"},
                 {11, 13, nullptr, nullptr},
                 {14, 15, "ARENA_VIEW", "resource/risk/risk_a1.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        levelUp(c.from, c.to);
        if (!c.feature) {
            h.stepSeconds(1.5);
            EXPECT_FALSE(prompt());
            continue;
        }
        ASSERT_TRUE(prompt());
        EXPECT_FALSE(prompt()->isVisible()) << "hidden at first";
        // The two steps stop at 0.9 s and 1.05 s after the push, on either side of the one-second
        // delay.
        h.stepSeconds(0.9);
        EXPECT_FALSE(prompt()->isVisible());
        h.stepSeconds(0.15);
        EXPECT_TRUE(prompt()->isVisible());
        EXPECT_EQ(prompt()->getData().get("vConstKey"), Value(c.feature));
        EXPECT_EQ(picture(), c.image);
        h.close("NEWFUNCOPEN_VIEW");
        h.close("UPGRADE_LEVEL");
    }
}

TEST_F(NewFuncOpenManagerTest, GoOpensTheSlayerDirectlyAndTheArenaThroughTheAdventureHub) {
    levelUp(11, 12);
    h.stepSeconds(1.1);
    dismissLevelUp();
    // Cleared so that the events checked below come from the tap and not from the opening of the
    // prompt or the pop-up.
    h.openedEvents.clear();
    ASSERT_TRUE(h.tap("NEWFUNCOPEN_VIEW", "Button_go")) << h.tree();
    EXPECT_FALSE(prompt()) << "the prompt closes";
    EXPECT_THAT(h.openedEvents, Contains("SLAYER_VIEW"));
    EXPECT_THAT(h.openedEvents, Not(Contains("VENTUREMAIN_VIEW")));
    h.views().closeOtherViewsExcept();

    levelUp(14, 15);
    h.stepSeconds(1.1);
    dismissLevelUp();
    h.openedEvents.clear();
    h.clearRequests();
    ASSERT_TRUE(h.tap("NEWFUNCOPEN_VIEW", "Button_go")) << h.tree();
    EXPECT_THAT(h.openedEvents, Contains("VENTUREMAIN_VIEW"));
    ASSERT_TRUE(h.lastRequest("GET_ARENA")) << "the arena opens on its first reply";
    h.reply("GET_ARENA");
    ASSERT_TRUE(h.view<BaseUI>("ARENA_VIEW"));
    const auto hub = std::find(h.openedEvents.begin(), h.openedEvents.end(), "VENTUREMAIN_VIEW");
    const auto arena = std::find(h.openedEvents.begin(), h.openedEvents.end(), "ARENA_VIEW");
    // Both iterators point into the same vector of events, so the smaller one is the earlier
    // opening.
    EXPECT_LT(hub, arena) << "the hub first";
}

TEST_F(NewFuncOpenManagerTest, ASecondLevelUpReusesThePromptAndHidesItAgain) {
    levelUp(11, 12);
    auto first = prompt();
    h.stepSeconds(0.5);
    levelUp(13, 14);
    EXPECT_EQ(prompt(), first);
    EXPECT_EQ(picture(), "resource/risk/risk_a6.png");
    // This is 1.2 s after the first level-up but 0.7 s after the second; the next step makes it
    // 1.1 s after the second.
    h.stepSeconds(0.7);
    EXPECT_FALSE(prompt()->isVisible()) << "a second after the second level-up, not the first";
    h.stepSeconds(0.4);
    EXPECT_TRUE(prompt()->isVisible());
    EXPECT_EQ(prompt()->getData().get("vConstKey"), Value("TREASUREHUNT_VIEW"));
}

TEST_F(NewFuncOpenManagerTest, TheLevelMapIsReadAtTheFirstLevelUpAndKept) {
    Cache::baseData().get("GameConfig").set("929", Value());  // the world boss has no level row
    levelUp(9, 10);
    setLevelRow(901, 13);  // read after the map was made: changes nothing
    const auto& levels = NewFuncOpenManager::levelMap();
    EXPECT_EQ(levels.size(), 8u) << "the world boss is left out";
    EXPECT_EQ(levels.at(12).viewId, "SLAYER_VIEW");

    // Level 13 is where the changed row would put the slayer. The map still has it at 12, so no
    // prompt comes.
    levelUp(12, 13);
    h.stepSeconds(1.1);
    EXPECT_FALSE(prompt());
    levelUp(25, 26);
    h.stepSeconds(1.1);
    EXPECT_FALSE(prompt());
    levelUp(11, 12);
    ASSERT_TRUE(prompt());
    EXPECT_EQ(prompt()->getData().get("vConstKey"), Value("SLAYER_VIEW"));
}

}  // namespace
}  // namespace qorble
