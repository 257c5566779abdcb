#pragma once

// The audio manager: the one place that plays background music and sound effects, on the
// platform's audio engine. It keeps the music and sound switches and both volumes in the local
// settings, remembers the music last asked for even while music is off, and keeps a stack of
// the open views that have music of their own, so that closing a view brings back the music
// of the view opened before it.
//
//   AudioManager::getInstance().playSound("sound/click.mp3");
//   AudioManager::getInstance().releaseCurrentMusicAndPlay("BAG_VIEW");   // a view closed
//
// Volumes are numbers from 0 to 100 (50 unless stored otherwise); the engine gets a hundredth.
// The battle sends PlaySound orders {soundID}; each is handled on the next frame and finished
// at once.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/order/GameObject.h"
#include "platform/AudioEngine.h"
#include "platform/Value.h"

namespace qorble {

class AudioManager : public GameObject {
    PLATFORM_METHODS(AudioManager)
  public:
    using SoundHandle = platform::AudioEngine::EffectId;

    // Local settings keys.
    static constexpr std::string_view kMusicVolumeKey = "musicVolume";
    static constexpr std::string_view kSoundVolumeKey = "soundVolume";
    static constexpr std::string_view kMusicEnableKey = "musicEnable";
    static constexpr std::string_view kSoundEnableKey = "soundEnable";

    // The manager of this start, made (and set up from the local settings) on first use.
    static AudioManager& getInstance();

    // Reads the settings, subscribes to the global pause, resume and speed events and starts
    // order handling.
    AudioManager();

    struct Music {
        std::string file;
        bool loop = false;
    };

    // --- music ------------------------------------------------------------------------------
    // Nothing when that file is playing already; otherwise plays it when music is on. The
    // remembered music becomes {file, loop} either way.
    void playMusic(std::string_view file, bool loop = false);
    // On: plays the remembered music. Off: stops the music, keeping its data.
    void setMusicEnbale(bool on);
    void playCurrentMusic();
    void stopMusic(bool releaseData = false);
    void pauseMusic();
    void resumeMusic();
    void rewindMusic();
    void preloadMusic(std::string_view file);
    bool isMusicPlaying() const;
    bool isMusicEnable() const { return m_IsMusicEnable; }
    bool isCurrentMusic(std::string_view file) const;
    const std::optional<Music>& getCurrentMusic() const { return m_CurrentPlayMusic; }
    // Sets the volume and stores it.
    void setMusicVolume(double volume);
    double getMusicVolume() const { return musicVolume_; }

    // --- the music stack of view keys ----------------------------------------------------------
    // Moves the key to the top.
    void addRecordMusic(std::string_view viewKey);
    // Removes the key's first occurrence.
    void releaseRecordMusic(std::string_view viewKey);
    // The key on top; nothing when the stack is empty.
    std::optional<std::string> getCanPlayMusic() const;
    // Plays, looping, the music row of the key on top; nothing without a key or a row.
    void playCanPlayMusic();
    void releaseCurrentMusicAndPlay(std::string_view viewKey);
    const std::vector<std::string>& getPlayedMusics() const { return m_PlayedMusics; }

    // --- sound effects ------------------------------------------------------------------------
    // The handle of the sound; 0 while sound is off or when it cannot play.
    SoundHandle playSound(std::string_view file, bool loop = false);
    // The sound of a sound-table row, once; nothing for an id without a row.
    SoundHandle playSoundByID(const platform::Value& soundID);
    // Off also stops every sound playing.
    void setSoundEnable(bool on);
    bool isSoundEnable() const { return m_IsSoundEnable; }
    void setSoundsVolume(double volume);
    double getSoundsVolume() const { return soundVolume_; }
    void stopSound(SoundHandle handle);
    void stopAllSounds();
    void preloadSound(std::string_view file);
    // These four do nothing while sound is off.
    void pauseSound(SoundHandle handle);
    void resumeSound(SoundHandle handle);
    void pauseAllSounds();
    void resumeAllSounds();

    // --- stored settings ----------------------------------------------------------------------
    // A volume that is not a number reads as 50; a switch is on when it reads as 1 or is not a
    // number at all.
    double getUserDefaultMusicVolume() const;
    double getUserDefaultSoundVolume() const;
    bool getUserDefaultMusicEnable() const;
    bool getUserDefaultSoundEnable() const;
    void setUserDefaultMusicEnable(const platform::Value& value);
    void setUserDefaultSoundEnable(const platform::Value& value);

    // The order {soundID}: plays that sound once and finishes the order.
    void eventPlaySound(const platform::Args& args);

    // Also pauses the music and, while sound is on, every sound; resume undoes it.
    void pause() override;
    void resume() override;

  private:
    platform::AudioEngine& engine() const;

    bool m_IsMusicEnable = true;
    bool m_IsSoundEnable = true;
    std::optional<Music> m_CurrentPlayMusic;
    std::vector<std::string> m_PlayedMusics;
    double musicVolume_ = 50;
    double soundVolume_ = 50;
};

}  // namespace qorble
