/*
 * Drives a workshop with three tabs: composing five objects of one star, starring one down, and
 * casting from three contract units. Pickers or the auto-fill write ids into the selection lists,
 * a show method redraws the frames and the cost from them, and the action button sends a request.
 * A successful reply plays an effect, and the result is shown and the selection emptied only when
 * that effect ends. Taps are ignored while it runs, because the result step still reads the
 * selection and values stored when it was displayed. The current tab decides which frames the
 * emptying methods touch.
 */
#include "app/views/compose/ComposeView.h"

#include <map>

#include "app/cache/Cache.h"
#include "app/cache/CacheExtend.h"
#include "app/cache/Player.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/common/FunctionsView.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"
#include "app/const/ImageConst.h"
#include "app/manager/AudioManager.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/ComposeService.h"
#include "app/utils/FunctionsObjects.h"
#include "app/views/common/NodeSet.h"
#include "app/views/common/ShowCommonTips.h"
#include "app/views/common/UIFunction.h"

namespace qorble {

using compose::Kind;
using compose::Purpose;
using platform::Args;
using platform::NodePtr;
using platform::Value;

// Registers the button handlers by name. The material and contract frames are missing on purpose:
// the constructor attaches listeners to them in a loop.
PLATFORM_DEFINE_METHODS(ComposeView, (BaseUI)) {
    t.add("OnClick_ui_btn_tab1", &ComposeView::OnClick_ui_btn_tab1);
    t.add("OnClick_ui_btn_tab2", &ComposeView::OnClick_ui_btn_tab2);
    t.add("OnClick_ui_btn_tab3", &ComposeView::OnClick_ui_btn_tab3);
    t.add("OnClick_ui_btn_rule", &ComposeView::OnClick_ui_btn_rule);
    t.add("OnClick_ui_btn_close", &ComposeView::OnClick_ui_btn_close);
    t.add("OnClick_ui_btn_autoEquip", &ComposeView::OnClick_ui_btn_autoEquip);
    t.add("OnClick_ui_btn_autoMonster", &ComposeView::OnClick_ui_btn_autoMonster);
    t.add("OnClick_ui_btn_operate", &ComposeView::OnClick_ui_btn_operate);
    t.add("OnClick_ui_btn_center", &ComposeView::OnClick_ui_btn_center);
    t.add("OnClick_ui_btn_autoCast", &ComposeView::OnClick_ui_btn_autoCast);
    t.add("OnClick_ui_btn_cast", &ComposeView::OnClick_ui_btn_cast);
    t.add("OnClick_ui_btn_crystalCenter", &ComposeView::OnClick_ui_btn_crystalCenter);
}

namespace {

// Tab numbers, compared with m_tab and also used to form the names of the tab buttons.
constexpr int kCompose = 1, kStarDown = 2, kCasting = 3;
constexpr int kNoStuff = 2000029, kNothingChosen = 2000030, kNoContracts = 2000115;
constexpr int kNoEquips = 2000125, kNoMonsters = 2000126;
constexpr int kVipNeeded = 2000131, kStarDownConfirm = 2000132;
constexpr double kStarDownVip = 2;
constexpr int kComposeRule = 4, kStarDownRule = 5;
// Matches the five material frames that show the returned item in the star-down preview.
constexpr double kStarDownCount = 5;

std::string image(std::string_view group, std::string_view key) {
    return std::string(ImageConst::get(group, std::string(key)).value_or(""));
}
std::string plus() { return image("BUTTON_ADD", "HECHENG"); }
std::string question() { return image("BUTTON_ADD", "WENHAO"); }

// Takes a monster's head from its base row, without regard to the stage, unlike the picker's
// cells.
std::string iconOf(Kind kind, const Value& record) {
    if (kind == Kind::Monster)
        return functions::getMonsterHeadIcon(
            Cache::getMonsterDataById(record.get("baseMonsterId")).get("headIcon").textView());
    return functions::getItemIcon(Cache::getEquipDataById(record.get("baseEquipId")).get("icon").textView());
}

void open(const ViewEntryPtr& entry, const Value& data = {}) {
    ViewManager::getInstance().openView(entry, data);
}

// Builds a separate table, so a picker works on its own list and not on the member vector.
Value idList(const std::vector<Value>& ids) {
    Value list = Value::table();
    for (const Value& id : ids) list.asTable()->push(id);
    return list;
}

Value textIds(const std::vector<Value>& ids) {
    std::vector<std::string> texts;
    for (const Value& id : ids) texts.push_back(id.toText());
    return Cache::textList(texts);
}

// Wraps a single reward in a list, the form showGetItems expects.
Value reward(double type, const Value& baseId, double count) {
    Value list = Value::table();
    list.asTable()->push(Value::record({{"type", type}, {"baseId", baseId}, {"count", count}}));
    return list;
}

// The first product of a contract item's casting row: {type, id}; nil without one.
Value castProduct(const Value& contractItem) {
    const Value row = SysData::getCompoundBaseDataByCastItemId(rows::toInt(contractItem.toNumber().value_or(0)));
    // A casting row may name several products; the screen shows and announces just the first.
    const auto products = SysData::getShowDataByComposeStr(rows::text(row, "getOutfit"));
    return products.empty() ? Value() : products.front();
}

}  // namespace

ComposeView::ComposeView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), data) {
    // The listeners find the view by id when they fire, so a listener that outlives the view does
    // nothing.
    const ObjectId self = getObjectID();
    const auto wire = [this, self](const std::string& name, void (ComposeView::*tap)()) {
        addTouchEventListener(ui(name), [self, tap](Widget&, TouchEventType type, const Args&) {
            auto view = functions::getObjectByIDAs<ComposeView>(self);
            // The same two conditions as in pressed(), repeated because these listeners receive
            // the touch type directly. The methods they call need no effect check of their own.
            if (type == TouchEventType::Ended && view && !view->m_effect) (view.get()->*tap)();
        });
    };
    // Frames the layout does not contain are skipped.
    for (int k = 1; k <= compose::kMaxStuff; ++k)
        if (ui("btn_stuff" + std::to_string(k))) wire("btn_stuff" + std::to_string(k), &ComposeView::onStuffFrame);
    for (int k = 1; k <= compose::kCastUnits; ++k)
        if (ui("btn_crystal" + std::to_string(k)))
            wire("btn_crystal" + std::to_string(k), &ComposeView::onCrystalFrame);
    const NodeSet nodes(*this);
    nodes.show("Node_effect", false);
    nodes.show("Node_castEffect", false);
    // The reset sets up the tab-dependent nodes and empties the lists, so the drawing call after
    // it starts from an empty selection.
    reset();
    showComposeInfo();
}

