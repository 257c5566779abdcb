/*
 * Drives MixerAudioBackend through its one music channel and its numbered effects. The fixture
 * opens the mixer and prepares two playable sounds and one file that is no sound. The tests then
 * change the state by calls and read it back through hasMusic, isMusicPlaying and isEffectPlaying.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/sdl/MixerAudioBackend.h"
#include "support/LogCapture.h"
#include "support/PictureFiles.h"
#include "support/TempDir.h"

namespace platform {
namespace {

// SDL's dummy audio driver plays in real time to nowhere, so the mixer's state is real.
class Mixer : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        mixer = sdl::MixerAudioBackend::open("dummy", &error);
        // A fatal failure in SetUp keeps the test body from running with a null mixer.
        ASSERT_TRUE(mixer) << error;
        testsupport::writeWav(music.path = dir / "theme.wav", 1.0);
        music.name = "theme.wav";
        testsupport::writeWav(click.path = dir / "click.wav", 0.2);
        click.name = "click.wav";
        broken.path = dir.write("broken.wav", "RIFF but not a sound");
        broken.name = "broken.wav";
    }

    testsupport::TempDir dir;
    // Declared after dir, so the mixer is destroyed while the folder object still exists.
    std::unique_ptr<sdl::MixerAudioBackend> mixer;
    AudioSource music, click, broken;
};

TEST_F(Mixer, TheMusicChannelPlaysPausesResumesAndStops) {
    mixer->playMusic(music, true);
    EXPECT_TRUE(mixer->hasMusic());
    EXPECT_TRUE(mixer->isMusicPlaying());
    mixer->pauseMusic();
    // A paused track still occupies the channel, so hasMusic and isMusicPlaying answer
    // differently.
    EXPECT_TRUE(mixer->hasMusic());
    EXPECT_FALSE(mixer->isMusicPlaying());
    mixer->rewindMusic();
    EXPECT_FALSE(mixer->isMusicPlaying()) << "rewinding keeps a paused track paused";
    mixer->resumeMusic();
    EXPECT_TRUE(mixer->isMusicPlaying());
    mixer->setMusicVolume(0.25f);
    mixer->stopMusic(true);
    EXPECT_FALSE(mixer->hasMusic());
    mixer->playMusic(music, false);  // its data was released: it is read again
    EXPECT_TRUE(mixer->isMusicPlaying());
}

TEST_F(Mixer, EffectsGetTheirOwnIdsAndStopOneByOne) {
    const auto first = mixer->playEffect(click, true);
    const auto second = mixer->playEffect(click, false);
    // 0 is the id given when an effect could not be started.
    ASSERT_NE(first, 0u);
    ASSERT_NE(second, 0u);
    EXPECT_NE(first, second);
    mixer->pauseEffect(first);
    EXPECT_FALSE(mixer->isEffectPlaying(first));
    EXPECT_TRUE(mixer->isEffectPlaying(second));
    mixer->resumeEffect(first);
    mixer->stopEffect(second);
    EXPECT_TRUE(mixer->isEffectPlaying(first));
    EXPECT_FALSE(mixer->isEffectPlaying(second));
    // Unloading goes by source and not by id, and it ends the first effect, which is still
    // sounding.
    mixer->unloadEffect(click);
    EXPECT_FALSE(mixer->isEffectPlaying(first));
}

TEST_F(Mixer, AFileThatIsNoSoundIsSilentAndLoggedOnce) {
    testsupport::LogCapture log;
    EXPECT_EQ(mixer->playEffect(broken, false), 0u);
    EXPECT_EQ(mixer->playEffect(broken, false), 0u);
    // Good music is started first so that the failed change has something to let go of. With the
    // two effects above, the broken file is asked for three times and as both kinds of sound, yet
    // one line is logged.
    mixer->playMusic(music, true);
    mixer->playMusic(broken, true);
    EXPECT_FALSE(mixer->hasMusic()) << "the channel lets go of what it held";
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("broken.wav"), std::string::npos) << log.lines[0];
}

}  // namespace
}  // namespace platform
