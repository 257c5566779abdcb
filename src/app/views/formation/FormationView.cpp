/*
 * Draws the team screen from cached records and turns touches into other screens.
 * showFightMonsterList rebuilds the six slots, chooses the selected one and hands over to
 * updateFormationView, which fills the card and the equipment or chip panel. Drawing the panel
 * also records what each frame holds, and the touch handlers act on that record, so the two must
 * stay in step. A wish to select a particular monster waits in m_requestId until the next rebuild.
 * One-key wear sends a request, and its reply starts a rebuild.
 */
#include "app/views/formation/FormationView.h"

#include <cmath>

#include "app/cache/Cache.h"
#include "app/cache/CacheExtend.h"
#include "app/cache/Player.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/common/FunctionsView.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"
#include "app/const/ImageConst.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/EquipService.h"
#include "app/views/formation/OneKeyEquip.h"
#include "app/views/formation/TeamUi.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace qorble {
namespace {

using platform::Args;
using platform::NodePtr;
using platform::Value;
using platform::ui::Text;

constexpr float kSlotScale = 0.7f;
constexpr float kPressScale = 1.2f;
constexpr float kSlotBlink = 1.5f;
constexpr float kPanelBlink = 0.5f;
// Slots, equipment types and chip positions share this count and are numbered from 1, which is why
// the member arrays have seven elements and leave index 0 unused.
constexpr int kSlots = 6;

// The name "img_equip" with 3 gives "img_equip3", the scheme by which the numbered widgets of the
// layout are found.
std::string indexed(std::string_view name, int i) { return std::string(name) + std::to_string(i); }

// Compares ids by their text, so a number and a string that print alike are equal. A nil on the
// left never matches, which keeps two absent ids from counting as the same monster.
bool sameId(const Value& a, const Value& b) { return !a.isNil() && a.toText() == b.toText(); }

using TeamUi::setText;

using TeamUi::show;

// The player level from which a battle slot opens: slots 4-6 by their game-configuration rows.
double openLevelOf(int slot) {
    if (slot <= 3) return 0;
    // Slot 4 reads row 905, slot 5 row 906 and slot 6 row 907.
    return rows::num(Cache::getGameConfigDataById(901 + slot), "value");
}

// The lookup needs the stage as well as the base id, so a monster's name and pictures can change
// with its stage. The result may not be a table, and callers test it before reading fields.
Value stageRowOf(const Value& monster) {
    return SysData::getMonsterStageBaseData(monster.get("baseMonsterId"), monster.get("stage"));
}

// Whether the chip slot opens for the monster, and the text of its lock otherwise.
bool chipSlotOpen(int index, const Value& monster) {
    // At stage 1 with evolveLevel 5 and no rebirth, positions 1 to 3 are open and 4 to 6 closed;
    // stage 3 opens up to 5. A single rebirth opens all six whatever the stage.
    const double rebirth = rows::num(monster, "reincarnationNum");
    const double stage = rows::num(monster, "stage");
    if (index <= 2 || rebirth > 0) return true;
    switch (index) {
        case 3:
            return stage >= 2 || rows::num(monster, "evolveLevel") >= 5;
        case 4:
            return stage >= 2;
        case 5:
            return stage >= 3;
        default:
            return stage >= 4;
    }
}

void open(const ViewEntryPtr& entry, const Value& data = {}) {
    ViewManager::getInstance().openView(entry, data);
}

}  // namespace

// Handlers bound by string, such as "OnTechClick" and the global event's
// "updateFormationWholeView" in the constructor, rely on these names, so renaming an entry means
// changing both places.
PLATFORM_DEFINE_METHODS(FormationView, (BaseUI)) {
    t.add("updateFormationWholeView", &FormationView::updateFormationWholeView);
    t.add("OnClick_ui_btn_change", &FormationView::OnClick_ui_btn_change);
    t.add("OnClick_ui_btn_xinpian", &FormationView::OnClick_ui_btn_xinpian);
    t.add("OnClick_ui_btn_onechage", &FormationView::OnClick_ui_btn_onechage);
    t.add("OnTechClick", &FormationView::OnTechClick);
    t.add("OnAuracoreClick", &FormationView::OnAuracoreClick);
}

