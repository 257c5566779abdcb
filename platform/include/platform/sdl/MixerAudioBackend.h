#pragma once

// The audio backend of the window front end: SDL_mixer, one music channel (WAV, OGG, MP3 as
// the installed decoders allow) and kChannels effect channels. A file that cannot be decoded
// is logged once and does not play (its effect id is 0). When every channel is busy, a new
// effect takes the channel of the oldest.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/AudioBackend.h"

struct _Mix_Music;
struct Mix_Chunk;

namespace platform::sdl {

class MixerAudioBackend : public AudioBackend {
  public:
    static constexpr int kChannels = 32;

    // Opens the audio device (through `driver`, an SDL audio driver name, when not empty);
    // null with the reason in `error` when there is none.
    static std::unique_ptr<MixerAudioBackend> open(const std::string& driver, std::string* error);
    ~MixerAudioBackend() override;

    void preloadMusic(const AudioSource& source) override;
    void playMusic(const AudioSource& source, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void rewindMusic() override;
    bool hasMusic() const override;
    bool isMusicPlaying() const override;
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

    // Whether the effect of that id still plays (not paused, not finished).
    bool isEffectPlaying(EffectId id) const;

  private:
    MixerAudioBackend() = default;
    _Mix_Music* music(const std::string& path);
    Mix_Chunk* chunk(const std::string& path);
    // The channel the effect plays on, or -1 when it is over.
    int channelOf(EffectId id) const;
    void failedOnce(const std::string& what, const std::string& path);

    std::map<std::string, _Mix_Music*> musics_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::set<std::string> failed_;
    std::string musicPath_;  // the track the channel holds
    bool musicLoop_ = false;
    bool musicHeld_ = false;
    struct Channel {
        EffectId id = 0;
        Mix_Chunk* chunk = nullptr;
        std::uint64_t started = 0;
    };
    std::vector<Channel> channels_ = std::vector<Channel>(kChannels);
    EffectId nextId_ = 1;
    std::uint64_t plays_ = 0;
    float effectsVolume_ = 1;
};

}  // namespace platform::sdl
