/*
 * Shows one effect of the effect table as a node that owns an armature child. An effect id is
 * resolved through Cache to a file and project name; loading builds the armature, attaches it and
 * then applies the row's scale and speed. Movement callbacks of the armature are turned into
 * events on the node itself, and two listeners answer a completed movement: one runs the
 * completion callbacks, the other destroys the node. The play functions differ in how they pick
 * the movement and in whether they also arrange that removal. Whatever replaces the armature must
 * go through loadArmature, which renews the callbacks, opacity and row values.
 */
#include "app/core/FrameAnimation.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "app/Config.h"
#include "app/cache/Cache.h"
#include "app/core/EffectManager.h"
#include "app/manager/ImageManager.h"
#include "app/utils/Misc.h"
#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"
#include "platform/FileUtils.h"

namespace qorble {

using platform::Args;
using platform::Value;

// listenEvent refers to handlers by string, so these names must match the ones passed in create
// and removeWhenFinished.
PLATFORM_DEFINE_METHODS(FrameAnimation, (BaseNode)) {
    t.add("onMovementEvent", &FrameAnimation::onMovementEvent);
    t.add("onRemoveWhenFinished", &FrameAnimation::onRemoveWhenFinished);
}

namespace {

void debugError(const std::string& line) {
    if (debugEnabled()) Misc::print(PRINT_ERROR, line);
}

// The range test comes before the cast because converting a double outside the range of int is
// undefined. Fractions are cut toward zero, so 2.9 gives 2; text that is no number, NaN and 2e9
// give nullopt, and the caller picks the default.
std::optional<int> intOf(const Value& value) {
    auto number = value.toNumber();
    if (!number || !std::isfinite(*number) || std::abs(*number) > 1e9) return std::nullopt;
    return static_cast<int>(*number);
}

}  // namespace

// The effect is loaded here and not in the constructor because loadArmature calls sharedAs, which
// needs an owning shared_ptr to exist already.
std::shared_ptr<FrameAnimation> FrameAnimation::create(const Value& effectID) {
    auto effect = std::make_shared<FrameAnimation>();
    effect->changeAnimation(effectID);
    effect->listenEvent(effect->getObjectID(), kMovementEvent, "onMovementEvent", 100);
    effect->initGlobalBaseEvent();
    return effect;
}

FrameAnimation::FrameAnimation() : m_CompleteData(std::make_shared<CallbackContainer>()) {}

FrameAnimation::~FrameAnimation() = default;

// --- armature -------------------------------------------------------------------------------

void FrameAnimation::releaseAnimation() {
    if (!m_Armature) return;
    m_Armature->removeFromParent();
    m_Armature.reset();
}

// The id is stored before loading because applyRow reads the row through it. If no armature
// results, the id is cleared again, which is what makes isLoop return -1 afterwards.
void FrameAnimation::changeAnimation(const Value& effectID) {
    m_EffectID = effectID;
    const Value path = Cache::getEffectPath(effectID);
    const Value projectName = Cache::getEffectProjectName(effectID);
    loadArmature(path.textView(), projectName.textView());
    if (!m_Armature) {
        debugError("FrameAnimation: no effect for id " + effectID.toText());
        m_EffectID = Value();
    }
}

// m_EffectID stays as it is, whether or not the load succeeds, so scale and speed still come from
// the row of the effect chosen earlier.
bool FrameAnimation::changeAnimationWithPath(std::string_view path, std::string_view projectName) {
    loadArmature(path, projectName);
    return m_Armature != nullptr;
}

void FrameAnimation::loadArmature(std::string_view path, std::string_view projectName) {
    // The old armature goes first, so each early return below leaves m_Armature null. Callers read
    // failure from that.
    releaseAnimation();
    // Effect paths come from the configuration tables, which the server refreshes.
    if (path.empty() || !platform::FileUtils::isSafeRelativeName(path) || !Misc::fileExists(path))
        return;
    if (!ImageManager::getInstance().loadEffectSpriteFrames(path)) return;
    // Only std::invalid_argument is turned into a log line and a missing armature; other
    // exceptions reach the caller.
    try {
        m_Armature = platform::Armature::create(projectName);
    } catch (const std::invalid_argument& e) {
        debugError(std::string("FrameAnimation: ") + e.what());
        return;
    }
    addChild(m_Armature);
    // The node owns the armature and the armature's animation holds this callback. A shared_ptr in
    // the capture would close a cycle and keep the node alive for good.
    std::weak_ptr<FrameAnimation> weak = sharedAs<FrameAnimation>();
    m_Armature->getAnimation().setMovementEventCallFunc(
        [weak](platform::Armature&, platform::MovementEventType type, const std::string& id) {
            auto self = weak.lock();
            if (!self || self->isRelease()) return;
            self->dispatchEvent(kMovementEvent,
                                {Value::record({{"movementType", static_cast<int>(type)},
                                                {"movementID", id}})});
        });
    // The frame callback sits on the armature, so a replacement armature has to be given it again.
    // The flag remembers that it was asked for.
    if (frameEvents_) registerFrameEvent();
    m_Armature->setOpacity(m_Opacity);
    applyRow();
}

void FrameAnimation::applyRow() {
    // Without an id or a row the armature keeps its own scale and no speed is applied.
    const Value row = m_EffectID.isNil() ? Value() : Cache::getEffectData(m_EffectID);
    if (!row.isTable()) return;
    m_Armature->setScaleY(static_cast<float>(row.get("scaleY").toNumber().value_or(1)));
    m_Armature->setScaleX(static_cast<float>(row.get("scaleX").toNumber().value_or(1)));
    m_BaseSpeed = row.get("speed").toNumber().value_or(1);
    // Must come after m_BaseSpeed is set, since setSpeedScale multiplies by it.
    changeSpeed(1);
}

// Ask again after changeAnimation or releaseAnimation: the pointer leads into the armature that
// was current at the time of the call.
platform::ArmatureAnimation* FrameAnimation::getArmatureAnimation() const {
    return m_Armature ? &m_Armature->getAnimation() : nullptr;
}

void FrameAnimation::registerFrameEvent() {
    // Set before the armature test, so a request made while there is no armature takes effect at
    // the next successful load.
    frameEvents_ = true;
    if (!m_Armature) return;
    std::weak_ptr<FrameAnimation> weak = sharedAs<FrameAnimation>();
    m_Armature->getAnimation().setFrameEventCallFunc(
        [weak](platform::Armature&, const std::string&, const std::string& event, int origin,
               int current) {
            auto self = weak.lock();
            if (!self || self->isRelease()) return;
            self->dispatchEvent(kFrameEvent, {Value::list({event, origin, current})});
        });
}

int FrameAnimation::isLoop() const {
    if (m_EffectID.isNil()) return -1;
    // A row without a usable isLoop counts as 0, which play and playWithIndex take as "remove when
    // complete".
    return intOf(Cache::getEffectData(m_EffectID).get("isLoop")).value_or(0);
}

// --- playing --------------------------------------------------------------------------------

bool FrameAnimation::hasAnimationName(std::string_view name) const {
    return m_Armature && !name.empty() && m_Armature->getAnimation().hasMovement(name);
}

bool FrameAnimation::hasAnimationIndex(const Value& index) const {
    if (!m_Armature || !index.isNumber()) return false;
    const double i = index.asNumber();
    // With three movements 0, 1 and 2 pass, while -1, 3 and 1.5 fail. NaN fails too, because each
    // comparison with it is false.
    return i >= 0 && i <= m_Armature->getAnimation().getMovementCount() - 1 && i == std::floor(i);
}

// The name wins when the armature has it; otherwise the index is tried, and only when both fail is
// an error logged. As playWithConfig passes index 0 by default, an unknown name ends up playing
// movement 0.
bool FrameAnimation::start(std::optional<std::string_view> name, int index, int frame, int loop) {
    if (name && hasAnimationName(*name)) return m_Armature->getAnimation().play(*name, frame, loop);
    if (hasAnimationIndex(index)) return m_Armature->getAnimation().playWithIndex(index, frame, loop);
    debugError("FrameAnimation: no movement " +
               (name ? std::string(*name) : std::to_string(index)) + " in effect " +
               m_EffectID.toText());
    return false;
}

bool FrameAnimation::playWithConfig(const Value& configData, bool isAutoRemove) {
    const int frame = intOf(configData.get("frame")).value_or(-1);
    const int loop = intOf(configData.get("isLoop")).value_or(isLoop());
    const Value name = configData.get("name");
    const int index = intOf(configData.get("index")).value_or(0);
    // The armature is tested first, so an effect without one skips start and its error line.
    // `name` has to stay a local variable because start receives a view of its text.
    const bool started =
        m_Armature && start(name.isText() ? std::optional<std::string_view>(name.textView())
                                          : std::nullopt,
                            index, frame, loop);
    const Value time = configData.get("time");
    // A missing time becomes -1, and one that is present but no number becomes -2, which matches
    // neither branch below. So 1.5 removes after 1.5 seconds, -1 on completion, and -0.5 not at
    // all.
    const double seconds = time.isNil() ? -1 : time.toNumber().value_or(-2);
    // Removal is arranged whether or not a movement started; a delay of 0 or more therefore also
    // clears away an effect that plays nothing.
    if (isAutoRemove && std::isfinite(seconds)) {
        if (seconds >= 0)
            removeByDelayTime(static_cast<float>(seconds));
        else if (seconds == -1)
            removeWhenFinished();
    }
    return started;
}

bool FrameAnimation::play(std::string_view name, std::optional<int> frame,
                          std::optional<int> isLoopValue) {
    // Resolved once here so that the movement and the removal decision use the same loop value.
    // Without an effect id it is -1, and the effect stays.
    const int loop = isLoopValue.value_or(isLoop());
    const bool started = playWithoutRemove(name, frame, loop);
    if (loop == 0) removeWhenFinished();
    return started;
}

bool FrameAnimation::playWithIndex(int index, std::optional<int> frame,
                                   std::optional<int> isLoopValue) {
    const int loop = isLoopValue.value_or(isLoop());
    const bool started = playWithIndexWithoutRemove(index, frame, loop);
    if (loop == 0) removeWhenFinished();
    return started;
}

bool FrameAnimation::playWithoutRemove(std::string_view name, std::optional<int> frame,
                                       std::optional<int> isLoopValue) {
    if (!hasAnimationName(name)) {
        debugError("FrameAnimation: no movement " + std::string(name));
        return false;
    }
    return m_Armature->getAnimation().play(name, frame.value_or(-1), isLoopValue.value_or(isLoop()));
}

bool FrameAnimation::playWithIndexWithoutRemove(int index, std::optional<int> frame,
                                                std::optional<int> isLoopValue) {
    if (!hasAnimationIndex(index)) {
        debugError("FrameAnimation: no movement " + std::to_string(index));
        return false;
    }
    return m_Armature->getAnimation().playWithIndex(index, frame.value_or(-1),
                                                    isLoopValue.value_or(isLoop()));
}

// --- removal --------------------------------------------------------------------------------

void FrameAnimation::onMovementEvent(const Args& args) {
    const Value kind = args.empty() ? Value() : args[0].get("movementType");
    if (kind.asInt(-1) != static_cast<int>(platform::MovementEventType::Complete)) return;
    // The local copy keeps the container alive while its callbacks run: one of them may destroy
    // this effect, which resets m_CompleteData.
    if (auto container = m_CompleteData) container->refresh();
}

void FrameAnimation::onRemoveWhenFinished(const Args& args) {
    const Value kind = args.empty() ? Value() : args[0].get("movementType");
    if (kind.asInt(-1) == static_cast<int>(platform::MovementEventType::Complete)) destroy();
}

void FrameAnimation::removeWhenFinished() {
    listenEvent(getObjectID(), kMovementEvent, "onRemoveWhenFinished", 0);
}

void FrameAnimation::removeByDelayTime(float delayTime) {
    // The node runs the action and the action holds the callback, so a weak pointer avoids a
    // cycle. If the effect is gone before the delay ends, nothing happens.
    std::weak_ptr<FrameAnimation> weak = sharedAs<FrameAnimation>();
    runAction(platform::Sequence::create({
        platform::DelayTime::create(delayTime),
        platform::CallFunc::create([weak] {
            if (auto self = weak.lock()) self->destroy();
        }),
    }));
}

EffectManager& FrameAnimation::getEffectManager() const {
    // The owner is kept as an id and looked up at each call, so a manager that was released in the
    // meantime is replaced by the shared one.
    auto owner = functions::getObjectByIDAs<EffectManager>(m_ManagerID);
    return owner && !owner->isRelease() ? *owner : EffectManager::getInstance();
}

void FrameAnimation::destroy() {
    if (isRelease()) return;
    // Forgetting the effect in the manager or leaving the parent may drop the last other
    // reference. This one keeps the object valid until the base class is done.
    auto keep = sharedAs<FrameAnimation>();
    getEffectManager().relealseEffectCallback(getObjectID());
    if (m_CompleteData) {
        m_CompleteData->myRelease();
        m_CompleteData.reset();
    }
    BaseNode::destroy();
}

// --- speed, pause, opacity ------------------------------------------------------------------

void FrameAnimation::changeSpeed(double speed) {
    if (!std::isfinite(speed)) return;
    BaseNode::changeSpeed(speed);
    setSpeedScale(speed);
}

void FrameAnimation::setSpeedScale(double speed) {
    if (!std::isfinite(speed) || !m_Armature) return;
    // A baseTime of zero or less counts as 1, which avoids dividing by zero. For example, speed 2
    // with a row speed of 3 and a baseTime of 4 gives a scale of 1.5.
    const double baseTime = config().baseTime > 0 ? config().baseTime : 1;
    m_Armature->getAnimation().setSpeedScale(static_cast<float>(speed * m_BaseSpeed / baseTime));
}

// The armature node is held too: a movement started while paused waits for the resume.
void FrameAnimation::pause() {
    BaseNode::pause();
    if (!m_Armature) return;
    m_Armature->getAnimation().pause();
    m_Armature->pauseSchedulerAndActions();
}

// Mirrors pause step by step; whatever is added to one needs its counterpart in the other.
void FrameAnimation::resume() {
    BaseNode::resume();
    if (!m_Armature) return;
    m_Armature->getAnimation().resume();
    m_Armature->resumeSchedulerAndActions();
}

void FrameAnimation::setOpacity(std::uint8_t opacity) {
    // Stored as well as applied, so that loadArmature can give the same opacity to a later
    // armature.
    m_Opacity = opacity;
    for (const auto& child : getChildren()) child->setOpacity(opacity);
}

}  // namespace qorble