// buildStrip has to run before showFightMonsterList, which skips a slot that has no widget. Texts,
// stars and equipment frames are blanked first because with an empty team no later step fills
// them.
FormationView::FormationView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    clearCardTexts();
    for (int i = 1; i <= 7; ++i) show(ui(indexed("img_star", i)), false);
    hideEquipFrames();
    showModeControls();
    buildStrip();

    TeamUi::bindPress<FormationView>(*this, ui("img_embattle"), kPressScale,
                                     [](FormationView&) { open(ViewConst::EMBATTLE_VIEW()); });
    TeamUi::bindPress<FormationView>(*this, ui("img_friends"), kPressScale,
                                     [](FormationView&) { open(ViewConst::PARTNERS_VIEW()); });
    // The monster is looked up at the touch, not captured at binding, because the selection
    // changes during the life of the screen. The fruit screen takes this one's place, so this one
    // closes after opening it.
    TeamUi::bindPress<FormationView>(*this, ui("img_fruit"), kPressScale, [](FormationView& v) {
        Value monster = v.selectedMonster();
        if (monster.isNil()) return;
        open(ViewConst::FRUIT_VIEW(), monster);
        v.onClose(false);
    });
    TeamUi::bindRelease<FormationView>(*this, ui("img_monster"), [](FormationView& v) {
        Value monster = v.selectedMonster();
        if (monster.isNil()) return;
        open(ViewConst::MONSTERDATA_VIEW(), Value::record({{"data", monster}, {"mode", 1}}));
    });
    bindButtonClick(ui("Button_tech"), "OnTechClick");
    bindButtonClick(ui("Button_auracore"), "OnAuracoreClick");
    // Both sets of handlers stay bound in both modes; onEquipTouch and onChipTouch check
    // m_chipMode themselves and ignore a touch meant for the other panel.
    for (int i = 1; i <= kSlots; ++i) {
        TeamUi::bindRelease<FormationView>(*this, ui(indexed("img_equip", i)),
                                           [i](FormationView& v) { v.onEquipTouch(i); });
        TeamUi::bindRelease<FormationView>(*this, ui(indexed("img_chip", i)),
                                           [i](FormationView& v) { v.onChipTouch(i); });
    }

    showFightMonsterList();
    listenGlobalEvent("global_formation_info_change", "updateFormationWholeView");
}

// --- the strip --------------------------------------------------------------------------------

void FormationView::buildStrip() {
    // The layout supplies one slot widget, which becomes slot 1; slots 2 to 6 are clones of it. If
    // it is absent, no slot gets a widget and later refreshes pass over them.
    NodePtr first = ui("img_monsterItem");
    if (!first) return;
    NodePtr strip = first->getParent() ? first->getParent()->sharedNode() : nullptr;
    // A widget 100 wide gives a step of 78, which is 70 after scaling plus a gap of 8, so slot 3
    // sits 156 to the right of slot 1.
    const float step = first->getContentSize().width * kSlotScale + 8;
    for (int slot = 1; slot <= kSlots; ++slot) {
        NodePtr widget = slot == 1 ? first : first->clone();
        widget->setScale(kSlotScale);
        widget->setUserData("__scroll_index__", slot);
        if (slot > 1) {
            widget->setPosition(first->getPositionX() + step * static_cast<float>(slot - 1),
                                first->getPositionY());
            if (strip) strip->addChild(widget);
        }
        // The handler captures the slot number and not the record, so it stays valid when a
        // rebuild puts another monster in the slot.
        TeamUi::bindRelease<FormationView>(*this, widget,
                                           [slot](FormationView& v) { v.onSlotTouch(slot); });
        m_slots[slot].widget = widget;
    }
}

