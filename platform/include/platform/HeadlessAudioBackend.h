#pragma once

// The audio backend of the headless front end: nothing is heard; every request is kept in a
// log, and the state (what the music channel holds, which effects play) is kept as a real
// mixer would, so tests can read both.
//
// Headless sounds have no length: music played once and effects played once go on until they
// are stopped, or until a test ends them with finishMusic() / finishEffect(). At most
// kMaxEffects effects play at a time; a further one takes the channel of the oldest (logged as
// "effect.steal <id>").
//
// Log lines, one per request:
//   music.preload <name>          music.play <name> once|loop     music.stop [release]
//   music.pause  music.resume  music.rewind  music.volume <v>  music.finish <name>
//   effect.play <id> <name> once|loop      effect.pause|resume|stop <id>
//   effect.pauseAll  effect.resumeAll  effect.stopAll  effect.volume <v>
//   effect.preload <name>  effect.unload <name>  effect.finish <id>  effect.steal <id>
// Names are as the caller gave them; volumes print as numbers do ("0.5").

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/AudioBackend.h"

namespace platform {

class HeadlessAudioBackend : public AudioBackend {
  public:
    static constexpr std::size_t kMaxEffects = 32;

    struct Effect {
        EffectId id = 0;
        std::string name;
        std::string path;
        bool loop = false;
        bool paused = false;
    };

    const std::vector<std::string>& log() const { return log_; }
    void clearLog() { log_.clear(); }

    // The track the music channel holds, as named; nothing when empty.
    std::optional<std::string> musicName() const;
    bool isMusicLooping() const { return musicLoop_; }
    bool isMusicPaused() const { return hasMusic() && musicPaused_; }
    float musicVolume() const { return musicVolume_; }
    // Effects that play or are paused, oldest first.
    const std::vector<Effect>& effects() const { return effects_; }
    float effectsVolume() const { return effectsVolume_; }

    // A track played once reaches its end (a looping one never does); false when nothing or
    // a looping track plays.
    bool finishMusic();
    // The effect ends as if it had played out; false when it is not playing.
    bool finishEffect(EffectId id);

    void preloadMusic(const AudioSource& source) override;
    void playMusic(const AudioSource& source, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void rewindMusic() override;
    bool hasMusic() const override { return music_.has_value(); }
    bool isMusicPlaying() const override { return hasMusic() && !musicPaused_; }
    void setMusicVolume(float volume) override;

    EffectId playEffect(const AudioSource& source, bool loop) override;
    void pauseEffect(EffectId id) override;
    void resumeEffect(EffectId id) override;
    void stopEffect(EffectId id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;
    void preloadEffect(const AudioSource& source) override;
    void unloadEffect(const AudioSource& source) override;

  private:
    Effect* findEffect(EffectId id);
    bool removeEffect(EffectId id);
    void write(std::string line) { log_.push_back(std::move(line)); }

    std::vector<std::string> log_;
    std::optional<std::string> music_;
    bool musicLoop_ = false;
    bool musicPaused_ = false;
    float musicVolume_ = 1;
    std::vector<Effect> effects_;
    float effectsVolume_ = 1;
    EffectId nextEffect_ = 1;
};

}  // namespace platform
