/*
 * Plays music and sound effects through the platform's audio engine and keeps the player's volumes
 * and switches. Views put their keys on a stack, and the newest key decides through the music
 * table which track plays. The track last asked for is remembered even while music is off, so
 * switching it on can start it. Effects are not remembered. The constructor applies the stored
 * settings before it begins to take PlaySound orders.
 */
#include "app/manager/AudioManager.h"

#include <algorithm>

#include "app/cache/Cache.h"
#include "app/common/FunctionsSettings.h"
#include "app/common/FunctionsShortcuts.h"
#include "app/order/OrderFactory.h"
#include "app/utils/Misc.h"
#include "app/utils/Singleton.h"

namespace qorble {

using platform::Args;
using platform::Value;

PLATFORM_DEFINE_METHODS(AudioManager, (GameObject)) {
    t.add("eventPlaySound", &AudioManager::eventPlaySound);
}

namespace {

constexpr double kDefaultVolume = 50;

// The engine's volumes run from 0 to 1.
float engineVolume(double volume) { return static_cast<float>(volume / 100.0); }

double readVolume(std::string_view key) {
    // 50 applies both when nothing is stored and when the stored text is not a number.
    return functions::getUserLocalInfo(key, "50").toNumber().value_or(kDefaultVolume);
}

bool readSwitch(std::string_view key) {
    auto number = functions::getUserLocalInfo(key, "1").toNumber();
    // A value that is not a number counts as on; a number other than 1, such as 0, counts as off.
    return !number || *number == 1;
}

}  // namespace

AudioManager& AudioManager::getInstance() { return runtimeSingleton<AudioManager>(); }

AudioManager::AudioManager() {
    initGlobalBaseEvent();
    // The volume setters also store what they are given, so a first start writes the default back.
    // Switching music on here plays nothing, as no track has been requested yet.
    setMusicVolume(getUserDefaultMusicVolume());
    setSoundsVolume(getUserDefaultSoundVolume());
    setMusicEnbale(getUserDefaultMusicEnable());
    setSoundEnable(getUserDefaultSoundEnable());
    turnOnOrder();
    // PlaySound orders (mmo::createSoundOrder) find it through the runtime's singleton.
    mmo::setReceiverLookup(mmo::Receiver::AudioManager,
                           [] { return getInstance().sharedAs<GameObject>(); });
}

platform::AudioEngine& AudioManager::engine() const { return platform::AudioEngine::shared(); }

// --- music ----------------------------------------------------------------------------------

void AudioManager::playMusic(std::string_view file, bool loop) {
    // Asking again for the track that is playing does not restart it, even if the loop flag
    // differs.
    if (isMusicPlaying() && isCurrentMusic(file)) return;
    if (m_IsMusicEnable) engine().playBackgroundMusic(file, loop);
    // Recorded even when music is off and nothing was played; playCurrentMusic depends on it
    // later.
    m_CurrentPlayMusic = Music{std::string(file), loop};
}

void AudioManager::setMusicEnbale(bool on) {
    // The flag must change first, because playCurrentMusic ends in playMusic, which checks it
    // before starting the engine.
    m_IsMusicEnable = on;
    if (on) {
        playCurrentMusic();
    } else {
        stopMusic(false);
    }
}

void AudioManager::playCurrentMusic() {
    if (!m_CurrentPlayMusic) return;
    // A copy, because playMusic receives a view of the file name and assigns m_CurrentPlayMusic
    // while using it.
    Music music = *m_CurrentPlayMusic;
    playMusic(music.file, music.loop);
}

void AudioManager::stopMusic(bool releaseData) { engine().stopBackgroundMusic(releaseData); }
void AudioManager::pauseMusic() { engine().pauseBackgroundMusic(); }
void AudioManager::resumeMusic() { engine().resumeBackgroundMusic(); }
void AudioManager::rewindMusic() { engine().rewindBackgroundMusic(); }
void AudioManager::preloadMusic(std::string_view file) { engine().preloadBackgroundMusic(file); }
bool AudioManager::isMusicPlaying() const { return engine().isBackgroundMusicPlaying(); }

bool AudioManager::isCurrentMusic(std::string_view file) const {
    // Tells which track was requested last, not whether it sounds; playMusic therefore asks
    // isMusicPlaying as well.
    return m_CurrentPlayMusic && m_CurrentPlayMusic->file == file;
}

void AudioManager::setMusicVolume(double volume) {
    musicVolume_ = volume;
    engine().setBackgroundMusicVolume(engineVolume(volume));
    functions::setUserLocalInfo(kMusicVolumeKey, volume, true);
}

// --- the music stack --------------------------------------------------------------------------

void AudioManager::addRecordMusic(std::string_view viewKey) {
    // Removing the key first keeps it on the stack once and moves it to the top: with A, B
    // recorded, adding A gives B, A.
    releaseRecordMusic(viewKey);
    m_PlayedMusics.emplace_back(viewKey);
}

void AudioManager::releaseRecordMusic(std::string_view viewKey) {
    auto it = std::find(m_PlayedMusics.begin(), m_PlayedMusics.end(), viewKey);
    if (it != m_PlayedMusics.end()) m_PlayedMusics.erase(it);
}

std::optional<std::string> AudioManager::getCanPlayMusic() const {
    if (m_PlayedMusics.empty()) return std::nullopt;
    return m_PlayedMusics.back();
}

void AudioManager::playCanPlayMusic() {
    auto key = getCanPlayMusic();
    if (!key) return;
    // A view without a row, or with a type other than 1, leaves the present music as it is.
    Value row = Cache::getMusicDataByViewKey(*key);
    if (!row.isTable()) return;
    if (row.get("type").toNumber() == 1) playMusic(row.get("path").toText(), true);
}

void AudioManager::releaseCurrentMusicAndPlay(std::string_view viewKey) {
    // If the released view was not on top, the same key stays in charge and its track, if playing,
    // goes on without a restart. With an empty stack nothing new starts and the current track
    // continues.
    releaseRecordMusic(viewKey);
    playCanPlayMusic();
}

// --- sound effects ----------------------------------------------------------------------------

AudioManager::SoundHandle AudioManager::playSound(std::string_view file, bool loop) {
    // 0 stands for "no sound started", here and in playSoundByID when the id has no row.
    if (!m_IsSoundEnable) return 0;
    return engine().playEffect(file, loop);
}

AudioManager::SoundHandle AudioManager::playSoundByID(const Value& soundID) {
    Value row = Cache::getSoundData(soundID);
    if (!row.isTable()) {
        if (functions::isDebug())
            Misc::print(PRINT_AUDIO, "播放音效失败 soundID=", soundID, "找不到数据 请检查配置表");
        return 0;
    }
    return playSound(row.get("path").toText(), false);
}

void AudioManager::setSoundEnable(bool on) {
    m_IsSoundEnable = on;
    // Switching off ends running effects for good; switching on again does not bring them back.
    if (!on) stopAllSounds();
}

void AudioManager::setSoundsVolume(double volume) {
    soundVolume_ = volume;
    engine().setEffectsVolume(engineVolume(volume));
    functions::setUserLocalInfo(kSoundVolumeKey, volume, true);
}

void AudioManager::stopSound(SoundHandle handle) { engine().stopEffect(handle); }
void AudioManager::stopAllSounds() { engine().stopAllEffects(); }
void AudioManager::preloadSound(std::string_view file) { engine().preloadEffect(file); }

void AudioManager::pauseSound(SoundHandle handle) {
    // Pausing and resuming do nothing while sound is off, since setSoundEnable has already stopped
    // the effects.
    if (m_IsSoundEnable) engine().pauseEffect(handle);
}

void AudioManager::resumeSound(SoundHandle handle) {
    if (m_IsSoundEnable) engine().resumeEffect(handle);
}

void AudioManager::pauseAllSounds() {
    if (m_IsSoundEnable) engine().pauseAllEffects();
}

void AudioManager::resumeAllSounds() {
    if (m_IsSoundEnable) engine().resumeAllEffects();
}

// --- stored settings ----------------------------------------------------------------------------

double AudioManager::getUserDefaultMusicVolume() const { return readVolume(kMusicVolumeKey); }
double AudioManager::getUserDefaultSoundVolume() const { return readVolume(kSoundVolumeKey); }
bool AudioManager::getUserDefaultMusicEnable() const { return readSwitch(kMusicEnableKey); }
bool AudioManager::getUserDefaultSoundEnable() const { return readSwitch(kSoundEnableKey); }

void AudioManager::setUserDefaultMusicEnable(const Value& value) {
    // Only stores the choice. The running state changes through setMusicEnbale, which in turn
    // stores nothing, so a lasting switch needs both calls.
    functions::setUserLocalInfo(kMusicEnableKey, value, true);
}

void AudioManager::setUserDefaultSoundEnable(const Value& value) {
    functions::setUserLocalInfo(kSoundEnableKey, value, true);
}

// --- orders, pause and resume ------------------------------------------------------------------

void AudioManager::eventPlaySound(const Args& args) {
    Value event = args.empty() ? Value() : args[0];
    playSoundByID(event.get("soundID"));
    // The order finishes as soon as playback is requested, and also when the sound is off or
    // unknown, so a sequence never waits for audio.
    finishEvent(event);
}

void AudioManager::pause() {
    // Pauses the base object as well as the audio; resume() restores them in the same order.
    GameObject::pause();
    pauseMusic();
    pauseAllSounds();
}

void AudioManager::resume() {
    GameObject::resume();
    resumeMusic();
    resumeAllSounds();
}

}  // namespace qorble