// Gate for the registered button handlers: a finished touch, and no effect running.
bool ComposeView::pressed(const Args& args) const { return uifunctions::touchEnded(args) && !m_effect; }

// --- tabs and emptying -------------------------------------------------------------------------

void ComposeView::selectTab(int tab) {
    // Tapping the current tab keeps its selection. For a real change m_tab is set first, because
    // reset and the emptying methods draw for whichever tab it names.
    if (tab == m_tab) return;
    m_tab = tab;
    reset();
}

void ComposeView::reset() {
    const NodeSet nodes(*this);
    for (int t = 1; t <= 3; ++t)
        nodes.picture("btn_tab" + std::to_string(t), image("BUTTON_SHOP", t == m_tab ? "UP" : "DOWN"));
    nodes.show("Panel_stuff", m_tab != kCasting);
    nodes.show("Panel_crystal", m_tab == kCasting);
    nodes.show("btn_autoEquip", m_tab == kCompose);
    nodes.show("btn_autoMonster", m_tab == kCompose);
    nodes.show("Text_explain1", m_tab == kStarDown);
    nodes.show("Text_explain2", m_tab == kStarDown);
    nodes.enable("Text_operate", m_tab == kCompose);
    nodes.show("img_costCoin", m_tab == kCompose);
    nodes.show("img_costDiamond", m_tab == kStarDown);
    // The remembered contract is forgotten on entering the casting tab, so its centre frame has no
    // product to show until a contract is chosen or cast.
    if (m_tab == kCasting) {
        nodes.show("Node_crystalCost", false);
        m_contractItem = Value();
    }
    emptyStuff();
    emptyCenter();
    // Cleared here as well because emptyStuff, on the casting tab, returns before it reaches the
    // monsters and equipment.
    m_monsters.clear();
    m_equips.clear();
    m_crystals = Value::table();
}