void FormationView::showFightMonsterList() {
    // The old slot and its record are saved before the loop overwrites m_slots, since the choice
    // of the new selection below needs both.
    const int previous = m_selected;
    const Value previousMonster = previous ? m_slots[previous].monster : Value();
    m_selected = 0;
    std::vector<int> filled;
    const double level = Player::getLevel().toNumber().value_or(0);
    const Value monsters = Cache::getMonsters();

    for (int slot = 1; slot <= kSlots; ++slot) {
        Slot& s = m_slots[slot];
        // Cleared before the widget test, so a slot without a widget counts as empty and is not a
        // candidate for selection.
        s.monster = Value();
        if (!s.widget) continue;
        NodePtr add = s.widget->getChildByName("l_img_add");
        NodePtr quality = s.widget->getChildByName("l_img_quality");
        NodePtr lock = s.widget->getChildByName("l_text_level");
        const double openLevel = openLevelOf(slot);
        // Reaching the opening level exactly unlocks the slot. A player level that cannot be read
        // counts as 0, which locks each slot whose opening level is above 0.
        s.locked = level < openLevel;
        if (auto widget = std::dynamic_pointer_cast<Widget>(s.widget))
            widget->setTouchEnabled(!s.locked);
        // Stopped ahead of the branches, so that a blink begun by an earlier refresh does not go
        // on in a slot that has since been filled.
        TeamUi::stopBlink(add);
        if (s.locked) {
            show(add, false);
            setImage(quality, functions::getQualityIconByStar(1));
            show(lock, true);
            setText(lock, functions::getString(2000103, {openLevel}));
            continue;
        }
        show(lock, false);
        if (const auto& table = monsters.asTable()) {
            table->forEach([&](const platform::Key&, const Value& monster) {
                // The first record visited with this index is kept and a later duplicate is
                // ignored. A monster whose index is not a slot number appears nowhere in the
                // strip.
                if (s.monster.isNil() && rows::num(monster, "index") == slot) s.monster = monster;
            });
        }
        if (!s.monster.isNil()) {
            const Value stage = stageRowOf(s.monster);
            if (stage.isTable())
                setImage(s.widget, functions::getMonsterHeadIcon(rows::text(stage, "headIcon")));
            setImage(quality, functions::getQualityIconByStar(s.monster.get("star")));
            show(add, false);
            filled.push_back(slot);
        } else {
            setImage(s.widget, functions::getQualityIconByStar(-1));
            setImage(quality, functions::getQualityIconByStar(1));
            show(add, true);
            TeamUi::blink(add, kSlotBlink);
        }
    }

    // A requested id goes first and has no fallback: if no filled slot holds it, nothing is
    // selected. Without a request the same slot stays selected as long as it is filled, even if
    // another monster now stands there.
    if (!m_requestId.isNil()) {
        for (int slot : filled)
            if (sameId(m_requestId, m_slots[slot].monster.get("id"))) m_selected = slot;
    } else if (previous && !m_slots[previous].monster.isNil()) {
        m_selected = previous;
    } else {
        // Reached when the old slot is now empty or nothing was selected. A monster moved from
        // slot 2 to slot 5, leaving 2 empty, is followed to 5; if it has left the team, the lowest
        // filled slot is taken.
        for (int slot : filled)
            if (!m_selected && sameId(previousMonster.get("id"), m_slots[slot].monster.get("id")))
                m_selected = slot;
        if (!m_selected && !filled.empty()) m_selected = filled.front();
    }
    // A request serves one rebuild. Left in place, it would override the player's own choice of
    // slot at the next one.
    m_requestId = Value();
    updateFormationView();
    moveMarker();
    // With no monster selected updateFormationView returns without drawing, so what the last
    // monster left in the frames and texts is cleared here.
    if (filled.empty()) {
        hideEquipFrames();
        clearCardTexts();
    }
}

