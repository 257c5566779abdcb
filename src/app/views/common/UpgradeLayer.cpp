/*
 * Fills the level-up pop-up once, in its constructor: the flourish, the digits of the new level
 * and four before-and-after numbers are all read from the view data. After that a touch is the
 * only input. It starts a delayed close, and a flag keeps later touches from starting another.
 * Nodes missing from the layout are skipped one by one, so the rest still shows.
 */
#include "app/views/common/UpgradeLayer.h"

#include <string>

#include "app/manager/AudioManager.h"
#include "app/utils/FunctionsObjects.h"
#include "platform/Armature.h"
#include "platform/ui/TextAtlas.h"

namespace qorble {

using platform::Value;

namespace {

void playMovement(const platform::NodePtr& node, const std::string& movement) {
    if (auto armature = std::dynamic_pointer_cast<platform::Armature>(node))
        armature->getAnimation().play(movement);
}

// A nil number blanks the label, so the layout's placeholder digits don't stay on screen.
void setAtlas(const platform::NodePtr& node, const Value& number) {
    if (auto atlas = std::dynamic_pointer_cast<platform::ui::TextAtlas>(node))
        atlas->setString(number.isNil() ? std::string() : number.toText());
}

}  // namespace

UpgradeLayer::UpgradeLayer(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    if (auto touch = ui("Node_touch")) {
        // The callback keeps the object's id, not a pointer, and looks the view up on each touch;
        // once the lookup yields no UpgradeLayer, it returns false.
        const ObjectId self = getObjectID();
        m_touch = createNodeTouchEvent(*touch, [self](platform::Touch&) {
            auto view = std::dynamic_pointer_cast<UpgradeLayer>(functions::getObjectByID(self));
            return view && view->onTouchBegan();
        });
    }
    playMovement(ui("ArmatureNode_shengji"), "shengli");
    const Value record = getData();
    showLevel(record.get("level"));
    setAtlas(ui("AtlasLabel_tili1"), record.get("preFagtiue"));
    setAtlas(ui("AtlasLabel_tili2"), record.get("fagtiue"));
    setAtlas(ui("AtlasLabel_zhan1"), record.get("preCount"));
    setAtlas(ui("AtlasLabel_zhan2"), record.get("count"));
}

UpgradeLayer::~UpgradeLayer() {
    // Both are empty when the layout has no Node_touch, because m_touch was then never assigned.
    if (m_touch.dispatcher && m_touch.listener) m_touch.dispatcher->removeListener(m_touch.listener);
}

void UpgradeLayer::showLevel(const Value& levelValue) {
    const std::int64_t level = levelValue.toInt().value_or(0);
    platform::NodePtr nodes[] = {ui("ArmatureNode_num1"), ui("ArmatureNode_num2"),
                                 ui("ArmatureNode_num3")};
    // Hiding comes before the range check, so a level of 0 or 1000 leaves no digit visible.
    for (const auto& node : nodes)
        if (node) node->setVisible(false);
    if (level <= 0 || level >= 1000) return;

    const std::string digits = std::to_string(level);
    if (digits.size() == 1) {
        m_digits = {nodes[0]};
    } else if (digits.size() == 2) {
        m_digits = {nodes[0], nodes[1]};
        // Two digits are moved onto the marker nodes Node_d1 and Node_d2; one or three digits keep
        // their layout positions.
        for (int i = 0; i < 2; ++i) {
            auto place = ui("Node_d" + std::to_string(i + 1));
            if (place && m_digits[i]) m_digits[i]->setPosition(convertLocalPositon(*m_digits[i], *place));
        }
    } else {
        // The third node holds the hundreds: level 250 plays "2" on ArmatureNode_num3, "5" on num1
        // and "0" on num2.
        m_digits = {nodes[2], nodes[0], nodes[1]};
    }
    // m_digits runs parallel to the digit string, so a missing node stays as a null entry and is
    // skipped; removing it would shift the later digits.
    for (std::size_t i = 0; i < m_digits.size(); ++i) {
        if (!m_digits[i]) continue;
        m_digits[i]->setVisible(true);
        playMovement(m_digits[i], std::string(1, digits[i]));
    }
    AudioManager::getInstance().playSound(kSound);
}

bool UpgradeLayer::onTouchBegan() {
    if (!isVisible()) return false;
    // Touches during the delay still return true but don't schedule a second close.
    if (!m_closing) {
        m_closing = true;
        doWithDelay(kCloseDelay, [this] { onClose(false); }, "close");
    }
    return true;
}

PLATFORM_DEFINE_METHODS(UpgradeLayer, (BaseUI)) {}

}  // namespace qorble
