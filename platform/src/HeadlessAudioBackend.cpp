/*
 * Keeps track of music and effects without playing them, and hands write a line of text for the
 * commands it receives. No clock runs here: a sound lasts until a call ends it, and the finish
 * calls stand for a sound reaching its end. Running effects stay in the order they were started,
 * which decides the one that gives way when the list is full.
 */
#include "platform/HeadlessAudioBackend.h"

#include <fmt/format.h>

#include <algorithm>

namespace platform {

namespace {

const char* loopWord(bool loop) { return loop ? "loop" : "once"; }

}  // namespace

// Paused music still has its name; after a stop or finish there is none.
std::optional<std::string> HeadlessAudioBackend::musicName() const { return music_; }

// Looping music has no end to reach, so it is refused, as is missing music, and no line is
// written.
bool HeadlessAudioBackend::finishMusic() {
    if (!music_ || musicLoop_) return false;
    write("music.finish " + *music_);
    music_.reset();
    musicPaused_ = false;
    return true;
}

// Unlike stopEffect, it writes nothing for an id that is not running.
bool HeadlessAudioBackend::finishEffect(EffectId id) {
    if (findEffect(id) == nullptr) return false;
    write(fmt::format("effect.finish {}", id));
    removeEffect(id);
    return true;
}

void HeadlessAudioBackend::preloadMusic(const AudioSource& source) {
    write("music.preload " + source.name);
}

// Replaces running music without a stop line and starts unpaused.
void HeadlessAudioBackend::playMusic(const AudioSource& source, bool loop) {
    write(fmt::format("music.play {} {}", source.name, loopWord(loop)));
    music_ = source.name;
    musicLoop_ = loop;
    musicPaused_ = false;
}

// releaseData changes only the line. musicLoop_ may stay stale, since finishMusic checks music_
// first and playMusic sets it anew.
void HeadlessAudioBackend::stopMusic(bool releaseData) {
    write(releaseData ? "music.stop release" : "music.stop");
    music_.reset();
    musicPaused_ = false;
}

void HeadlessAudioBackend::pauseMusic() {
    write("music.pause");
    // The line is written in any case, but without music there is nothing to mark as paused.
    if (music_) musicPaused_ = true;
}

void HeadlessAudioBackend::resumeMusic() {
    write("music.resume");
    musicPaused_ = false;
}

void HeadlessAudioBackend::rewindMusic() { write("music.rewind"); }

void HeadlessAudioBackend::setMusicVolume(float volume) {
    write(fmt::format("music.volume {}", volume));
    musicVolume_ = volume;
}

AudioBackend::EffectId HeadlessAudioBackend::playEffect(const AudioSource& source, bool loop) {
    const EffectId id = nextEffect_++;
    // Effects are appended at the back, so the front is the oldest. With effect 5 in front,
    // "effect.steal 5" precedes the new play line. kMaxEffects must stay above zero, or front()
    // would read an empty list.
    if (effects_.size() >= kMaxEffects) {
        write(fmt::format("effect.steal {}", effects_.front().id));
        effects_.erase(effects_.begin());
    }
    write(fmt::format("effect.play {} {} {}", id, source.name, loopWord(loop)));
    effects_.push_back(Effect{id, source.name, source.path, loop, false});
    return id;
}

// The pointer leads into effects_ and holds only until an effect is added or removed; callers use
// it at once.
HeadlessAudioBackend::Effect* HeadlessAudioBackend::findEffect(EffectId id) {
    auto found = std::find_if(effects_.begin(), effects_.end(),
                              [id](const Effect& e) { return e.id == id; });
    return found == effects_.end() ? nullptr : &*found;
}

bool HeadlessAudioBackend::removeEffect(EffectId id) {
    return std::erase_if(effects_, [id](const Effect& e) { return e.id == id; }) > 0;
}

void HeadlessAudioBackend::pauseEffect(EffectId id) {
    write(fmt::format("effect.pause {}", id));
    if (Effect* effect = findEffect(id)) effect->paused = true;
}

void HeadlessAudioBackend::resumeEffect(EffectId id) {
    write(fmt::format("effect.resume {}", id));
    if (Effect* effect = findEffect(id)) effect->paused = false;
}

// The line is written even if the effect has already ended.
void HeadlessAudioBackend::stopEffect(EffectId id) {
    write(fmt::format("effect.stop {}", id));
    removeEffect(id);
}

// Marks only the effects running now; one started later is not paused.
void HeadlessAudioBackend::pauseAllEffects() {
    write("effect.pauseAll");
    for (Effect& effect : effects_) effect.paused = true;
}

void HeadlessAudioBackend::resumeAllEffects() {
    write("effect.resumeAll");
    for (Effect& effect : effects_) effect.paused = false;
}

void HeadlessAudioBackend::stopAllEffects() {
    write("effect.stopAll");
    effects_.clear();
}

void HeadlessAudioBackend::setEffectsVolume(float volume) {
    write(fmt::format("effect.volume {}", volume));
    effectsVolume_ = volume;
}

void HeadlessAudioBackend::preloadEffect(const AudioSource& source) {
    write("effect.preload " + source.name);
}

void HeadlessAudioBackend::unloadEffect(const AudioSource& source) {
    write("effect.unload " + source.name);
    // Ends running effects of this file, matched by path, so one with the same name from another
    // path goes on.
    std::erase_if(effects_, [&source](const Effect& e) { return e.path == source.path; });
}

}  // namespace platform
