/*
 * Drives an AudioEngine over empty sound files in a temporary directory and checks what reaches
 * its headless backend. Calls go in through the engine, which finds files by way of FileUtils;
 * results are read back from the engine's getters and from the backend's state and its text log.
 * Most tests compare that log exactly, so the order of calls within a test matters. The last test
 * works on the process-wide shared engine instead of the fixture's own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/AudioEngine.h"
#include "platform/FileUtils.h"
#include "platform/HeadlessAudioBackend.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct AudioEngineTest : ::testing::Test {
    // The body runs after all members are built, so the engine already holds its reference to
    // files when the root and search path are set.
    AudioEngineTest() {
        files.setDefaultResourceRoot(dir.path());
        files.setSearchPaths({"res/"});
        for (const char* name :
             {"sound/bgm_main.mp3", "sound/bgm_war.mp3", "sound/click.mp3", "sound/hit.mp3"}) {
            dir.write(std::string("res/") + name, "");  // headless: the contents are not read
        }
    }

    // Declaration order matters: audio is built from files, and log is bound through audio, so
    // neither may move above what it uses.
    testsupport::TempDir dir;
    FileUtils files;
    AudioEngine audio{files};
    HeadlessAudioBackend& log = *audio.headless();
};

TEST_F(AudioEngineTest, MusicChannelPlaysOneTrackAtATime) {
    EXPECT_FALSE(audio.willPlayBackgroundMusic());
    ASSERT_TRUE(audio.playBackgroundMusic("sound/bgm_main.mp3", true));
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_TRUE(audio.willPlayBackgroundMusic());
    // A new track replaces the paused one and plays.
    audio.playBackgroundMusic("sound/bgm_war.mp3");
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(log.musicName(), "sound/bgm_war.mp3");
    // The call above left out the loop argument, which therefore defaults to playing once.
    EXPECT_FALSE(log.isMusicLooping());
    audio.rewindBackgroundMusic();
    // A track played once ends by itself; a looping one never does.
    EXPECT_TRUE(log.finishMusic());
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.playBackgroundMusic("sound/bgm_main.mp3", true);
    EXPECT_FALSE(log.finishMusic());
    audio.stopBackgroundMusic(true);
    EXPECT_FALSE(audio.willPlayBackgroundMusic());

    // The match is exact: the state queries add no entry, replacing a track logs no separate stop,
    // and the refused finish of the looping track leaves no trace.
    EXPECT_THAT(log.log(), ElementsAre("music.play sound/bgm_main.mp3 loop", "music.pause",
                                       "music.play sound/bgm_war.mp3 once", "music.rewind",
                                       "music.finish sound/bgm_war.mp3",
                                       "music.play sound/bgm_main.mp3 loop", "music.stop release"));
}

TEST_F(AudioEngineTest, EffectsHaveTheirOwnIdsAndStopPauseAndResumeByIdOrAll) {
    const auto click = audio.playEffect("sound/click.mp3");
    const auto hit = audio.playEffect("sound/hit.mp3", true);
    const auto again = audio.playEffect("sound/click.mp3");
    EXPECT_NE(click, 0u);
    EXPECT_NE(click, hit);
    EXPECT_NE(click, again);

    audio.stopEffect(click);
    audio.pauseEffect(hit);
    // With 1 stopped, effects 2 and 3 remain in starting order, so index 0 is the paused hit and
    // index 1 the second click.
    ASSERT_EQ(log.effects().size(), 2u);
    EXPECT_TRUE(log.effects()[0].paused);
    EXPECT_FALSE(log.effects()[1].paused);
    audio.pauseAllEffects();
    audio.resumeAllEffects();
    EXPECT_FALSE(log.effects()[0].paused);
    audio.stopEffect(0);  // never an effect: not even asked
    audio.stopAllEffects();
    EXPECT_TRUE(log.effects().empty());

    EXPECT_THAT(
        log.log(),
        ElementsAre("effect.play 1 sound/click.mp3 once", "effect.play 2 sound/hit.mp3 loop",
                    "effect.play 3 sound/click.mp3 once", "effect.stop 1", "effect.pause 2",
                    "effect.pauseAll", "effect.resumeAll", "effect.stopAll"));
}

TEST_F(AudioEngineTest, UnloadStopsTheFilesEffectsAndFinishedOnesAreGone) {
    const auto first = audio.playEffect("sound/click.mp3", true);
    const auto other = audio.playEffect("sound/hit.mp3");
    // Another spelling of the same file. Unloading "sound/click.mp3" must stop this one as well as
    // the first, leaving one effect out of three.
    audio.playEffect("./sound/click.mp3");
    ASSERT_TRUE(audio.preloadEffect("sound/hit.mp3"));
    audio.unloadEffect("sound/click.mp3");
    ASSERT_EQ(log.effects().size(), 1u);
    EXPECT_EQ(log.effects()[0].id, other);
    EXPECT_TRUE(log.finishEffect(other));
    // The unload already removed this id, so there is nothing left to finish.
    EXPECT_FALSE(log.finishEffect(first));
    EXPECT_TRUE(log.effects().empty());
}

TEST_F(AudioEngineTest, OldestEffectGivesUpItsChannelWhenAllAreBusy) {
    std::vector<AudioEngine::EffectId> ids;
    // The bound is inclusive, so one more effect starts than there are channels. The extra one
    // takes the channel of ids[0], and ids[1] becomes the oldest.
    for (std::size_t i = 0; i <= HeadlessAudioBackend::kMaxEffects; ++i) {
        ids.push_back(audio.playEffect("sound/hit.mp3"));
    }
    EXPECT_EQ(log.effects().size(), HeadlessAudioBackend::kMaxEffects);
    EXPECT_EQ(log.effects().front().id, ids[1]);
    EXPECT_EQ(log.effects().back().id, ids.back());
    EXPECT_THAT(log.log(), ::testing::Contains("effect.steal " + std::to_string(ids[0])));
}

TEST_F(AudioEngineTest, MissingFilesPlayNothingAndSaySo) {
    audio.playBackgroundMusic("sound/bgm_main.mp3", true);
    // Emptied after the good track starts, so that an empty log at the end proves none of the
    // failing calls reached the backend.
    log.clearLog();
    testsupport::LogCapture lines;
    EXPECT_FALSE(audio.playBackgroundMusic("sound/none.mp3", true));
    EXPECT_EQ(audio.playEffect("sound/none.wav"), 0u);
    EXPECT_FALSE(audio.preloadEffect("sound/none.wav"));
    // A path that climbs out of the resource root fails like a missing file and accounts for the
    // fourth captured line.
    EXPECT_FALSE(audio.preloadBackgroundMusic("../../etc/passwd"));
    // What played goes on.
    EXPECT_EQ(log.musicName(), "sound/bgm_main.mp3");
    EXPECT_TRUE(log.log().empty());
    ASSERT_EQ(lines.lines.size(), 4u);
    EXPECT_THAT(lines.lines[0], HasSubstr("music 'sound/none.mp3'"));
    EXPECT_THAT(lines.lines[1], HasSubstr("sound effect 'sound/none.wav'"));
}

TEST_F(AudioEngineTest, VolumesAreClampedAndNonFiniteOnesIgnored) {
    audio.setBackgroundMusicVolume(0.25f);
    audio.setEffectsVolume(3);
    // NaN cannot be clamped, so the call is dropped: the volume stays at the 1 that 3 was clamped
    // to, and the log gets no second effect entry.
    audio.setEffectsVolume(std::nanf(""));
    audio.setBackgroundMusicVolume(-1);
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 0);
    EXPECT_EQ(audio.getEffectsVolume(), 1);
    EXPECT_EQ(log.musicVolume(), 0);
    EXPECT_THAT(log.log(), ElementsAre("music.volume 0.25", "effect.volume 1", "music.volume 0"));
}

TEST(AudioEngineShared, IsHeadlessUntilGivenABackend) {
    AudioEngine::resetShared();
    EXPECT_NE(AudioEngine::shared().headless(), nullptr);
    // Derives from the default backend, so a non-null headless() would not tell them apart; the
    // dynamic_cast below does.
    struct Silent : HeadlessAudioBackend {};
    AudioEngine::resetShared(std::make_unique<Silent>());
    EXPECT_NE(dynamic_cast<Silent*>(&AudioEngine::shared().backend()), nullptr);
    // The shared engine outlives this test, so the default is put back for whatever runs next.
    AudioEngine::resetShared();
}

}  // namespace
}  // namespace platform
