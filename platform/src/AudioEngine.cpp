#include "platform/AudioEngine.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "ResourcePaths.h"
#include "platform/FileUtils.h"
#include "platform/HeadlessAudioBackend.h"
#include "platform/Log.h"

namespace platform {

namespace {

std::unique_ptr<AudioEngine>& sharedEngine() {
    static std::unique_ptr<AudioEngine> engine;
    return engine;
}

std::optional<float> checkedVolume(float volume) {
    if (!std::isfinite(volume)) return std::nullopt;
    return std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

AudioEngine::AudioEngine(FileUtils& files, std::unique_ptr<AudioBackend> backend)
    : files_(files),
      backend_(backend ? std::move(backend) : std::make_unique<HeadlessAudioBackend>()) {}

AudioEngine& AudioEngine::shared() {
    auto& engine = sharedEngine();
    if (!engine) engine = std::make_unique<AudioEngine>(FileUtils::shared());
    return *engine;
}

void AudioEngine::resetShared(std::unique_ptr<AudioBackend> backend) {
    auto& engine = sharedEngine();
    engine.reset();
    if (backend) engine = std::make_unique<AudioEngine>(FileUtils::shared(), std::move(backend));
}

HeadlessAudioBackend* AudioEngine::headless() {
    return dynamic_cast<HeadlessAudioBackend*>(backend_.get());
}

std::optional<AudioSource> AudioEngine::find(std::string_view file, std::string_view what) const {
    std::string path = detail::resourcePath(files_, file);
    if (path.empty()) {
        Log::error(fmt::format("audio: cannot find the {} '{}'", what, file));
        return std::nullopt;
    }
    return AudioSource{std::string(file), std::move(path)};
}

bool AudioEngine::preloadBackgroundMusic(std::string_view file) {
    const auto source = find(file, "music");
    if (source) backend_->preloadMusic(*source);
    return source.has_value();
}

bool AudioEngine::playBackgroundMusic(std::string_view file, bool loop) {
    const auto source = find(file, "music");
    if (source) backend_->playMusic(*source, loop);
    return source.has_value();
}

void AudioEngine::stopBackgroundMusic(bool releaseData) { backend_->stopMusic(releaseData); }
void AudioEngine::pauseBackgroundMusic() { backend_->pauseMusic(); }
void AudioEngine::resumeBackgroundMusic() { backend_->resumeMusic(); }
void AudioEngine::rewindBackgroundMusic() { backend_->rewindMusic(); }
bool AudioEngine::willPlayBackgroundMusic() const { return backend_->hasMusic(); }
bool AudioEngine::isBackgroundMusicPlaying() const { return backend_->isMusicPlaying(); }

void AudioEngine::setBackgroundMusicVolume(float volume) {
    const auto checked = checkedVolume(volume);
    if (!checked) return;
    musicVolume_ = *checked;
    backend_->setMusicVolume(musicVolume_);
}

AudioEngine::EffectId AudioEngine::playEffect(std::string_view file, bool loop) {
    const auto source = find(file, "sound effect");
    return source ? backend_->playEffect(*source, loop) : 0;
}

void AudioEngine::pauseEffect(EffectId id) {
    if (id != 0) backend_->pauseEffect(id);
}

void AudioEngine::resumeEffect(EffectId id) {
    if (id != 0) backend_->resumeEffect(id);
}

void AudioEngine::stopEffect(EffectId id) {
    if (id != 0) backend_->stopEffect(id);
}

void AudioEngine::pauseAllEffects() { backend_->pauseAllEffects(); }
void AudioEngine::resumeAllEffects() { backend_->resumeAllEffects(); }
void AudioEngine::stopAllEffects() { backend_->stopAllEffects(); }

bool AudioEngine::preloadEffect(std::string_view file) {
    const auto source = find(file, "sound effect");
    if (source) backend_->preloadEffect(*source);
    return source.has_value();
}

void AudioEngine::unloadEffect(std::string_view file) {
    if (const auto source = find(file, "sound effect")) backend_->unloadEffect(*source);
}

void AudioEngine::setEffectsVolume(float volume) {
    const auto checked = checkedVolume(volume);
    if (!checked) return;
    effectsVolume_ = *checked;
    backend_->setEffectsVolume(effectsVolume_);
}

}  // namespace platform