// Empties the input side of the current tab, in the frames and in the selection. It leaves
// m_contractItem and m_result alone, so callers can use them afterwards.
void ComposeView::emptyStuff() {
    const NodeSet nodes(*this);
    if (m_tab == kCasting) {
        for (int k = 1; k <= compose::kCastUnits; ++k)
            showFrame("crystal" + std::to_string(k), plus(), 1);
        nodes.show("Node_crystalCost", false);
        m_crystals = Value::table();
        return;
    }
    for (int k = 1; k <= compose::kMaxStuff; ++k) {
        const std::string n = std::to_string(k);
        // The material frames take input when composing and so show a plus; in a star-down they
        // hold the output and show a question mark.
        showFrame("stuff" + n, m_tab == kCompose ? plus() : question(), 1);
        nodes.show("img_name" + n, false);
        nodes.show("Text_name" + n, false);
    }
    nodes.show("Node_cost", false);
    m_monsters.clear();
    m_equips.clear();
    // Repeated on each emptying outside the casting tab, so the badges follow the caches after
    // objects were used up.
    refreshAutoBadges();
}

void ComposeView::emptyCenter() {
    if (m_tab == kCasting) {
        showFrame("crystalCenter", question(), 1);
        return;
    }
    // The centre is the reverse of the material frames: output when composing, input in a
    // star-down. Clearing m_result also stops a tap on the centre from opening an earlier product.
    showFrame("center", m_tab == kCompose ? question() : plus(), 1);
    m_result = Value();
}

void ComposeView::refreshAutoBadges() {
    const auto fillable = [](Kind kind) {
        std::map<double, int> byStar;
        for (const Value& record : compose::candidates(kind, Purpose::Compose)) ++byStar[compose::starOf(kind, record)];
        // A badge means the auto-fill would succeed: some star from 1 to 6 has at least five
        // candidates. Four monsters of star 2 and three of star 3 give no badge, as stars are not
        // mixed.
        for (const auto& [star, n] : byStar)
            if (star >= 1 && star <= 6 && n >= compose::kMaxStuff) return true;
        return false;
    };
    const NodeSet nodes(*this);
    nodes.show("img_redMonster", fillable(Kind::Monster));
    nodes.show("img_redEquip", fillable(Kind::Equip));
}

void ComposeView::showFrame(const std::string& frame, const std::string& icon, const Value& star) {
    // The name is a suffix shared by two nodes: "stuff3" puts the quality frame on btn_stuff3 and
    // the icon on img_stuff3.
    const NodeSet nodes(*this);
    nodes.picture("btn_" + frame, functions::getQualityIconByStar(star));
    nodes.picture("img_" + frame, icon);
}

void ComposeView::showCost(double cost) {
    const NodeSet nodes(*this);
    const bool casting = m_tab == kCasting;
    nodes.show(casting ? "Node_crystalCost" : "Node_cost", true);
    nodes.text(casting ? "Text_crystalCost" : "Text_cost", Value(cost).toText());
}

// --- what the pickers call ---------------------------------------------------------------------

void ComposeView::insertMonsterId(const Value& id) {
    // A sixth id is dropped without notice, which keeps the selection within the five frames.
    if (static_cast<int>(m_monsters.size()) < compose::kMaxStuff) m_monsters.push_back(id);
}

void ComposeView::insertEquipId(const Value& id) {
    if (static_cast<int>(m_equips.size()) < compose::kMaxStuff) m_equips.push_back(id);
}

// Clearing the other kind matters because the drawing and sending code tests the monsters first; a
// leftover monster would hide a newly chosen piece of equipment.
void ComposeView::updateMonsterId(const Value& id) {
    m_monsters = {id};
    m_equips.clear();
    m_crystals = Value::table();
}

void ComposeView::updateEquipId(const Value& id) {
    m_equips = {id};
    m_monsters.clear();
    m_crystals = Value::table();
}

void ComposeView::updateCrystalIds(const Value& ids) {
    m_monsters.clear();
    m_equips.clear();
    // Copies the ids into a new table, so emptying or refilling the selection later does not
    // change the caller's list.
    m_crystals = Value::table();
    for (const Value& id : compose::idsOf(ids)) m_crystals.asTable()->push(id);
}

