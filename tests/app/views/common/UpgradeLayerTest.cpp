/*
 * Opens the level-up popup in a view harness with a made-up level record, then reads back its
 * digit nodes, labels, animations and audio log. The fixture's open passes the record to the
 * harness, while movementOf and soundPlayed turn what happened into plain text and flags to
 * compare. A test keeps one harness throughout, so the popup is closed before it is opened again
 * with another level.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/views/common/UpgradeLayer.h"
#include "platform/Armature.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using testsupport::ViewHarness;

// Only the level varies. The other amounts are fixed, so the label checks can expect 12, 72, 3 and
// 5 in each case.
Value levelUp(const Value& level) {
    return Value::record({{"preLevel", 6},
                          {"level", level},
                          {"preFagtiue", 12},
                          {"fagtiue", 72},
                          {"preCount", 3},
                          {"count", 5}});
}

class UpgradeLayerTest : public ::testing::Test {
  protected:
    std::shared_ptr<UpgradeLayer> open(const Value& level) {
        // Emptied before opening, so soundPlayed answers for this popup alone and not for an
        // earlier case.
        h.media.audio().clearLog();
        return h.open<UpgradeLayer>("UPGRADE_LEVEL", levelUp(level));
    }
    std::string movementOf(const platform::NodePtr& node) {
        auto armature = std::dynamic_pointer_cast<platform::Armature>(node);
        // A null node or one of another type gives a marker text, so a wrong node shows up as a
        // readable mismatch.
        return armature ? armature->getAnimation().getCurrentMovementID() : "<no armature>";
    }
    bool soundPlayed() {
        for (const auto& line : h.media.audio().log())
            if (line.find("sound/lvlup.mp3") != std::string::npos) return true;
        return false;
    }

    ViewHarness h{ViewHarness::Fixture{}};
};

TEST_F(UpgradeLayerTest, TheLevelUsesDigitNodesByItsDigitCount) {
    // With three digits the extra node num3 takes the front: 120 plays "1" on num3, "2" on num1
    // and "0" on num2, while 45 needs only num1 and num2. A level of 1000, 0 or none shows no
    // digits.
    struct Case {
        Value level;
        std::vector<std::string> nodes;  // highest digit first
        std::vector<std::string> digits;
    } cases[] = {
        {7, {"ArmatureNode_num1"}, {"7"}},
        {45, {"ArmatureNode_num1", "ArmatureNode_num2"}, {"4", "5"}},
        {120, {"ArmatureNode_num3", "ArmatureNode_num1", "ArmatureNode_num2"}, {"1", "2", "0"}},
        {1000, {}, {}},
        {0, {}, {}},
        {Value(), {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level.toText());
        auto view = open(c.level);
        ASSERT_TRUE(view);
        std::vector<std::string> names, played;
        for (const auto& node : view->getDigitNodes()) {
            names.push_back(node->getName());
            played.push_back(movementOf(node));
        }
        EXPECT_EQ(names, c.nodes);
        EXPECT_EQ(played, c.digits);
        for (const char* digit : {"ArmatureNode_num1", "ArmatureNode_num2", "ArmatureNode_num3"}) {
            const bool used = std::find(c.nodes.begin(), c.nodes.end(), digit) != c.nodes.end();
            EXPECT_EQ(h.shown("UPGRADE_LEVEL", digit), used) << digit;
        }
        EXPECT_EQ(soundPlayed(), !c.nodes.empty());
        EXPECT_EQ(movementOf(h.node("UPGRADE_LEVEL", "ArmatureNode_shengji")), "shengli");
        EXPECT_EQ(h.text("UPGRADE_LEVEL", "AtlasLabel_tili1"), "12");
        EXPECT_EQ(h.text("UPGRADE_LEVEL", "AtlasLabel_tili2"), "72");
        EXPECT_EQ(h.text("UPGRADE_LEVEL", "AtlasLabel_zhan1"), "3");
        EXPECT_EQ(h.text("UPGRADE_LEVEL", "AtlasLabel_zhan2"), "5");
        h.close("UPGRADE_LEVEL");
    }
}

TEST_F(UpgradeLayerTest, TwoDigitsStandAtTheirOwnPlacesThreeAtTheLayouts) {
    const auto layoutPlace = [&](const char* name) {
        return h.node("UPGRADE_LEVEL", name)->getPosition();
    };
    // The three-digit positions are copied before closing, to compare with the two-digit ones
    // later.
    open(120);
    const auto num1 = layoutPlace("ArmatureNode_num1");
    const auto num2 = layoutPlace("ArmatureNode_num2");
    h.close("UPGRADE_LEVEL");

    open(45);
    EXPECT_EQ(layoutPlace("ArmatureNode_num1"), layoutPlace("Node_d1"));
    EXPECT_EQ(layoutPlace("ArmatureNode_num2"), layoutPlace("Node_d2"));
    // Proves the digits really moved; if the markers stood at the layout places, the equalities
    // above would prove nothing.
    EXPECT_NE(layoutPlace("Node_d1"), num1);
    EXPECT_NE(layoutPlace("Node_d2"), num2);
}

TEST_F(UpgradeLayerTest, ATouchAnywhereClosesItHalfASecondLater) {
    open(7);
    h.tapAt({40, 40});
    h.stepSeconds(0.3);
    EXPECT_TRUE(h.view<BaseUI>("UPGRADE_LEVEL"));
    // At 0.6 seconds after the first touch the popup must be gone. Had this touch restarted the
    // wait, only 0.3 seconds of it would have passed.
    h.tapAt({600, 900});  // a second touch changes nothing
    h.stepSeconds(0.3);
    EXPECT_FALSE(h.view<BaseUI>("UPGRADE_LEVEL"));
}

}  // namespace
}  // namespace qorble
