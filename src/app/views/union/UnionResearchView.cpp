/*
 * Runs the guild research page from one request and three replies. The constructor hides the
 * research panels, starts the idle effect and asks for the state; the first granted reply sets
 * m_loaded, and from then on draw repaints everything from the page's own state and the guild
 * record. A confirmed research sends a request whose reply updates both, plays the research effect
 * and sends a global event that brings the page back to draw. A delayed action then restores the
 * idle effect and shows the toast text that draw prepared.
 */
#include "app/views/union/UnionResearchView.h"

#include "app/cache/Player.h"
#include "app/cache/RedCache.h"
#include "app/common/FunctionsText.h"
#include "app/common/SysData.h"
#include "app/common/tables/GuildTables.h"
#include "app/const/ImageConst.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/UnionService.h"
#include "app/utils/FunctionsEvents.h"
#include "app/utils/FunctionsObjects.h"
#include "app/views/common/UIFunction.h"
#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"
#include "platform/Armature.h"
#include "platform/ui/LoadingBar.h"

namespace qorble {

using platform::Args;
using platform::Value;

namespace {

constexpr int kCostPrompt = 2000080;
constexpr int kDoneToast = 2000083;
constexpr const char* kIdle = "yanfa01";
constexpr const char* kResearching = "yanfa02";
constexpr float kGlowHalfTurn = 1.0f;

double numberIn(const Value& record, std::string_view field) {
    return record.get(field).toNumber().value_or(0);
}

std::string plus(const Value& v) { return "+" + v.toText(); }

// Yields 0 when there is no sender; both click handlers reject that as below their first number.
int tagOf(const Args& args) {
    auto sender = args.empty() ? nullptr : args[0].asObjectOf<platform::Node>();
    return sender ? sender->getTag() : 0;
}

// A node that is absent or not a loading bar makes the cast null and is skipped.
void setBar(const platform::NodePtr& node, float percent) {
    if (auto bar = std::dynamic_pointer_cast<platform::ui::LoadingBar>(node)) bar->setPercent(percent);
}

}  // namespace

UnionResearchView::UnionResearchView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    for (int kind = 1; kind <= kKinds; ++kind) {
        // The panels stay hidden until draw has values for them. The tag carries the kind to
        // OnKindClick, so one handler serves all three.
        if (auto panel = ui("Panel_kind" + std::to_string(kind))) {
            panel->setVisible(false);
            panel->setTag(kind);
            bindButtonClick(panel, "OnKindClick");
        }
    }
    for (int box = 1; box <= kBoxes; ++box) {
        const std::string n = std::to_string(box);
        if (auto image = ui("Image_box" + n)) {
            image->setTag(box);
            bindButtonClick(image, "OnBoxClick");
        }
        if (auto glow = ui("Image_glow" + n)) {
            glow->setVisible(false);
            // Two half turns of one second each make a full turn every two seconds. The action is
            // started once here; draw only switches the glow's visibility.
            glow->runAction(platform::RepeatForever::create(platform::Sequence::create(
                {platform::RotateTo::create(kGlowHalfTurn, 180), platform::RotateTo::create(kGlowHalfTurn, 360)})));
        }
    }
    bindButtonClick(ui("btn_rule"), "OnRuleClick");
    bindButtonClick(ui("btn_close"), "OnCloseClick");
    playEffect(kIdle);
    listenGlobalEvent("global_union_info_change", "OnUnionInfoChange");
    // Until the reply to this request arrives, m_loaded stays false, which blocks research taps
    // and redraws from the global event.
    UnionService::getUnionResearchInfo();
}

// With a limit of 25 the full span is 100 points: 50 points give p = 50 and a bar of 40, which is
// where box 2 belongs. 99 points give 79.2, and 100 points jump to 100. The negated comparison
// also turns away a limit that is not a number.
float UnionResearchView::barPercent(double point, double maxCount) {
    if (!(maxCount > 0)) return 0;
    const double p = point / (maxCount * kBoxes) * 100.0;
    if (p >= 100) return 100;
    return p > 0 ? static_cast<float>(p * 0.8) : 0.0f;
}

double UnionResearchView::point() const { return numberIn(m_info, "point"); }

bool UnionResearchView::boxOpened(int box) const { return GuildTables::researchBoxOpened(m_boxes, box); }

// With a limit of 25, 60 points and box 1 opened, boxes 1 and 2 are reached (25 and 50) and box 3
// is not (75), so the result is 1. Without the check on the limit, each threshold would be 0 and
// unopened boxes would count with no progress at all.
int UnionResearchView::boxesReady() const {
    const double maxCount = Player::getUnionMaxRoleCount().toNumber().value_or(0);
    if (!(maxCount > 0)) return 0;
    int ready = 0;
    for (int box = 1; box <= kBoxes; ++box) ready += point() >= maxCount * box && !boxOpened(box);
    return ready;
}

