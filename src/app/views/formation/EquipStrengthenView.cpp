/*
 * Shows what the next strengthen level brings and costs, sends the request and replays the result
 * as an effect. The values on screen come from m_record through showInfo(). A successful reply
 * makes OnNetMessage() reread the record and start playEffect(), whose callback clears m_busy and
 * calls showInfo() again. Nothing is checked before sending, neither coins nor level.
 */
#include "app/views/formation/EquipStrengthenView.h"

#include <cmath>

#include "app/cache/Player.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"
#include "app/net/MsgID.h"
#include "app/net_service/EquipService.h"
#include "app/views/common/ArmatureEffect.h"
#include "app/views/formation/TeamUi.h"

namespace qorble {
namespace {

using platform::Args;
using platform::Value;

constexpr float kEffectSeconds = 1.0f;

}  // namespace

PLATFORM_DEFINE_METHODS(EquipStrengthenView, (EquipGrowthView)) {
    t.add("OnClick_ui_btn_jl", &EquipStrengthenView::OnClick_ui_btn_jl);
}

EquipStrengthenView::EquipStrengthenView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : EquipGrowthView(key, std::move(entry), std::move(data)) {
    // Hidden until a strengthen succeeds, when playEffect() uses it.
    if (auto effect = ui("ArmatureNode_qianghua")) effect->setVisible(false);
    bindControl("img_close", [](EquipGrowthView& v) { v.onClose(false); });
    bindControl("img_left", [](EquipGrowthView& v) { static_cast<EquipStrengthenView&>(v).step(-1); });
    bindControl("img_right", [](EquipGrowthView& v) { static_cast<EquipStrengthenView&>(v).step(1); });
    bindControl("img_return", [](EquipGrowthView& v) {
        static_cast<EquipStrengthenView&>(v).openOther(ViewConst::EQUIPRETURN_VIEW(), false);
    });
    bindControl("img_normalStrengthen",
                [](EquipGrowthView& v) { static_cast<EquipStrengthenView&>(v).strengthen(0); });
    bindControl("img_maxlStrengthen",
                [](EquipGrowthView& v) { static_cast<EquipStrengthenView&>(v).strengthen(1); });
    // Runs after the controls are bound; as this is the constructor, the call reaches this class's
    // own version.
    showInfo();
}

void EquipStrengthenView::showInfo() {
    if (!m_record.isTable()) return;
    const double level = rows::num(m_record, "level");
    const double refine = rows::num(m_record, "refineLevel");
    // The way to the refund screen appears only when there is a level or a refine to undo.
    if (auto back = ui("img_return")) back->setVisible(level > 0 || refine > 0);
    // Matched by level and star, never by the row's id.
    TeamUi::setText(ui("text_consumeCoin"),
                    TeamUi::floorText(SysData::getStrengthenConsumeCoin(
                        rows::toInt(level), rows::toInt(rows::num(m_record, "star")))));
    const Value star = m_record.get("star");
    setImage(ui("img_quality"), functions::getQualityIconByStar(star));
    TeamUi::setText(ui("text_level"), Value(level).toText());
    const Value row = baseRow();
    if (row.isTable()) {
        setImage(ui("img_head"), functions::getItemIcon(rows::text(row, "icon")));
        TeamUi::setText(ui("text_name"), TeamUi::equipName(row, refine));
        functions::setTextQualityColor(ui("text_name"), star);
    }
    // The number after the slash is the player's level, not a limit from the equipment row. If it
    // can't be read as a number, 0 is shown.
    const std::string cap = "/" + Value(Player::getLevel().toNumber().value_or(0)).toText();
    TeamUi::setText(ui("text_level1"), Value(level).toText() + cap);
    TeamUi::setText(ui("text_level2"), Value(level + 1).toText() + cap);
    showStats(rows::num(row, "attGrow"), rows::num(row, "hpGrow"), "");
}

void EquipStrengthenView::OnClick_ui_btn_jl(const Args& args) {
    if (released(args)) openOther(ViewConst::EQUIPREFINE_VIEW(), true);
}

// One request serves both buttons: oneKey is 0 for the normal one and 1 for the maximum one. How
// many levels were gained is learnt from the record reread after the reply.
void EquipStrengthenView::strengthen(int oneKey) {
    EquipService::equipStrengthen(
        Value::record({{"equipId", m_record.get("id")}, {"oneKey", oneKey}}));
}

void EquipStrengthenView::OnNetMessage(const Value& msgId, const Value& msgFlag,
                                       const Value& msgData) {
    EquipGrowthView::OnNetMessage(msgId, msgFlag, msgData);
    // A refusal that comes without the error flag changed nothing: no effect for it.
    if (msgId.asInt() != MsgID::EQUIP_STRENGTHEN || msgFlag.asInt() != 1) return;
    // Reread before the effect starts, so that the redraw in its callback finds the new level.
    reread();
    playEffect();
    updateTeamScreen();
}

void EquipStrengthenView::playEffect() {
    // Stays set until the callback below runs. The flag is cleared before showInfo(), so the
    // redraw happens with the screen no longer busy.
    m_busy = true;
    playArmatureThen(*this, "ArmatureNode_qianghua", kEffectSeconds, "strengthenEffect",
                                  [](BaseUI& view) {
                                      auto& v = static_cast<EquipStrengthenView&>(view);
                                      v.m_busy = false;
                                      v.showInfo();
                                  });
}

}  // namespace qorble