// An empty slot opens the monster picker with its own number as the data, and a tap on the slot
// already selected does nothing.
void FormationView::onSlotTouch(int slot) {
    const Slot& s = m_slots[slot];
    if (s.locked) return;
    if (s.monster.isNil()) {
        open(ViewConst::SELECTFIGHTMONSTER_VIEW(), slot);
    } else if (slot != m_selected) {
        select(slot);
    }
}

// Redraws the card and panel from the record already in the slot; the strip is not rebuilt, so a
// change of selection does not reread the monster cache.
void FormationView::select(int slot) {
    m_selected = slot;
    updateFormationView();
    moveMarker();
}

void FormationView::moveMarker() {
    NodePtr marker = ui("ArmatureNode_select");
    if (!marker) return;
    marker->setVisible(m_selected != 0);
    if (!m_selected) return;
    const NodePtr& widget = m_slots[m_selected].widget;
    // The position is converted for the marker because it need not share a parent with the slot
    // widget. Without a parent of its own the marker stays where it is.
    if (marker->getParent() && widget) marker->setPosition(convertLocalPositon(*marker, *widget));
}

Value FormationView::selectedMonster() const {
    return m_selected ? m_slots[m_selected].monster : Value();
}

// --- refreshes --------------------------------------------------------------------------------

void FormationView::updateFormationView() {
    // With nothing selected the card and panel keep what they last showed.
    const Value monster = selectedMonster();
    if (monster.isNil()) return;
    showInfo(monster);
    showPanel();
}

void FormationView::updateFormationWholeView(const Args&) {
    const Value monster = selectedMonster();
    // Queuing the id makes the rebuild follow the monster and not the slot. If it trades places
    // from slot 1 to slot 3, slot 3 becomes selected, while a plain rebuild would stay on slot 1.
    if (!monster.isNil()) updateSelect(monster.get("id"));
    showFightMonsterList();
}

// Draws nothing by itself: the id takes effect at the next showFightMonsterList, and a second call
// before then replaces the first.
void FormationView::updateSelect(const Value& id) { m_requestId = id; }

void FormationView::openChipView() {
    // The mode is set first because toggleChip does not flip it, only redraws for its present
    // value. Calling this with the chips already showing therefore keeps them.
    m_chipMode = true;
    toggleChip();
}

void FormationView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    // The rebuild reads the caches and takes nothing from msgData. The strip is redrawn along with
    // the card and panel.
    if (msgId.asInt() == MsgID::WEAR_EQUIP) updateFormationWholeView();
}

// --- the card ---------------------------------------------------------------------------------

void FormationView::clearCardTexts() {
    setText(ui("text_level"), "");
    setText(ui("text_name"), "");
}

void FormationView::showInfo(const Value& monster) {
    const Value stage = stageRowOf(monster);
    // Without a stage row the whole card stays as it was, the one-key badge included, since that
    // is drawn at the end of this method.
    if (!stage.isTable()) return;
    const Value star = monster.get("star");
    setText(ui("text_power"), TeamUi::floorText(rows::num(monster, "fight")));
    setText(ui("text_level"), TeamUi::numberText(monster, "level"));
    std::string name = rows::text(stage, "name");
    const double evolve = rows::num(monster, "evolveLevel");
    // An evolveLevel of 3 appends "+3" to the name; 0 appends nothing.
    if (evolve > 0) name += "+" + Value(evolve).toText();
    setText(ui("text_name"), name);
    functions::setTextQualityColor(ui("text_name"), star);
    const double stars = rows::num(monster, "star");
    // With a star value of 5, images 1 to 5 are shown and 6 and 7 hidden.
    for (int i = 1; i <= 7; ++i) show(ui(indexed("img_star", i)), i <= stars);
    setImage(ui("img_monster"), functions::getMonsterCardIcon(rows::text(stage, "icon")));
    setText(ui("text_attValue"), TeamUi::floorText(rows::num(monster, "att")));
    setText(ui("text_hpValue"), TeamUi::floorText(rows::num(monster, "hp")));
    const double rebirth = rows::num(monster, "reincarnationNum");
    show(ui("img_zhuang"), rebirth > 0);
    show(ui("text_zhuang"), rebirth > 0);
    if (rebirth > 0) setText(ui("text_zhuang"), functions::getString(2000069, {rebirth}));
    showImtimate(monster);
    showRedPoint(monster);
}

