/*
 * Previews what undoing growth gives back, sends the request and announces the goods once the
 * reply arrives. refundStep() decides what the next step is, and the preview, the gift list and
 * the checks before sending follow it. showInfo() stores the one-step list in m_oneStep and
 * returnAll() stores the full list in m_full; m_lastWasFull tells OnNetMessage() which of them to
 * pop up. Since the lists are computed from the old record, the reply must pick one before
 * showInfo() rebuilds m_oneStep from the new record.
 */
#include "app/views/formation/EquipReturnView.h"

#include <cmath>

#include "app/cache/Cache.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"
#include "app/const/ImageConst.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/EquipService.h"
#include "app/views/common/UIFunction.h"
#include "app/views/formation/EquipRefineView.h"
#include "app/views/formation/EquipStrengthenView.h"
#include "app/views/formation/FormationView.h"
#include "app/views/formation/TeamUi.h"
#include "platform/ui/ScrollView.h"

namespace qorble {
namespace {

using platform::NodePtr;
using platform::Value;

constexpr float kPressScale = 1.1f;
constexpr float kItemGap = 10;
// kEquipment and kCurrency are values of an entry's "type", while kCoin is a "baseId" within the
// currency type.
constexpr int kEquipment = 3;
constexpr int kCurrency = 1;
constexpr int kCoin = 2;

using TeamUi::show;

Value entry(int type, const Value& baseId, double count) {
    return Value::record({{"type", type}, {"baseId", baseId}, {"count", count}});
}

// Depends on the star alone, not on the refine level, which is what lets the full refund multiply
// it by the number of steps.
double refineCost(const Value& record) {
    return SysData::getRefineConsumeCoin(rows::toInt(rows::num(record, "star")));
}

}  // namespace

PLATFORM_DEFINE_METHODS(EquipReturnView, (BaseUI)) {}

EquipReturnView::EquipReturnView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)), m_record(getData()) {
    if (NodePtr item = ui("img_item")) item->setVisible(false);  // the template of the list
    TeamUi::bindPress<EquipReturnView>(*this, ui("img_close"), kPressScale,
                                       [](EquipReturnView& v) { v.onClose(false); });
    TeamUi::bindPress<EquipReturnView>(*this, ui("img_rule"), kPressScale, [](EquipReturnView&) {
        ViewManager::getInstance().openView(ViewConst::RULEINFO_VIEW(), 1);
    });
    TeamUi::bindPress<EquipReturnView>(*this, ui("img_refine"), kPressScale,
                                       [](EquipReturnView& v) { v.returnOne(); });
    TeamUi::bindPress<EquipReturnView>(*this, ui("img_allRefine"), kPressScale,
                                       [](EquipReturnView& v) { v.returnAll(); });
    showInfo();
}

// Refine levels are undone before strengthen levels. A piece at refine level 2 and level 30 takes
// three steps: two for the refines, then one for all 30 levels.
EquipReturnView::Step EquipReturnView::refundStep(const Value& record) {
    if (rows::num(record, "refineLevel") > 0) return Step::Refine;
    if (rows::num(record, "level") > 0) return Step::Strengthen;
    return Step::None;
}

// With nothing to undo the result is an empty table, not nil, so callers can loop over it without
// a check.
Value EquipReturnView::oneStepList(const Value& record) {
    Value list = Value::table();
    switch (refundStep(record)) {
        case Step::Refine:
            list.asTable()->push(entry(kEquipment, record.get("baseEquipId"), 1));
            list.asTable()->push(entry(kCurrency, kCoin, std::floor(refineCost(record))));
            break;
        case Step::Strengthen:
            list.asTable()->push(entry(kCurrency, kCoin, std::floor(rows::num(record, "sumUpCoin"))));
            break;
        case Step::None:
            break;
    }
    return list;
}

