/*
 * Builds the part that result panels share. On creation it hides the layout's parts, then lets the
 * record's outcome pick one of two hooks, which fill the layout through the small text and
 * visibility helpers. The record is kept from construction on, so the hooks, the accessors and the
 * outcome test read the same table. The loss buttons go another way: at the end of a touch they
 * end the battle through the controller and then open a page.
 */
#include "app/core/fight/WarResult/WarResultBase.h"

#include "app/const/ViewConst.h"
#include "app/core/fight/WarController.h"
#include "app/core/fight/WarItemLayer.h"
#include "app/core/fight/WarRecordReader.h"
#include "app/manager/ViewManager.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAtlas.h"

namespace qorble {

using platform::Args;
using platform::Value;

namespace {

// The battle ends (the result screen and this panel close with it), then the page opens.
void endBattleAndOpen(BaseUI& panel, const ViewEntryPtr& page) {
    auto keepAlive = panel.sharedAs<platform::Object>();  // closed inside its own handler
    WarController::getInstance().destroyWar();
    ViewManager::getInstance().openView(page);
}

}  // namespace

PLATFORM_DEFINE_METHODS(WarResultBase, (BaseUI)) {
    t.add("OnClick_ui_Button_lan1", &WarResultBase::OnClick_ui_Button_lan1);
    t.add("OnClick_ui_Button_lan2", &WarResultBase::OnClick_ui_Button_lan2);
    t.add("OnClick_ui_Button_lan3", &WarResultBase::OnClick_ui_Button_lan3);
}

// `data` is copied into the base, not moved, because the next initializer still reads it. View
// data that is no table becomes an empty one, so lookups find nothing and the panel takes the loss
// path.
WarResultBase::WarResultBase(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), data), m_WarData(data.isTable() ? data : Value::table()) {}

void WarResultBase::OnCreate() {
    // Hiding has to come before the hook, or it would hide what the hook has just shown. Only
    // direct children are touched.
    if (auto layer = ui("Layer"))
        for (const auto& child : layer->getChildren()) child->setVisible(false);
    if (isWin())
        initWinUI();
    else
        initLostUI();
}

// A missing or non-numeric `ret_result` gives an empty optional, which never equals 1.0, so it
// counts as a loss.
bool WarResultBase::isWin() const { return checkedNumber(m_WarData.get("ret_result")) == 1.0; }

std::shared_ptr<WarItemLayer> WarResultBase::initAwardItems(const platform::NodePtr& parent,
                                                             const Value& list) {
    // Without the parent node no strip is built and the caller gets null.
    if (!parent) return nullptr;
    auto strip = BaseUI::create<WarItemLayer>(ViewConst::ITEM_LAYER(), list);
    parent->addChild(strip, 100);
    return strip;
}

void WarResultBase::OnClick_ui_Button_lan1(const Args& args) {
    if (touchEnded(args)) endBattleAndOpen(*this, ViewConst::LUCKYEXTRACT_VIEW());
}

void WarResultBase::OnClick_ui_Button_lan2(const Args& args) {
    if (touchEnded(args)) endBattleAndOpen(*this, ViewConst::FORMATION_VIEW());
}

void WarResultBase::OnClick_ui_Button_lan3(const Args& args) {
    if (touchEnded(args)) endBattleAndOpen(*this, ViewConst::FORMATION_VIEW());
}

bool WarResultBase::touchEnded(const Args& args) {
    // The size test must stay in front of the index. Other touch kinds fail the comparison, so a
    // press acts once, on release.
    return args.size() > 1 &&
           args[1].asInt(-1) == static_cast<int>(BaseUI::TouchEventType::Ended);
}

std::string WarResultBase::numberText(std::string_view field) const {
    const Value value = m_WarData.get(field);
    // The test asks whether there is a number, not whether it is nonzero: a real 0 goes through
    // `toText`, and a missing field gives "0".
    return checkedNumber(value) ? value.toText() : "0";
}

void WarResultBase::showNode(std::string_view name, bool visible) {
    if (auto node = ui(name)) node->setVisible(visible);
}

void WarResultBase::setText(std::string_view name, const std::string& text) {
    auto node = ui(name);
    // A missing node fails both casts and nothing happens, so panels may name labels their layout
    // lacks.
    if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(node))
        label->setString(text);
    else if (auto atlas = std::dynamic_pointer_cast<platform::ui::TextAtlas>(node))
        atlas->setString(text);
}

}  // namespace qorble