// Fills up to four match labels, whose rows are keyed by the texts "1" to "4"; an order without a
// row hides its label. A label gets the highlight colour when its row's id is in the monster's
// matchList, and a monster without that list has none highlighted.
void FormationView::showImtimate(const Value& monster) {
    const Value matches = SysData::getMonsterMatchList(rows::toInt(rows::num(monster, "baseMonsterId")));
    const Value active = monster.get("matchList");
    for (int order = 1; order <= 4; ++order) {
        NodePtr label = ui(indexed("text_qinmi", order));
        const Value row = matches.get(std::to_string(order));
        show(label, row.isTable());
        if (!row.isTable()) continue;
        setText(label, rows::text(row, "name"));
        bool on = false;
        if (const auto& list = active.asTable())
            for (const Value& id : list->array()) on = on || sameId(id, row.get("id"));
        if (auto text = std::dynamic_pointer_cast<Text>(label))
            text->setTextColor(on ? functions::getQualityColorByStar(6)
                                  : functions::getColorByIndex(1));
    }
}

void FormationView::showRedPoint(const Value& monster) {
    // The mode is tested first, so in chip mode the piece list is not computed and the badge is
    // off.
    const bool dot = !m_chipMode && !getAKeyEquipList(monster.get("id")).empty();
    functions::showMsgNum(ui("btn_onechage"), dot);
}

std::vector<std::int64_t> FormationView::getAKeyEquipList(const Value& monsterId) {
    auto id = monsterId.toInt();
    // An id that does not convert to an integer yields an empty list, which means no badge and no
    // wear request.
    if (!id) return {};
    return OneKeyEquip::getAKeyEquipList(*id, OneKeyEquip::piecesFromCache());
}

// --- the panel --------------------------------------------------------------------------------

void FormationView::showModeControls() {
    // These three controls belong to equipment mode and give way to the chip panel. The captions
    // of the two buttons below change as well, because the one-key button does a different job in
    // each mode.
    for (const char* name : {"img_fruit", "Button_tech", "Button_auracore"})
        show(ui(name), !m_chipMode);
    show(ui("panel_chip"), m_chipMode);
    if (auto caption = ui("btn_xinpian") ? ui("btn_xinpian")->getChildByName("l_text_name") : nullptr)
        setText(caption, functions::getString(m_chipMode ? 2000010 : 2000009));
    if (auto caption =
            ui("btn_onechage") ? ui("btn_onechage")->getChildByName("l_text_name") : nullptr)
        setText(caption, functions::getString(m_chipMode ? 2000012 : 2000011));
}

void FormationView::toggleChip() {
    showModeControls();
    // The equipment panel shows its frames itself, and only for a selected monster.
    if (m_chipMode) hideEquipFrames();
    showPanel();
}

void FormationView::showPanel() {
    const Value monster = selectedMonster();
    if (monster.isNil()) return;
    if (m_chipMode)
        showChips(monster);
    else
        showEquips(monster);
}

void FormationView::hideEquipFrames() {
    for (int i = 1; i <= kSlots; ++i) show(ui(indexed("img_equip", i)), false);
}