// Draws the compose selection, in which monsters take precedence over equipment. Just the frames
// with an id are redrawn, and an empty selection goes through emptyStuff to clear the frames.
void ComposeView::showComposeInfo() {
    const NodeSet nodes(*this);
    const bool monsters = !m_monsters.empty();
    const std::vector<Value>& ids = monsters ? m_monsters : m_equips;
    if (ids.empty()) {
        emptyStuff();
    } else {
        const Kind kind = monsters ? Kind::Monster : Kind::Equip;
        double star = 0;
        for (std::size_t k = 0; k < ids.size(); ++k) {
            const Value record = compose::owned(kind, ids[k]);
            const double s = compose::starOf(kind, record);
            // The cost depends on the kind and the star of the first choice. The picker and the
            // auto-fill offer matching stars for the rest.
            if (k == 0) star = s;
            showFrame("stuff" + std::to_string(k + 1), iconOf(kind, record), s);
        }
        showCost(SysData::getComposeConsumeCoin(static_cast<int>(kind), static_cast<std::int64_t>(star)));
    }
    emptyCenter();
}

void ComposeView::showDeComposeInfo() {
    const bool monster = !m_monsters.empty();
    if (!monster && m_equips.empty()) return;
    const Kind kind = monster ? Kind::Monster : Kind::Equip;
    const Value record = compose::owned(kind, monster ? m_monsters.front() : m_equips.front());
    if (!record.isTable()) return;  // no longer owned
    // The star is kept because the result is shown after the reply, when the record may be gone
    // from the cache. The cost is kept for the text of the confirmation.
    m_starDownStar = compose::starOf(kind, record);
    showFrame("center", iconOf(kind, record), m_starDownStar);
    const NodeSet nodes(*this);
    nodes.show("Text_explain2", false);
    m_starDownCost = SysData::getDeComposeConsumeDiamond(static_cast<int>(kind), static_cast<std::int64_t>(m_starDownStar));
    showCost(m_starDownCost);
    const auto returned = SysData::getDeComposeOutfit(static_cast<int>(kind), static_cast<std::int64_t>(m_starDownStar));
    if (!returned || returned->empty()) return;
    // The first returned item fills the five frames, so the preview stands for five pieces of one
    // item.
    const Value& first = returned->front();
    for (int k = 1; k <= compose::kMaxStuff; ++k) {
        const std::string n = std::to_string(k);
        showFrame("stuff" + n, functions::getItemIcon(first.get("icon").textView()), first.get("star"));
        nodes.show("img_name" + n, true);
        nodes.show("Text_name" + n, true);
        nodes.text("Text_name" + n, rows::text(first, "name"));
    }
}

void ComposeView::showCrystalInfo() {
    const auto entries = compose::idsOf(m_crystals);
    if (entries.empty()) return;
    const Value item = compose::ownedItem(entries.front());
    const Value row = Cache::getOutfitDataById(item.get("baseOutfitId"));
    if (!row.isTable()) return;
    // Remembers the contract's base id and not the owned id: the casting row is looked up by it,
    // also after the cast has used up the units.
    m_contractItem = item.get("baseOutfitId");
    // Bounded by both the selection and the three frames; with two units chosen the third frame
    // stays as it was.
    for (std::size_t k = 0; k < entries.size() && k < compose::kCastUnits; ++k)
        showFrame("crystal" + std::to_string(k + 1), functions::getItemIcon(row.get("icon").textView()),
                  row.get("star"));
    showCost(rows::num(SysData::getCompoundBaseDataByCastItemId(rows::toInt(rows::num(item, "baseOutfitId"))),
                       "needMoney"));
    // Removes the product picture of an earlier cast once new contracts are laid in.
    emptyCenter();
}

// --- auto-fill ---------------------------------------------------------------------------------