// Each field is replaced only when the reply carries it in the expected form, so a partial reply
// leaves the rest of the state standing.
void UnionResearchView::takeState(const Value& reply) {
    if (const Value info = reply.get("influenceResearchInfo"); info.isTable()) m_info = info;
    if (const auto type = reply.get("influenceResearchType").toNumber()) m_type = *type;
    if (const Value boxes = reply.get("influenceResearchBox"); boxes.isTable()) m_boxes = boxes;
}

void UnionResearchView::draw() {
    const Value record = Player::unionData();
    // Returning before the first label keeps the page as it was, with the kind panels still hidden
    // if nothing has been drawn yet.
    if (record.get("level").isNil()) return;
    using uifunctions::setLabel;
    setLabel(ui("Text_name"), record.get("name").toText());
    setLabel(ui("Text_level"), record.get("level").toText());
    setLabel(ui("Text_contribution"), record.get("contribution").toText());
    setLabel(ui("Text_point"), m_info.get("point").toText());
    setLabel(ui("Text_count"), m_info.get("count").toText() + "/" + record.get("roleCount").toText());

    const double maxCount = numberIn(record, "maxCount");
    const bool boxes = maxCount > 0;
    setBar(ui("LoadingBar_research"), barPercent(point(), maxCount));
    for (int box = 1; box <= kBoxes; ++box) {
        const std::string n = std::to_string(box);
        const double threshold = maxCount * box;
        if (auto image = ui("Image_box" + n)) image->setVisible(boxes);
        if (auto label = ui("Text_box" + n)) {
            label->setVisible(boxes);
            setLabel(label, "(" + platform::numberToText(threshold) + ")");
        }
        // This is the same test that boxesReady counts, box by box; the two must change together,
        // or the glows and the red-dot count would disagree.
        if (auto glow = ui("Image_glow" + n)) glow->setVisible(boxes && point() >= threshold && !boxOpened(box));
    }

    const double exp = numberIn(record, "exp"), fullExp = numberIn(record, "fullExp");
    setLabel(ui("Text_exp"), record.get("exp").toText() + "/" + record.get("fullExp").toText());
    // 30 of 120 experience gives 25 percent; a missing or zero fullExp gives an empty bar instead
    // of a division by zero.
    setBar(ui("LoadingBar_exp"), fullExp > 0 ? static_cast<float>(exp / fullExp * 100.0) : 0.0f);

    for (int kind = 1; kind <= kKinds; ++kind) {
        const std::string n = std::to_string(kind);
        const Value row = SysData::getInfluenceResearchBaseData(Value(kind));
        if (auto panel = ui("Panel_kind" + n)) panel->setVisible(true);
        setLabel(ui("Text_value" + n), plus(row.get("addValue")));
        setLabel(ui("Text_addExp" + n), plus(row.get("addExp")));
        setLabel(ui("Text_addContribution" + n), plus(row.get("addContribution")));
        setLabel(ui("Text_cost" + n), plus(row.get("needMoney")));
        // The kind already researched shows its mark in place of the cost. With m_type 0 no kind
        // matches, so all three show their cost.
        const bool done = m_type == kind;
        if (auto mark = ui("Image_done" + n)) mark->setVisible(done);
        if (auto icon = ui("Image_cost" + n)) icon->setVisible(!done);
        if (auto cost = ui("Text_cost" + n)) cost->setVisible(!done);
        // Kind 1 fills slot 0. The text is kept here so that the delayed toast needs no table
        // lookup; it stays empty until the first draw, and toastLater skips an empty text.
        m_toasts[kind - 1] = functions::getString(kDoneToast, row.get("addValue"), row.get("addExp"),
                                                  row.get("addContribution"));
    }
}

void UnionResearchView::playEffect(const char* movement) {
    if (auto effect = ui<platform::Armature>("ArmatureNode_effect")) effect->getAnimation().play(movement);
}

void UnionResearchView::toastLater(int kind) {
    // A timer still pending is stopped first, so an earlier research cannot cut the new effect
    // short or show its toast on top.
    if (m_toastTimer) stopAction(m_toastTimer);
    // The callback keeps the object id and looks the view up again when it runs, so it does
    // nothing if the view is no longer found.
    const ObjectId self = getObjectID();
    m_toastTimer = runAction(platform::Sequence::create({
        platform::DelayTime::create(kToastDelay),
        platform::CallFunc::create([self, kind] {
            auto view = functions::getObjectByIDAs<UnionResearchView>(self);
            if (!view) return;
            // Cleared as the action ends, so that the next toastLater does not try to stop a
            // finished one.
            view->m_toastTimer.reset();
            view->playEffect(kIdle);
            // Kind 0 means no research was confirmed on this page; the effect still returns to
            // idle, but no toast is shown.
            if (kind >= 1 && kind <= kKinds && !view->m_toasts[kind - 1].empty())
                showTips(Value(view->m_toasts[kind - 1]));
        }),
    }));
}