// Frame numbers are equipment types: frame 3 shows the worn piece of type 3, or a placeholder if
// there is none.
void FormationView::showEquips(const Value& monster) {
    const auto monsterId = rows::toInt(rows::num(monster, "id"));
    const Value worn = SysData::getEquipListByMonsterId(monsterId);
    const auto counts = OneKeyEquip::getSuitEffectType(monsterId, OneKeyEquip::piecesFromCache());
    for (int type = 1; type <= kSlots; ++type) {
        NodePtr frame = ui(indexed("img_equip", type));
        NodePtr add = ui(indexed("img_equipAdd", type));
        NodePtr marker = ui(indexed("ArmatureNode", type));
        show(frame, true);
        const Value piece = worn.get(type);
        // Stored even when nil, because onEquipTouch decides from it whether to open the piece's
        // details or the picker. A stale entry would open a piece the monster no longer wears.
        m_equips[type] = piece;
        const bool isWorn = piece.isTable();
        for (const char* part : {"img_equipQuality", "img_equalLevel", "img_equalName",
                                 "text_equalLevel", "text_equalName"})
            show(ui(indexed(part, type)), isWorn);
        show(ui(indexed("text_equipType", type)), !isWorn);
        TeamUi::stopBlink(add);
        if (isWorn) {
            setText(ui(indexed("text_equalLevel", type)), TeamUi::numberText(piece, "level"));
            setImage(ui(indexed("img_equipQuality", type)),
                     functions::getQualityIconByStar(piece.get("star")));
            show(add, false);
            const Value row = Cache::getEquipDataById(piece.get("baseEquipId"));
            if (!row.isTable()) continue;
            setImage(frame, functions::getItemIcon(rows::text(row, "icon")));
            NodePtr name = ui(indexed("text_equalName", type));
            setText(name, TeamUi::equipName(row, rows::num(piece, "refineLevel")));
            functions::setTextQualityColor(name, piece.get("star"));
            auto count = counts.find(rows::toInt(rows::num(row, "baseGroupId")));
            // The marker lights when at least two worn pieces share a group. Two pieces of one
            // group light both their frames, while a single piece lights none.
            show(marker, count != counts.end() && count->second >= 2);
        } else {
            setImage(frame, functions::getQualityIconByStar(-1));
            // An empty frame invites a touch with the blinking add sign only if the check finds a
            // piece of its type. The touch itself works either way.
            const bool spare = SysData::checkHasEquipByType(type);
            show(add, spare);
            if (spare) TeamUi::blink(add, kPanelBlink);
            show(marker, false);
        }
    }
}

void FormationView::onEquipTouch(int type) {
    const Value monster = selectedMonster();
    if (monster.isNil() || m_chipMode) return;
    if (m_equips[type].isTable()) {
        open(ViewConst::EQUIPINFO_VIEW(), Value::record({{"mode", 1}, {"data", m_equips[type]}}));
    } else {
        open(ViewConst::SELECTEQUIP_VIEW(),
             Value::record({{"monsterId", monster.get("id")}, {"type", type}, {"mode", 1}}));
    }
}

void FormationView::showChips(const Value& monster) {
    const Value chips = SysData::getChipListByMonsterId(rows::toInt(rows::num(monster, "id")));
    const std::string emptyFrame(ImageConst::get("FORMATION_CHIP", "PANEL").value_or(""));
    for (int index = 1; index <= kSlots; ++index) {
        NodePtr frame = ui(indexed("img_chip", index));
        NodePtr add = ui(indexed("img_chipAdd", index));
        setImage(frame, emptyFrame);
        const bool open = chipSlotOpen(index, monster);
        NodePtr lock = ui(indexed("text_chipInfo", index));
        show(lock, !open);
        // Positions 1 and 2 are never closed, so lock texts start at position 3: string 2000036
        // for 3, up to 2000039 for 6.
        if (!open && index >= 3) setText(lock, functions::getString(2000033 + index));
        // A chip in a closed position is treated as absent, so the lock wins over the chip list.
        // The local flag hides the helper function of the same name inside this loop.
        const Value chip = open ? chips.get(index) : Value();
        m_chips[index] = chip;
        // Recorded before the chip's base row is looked up, so a filled position still answers a
        // touch when that row is not found.
        m_chipState[index] = !open ? ChipSlot::Locked
                             : chip.isTable() ? ChipSlot::Filled
                                              : ChipSlot::Empty;
        const bool filled = m_chipState[index] == ChipSlot::Filled;
        for (const char* part : {"img_chipLevel", "img_chipName", "text_chipLevel", "text_chipName"})
            show(ui(indexed(part, index)), filled);
        TeamUi::stopBlink(add);
        show(add, m_chipState[index] == ChipSlot::Empty);
        if (m_chipState[index] == ChipSlot::Empty) TeamUi::blink(add, kPanelBlink);
        if (!filled) continue;
        setText(ui(indexed("text_chipLevel", index)), TeamUi::numberText(chip, "level"));
        const Value row = SysData::getChipBaseDataById(chip.get("baseChipId"));
        if (!row.isTable()) continue;
        NodePtr name = ui(indexed("text_chipName", index));
        setText(name, rows::text(row, "name"));
        functions::setTextQualityColor(name, row.get("star"));
        setImage(frame, rows::text(row, "icon"));
    }
}