void ComposeView::autoFill(Kind kind) {
    // The cursor remembers, per kind, the star last tried, so repeated presses walk through the
    // stars that can be filled.
    int& cursor = m_cursor[kind == Kind::Equip ? 0 : 1];
    if (cursor > 6) cursor = 0;
    const auto all = compose::candidates(kind, Purpose::Compose);
    // Emptied before the search, so when no star has enough candidates the drawing call below
    // shows empty frames instead of the old selection.
    m_monsters.clear();
    m_equips.clear();
    // Seven tries cover the six stars and come back to the starting one. With the cursor at 3 the
    // order is 4, 5, 6, 1, 2, 3, 4, so star 3 is found again even if it alone has five candidates.
    for (int tries = 0; tries < 7; ++tries) {
        cursor = cursor >= 6 ? 1 : cursor + 1;
        std::vector<Value> ids;
        for (const Value& record : all)
            if (compose::starOf(kind, record) == cursor && static_cast<int>(ids.size()) < compose::kMaxStuff)
                ids.push_back(record.get("id"));
        // Needs a full set: a star with four candidates is passed over, not filled in part.
        if (static_cast<int>(ids.size()) < compose::kMaxStuff) continue;
        (kind == Kind::Equip ? m_equips : m_monsters) = ids;
        showComposeInfo();
        return;
    }
    showComposeInfo();
    functions::showCommonTips(functions::getString(kind == Kind::Equip ? kNoEquips : kNoMonsters));
}

void ComposeView::autoCast() {
    m_crystals = Value::table();
    const auto owned = compose::contracts();
    // The contract order is the outer loop, so it outranks the order of the cache. With 4 units of
    // 1162 and 9 of 1163, 1162 is taken.
    for (std::int64_t contract : compose::kContracts)
        for (const Value& item : owned)
            if (rows::num(item, "baseOutfitId") == static_cast<double>(contract) &&
                rows::num(item, "count") >= compose::kCastUnits) {
                // One record with at least three units supplies the cast, and its id is entered
                // once per unit, as the picker would do.
                for (int k = 0; k < compose::kCastUnits; ++k) m_crystals.asTable()->push(item.get("id"));
                showCrystalInfo();
                return;
            }
    emptyStuff();  // nothing castable: the frames show no stale selection
}

// --- controls ----------------------------------------------------------------------------------

void ComposeView::OnClick_ui_btn_tab1(const Args& args) { if (pressed(args)) selectTab(kCompose); }
void ComposeView::OnClick_ui_btn_tab2(const Args& args) { if (pressed(args)) selectTab(kStarDown); }
void ComposeView::OnClick_ui_btn_tab3(const Args& args) { if (pressed(args)) selectTab(kCasting); }

void ComposeView::OnClick_ui_btn_rule(const Args& args) {
    if (pressed(args)) open(ViewConst::RULEINFO_VIEW(), Value(m_tab == kCompose ? kComposeRule : kStarDownRule));
}

void ComposeView::OnClick_ui_btn_close(const Args& args) {
    if (pressed(args)) onClose(false);
}

void ComposeView::OnClick_ui_btn_autoEquip(const Args& args) {
    if (pressed(args) && m_tab == kCompose) autoFill(Kind::Equip);
}

void ComposeView::OnClick_ui_btn_autoMonster(const Args& args) {
    if (pressed(args) && m_tab == kCompose) autoFill(Kind::Monster);
}

// The selection picks the picker's mode: 1 for either kind, 2 for further monsters, 3 for further
// equipment. With five ids chosen a tap on a frame does nothing.
void ComposeView::onStuffFrame() {
    if (m_tab != kCompose) return;
    if (m_monsters.empty() && m_equips.empty()) {
        open(ViewConst::SELECTCOMPOSESTUFF_VIEW(), Value::record({{"mode", 1}, {"ids", Value::table()}}));
    } else if (!m_monsters.empty()) {
        if (static_cast<int>(m_monsters.size()) < compose::kMaxStuff)
            open(ViewConst::SELECTCOMPOSESTUFF_VIEW(), Value::record({{"mode", 2}, {"ids", idList(m_monsters)}}));
    } else if (static_cast<int>(m_equips.size()) < compose::kMaxStuff) {
        open(ViewConst::SELECTCOMPOSESTUFF_VIEW(), Value::record({{"mode", 3}, {"ids", idList(m_equips)}}));
    }
}