// Adds up every step at once. With a refine price of 500, refine level 3 and sumUpCoin 1200 the
// list holds three pieces and 1500 + 1200 = 2700 coins in a single entry, for 3 + 1 = 4 diamonds.
EquipReturnView::FullRefund EquipReturnView::getOneKeyReturnList(const Value& record) {
    FullRefund full{Value::table(), 0};
    auto add = [&](int type, const Value& baseId, double count) {
        for (const Value& e : full.list.asTable()->array()) {
            // Both fields have to match: an equipment row may have the same base id as the coin,
            // and the two must not be merged.
            if (rows::num(e, "type") == type && e.get("baseId").toText() == baseId.toText()) {
                e.set("count", rows::num(e, "count") + count);
                return;
            }
        }
        full.list.asTable()->push(entry(type, baseId, count));
    };
    // One piece, one refine price and one diamond per refine step, added up at once: a step
    // at a time, a refine level from a broken record (1e12) would hang the tap.
    const double refineLevel = rows::num(record, "refineLevel");
    // Rounds up to agree with refundStep(), which asks for another refine step as long as anything
    // above 0 is left: 2.5 would take three.
    const double steps = refineLevel > 0 ? std::ceil(refineLevel) : 0;
    if (steps > 0) {
        add(kEquipment, record.get("baseEquipId"), steps);
        add(kCurrency, kCoin, steps * refineCost(record));
        full.diamonds += steps;
    }
    if (rows::num(record, "level") > 0) {
        add(kCurrency, kCoin, rows::num(record, "sumUpCoin"));
        ++full.diamonds;
    }
    return full;
}

void EquipReturnView::showInfo() {
    if (!m_record.isTable()) return;
    const Value row = Cache::getEquipDataById(m_record.get("baseEquipId"));
    const Value star = m_record.get("star");
    const double stars = rows::num(m_record, "star");
    const double level = rows::num(m_record, "level");
    const double refine = rows::num(m_record, "refineLevel");
    setImage(ui("img_equip"), functions::getItemIcon(rows::text(row, "icon")));
    setImage(ui("img_quality"), functions::getQualityIconByStar(star));
    for (int i = 1; i <= 7; ++i) show(ui("img_star" + std::to_string(i)), i <= stars);

    auto sides = [&](const char* panel) {
        NodePtr p = ui(panel);
        return std::pair{p ? p->getChildByName("l_text_left") : nullptr,
                         p ? p->getChildByName("l_text_right") : nullptr};
    };
    auto [nameNow, nameAfter] = sides("img_panel1");
    TeamUi::setText(nameNow, TeamUi::equipName(row, refine));
    TeamUi::setText(nameAfter, TeamUi::equipName(row, refine - 1));
    functions::setTextQualityColor(nameNow, star);
    functions::setTextQualityColor(nameAfter, star);
    auto [levelNow, levelAfter] = sides("img_panel2");
    const std::string label = functions::getString(2000035) + ":";
    TeamUi::setText(levelNow, label + Value(level).toText());
    // Undoing a refine leaves the strengthen level alone; otherwise the step takes it to 0.
    TeamUi::setText(levelAfter, label + (refine > 0 ? Value(level).toText() : "0"));

    const Step step = refundStep(m_record);
    show(ui("img_panel3"), false);
    show(ui("img_panel4"), false);
    const char* panels[] = {"img_panel3", "img_panel4"};
    // Panels are handed out in order to the attributes above 0, so a piece with only hp gets the
    // first panel and leaves no gap.
    int next = 0;
    for (const auto& [field, refineField, growField] :
         {std::tuple{"att", "attRefine", "attGrow"}, std::tuple{"hp", "hpRefine", "hpGrow"}}) {
        const double value = rows::num(m_record, field);
        if (value <= 0) continue;
        // A refine step takes off one level's bonus, a strengthen step the growth of all levels
        // together. With att 130, attGrow 4, level 20 and no refine the later value is 130 - 80 =
        // 50.
        const double after = step == Step::Refine       ? value - rows::num(row, refineField)
                             : step == Step::Strengthen ? value - rows::num(row, growField) * level
                                                        : value;
        const std::string name = SysData::getEquipAttriNameByField(field) + ":";
        show(ui(panels[next]), true);
        auto [now, later] = sides(panels[next++]);
        TeamUi::setText(now, name + TeamUi::floorText(value));
        TeamUi::setText(later, name + TeamUi::floorText(after));
    }

    // What one step gives back, side by side from the left.
    m_oneStep = oneStepList(m_record);
    auto scroll = ui<platform::ui::ScrollView>("scroll_view");
    NodePtr tpl = ui("img_item");
    // m_oneStep is already set at this point, so the pop-up after a reply has its list even when
    // the layout lacks the scroll view or the template.
    if (!scroll || !tpl) return;
    // Loops over a copy of the children, because removing a node changes the container's own list.
    // The template is kept for the next redraw.
    for (const NodePtr& old : std::vector<NodePtr>(scroll->getInnerContainer()->getChildren()))
        if (old != tpl) old->removeFromParent();
    // Starts where the first item's left edge falls on 0. With a width of 90 and an anchor of 0.5
    // the items stand at 45, 145 and so on.
    float x = tpl->getContentSize().width * tpl->getAnchorPoint().x;
    for (const Value& gift : m_oneStep.asTable()->array()) {
        NodePtr item = tpl->clone();
        item->setVisible(true);
        item->setPosition(x, tpl->getPositionY());
        x += tpl->getContentSize().width + kItemGap;
        NodePtr quality = item->getChildByName("l_img_quality");
        NodePtr name = item->getChildByName("l_text_name");
        // Equipment shows its name and no count, which fits because a single step returns one
        // piece. Every other type is drawn as coins, the only currency oneStepList() produces.
        if (rows::num(gift, "type") == kEquipment) {
            setImage(quality, functions::getQualityIconByStar(star));
            setImage(item, functions::getItemIcon(rows::text(row, "icon")));
            TeamUi::setText(name, rows::text(row, "name"));
            functions::setTextQualityColor(name, star);
        } else {
            setImage(quality, functions::getQualityIconByStar(1));
            setImage(item, std::string(ImageConst::get("BIGMONEY", "COIN").value_or("")));
            TeamUi::setText(name, TeamUi::numberText(gift, "count"));
        }
        scroll->addChild(item);
    }
}