void FormationView::onChipTouch(int index) {
    const Value monster = selectedMonster();
    if (monster.isNil() || !m_chipMode) return;
    // Acts on the state from the last drawing. An empty position opens the picker with the
    // monster's id and the position, and a filled one passes the chip record too.
    switch (m_chipState[index]) {
        case ChipSlot::Locked:
            return;
        case ChipSlot::Empty:
            open(ViewConst::SELECTCHIP_VIEW(),
                 Value::record({{"monsterId", monster.get("id")}, {"index", index}}));
            return;
        case ChipSlot::Filled:
            open(ViewConst::CHIPDATA_VIEW(), Value::record({{"monsterId", monster.get("id")},
                                                            {"index", index},
                                                            {"chipdata", m_chips[index]}}));
            return;
    }
}

// --- controls ---------------------------------------------------------------------------------

void FormationView::OnClick_ui_btn_change(const Args& args) {
    if (!TeamUi::pressed(args, kPressScale)) return;
    const Value monster = selectedMonster();
    // The monster's index is its slot number, so the picker receives the same kind of data here as
    // from a touch on an empty slot.
    if (!monster.isNil()) open(ViewConst::SELECTFIGHTMONSTER_VIEW(), monster.get("index"));
}

void FormationView::OnClick_ui_btn_xinpian(const Args& args) {
    if (!TeamUi::pressed(args, kPressScale)) return;
    // This is where the mode flips; toggleChip then brings the captions, frames and panel into
    // line with it.
    m_chipMode = !m_chipMode;
    toggleChip();
}

void FormationView::OnClick_ui_btn_onechage(const Args& args) {
    if (!TeamUi::pressed(args, kPressScale)) return;
    // In equipment mode the button wears the suggested pieces; in chip mode it opens a screen for
    // the selected monster's id.
    if (!m_chipMode) {
        aKeyWear();
        return;
    }
    const Value monster = selectedMonster();
    if (!monster.isNil()) open(ViewConst::CHIPPARAM_VIEW(), monster.get("id"));
}

void FormationView::OnTechClick(const Args&) { open(ViewConst::MONSTERTECH_VIEW()); }

void FormationView::OnAuracoreClick(const Args&) { open(ViewConst::LINGSHU_VIEW()); }

void FormationView::aKeyWear() {
    const Value monster = selectedMonster();
    if (monster.isNil()) return;
    // Computed again from the cache and not taken from the badge, which may have been drawn
    // earlier. An empty result sends nothing.
    const auto ids = getAKeyEquipList(monster.get("id"));
    if (ids.empty()) return;
    Value list = Value::table();
    for (std::int64_t id : ids) list.asTable()->push(id);
    // Nothing is redrawn here: the screen changes when the WEAR_EQUIP reply reaches OnNetMessage.
    EquipService::wearEquip(
        Value::record({{"roleMonsterId", monster.get("id")}, {"equipIdList", list}}));
}

}  // namespace qorble