void UnionResearchView::OnKindClick(const Args& args) {
    const int kind = tagOf(args);
    // m_type starts at 0, which also means that research is possible, so m_loaded is needed to
    // tell an unknown state from a free one.
    if (!m_loaded || m_type != 0 || kind < 1 || kind > kKinds) return;
    const Value row = SysData::getInfluenceResearchBaseData(Value(kind));
    const auto icon = ImageConst::get("MONEY", kind == 1 ? "COIN" : "DIAMOND");
    const ObjectId self = getObjectID();
    uifunctions::showConfirmTip(
        Value(functions::getString(kCostPrompt, std::string(icon.value_or("")), row.get("needMoney"))),
        Value(platform::Function([self, kind](const Args&) {
            // The kind is remembered on confirmation, not on the tap, so a dismissed prompt leaves
            // it alone. The request is sent even when the view is not found.
            if (auto view = functions::getObjectByIDAs<UnionResearchView>(self)) view->m_tappedKind = kind;
            UnionService::unionResearch(kind);
            return Value();
        })));
}

void UnionResearchView::OnBoxClick(const Args& args) {
    const int box = tagOf(args);
    if (box < 1 || box > kBoxes) return;
    // The dialog opens for boxes that are not reached or already opened too; it decides by itself
    // from the progress and opened list passed here.
    ViewManager::getInstance().openView(
        ViewConst::UNIONRESEARCHBOX_VIEW(),
        Value::record({{"index", box}, {"point", point()}, {"box", m_boxes}}));
}

void UnionResearchView::OnRuleClick(const Args&) {
    ViewManager::getInstance().openView(ViewConst::RULEINFO_VIEW(), Value(kRulesPage));
}

void UnionResearchView::OnCloseClick(const Args&) {
    ViewManager::getInstance().closeView(ViewConst::UNIONRESEARCH_VIEW());
}

void UnionResearchView::OnUnionInfoChange(const Args&) {
    if (m_loaded) draw();
}

void UnionResearchView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    // Only a granted reply changes anything: a refusal keeps the page as it was.
    if (msgFlag.toNumber() != 1.0) return;
    const auto id = msgId.toNumber();
    if (id == MsgID::GET_UNION_RESEARCH) {
        takeState(msgData);
        m_loaded = true;
        draw();
    } else if (id == MsgID::TO_UNION_RESEARCH) {
        // Only these two fields are handed on, so a box list in this reply would not touch
        // m_boxes.
        takeState(Value::record({{"influenceResearchInfo", msgData.get("influenceResearchInfo")},
                                 {"influenceResearchType", msgData.get("influenceResearchType")}}));
        m_loaded = true;
        Value record = Player::unionData();
        // Copies the reply's values into the guild record under the record's own names, such as
        // influenceLevel to level. Absent values are skipped so that they do not erase what the
        // record holds; losing level would stop draw altogether.
        for (const auto& [from, to] : {std::pair{"contribution", "contribution"}, std::pair{"exp", "exp"},
                                       std::pair{"influenceFullExp", "fullExp"},
                                       std::pair{"influenceLevel", "level"}})
            if (const Value v = msgData.get(from); !v.isNil() && record.isTable()) record.set(to, v);
        RedCache::getInstance().setUnionSearchValue(Value(0));
        playEffect(kResearching);
        // Uses the kind noted at confirmation, since the toast is picked by the tapped kind and
        // not by the type in the reply.
        toastLater(m_tappedKind);
        // This branch does not call draw itself: the event reaches OnUnionInfoChange, which
        // redraws because m_loaded is already set. It must follow the record update, or the page
        // would be drawn with the old values.
        functions::dispatchGlobalEvent("global_union_info_change");
    } else if (id == MsgID::GET_RESEARCHBOX) {
        if (const Value boxes = msgData.get("influenceResearchBox"); boxes.isTable()) m_boxes = boxes;
        draw();
        // Counted after m_boxes is replaced, so the box just opened no longer adds to the number.
        // The first argument stays nil here, while the research branch sets that one and leaves
        // the second out.
        RedCache::getInstance().setUnionSearchValue(Value(), Value(boxesReady()));
    }
}

// The names must match the strings given to bindButtonClick and listenGlobalEvent in the
// constructor.
PLATFORM_DEFINE_METHODS(UnionResearchView, (BaseUI)) {
    t.add("OnKindClick", &UnionResearchView::OnKindClick);
    t.add("OnBoxClick", &UnionResearchView::OnBoxClick);
    t.add("OnRuleClick", &UnionResearchView::OnRuleClick);
    t.add("OnCloseClick", &UnionResearchView::OnCloseClick);
    t.add("OnUnionInfoChange", &UnionResearchView::OnUnionInfoChange);
}

}  // namespace qorble
