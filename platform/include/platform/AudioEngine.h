#pragma once

// The audio engine: one music channel and sound effects, each with a volume from 0 to 1, on a
// backend (headless by default; see HeadlessAudioBackend). Main thread only.
//
// Files are found along the search paths. A missing file plays nothing (music already playing
// goes on), returns false or effect id 0, and writes one line through Log. Requests about
// effect id 0 are ignored; other requests reach the backend as they are, so its log shows
// every call. Volumes outside 0..1 are clamped and non-finite ones ignored.

#include <memory>
#include <optional>
#include <string_view>

#include "platform/AudioBackend.h"

namespace platform {

class FileUtils;
class HeadlessAudioBackend;

class AudioEngine {
  public:
    using EffectId = AudioBackend::EffectId;

    // A null backend means a new headless one.
    explicit AudioEngine(FileUtils& files, std::unique_ptr<AudioBackend> backend = nullptr);
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // The process's engine, on FileUtils::shared(); headless until resetShared() gives it a
    // backend.
    static AudioEngine& shared();
    static void resetShared(std::unique_ptr<AudioBackend> backend = nullptr);

    AudioBackend& backend() { return *backend_; }
    // The backend when it is the headless one, for tests; null otherwise.
    HeadlessAudioBackend* headless();

    // --- music ------------------------------------------------------------------------------
    bool preloadBackgroundMusic(std::string_view file);
    // Replaces what plays, also when it is the same file (callers that want to keep a track
    // going check first).
    bool playBackgroundMusic(std::string_view file, bool loop = false);
    // Keeps the track's data for a later play unless releaseData.
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    // The channel holds a track, playing or paused.
    bool willPlayBackgroundMusic() const;
    bool isBackgroundMusicPlaying() const;
    float getBackgroundMusicVolume() const { return musicVolume_; }
    void setBackgroundMusicVolume(float volume);

    // --- effects ----------------------------------------------------------------------------
    // The new effect's id; 0 when the file is missing.
    EffectId playEffect(std::string_view file, bool loop = false);
    void pauseEffect(EffectId id);
    void resumeEffect(EffectId id);
    void stopEffect(EffectId id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    bool preloadEffect(std::string_view file);
    void unloadEffect(std::string_view file);
    float getEffectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);

  private:
    // The file along the search paths; nothing (and a Log line) when missing.
    std::optional<AudioSource> find(std::string_view file, std::string_view what) const;

    FileUtils& files_;
    std::unique_ptr<AudioBackend> backend_;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

}  // namespace platform