// Composes or stars down, depending on the tab. The selection is not emptied on sending; that
// waits for a successful reply.
void ComposeView::OnClick_ui_btn_operate(const Args& args) {
    if (!pressed(args)) return;
    if (m_tab == kCompose) {
        // The request takes a full set of five, with type 1 for monsters and 2 for equipment. With
        // fewer a tip is shown and nothing is sent.
        if (static_cast<int>(m_monsters.size()) == compose::kMaxStuff)
            ComposeService::toCompose(Value::record({{"type", 1}, {"list", textIds(m_monsters)}}));
        else if (static_cast<int>(m_equips.size()) == compose::kMaxStuff)
            ComposeService::toCompose(Value::record({{"type", 2}, {"list", textIds(m_equips)}}));
        else
            functions::showCommonTips(functions::getString(kNoStuff));
        return;
    }
    if (m_tab != kStarDown) return;
    if (m_monsters.empty() && m_equips.empty()) {
        functions::showCommonTips(functions::getString(kNothingChosen));
        return;
    }
    // Checked before the confirmation, so a player below level 2 is offered the shop and no
    // request is made. A level that is not a number counts as 0.
    if (Player::getVipLevel().toNumber().value_or(0) < kStarDownVip) {
        const Value toRecharge = Value(platform::Function([](const Args&) {
            open(ViewConst::MAIN_VIEW());
            open(ViewConst::SHOP_VIEW(), Value::record({{"pageIndex", 4}, {"costRMB", 0}}));
            return Value();
        }));
        uifunctions::showConfirmTip(functions::getString(kVipNeeded), toRecharge);
        return;
    }
    // Kind and id are captured by value when the dialog opens, so confirming sends the object
    // chosen then.
    const bool monster = !m_monsters.empty();
    const Value id = monster ? m_monsters.front() : m_equips.front();
    const Value send = Value(platform::Function([monster, id](const Args&) {
        ComposeService::toDeCompose(Value::record({{"type", monster ? 1 : 2}, {"id", id}}));
        return Value();
    }));
    uifunctions::showConfirmTip(functions::getString(kStarDownConfirm, m_starDownCost), send);
}

void ComposeView::OnClick_ui_btn_center(const Args& args) {
    if (!pressed(args)) return;
    if (m_tab == kCompose) {
        // Set while a composed product is on display; without one the tap has nothing to open.
        if (!m_result.isTable()) return;
        if (rows::num(m_result, "kind") == static_cast<double>(Kind::Monster))
            open(ViewConst::MONSTERDATA_VIEW(), Value::record({{"data", m_result.get("record")}, {"mode", 3}}));
        else
            open(ViewConst::EQUIPINFO_VIEW(), Value::record({{"data", m_result.get("record")}, {"mode", 2}}));
    } else if (m_tab == kStarDown) {
        // The current choice goes along, and the picker disables its button.
        open(ViewConst::SELECTCOMPOSESTUFF_VIEW(),
             Value::record({{"mode", 4}, {"ids", idList(m_monsters.empty() ? m_equips : m_monsters)}}));
    }
}

void ComposeView::onCrystalFrame() {
    if (m_tab == kCasting) open(ViewConst::SELECTCOMPOSECRYSTAL_VIEW(), Value::record({{"ids", m_crystals}}));
}

void ComposeView::OnClick_ui_btn_autoCast(const Args& args) {
    if (pressed(args) && m_tab == kCasting) autoCast();
}

void ComposeView::OnClick_ui_btn_cast(const Args& args) {
    if (!pressed(args) || m_tab != kCasting) return;
    const auto entries = compose::idsOf(m_crystals);
    // Exactly three units are needed, although the request below carries one id.
    if (static_cast<int>(entries.size()) != compose::kCastUnits) {
        functions::showCommonTips(functions::getString(kNoContracts));
        return;
    }
    // One id: the server consumes three units of that record.
    ComposeService::toCompose(Value::record({{"type", 3}, {"list", textIds({entries.front()})}}));
}

void ComposeView::OnClick_ui_btn_crystalCenter(const Args& args) {
    if (!pressed(args) || m_tab != kCasting) return;
    // Reacts while no units are laid in but a contract is remembered, as after a cast, and shows
    // the details of that contract's product.
    if (!compose::idsOf(m_crystals).empty() || m_contractItem.isNil()) return;
    const Value product = castProduct(m_contractItem);
    if (product.isTable()) functions::showItemInfo(Cache::getDataByTypeAndId(2, product.get("id")), 2);
}

// --- replies and effects -----------------------------------------------------------------------

