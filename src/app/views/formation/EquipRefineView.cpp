/*
 * Draws one piece next to the material that would be spent on it, sends the refine request and
 * plays the animation that ends in a redraw. showInfo() reads m_record and asks getAStaffEquip()
 * for a material, which showStuff() stores in m_material and displays. refine() sends the two ids,
 * and a successful reply in OnNetMessage() rereads the record and starts playEffect(), which leads
 * through endEffect() back to showInfo(). m_busy is raised when the effect starts and dropped just
 * before that last redraw, so a new path that skips endEffect() would leave the screen busy.
 */
#include "app/views/formation/EquipRefineView.h"

#include <algorithm>
#include <cmath>

#include "app/cache/Cache.h"
#include "app/cache/CacheExtend.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/EquipService.h"
#include "app/views/common/ArmatureEffect.h"
#include "app/views/formation/TeamUi.h"
#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"
#include "platform/Armature.h"

namespace qorble {
namespace {

using platform::Args;
using platform::NodePtr;
using platform::Value;

constexpr float kRise = 100;
constexpr float kRiseSeconds = 0.1f;
constexpr float kHoverSeconds = 0.2f;
constexpr float kFlySeconds = 0.3f;
constexpr float kBurstSeconds = 1.0f;
constexpr float kBlinkHalf = 0.5f;

using TeamUi::show;

// Where the node's anchor is, in the space of the other node's parent.
platform::Vec2 placeOf(const NodePtr& node, const NodePtr& in) {
    // A position only has meaning inside its parent, so it goes through world space and back. If
    // either node or either parent is missing the result is the zero vector.
    if (!node || !in || !node->getParent() || !in->getParent()) return {};
    return in->getParent()->convertToNodeSpace(
        node->getParent()->convertToWorldSpace(node->getPosition()));
}

}  // namespace

PLATFORM_DEFINE_METHODS(EquipRefineView, (EquipGrowthView)) {
    t.add("OnClick_ui_btn_qh", &EquipRefineView::OnClick_ui_btn_qh);
}

EquipRefineView::EquipRefineView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : EquipGrowthView(key, std::move(entry), std::move(data)) {
    show(ui("ArmatureNode_ball"), false);
    show(ui("ArmatureNode_effect"), false);
    NodePtr normal = ui("img_midNormal");
    NodePtr perfect = ui("img_midPerfect");
    // showInfo() shows either the normal or the perfect panel, so the perfect one is laid over the
    // normal one once, here.
    if (normal && perfect) perfect->setPosition(placeOf(normal, perfect));
    show(perfect, false);
    TeamUi::blink(ui("img_addEquip"), kBlinkHalf);
    // Remembered before the first showInfo(), which moves the icon to x 0 for a fully refined
    // piece and needs this place to put it back.
    if (NodePtr icon = ui("img_equip1")) m_iconPosition = icon->getPosition();

    // The handlers receive the base type. The downcast holds because they are bound here, in the
    // constructor of the derived class, to this very object.
    auto as = [](EquipGrowthView& v) -> EquipRefineView& { return static_cast<EquipRefineView&>(v); };
    bindControl("img_close", [](EquipGrowthView& v) { v.onClose(false); });
    bindControl("img_left", [as](EquipGrowthView& v) { as(v).step(-1); });
    bindControl("img_right", [as](EquipGrowthView& v) { as(v).step(1); });
    bindControl("img_return",
                [as](EquipGrowthView& v) { as(v).openOther(ViewConst::EQUIPRETURN_VIEW(), false); });
    bindControl("image_refine", [as](EquipGrowthView& v) { as(v).refine(); });
    bindControl("img_addPanel", [as](EquipGrowthView& v) {
        EquipRefineView& view = as(v);
        // The picker opens only while the material slot is empty and the piece can still be
        // refined; otherwise the tap does nothing.
        if (!view.m_material.isNil() || view.fullRefine()) return;
        ViewManager::getInstance().openView(
            ViewConst::SELECTEQUIP_VIEW(),
            Value::record({{"equipData", view.m_record}, {"mode", 2}}));
    });
    // Comes last because it needs m_iconPosition and the panel placement above. In a constructor
    // the virtual call runs this class's own showInfo().
    showInfo();
}

bool EquipRefineView::fullRefine() const {
    return rows::num(m_record, "refineLevel") >= rows::num(baseRow(), "maxRefineLevel");
}

// Takes the first owned piece that passes every test, so with several candidates the order of the
// map decides. Ids are compared as text, and the shown piece is left out so that it can't be
// offered as its own material.
Value EquipRefineView::getAStaffEquip() const {
    const double type = rows::num(m_record, "type");
    const double star = rows::num(m_record, "star");
    const std::string self = m_record.get("id").toText();
    return rows::firstRow(Cache::getEquips(), [&](const Value& e) {
        return rows::num(e, "monsterId") == 0 && rows::num(e, "type") == type &&
               rows::num(e, "star") == star && rows::num(e, "level") == 0 &&
               rows::num(e, "refineLevel") == 0 && e.get("id").toText() != self;
    });
}

void EquipRefineView::showInfo() {
    if (!m_record.isTable()) return;
    const Value row = baseRow();
    const double level = rows::num(m_record, "level");
    const double refineLevel = rows::num(m_record, "refineLevel");
    const double maxLevel = rows::num(row, "maxRefineLevel");
    const bool full = refineLevel >= maxLevel;
    const Value star = m_record.get("star");

    show(ui("img_return"), level > 0 || refineLevel > 0);
    show(ui("img_equip2"), false);
    TeamUi::setText(ui("text_consumeCoin"),
                    TeamUi::floorText(SysData::getRefineConsumeCoin(rows::toInt(rows::num(m_record, "star")))));
    setImage(ui("img_quality1"), functions::getQualityIconByStar(star));
    TeamUi::setText(ui("text_level1"), Value(level).toText());
    if (row.isTable()) {
        setImage(ui("img_equip1"), functions::getItemIcon(rows::text(row, "icon")));
        // The large name already carries the level the refine would give: a piece at refine level
        // 2 reads "+3". At the maximum it reads its own level, as there is no next one.
        TeamUi::setText(ui("text_name1"),
                        rows::text(row, "name") + "+" +
                            Value(full ? refineLevel : refineLevel + 1).toText());
        TeamUi::setText(ui("text_upName"), TeamUi::equipName(row, refineLevel));
        functions::setTextQualityColor(ui("text_name1"), star);
        functions::setTextQualityColor(ui("text_upName"), star);
    }
    // Proposes a material afresh, which replaces one chosen in the picker. It must run before the
    // full-refine block at the end, because showStuff() shows one of the two slots that the block
    // hides.
    showStuff(getAStaffEquip());

    const std::string max = "/" + Value(maxLevel).toText();
    TeamUi::setText(ui("text_thisLevel"), Value(refineLevel).toText() + max);
    TeamUi::setText(ui("text_nextLevel"), Value(std::min(refineLevel + 1, maxLevel)).toText() + max);
    // At full refine the "after" column shows the values as they are.
    showStats(full ? 0 : rows::num(row, "attRefine"), full ? 0 : rows::num(row, "hpRefine"), "+");

    const double att = rows::num(m_record, "att");
    const double hp = rows::num(m_record, "hp");
    TeamUi::setText(ui("text_perfectPower"), "+" + TeamUi::floorText(SysData::getEquipFight(att, hp)));
    NodePtr first = ui("Image_tiao12");
    NodePtr second = ui("Image_tiao13");
    // Hidden first, since the previous piece may have used it. Attack goes into the first row; hp
    // takes the second, or overwrites the first when there is no attack. With att 0 and hp 120 the
    // first row ends up as "+120" and the second stays hidden.
    show(second, false);
    const std::string attName = SysData::getEquipAttriNameByField("att") + ":";
    const std::string hpName = SysData::getEquipAttriNameByField("hp") + ":";
    TeamUi::fillRow(first, attName, "+" + TeamUi::floorText(att));
    if (hp > 0) TeamUi::fillRow(att > 0 ? second : first, hpName, "+" + TeamUi::floorText(hp));

    show(ui("img_midPerfect"), full);
    show(ui("img_midNormal"), !full);
    show(ui("img_arrow"), !full);
    // With no material beside it the icon moves to x 0; stepping to a piece that is not full puts
    // it back at its remembered place.
    if (NodePtr icon = ui("img_equip1"))
        icon->setPosition(full ? platform::Vec2{0, m_iconPosition.y} : m_iconPosition);
    if (full) {
        show(ui("img_addPanel"), false);
        show(ui("img_equip2"), false);
    }
}

// Stores the material before drawing it, so refine() sends what is on display. A value that is not
// a table empties the slot and brings back the add panel.
void EquipRefineView::showStuff(const Value& material) {
    m_material = material;
    const bool has = material.isTable();
    show(ui("img_addPanel"), !has);
    show(ui("img_equip2"), has);
    if (!has) return;
    setImage(ui("img_quality2"), functions::getQualityIconByStar(material.get("star")));
    TeamUi::setText(ui("text_level2"), TeamUi::numberText(material, "level"));
    const Value row = Cache::getEquipDataById(material.get("baseEquipId"));
    if (row.isTable()) {
        setImage(ui("img_equip2"), functions::getItemIcon(rows::text(row, "icon")));
        TeamUi::setText(ui("text_name2"), rows::text(row, "name"));
    }
    functions::setTextQualityColor(ui("text_name2"), m_record.get("star"));
}

void EquipRefineView::OnClick_ui_btn_qh(const Args& args) {
    if (released(args)) openOther(ViewConst::EQUIPSTRENGTHEN_VIEW(), true);
}

void EquipRefineView::refine() {
    if (!m_material.isTable()) {
        showTips(Value(1000032));
        return;
    }
    // The order of the ids matters: equipId1 is the piece that gains the level, equipId2 the
    // material.
    EquipService::equipRefine(
        Value::record({{"equipId1", m_record.get("id")}, {"equipId2", m_material.get("id")}}));
}

void EquipRefineView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    EquipGrowthView::OnNetMessage(msgId, msgFlag, msgData);
    // A refusal that comes without the error flag changed nothing: no effect for it.
    if (msgId.asInt() != MsgID::EQUIP_REFINE || msgFlag.asInt() != 1) return;
    // The record is reread at once, but this method doesn't call showInfo() itself; the redraw is
    // left to the end of the effect.
    reread();
    playEffect();
    updateTeamScreen();
}

