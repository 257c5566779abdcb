/*
 * Drives the audio manager against a backend that logs its requests as text lines: a test calls
 * the manager, executes an order or dispatches a global event, then compares the lines logged
 * since the last drain. The fixture puts four sound files on the local media and a four-row
 * SoundConfig table in the cache, through which ids and view keys lead to paths. Tests that need
 * stored settings write them before they first ask for the manager. Where startup requests would
 * disturb an exact comparison, the log is drained once before the steps under test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Runtime.h"
#include "app/cache/Cache.h"
#include "app/manager/AudioManager.h"
#include "app/order/Order.h"
#include "app/utils/FunctionsEvents.h"
#include "platform/Director.h"
#include "support/LocalMedia.h"

namespace qorble {
namespace {

using platform::Value;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AudioManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::Director::resetForTests();
        for (const char* file :
             {"sound/main.mp3", "sound/bag.mp3", "sound/click.mp3", "sound/hit.mp3"})
            media.write(file);
        // Music of two views, one button sound and one battle sound.
        Value rows = Value::table();
        rows.set("1", row(1, 1, "sound/main.mp3", "MAIN_VIEW", ""));
        rows.set("2", row(2, 1, "sound/bag.mp3", "BAG_VIEW", ""));
        // This row names BAG_VIEW too, but with type 2. The music lookup for that view has to give
        // row 2, since the stack test expects sound/bag.mp3 and not the click.
        rows.set("3", row(3, 2, "sound/click.mp3", "BAG_VIEW", "btn_close"));
        rows.set("4", row(4, 3, "sound/hit.mp3", "", ""));
        Cache::storeTable("SoundConfig", rows);
    }
    // Runs before the fixture's members are destroyed, so the director shuts down while media and
    // runtime still exist.
    void TearDown() override { platform::Director::shutdown(); }

    static Value row(int id, int type, const char* path, const char* window, const char* button) {
        return Value::record(
            {{"id", id}, {"type", type}, {"path", path}, {"window", window}, {"button", button}});
    }

    // The audio requests since the last call.
    std::vector<std::string> played() {
        // Plain auto makes a copy, so the lines survive the clearLog below.
        auto lines = media.audio().log();
        media.audio().clearLog();
        return lines;
    }

    // What a view with music does when the view manager brings it up.
    void showView(AudioManager& audio, const std::string& key) {
        // A key without music gives no table, and then neither the current music nor the list of
        // views is touched.
        Value music = Cache::getMusicDataByViewKey(key);
        if (!music.isTable()) return;
        audio.playMusic(music.get("path").toText(), true);
        audio.addRecordMusic(key);
    }

    // Declared before runtime, so it is constructed first and destroyed last: files, stored
    // settings and request log are there for the runtime's whole life.
    testsupport::LocalMedia media;
    ScopedRuntime runtime;
};

// With nothing stored, both switches read as on and both volumes as 50. A volume of 50 reaches the
// backend as 0.5, and the defaults are in the stored settings without an explicit save.
TEST_F(AudioManagerTest, FirstStartWritesTheDefaultVolumesBack) {
    auto& audio = AudioManager::getInstance();
    EXPECT_TRUE(audio.isMusicEnable());
    EXPECT_TRUE(audio.isSoundEnable());
    EXPECT_EQ(audio.getMusicVolume(), 50);
    EXPECT_EQ(audio.getSoundsVolume(), 50);
    EXPECT_FLOAT_EQ(media.audio().musicVolume(), 0.5f);
    auto stored = media.storedSettings();
    EXPECT_EQ(stored.getString("musicVolume"), "50") << "flushed at once";
    EXPECT_EQ(stored.getString("soundVolume"), "50");
    EXPECT_EQ(stored.getString("musicEnable"), std::nullopt) << "switches are the settings' own";
}

// A numeric switch has to equal 1 to be on: "1" and "1.0" are on, "0" and "2" are off. Text that
// is no number, such as "on", gives the same result as a missing setting, which is on.
TEST_F(AudioManagerTest, StoredSwitchesAndVolumes) {
    struct Case {
        const char* stored;
        bool on;
    };
    const Case cases[] = {{"1", true}, {"0", false}, {"2", false}, {"on", true}, {"1.0", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Each case needs a manager that has not yet read its settings, so the restart comes
        // first, then the store is filled, and getInstance comes last.
        Runtime::restart();
        auto& store = platform::UserDefault::shared();
        store.setStringForKey("musicEnable", c.stored);
        store.setStringForKey("soundEnable", c.stored);
        store.setStringForKey("musicVolume", "loud");
        store.setStringForKey("soundVolume", "20");
        auto& audio = AudioManager::getInstance();
        EXPECT_EQ(audio.isMusicEnable(), c.on);
        EXPECT_EQ(audio.isSoundEnable(), c.on);
        EXPECT_EQ(audio.getMusicVolume(), 50) << "a volume that is no number";
        EXPECT_EQ(audio.getSoundsVolume(), 20);
        // The fallback also replaces the bad text in the store, so the next start reads a number.
        EXPECT_EQ(store.getString("musicVolume"), "50");
    }
}

// The switch silences requests but not bookkeeping: both views still set the current music while
// it is off, so switching on plays only the later one, sound/bag.mp3, and not the main music
// before it.
TEST_F(AudioManagerTest, MusicOffRemembersAndSwitchingOnPlaysTheLatest) {
    platform::UserDefault::shared().setStringForKey("musicEnable", "0");
    auto& audio = AudioManager::getInstance();
    played();
    showView(audio, "MAIN_VIEW");
    showView(audio, "BAG_VIEW");
    EXPECT_THAT(played(), IsEmpty()) << "silent while off";
    EXPECT_EQ(audio.getCurrentMusic()->file, "sound/bag.mp3");
    audio.setMusicEnbale(true);
    EXPECT_THAT(played(), ElementsAre("music.play sound/bag.mp3 loop"));
    audio.setMusicEnbale(false);
    EXPECT_THAT(played(), ElementsAre("music.stop")) << "stopped, data kept";
}

// The list holds each view key once, the latest at the end. Showing MAIN_VIEW again turns MAIN,
// BAG into BAG, MAIN instead of adding a third entry.
TEST_F(AudioManagerTest, TheMusicStackFollowsTheViews) {
    auto& audio = AudioManager::getInstance();
    played();
    showView(audio, "MAIN_VIEW");
    showView(audio, "BAG_VIEW");
    EXPECT_THAT(audio.getPlayedMusics(), ElementsAre("MAIN_VIEW", "BAG_VIEW"));
    showView(audio, "MAIN_VIEW");  // brought to the front while the bag is open
    EXPECT_THAT(audio.getPlayedMusics(), ElementsAre("BAG_VIEW", "MAIN_VIEW"));
    // Releasing the latest view hands the music back to the one below: the list shrinks to
    // BAG_VIEW and sound/bag.mp3 starts. That is the fourth play request expected below; the first
    // three come from showView, and the two later releases add none.
    audio.releaseCurrentMusicAndPlay("MAIN_VIEW");
    audio.releaseCurrentMusicAndPlay("LOGIN_VIEW");  // a view without music: nothing changes
    audio.releaseCurrentMusicAndPlay("BAG_VIEW");    // the last: the music goes on
    EXPECT_THAT(played(),
                ElementsAre("music.play sound/main.mp3 loop", "music.play sound/bag.mp3 loop",
                            "music.play sound/main.mp3 loop", "music.play sound/bag.mp3 loop"));
    EXPECT_THAT(audio.getPlayedMusics(), IsEmpty());
    EXPECT_EQ(audio.getCanPlayMusic(), std::nullopt);
    EXPECT_TRUE(audio.isMusicPlaying());
}

// The same path is ignored while it is playing, even when the loop flag differs. After stopMusic
// the same call has to reach the backend again, so the check depends on playing state as well as
// on the path.
TEST_F(AudioManagerTest, TheSameMusicIsNotRestarted) {
    auto& audio = AudioManager::getInstance();
    audio.playMusic("sound/main.mp3", true);
    played();
    audio.playMusic("sound/main.mp3", false);
    EXPECT_THAT(played(), IsEmpty());
    audio.stopMusic();
    played();
    audio.playMusic("sound/main.mp3", true);
    EXPECT_THAT(played(), ElementsAre("music.play sound/main.mp3 loop")) << "not playing: plays";
}

// A played sound returns a nonzero handle, and 0 means nothing was started, be it for an unknown
// id or because sound is off. With sound off pauseAllSounds makes no request, while stopAllSounds
// still sends its one.
TEST_F(AudioManagerTest, SoundOffIsSilentButStopAllStillStops) {
    auto& audio = AudioManager::getInstance();
    EXPECT_NE(audio.playSound("sound/click.mp3"), 0u);
    EXPECT_NE(audio.playSoundByID(4), 0u);
    EXPECT_EQ(audio.playSoundByID(99), 0u) << "no row";
    audio.setSoundEnable(false);
    played();
    EXPECT_EQ(audio.playSound("sound/click.mp3"), 0u);
    // The id is given as text here and as a number above; both forms are accepted by the call.
    EXPECT_EQ(audio.playSoundByID("4"), 0u);
    audio.pauseAllSounds();
    audio.stopAllSounds();
    EXPECT_THAT(played(), ElementsAre("effect.stopAll"));
}

// Executing an order addressed to the manager's object id only queues it; drawFrame handles both
// orders in one go. Only soundID 4 has a row, so one play is logged, yet both orders must finish,
// or whatever waits on the unknown one would never go on.
TEST_F(AudioManagerTest, PlaySoundOrdersFinishInTheFrameThatHandlesThem) {
    auto& audio = AudioManager::getInstance();
    played();
    auto known = Order::create(audio.getObjectID(), 0, "PlaySound",
                               Value::record({{"soundID", 4}, {"speed", 2}}));
    auto unknown =
        Order::create(audio.getObjectID(), 0, "PlaySound", Value::record({{"soundID", 12345}}));
    known->execute();
    unknown->execute();
    EXPECT_FALSE(known->isFinished()) << "queued until the next frame";
    platform::Director::getInstance().drawFrame();
    EXPECT_TRUE(known->isFinished());
    EXPECT_TRUE(unknown->isFinished()) << "an id without a row is finished all the same";
    auto log = played();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_THAT(log[0], ::testing::HasSubstr("sound/hit.mp3 once"));
}

// An order executed during the pause stays queued even though a frame is drawn, and is handled in
// the first frame after the resume. The pause reaches music and effects as one request each, in
// that order, and the resume mirrors it.
TEST_F(AudioManagerTest, GlobalPauseHoldsOrdersMusicAndSounds) {
    auto& audio = AudioManager::getInstance();
    audio.playMusic("sound/main.mp3", true);
    audio.playSound("sound/click.mp3", true);
    played();
    functions::dispatchGlobalEvent("global_pause");
    auto order =
        Order::create(audio.getObjectID(), 0, "PlaySound", Value::record({{"soundID", 4}}));
    order->execute();
    platform::Director::getInstance().drawFrame();
    EXPECT_FALSE(order->isFinished());
    EXPECT_THAT(played(), ElementsAre("music.pause", "effect.pauseAll"));
    functions::dispatchGlobalEvent("global_resume");
    platform::Director::getInstance().drawFrame();
    EXPECT_TRUE(order->isFinished());
    auto log = played();
    // Two resume requests and one further line, logged by the time the held order has finished;
    // only the resumes are compared by text.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], "music.resume");
    EXPECT_EQ(log[1], "effect.resumeAll");
}

}  // namespace
}  // namespace qorble
