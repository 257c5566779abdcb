/*
 * Covers how an effect row yields playback speed and looping, how the arena mark is chosen, and
 * how sound ids and button names resolve to sounds. The effect checks use rows built in place,
 * while the sound paths come from a SoundConfig table that has to be put before the first lookup.
 */
#include <gtest/gtest.h>

#include "app/Runtime.h"
#include "app/common/tables/EffectSoundTables.h"
#include "support/ConfigTables.h"

namespace qorble {
namespace {

using platform::Value;
using namespace EffectSoundTables;

TEST(Effects, SpeedLoopAndArenaMarks) {
    const Value row = Value::record({{"speed", 0.5}, {"isLoop", 1}});
    // Speed is the first argument times the row's speed, divided by the third: 2 * 0.5 / 2 = 0.5
    // on the next line.
    EXPECT_EQ(effectSpeed(2, row, 1), 1);
    EXPECT_EQ(effectSpeed(2, row, 2), 0.5);
    EXPECT_EQ(effectSpeed(2, row, 0), 1) << "BASE_TIME 0 counts as 1";
    EXPECT_TRUE(effectLoops(row));
    EXPECT_FALSE(effectLoops(row, false)) << "the request's flag wins";
    EXPECT_FALSE(effectLoops(Value::record({{"isLoop", 0}})));

    EXPECT_EQ(arenaMark(false, 1), "jjc2");
    EXPECT_EQ(arenaMark(true, 10), "jjc2");
    EXPECT_EQ(arenaMark(true, 11), "jjc1");
    EXPECT_FALSE(arenaMark(false, 11));
}

TEST(Sounds, SkillSoundsAndButtonSounds) {
    ScopedRuntime runtime;
    testsupport::putTable(
        "SoundConfig",
        {Value::record({{"id", 2101}, {"type", 2}, {"path", "sound/cast-fire.mp3"}})});
    EXPECT_EQ(skillSoundPath(2101), "sound/cast-fire.mp3");
    EXPECT_FALSE(skillSoundPath(0)) << "sound id 0 plays nothing";
    EXPECT_FALSE(skillSoundPath(2102));
    EXPECT_TRUE(takesButtonSound("btn_close", true));
    EXPECT_TRUE(takesButtonSound("Button_1", true));
    EXPECT_FALSE(takesButtonSound("btn_close", false));
    // The name has to start with the button word; "btn" further along does not count.
    EXPECT_FALSE(takesButtonSound("img_btn", true));
}

}  // namespace
}  // namespace qorble