void EquipRefineView::playEffect() {
    m_busy = true;
    auto ball = ui<platform::Armature>("ArmatureNode_ball");
    NodePtr from = ui("img_equip2");
    NodePtr to = ui("img_equip1");
    const ObjectId self = getObjectID();
    // Captures the object id instead of a pointer: the flight takes time, and if the view is gone
    // by then the lookup finds nothing and the step is skipped.
    auto burst = platform::CallFunc::create([self] {
        if (auto v = functions::getObjectByIDAs<EquipRefineView>(self)) v->endEffect();
    });
    // Without a ball node the burst step runs directly on the view, so endEffect() is still
    // reached and m_busy is cleared.
    if (!ball) {
        runActionByName("refineEffect", burst);
        return;
    }
    const platform::Vec2 start = placeOf(from, ball);
    // Stops a flight still under way, whose own burst step would otherwise end the new effect
    // early.
    ball->stopAllActions();
    ball->setPosition(start);
    ball->setVisible(true);
    ball->getAnimation().play("Animation1");
    ball->runAction(platform::Sequence::create({
        platform::MoveTo::create(kRiseSeconds, start + platform::Vec2{0, kRise}),
        platform::DelayTime::create(kHoverSeconds),
        platform::MoveTo::create(kFlySeconds, placeOf(to, ball)),
        burst,
    }));
}

void EquipRefineView::endEffect() {
    show(ui("ArmatureNode_ball"), false);
    // The flag is cleared and the screen redrawn only when the burst is over. That redraw also
    // picks the material for the next refine.
    playArmatureThen(*this, "ArmatureNode_effect", kBurstSeconds, "refineBurst", [](BaseUI& view) {
        auto& v = static_cast<EquipRefineView&>(view);
        v.m_busy = false;
        v.showInfo();
    });
}

}  // namespace qorble