void ComposeView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    // The base class handles the message first, before the flag is examined.
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgFlag.toNumber() != 1.0) return;  // a refusal keeps the selection and plays nothing
    const ObjectId self = getObjectID();
    switch (msgId.asInt()) {
        case MsgID::TO_COMPOSE:
            // A successful compose or cast restarts both cursors, so the next auto-fill begins at
            // star 1.
            m_cursor = {0, 0};
            if (m_tab == kCasting) {
                playEffect("Node_castEffect", [self] {
                    if (auto view = functions::getObjectByIDAs<ComposeView>(self)) view->showCastResult();
                });
            } else {
                // Taken out of the reply now and captured by value, since they are shown when the
                // effect ends. With several records the centre keeps the last one, monsters coming
                // after equipment.
                const Value equips = msgData.get("roleEquip"), monsters = msgData.get("roleMonster");
                playEffect("Node_effect", [self, equips, monsters] {
                    auto view = functions::getObjectByIDAs<ComposeView>(self);
                    if (!view) return;
                    for (const Value& record : rows::rowsOf(equips)) view->showComposeResult(Kind::Equip, record);
                    for (const Value& record : rows::rowsOf(monsters)) view->showComposeResult(Kind::Monster, record);
                });
            }
            break;
        case MsgID::TO_DECOMPOSE:
            playEffect("Node_effect", [self] {
                if (auto view = functions::getObjectByIDAs<ComposeView>(self)) view->showDeComposeResult();
            });
            break;
        default:
            break;
    }
}

// Shows the node, blocks taps through m_effect and runs the follow-up after kEffectTime. If the
// view is gone by then, the follow-up is dropped with it and no reward dialog opens.
void ComposeView::playEffect(const char* node, std::function<void()> then) {
    NodeSet(*this).show(node, true);
    playUIAnimation("Animation1");
    AudioManager::getInstance().playSound(kEffectSound);
    m_effect = true;
    const ObjectId self = getObjectID();
    const std::string name(node);
    doWithDelay(kEffectTime, [self, name, then = std::move(then)] {
        auto view = functions::getObjectByIDAs<ComposeView>(self);
        if (!view) return;
        NodeSet(*view).show(name, false);
        // Released before the follow-up runs, so the view accepts taps again when the result is
        // drawn.
        view->m_effect = false;
        then();
    }, "effect");
}

void ComposeView::showComposeResult(Kind kind, const Value& record) {
    // Clears the used selection and the cost first. It does not touch the centre, which then
    // receives the product.
    emptyStuff();
    showFrame("center", iconOf(kind, record), compose::starOf(kind, record));
    m_result = Value::record({{"kind", static_cast<int>(kind)}, {"record", record}});
    // The reward type follows the kind: 3 for equipment, 4 for a monster.
    if (kind == Kind::Equip)
        uifunctions::showGetItems(reward(3, record.get("baseEquipId"), 1));
    else
        uifunctions::showGetItems(reward(4, record.get("baseMonsterId"), 1));
}

void ComposeView::showDeComposeResult() {
    // The kind is read from the selection, so this must come before the emptying calls below. The
    // star comes from m_starDownStar, saved when the choice was drawn.
    const Kind kind = m_monsters.empty() ? Kind::Equip : Kind::Monster;
    const auto returned = SysData::getDeComposeOutfit(static_cast<int>(kind), static_cast<std::int64_t>(m_starDownStar));
    if (returned && !returned->empty())
        uifunctions::showGetItems(reward(2, returned->front().get("id"), kStarDownCount));
    emptyCenter();
    emptyStuff();
    m_starDownStar = 0;
    m_monsters.clear();
    m_equips.clear();
}

void ComposeView::showCastResult() {
    const NodeSet nodes(*this);
    nodes.show("Node_crystalCost", false);
    nodes.text("Text_crystalCost", "");
    // Resolved from the remembered contract, which emptyStuff leaves in place. Without a product
    // the frames are still emptied, but the centre stays unchanged and no reward dialog opens.
    const Value product = castProduct(m_contractItem);
    emptyStuff();
    if (!product.isTable()) return;
    showFrame("crystalCenter", functions::getItemIcon(product.get("icon").textView()), product.get("star"));
    uifunctions::showGetItems(reward(2, product.get("id"), 1));
}

}  // namespace qorble
