/*
 * Plays one music track and a number of effects through SDL_mixer, loading files on first use and
 * keeping them by path. musicHeld_ tells whether a track was started and not stopped; effects are
 * known by ids, and channels_ records the id and chunk that a mixer channel was last given.
 * channelOf checks that record against the mixer, so calls with the id of an ended or replaced
 * effect do nothing. open starts the audio subsystem and the device, and the destructor closes
 * both.
 */
#include "platform/sdl/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace platform::sdl {

namespace {

// Turns a volume from 0 to 1 into the mixer's steps, up to 128, so 0.5 gives 64. NaN and infinity
// give silence; clamp would let NaN through to lround, which has no useful result for it.
int mixerVolume(float volume) {
    if (!std::isfinite(volume)) return 0;
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::open(const std::string& driver,
                                                           std::string* error) {
    // Set before the audio subsystem starts, which is when SDL picks its driver.
    if (!driver.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = std::string("no sound: ") + SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        if (error) *error = std::string("no sound: ") + Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());
}

MixerAudioBackend::~MixerAudioBackend() {
    // Playback stops before the data it reads is freed, and the device closes after that.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [path, m] : musics_) Mix_FreeMusic(m);
    for (auto& [path, c] : chunks_) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioBackend::failedOnce(const std::string& what, const std::string& path) {
    // insert tells whether the path is new, so a bad file is logged once. music and chunk both
    // look in failed_ before loading, so a path that failed in one is refused by the other as
    // well.
    if (failed_.insert(path).second)
        Log::error(what + " " + path + " cannot be played: " + Mix_GetError());
}

Mix_Music* MixerAudioBackend::music(const std::string& path) {
    if (auto it = musics_.find(path); it != musics_.end()) return it->second;
    if (failed_.count(path)) return nullptr;
    Mix_Music* m = Mix_LoadMUS(path.c_str());
    if (!m) {
        failedOnce("music", path);
        return nullptr;
    }
    musics_.emplace(path, m);
    return m;
}

Mix_Chunk* MixerAudioBackend::chunk(const std::string& path) {
    if (auto it = chunks_.find(path); it != chunks_.end()) return it->second;
    if (failed_.count(path)) return nullptr;
    Mix_Chunk* c = Mix_LoadWAV(path.c_str());
    if (!c) {
        failedOnce("sound", path);
        return nullptr;
    }
    chunks_.emplace(path, c);
    return c;
}

void MixerAudioBackend::preloadMusic(const AudioSource& source) { music(source.path); }

void MixerAudioBackend::playMusic(const AudioSource& source, bool loop) {
    // Halted before loading, so the earlier track ends even when the new one cannot be played.
    Mix_HaltMusic();
    musicHeld_ = false;
    Mix_Music* m = music(source.path);
    // For music the number counts plays, so 1 is once; for effects it counts repeats, so once is
    // 0. In both, -1 loops without end.
    if (!m || Mix_PlayMusic(m, loop ? -1 : 1) != 0) return;
    musicPath_ = source.path;
    musicLoop_ = loop;
    musicHeld_ = true;
}

void MixerAudioBackend::stopMusic(bool releaseData) {
    Mix_HaltMusic();
    musicHeld_ = false;
    if (releaseData) {
        // musicPath_ is kept after the track ends, so its data can still be released then; the
        // next play loads the file again.
        if (auto it = musics_.find(musicPath_); it != musics_.end()) {
            Mix_FreeMusic(it->second);
            musics_.erase(it);
        }
    }
}

void MixerAudioBackend::pauseMusic() {
    if (hasMusic()) Mix_PauseMusic();
}

void MixerAudioBackend::resumeMusic() {
    if (hasMusic()) Mix_ResumeMusic();
}

void MixerAudioBackend::rewindMusic() {
    if (!hasMusic()) return;
    // Not every decoder rewinds in place; playing the track again from its start always works.
    const bool paused = Mix_PausedMusic() != 0;
    Mix_Music* m = music(musicPath_);
    if (!m || Mix_PlayMusic(m, musicLoop_ ? -1 : 1) != 0) {
        musicHeld_ = false;
        return;
    }
    // Starting the track again ends its pause, so the pause noted above is put back.
    if (paused) Mix_PauseMusic();
}

bool MixerAudioBackend::hasMusic() const {
    // A track played once lets go of the channel when it ends.
    return musicHeld_ && (Mix_PlayingMusic() != 0 || Mix_PausedMusic() != 0);
}

bool MixerAudioBackend::isMusicPlaying() const {
    return musicHeld_ && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void MixerAudioBackend::setMusicVolume(float volume) { Mix_VolumeMusic(mixerVolume(volume)); }

AudioBackend::EffectId MixerAudioBackend::playEffect(const AudioSource& source, bool loop) {
    Mix_Chunk* c = chunk(source.path);
    if (!c) return 0;
    int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0) {
        // Every channel is busy: the oldest effect makes room.
        auto oldest = std::min_element(
            channels_.begin(), channels_.end(),
            [](const Channel& a, const Channel& b) { return a.started < b.started; });
        // started holds the value of plays_ at the start of the effect, so the smallest one has
        // been on its channel longest.
        const int victim = static_cast<int>(oldest - channels_.begin());
        Mix_HaltChannel(victim);
        channel = Mix_PlayChannel(victim, c, loop ? -1 : 0);
        if (channel < 0) return 0;
    }
    // channelOf looks through the first kChannels channels, so an effect on a higher one could not
    // be found by its id.
    if (channel >= kChannels) {
        Mix_HaltChannel(channel);
        return 0;
    }
    Mix_Volume(channel, mixerVolume(effectsVolume_));
    const EffectId id = nextId_++;
    channels_[static_cast<std::size_t>(channel)] = {id, c, ++plays_};
    return id;
}

int MixerAudioBackend::channelOf(EffectId id) const {
    // 0 is the id of a cleared record and of a failed play, so it must not match.
    if (id == 0) return -1;
    for (int i = 0; i < kChannels; ++i) {
        const Channel& ch = channels_[static_cast<std::size_t>(i)];
        // An ended effect leaves its id in the record until the channel is used again, hence the
        // question to the mixer. A paused channel still counts as playing here.
        if (ch.id == id) return Mix_Playing(i) ? i : -1;
    }
    return -1;
}

bool MixerAudioBackend::isEffectPlaying(EffectId id) const {
    const int channel = channelOf(id);
    return channel >= 0 && Mix_Paused(channel) == 0;
}

void MixerAudioBackend::pauseEffect(EffectId id) {
    if (const int channel = channelOf(id); channel >= 0) Mix_Pause(channel);
}

void MixerAudioBackend::resumeEffect(EffectId id) {
    if (const int channel = channelOf(id); channel >= 0) Mix_Resume(channel);
}

void MixerAudioBackend::stopEffect(EffectId id) {
    if (const int channel = channelOf(id); channel >= 0) {
        Mix_HaltChannel(channel);
        channels_[static_cast<std::size_t>(channel)].id = 0;
    }
}

void MixerAudioBackend::pauseAllEffects() { Mix_Pause(-1); }
void MixerAudioBackend::resumeAllEffects() { Mix_Resume(-1); }

void MixerAudioBackend::stopAllEffects() {
    Mix_HaltChannel(-1);
    for (Channel& ch : channels_) ch.id = 0;
}

void MixerAudioBackend::setEffectsVolume(float volume) {
    effectsVolume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0;
    Mix_Volume(-1, mixerVolume(effectsVolume_));
}

void MixerAudioBackend::preloadEffect(const AudioSource& source) { chunk(source.path); }

void MixerAudioBackend::unloadEffect(const AudioSource& source) {
    auto it = chunks_.find(source.path);
    if (it == chunks_.end()) return;
    // Channels last given this chunk are halted before it is freed, so none reads freed samples.
    // Clearing their records keeps a later chunk at the same address from being taken for this
    // one.
    for (int i = 0; i < kChannels; ++i) {
        Channel& ch = channels_[static_cast<std::size_t>(i)];
        if (ch.chunk == it->second) {
            Mix_HaltChannel(i);
            ch = {};
        }
    }
    Mix_FreeChunk(it->second);
    chunks_.erase(it);
}

}  // namespace platform::sdl
