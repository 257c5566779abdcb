#pragma once

// What the audio engine asks of a sound system: one music channel and effect channels. The
// engine has already found the file and checked the arguments; a backend plays and keeps the
// state of what plays. The headless backend keeps a log instead of sound; the window front end
// brings a real one.

#include <cstdint>
#include <string>

namespace platform {

// A file as the caller named it and as it was found along the search paths.
struct AudioSource {
    std::string name;
    std::string path;
};

class AudioBackend {
  public:
    using EffectId = std::uint32_t;  // 0 is never an effect

    virtual ~AudioBackend() = default;

    // --- music: one channel --------------------------------------------------------------
    virtual void preloadMusic(const AudioSource& source) = 0;
    // Replaces whatever the channel held.
    virtual void playMusic(const AudioSource& source, bool loop) = 0;
    virtual void stopMusic(bool releaseData) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void rewindMusic() = 0;
    // The channel holds a track (playing or paused).
    virtual bool hasMusic() const = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;  // 0..1

    // --- effects ----------------------------------------------------------------------------
    // 0 when it cannot play.
    virtual EffectId playEffect(const AudioSource& source, bool loop) = 0;
    virtual void pauseEffect(EffectId id) = 0;
    virtual void resumeEffect(EffectId id) = 0;
    virtual void stopEffect(EffectId id) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;  // 0..1, also for those playing
    virtual void preloadEffect(const AudioSource& source) = 0;
    // Stops the effects that play the file and drops its data.
    virtual void unloadEffect(const AudioSource& source) = 0;
};

}  // namespace platform