void EquipReturnView::returnOne() {
    if (refundStep(m_record) == Step::None) {
        showTips(Value(2000099));
        return;
    }
    // Marks m_oneStep, built by the last showInfo(), as the list to pop up on the reply.
    m_lastWasFull = false;
    EquipService::equipReturn(Value::record({{"equipId", m_record.get("id")}, {"oneKey", 0}}));
}

void EquipReturnView::returnAll() {
    if (refundStep(m_record) == Step::None) {
        showTips(Value(2000099));
        return;
    }
    // The flag and the list are set when the dialog opens, not when it is confirmed, because the
    // confirm callback has no access to the view.
    m_lastWasFull = true;
    FullRefund full = getOneKeyReturnList(m_record);
    m_full = full.list;
    // The callback holds just this copy of the id, so it doesn't depend on the view still existing
    // when the player confirms.
    const Value id = m_record.get("id");
    const std::string diamond(ImageConst::get("MONEY", "DIAMOND").value_or(""));
    uifunctions::showConfirmTip(
        Value(functions::getString(2000104, {Value(diamond), Value(full.diamonds)})),
        Value(platform::Function([id](const platform::Args&) {
            EquipService::equipReturn(Value::record({{"equipId", id}, {"oneKey", 1}}));
            return Value();
        })));
}

void EquipReturnView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    // A refusal that comes without the error flag gave nothing back: no goods for it.
    if (msgId.asInt() != MsgID::EQUIP_RETURN || msgFlag.asInt() != 1) return;
    // Both lists were made before the request, from the record as it was.
    const Value gifts = m_lastWasFull ? m_full : m_oneStep;
    // Switches to the record as it stands in the cache after the refund. If the lookup gives no
    // table the old record stays.
    const Value fresh = SysData::getEquipByBagId(m_record.get("id"));
    if (fresh.isTable()) m_record = fresh;
    auto& views = ViewManager::getInstance();
    if (auto team = views.getViewAs<FormationView>(ViewConst::FORMATION_VIEW()))
        team->updateFormationView();
    // This screen and the strengthen screen draw from a record of their own, so each is handed the
    // new one before it is redrawn.
    if (auto refine = views.getViewAs<EquipRefineView>(ViewConst::EQUIPREFINE_VIEW())) {
        refine->setEquipData(m_record);
        refine->showInfo();
    }
    if (auto strengthen = views.getViewAs<EquipStrengthenView>(ViewConst::EQUIPSTRENGTHEN_VIEW())) {
        strengthen->setEquipData(m_record);
        strengthen->showInfo();
    }
    uifunctions::showGetItems(gifts);
    // Rebuilds m_oneStep for the next step; the gifts above were taken from the earlier list and
    // are not affected.
    showInfo();
}

}  // namespace qorble
