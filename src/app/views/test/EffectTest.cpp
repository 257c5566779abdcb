/*
 * Previews one effect at a time. Both play buttons parse their text box, empty the stage with
 * clear and hand a new effect to play, which keeps it, attaches it and starts the movement at the
 * current index. The step button then advances that index on the same effect, and movement events
 * from the effect update the label.
 */
#include "app/views/test/EffectTest.h"

#include "app/cache/Cache.h"
#include "app/common/RowUtils.h"
#include "app/core/EffectManager.h"
#include "app/core/FrameAnimation.h"
#include "app/utils/Print.h"
#include "app/views/common/UIFunction.h"
#include "platform/ArmatureAnimation.h"

namespace qorble {

using platform::Args;
using platform::Value;

namespace {

// The touch type is the second argument; a call with fewer arguments counts as not ended.
bool ended(const Args& args) {
    return args.size() > 1 && args[1].asInt() == static_cast<int>(platform::ui::TouchEventType::Ended);
}

// A whole decimal number, or nothing.
std::optional<double> whole(std::string_view text) {
    // Spaces around the digits are accepted, but a sign or a decimal point is not: " 12 " gives
    // 12, while "-3" and "1.5" give nothing.
    const std::string_view trimmed = rows::trim(text);
    if (trimmed.empty() || trimmed.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    return rows::number(trimmed);
}

}  // namespace

EffectTest::EffectTest(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    m_idBox = editBoxFor("TextField_id");
    m_pathBox = editBoxFor("TextField_path");
}

// Resetting the index makes the next effect start at its first movement, whichever one the last
// effect had reached.
void EffectTest::clear() {
    if (m_effect) m_effect->destroy();
    if (auto holder = ui("Node_effect")) holder->removeAllChildren();
    m_effect.reset();
    m_index = 0;
}

void EffectTest::play(std::shared_ptr<FrameAnimation> effect) {
    m_effect = std::move(effect);
    if (!m_effect) return;
    if (auto holder = ui("Node_effect")) holder->addChild(m_effect);
    // Listening starts before playback, so an event sent as the movement begins is not missed.
    listenEvent(m_effect->getObjectID(), "MovementEvent", "onMovementEvent");
    m_effect->playWithIndex(m_index);
}

void EffectTest::OnClick_ui_btn_red_close_1(const Args& args) {
    if (ended(args)) onClose(false);
}

void EffectTest::OnClick_ui_btn_effectID(const Args& args) {
    if (!ended(args)) return;
    // Clearing comes before the check, so an unknown id leaves the stage empty. The path button
    // clears after parsing, and mistyped text there keeps the current effect.
    clear();
    const std::string typed = m_idBox ? m_idBox->getText() : std::string();
    const auto id = whole(typed);
    if (!id || !Cache::getEffectData(Value(*id)).isTable()) {
        gprint("找不到对应的特效effectID=" + typed);
        return;
    }
    play(EffectManager::getInstance().createEffect(Value(*id)));
}

void EffectTest::OnClick_ui_btn_effect_index(const Args& args) {
    if (!ended(args)) return;
    const std::string typed = m_pathBox ? m_pathBox->getText() : std::string();
    const auto parts = rows::split(typed, ',');
    // Exactly two whole numbers are needed: "3" or "3,2001,1" fails on the number of parts, "3,x"
    // on the second value.
    const auto folder = parts.size() == 2 ? whole(parts[0]) : std::nullopt;
    const auto id = parts.size() == 2 ? whole(parts[1]) : std::nullopt;
    if (!folder || !id) {
        gprint("找不到对应的特效路径 str=" + typed);
        return;
    }
    clear();
    // The effect is first created by id and then switched to the file, so an id for which no
    // effect is created plays nothing even if the file exists.
    auto effect = EffectManager::getInstance().createEffect(Value(*id));
    if (!effect) return;
    const std::string path = "res/effect/" + Value(*folder).toText() + "/" + Value(*id).toText() + ".csb";
    const std::string project = Value(*id).toText();
    effect->changeAnimationWithPath(path, project);
    gprint("path=" + path + " projectName=" + project);
    play(std::move(effect));
}

void EffectTest::OnClick_ui_btn_effect_index_0(const Args& args) {
    if (!ended(args) || !m_effect) return;
    auto* animation = m_effect->getArmatureAnimation();
    const int count = animation ? animation->getMovementCount() : 0;
    // Also keeps the modulo below from dividing by zero.
    if (count <= 0) return;
    // Wraps at the end: with 3 movements the index goes 0, 1, 2, 0.
    m_index = (m_index + 1) % count;
    m_effect->playWithIndex(m_index);
}

void EffectTest::onMovementEvent(const Args& args) {
    if (args.empty()) return;
    uifunctions::setLabel(ui("Text_movement"), args[0].get("movementID").toText());
}

PLATFORM_DEFINE_METHODS(EffectTest, (BaseUI)) {
    t.add("OnClick_ui_btn_red_close_1", &EffectTest::OnClick_ui_btn_red_close_1);
    t.add("OnClick_ui_btn_effectID", &EffectTest::OnClick_ui_btn_effectID);
    t.add("OnClick_ui_btn_effect_index", &EffectTest::OnClick_ui_btn_effect_index);
    t.add("OnClick_ui_btn_effect_index_0", &EffectTest::OnClick_ui_btn_effect_index_0);
    t.add("onMovementEvent", &EffectTest::onMovementEvent);
}

}  // namespace qorble
