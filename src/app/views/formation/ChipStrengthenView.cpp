/*
 * Keeps one chip and a list of material ids, and redraws the screen from these two. Materials come
 * from autoAddChip or through updateView; calculExp turns them into experience, and getAfterLevel
 * turns that into the level of the preview. strengthen only sends the request. The reply in
 * OnNetMessage takes in the fresh chip and starts the effect, whose callback clears the materials
 * and releases the controls held back by m_busy.
 */
#include "app/views/formation/ChipStrengthenView.h"

#include <algorithm>
#include <cmath>

#include "app/cache/Cache.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/EquipService.h"
#include "app/views/common/ArmatureEffect.h"
#include "app/views/formation/ChipRules.h"
#include "app/views/formation/ChooserList.h"
#include "app/views/formation/FormationView.h"
#include "app/views/formation/MonsterGrowth.h"
#include "app/views/formation/TeamUi.h"

namespace qorble {
namespace {

using platform::Args;
using platform::NodePtr;
using platform::Value;

constexpr float kEffectSeconds = 1.0f;
constexpr float kBlinkHalf = 0.5f;
constexpr int kNoMaterialText = 2000016;
constexpr int kTopLevelText = 2000128;
constexpr int kPowerText = 1000035;
constexpr int kCoinPerExpRow = 56;
constexpr const char* kEmptyCell = "resource/common/common_add2.png";

double need(double level, double star) {
    return SysData::getChipStrengthenNeedExp(rows::toInt(level), rows::toInt(star));
}

// Ids are compared as text, so an id held as a number matches the same id held as a string. The
// list counts from 1.
bool listed(const Value& ids, const Value& id) {
    const std::string wanted = id.toText();
    for (std::size_t i = 1; i <= ids.length(); ++i)
        if (ids.get(static_cast<double>(i)).toText() == wanted) return true;
    return false;
}

double coinPerExp() {
    const Value row = Cache::getGameConfigDataById(Value(kCoinPerExpRow));
    // A content that does not read as a number gives 0, and the coin line then shows no cost.
    return rows::number(rows::text(row, "content")).value_or(0);
}

}  // namespace

PLATFORM_DEFINE_METHODS(ChipStrengthenView, (BaseUI)) {
    t.add("updateView", &ChipStrengthenView::updateViewFromArgs);
}

ChipStrengthenView::ChipStrengthenView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), data), m_chip(data), m_materials(Value::table()) {
    if (auto effect = ui("ArmatureNode_up")) effect->setVisible(false);
    bind("img_close", 1.1f, [](ChipStrengthenView& v) { v.onClose(false); });
    bind("img_left", 1.1f, [](ChipStrengthenView& v) { v.toggleChip(-1); });
    bind("img_right", 1.1f, [](ChipStrengthenView& v) { v.toggleChip(1); });
    bind("img_autoadd", 1.1f, [](ChipStrengthenView& v) { v.autoAddChip(); });
    bind("img_strengthen", 1.1f, [](ChipStrengthenView& v) { v.strengthen(); });
    // Cells 1 to 5 hold materials and cell 6 the chip itself; a tap on any of the six opens the
    // material chooser.
    for (int i = 1; i <= 6; ++i)
        bind("img_quality" + std::to_string(i), 1.0f,
             [](ChipStrengthenView& v) { v.openMaterials(); });
    for (const char* name : {"text_addLevel", "text_addParam", "text_addFight", "bar_yellow"})
        TeamUi::blink(ui(name), kBlinkHalf);
    draw();
}

void ChipStrengthenView::bind(const std::string& name, float pressed,
                              std::function<void(ChipStrengthenView&)> action) {
    TeamUi::bindPress<ChipStrengthenView>(*this, ui(name), pressed,
                                          [action = std::move(action)](ChipStrengthenView& v) {
                                              // The flag is tested at the moment of the press, not
                                              // when binding, so one test here covers every
                                              // control bound through this method, closing
                                              // included.
                                              if (!v.m_busy) action(v);
                                          });
}

double ChipStrengthenView::getAfterLevel(double level, double exp, double maxLevel, double gain,
                                         double star) {
    // The experience a level needs depends on the star as well, so the star is fixed in the
    // callback and only the level is left to ask for.
    return MonsterGrowth::reachableLevel(level, exp, gain, maxLevel,
                                         [star](double at) { return need(at, star); });
}

double ChipStrengthenView::calculExp(const Value& ids) {
    double sum = 0;
    if (!ids.isTable()) return sum;
    for (std::size_t i = 1; i <= ids.length(); ++i) {
        const Value id = ids.get(static_cast<double>(i));
        const auto number = rows::number(id.toText());
        // An id that is not a number adds nothing, and the rest of the list still counts.
        if (!number) continue;
        sum += rows::num(ChipRules::rowOf(SysData::getChipById(rows::toInt(*number))), "getExp");
    }
    return sum;
}

void ChipStrengthenView::updateView(const Value& ids) {
    m_materials = ids.isTable() ? ids : Value::table();
    draw();
}

// Adapter for calls by name, registered as "updateView". A call without arguments passes nil,
// which updateView turns into an empty material list.
void ChipStrengthenView::updateViewFromArgs(const Args& args) {
    updateView(args.empty() ? Value() : args[0]);
}

void ChipStrengthenView::draw() {
    if (!m_chip.isTable()) return;
    for (int i = 1; i <= static_cast<int>(kMaxMaterials); ++i) {
        // Places past the end of the list read as nil, so drawCell gets no chip and shows those
        // cells empty.
        const Value id = m_materials.get(static_cast<double>(i));
        const auto number = id.isNil() ? std::nullopt : rows::number(id.toText());
        drawCell(i, number ? SysData::getChipById(rows::toInt(*number)) : Value());
    }
    drawCell(6, m_chip);

    const Value row = ChipRules::rowOf(m_chip);
    const double level = rows::num(m_chip, "level");
    const double exp = rows::num(m_chip, "exp");
    const double star = rows::num(row, "star");
    const double gain = calculExp(m_materials);
    drawLines(row, getAfterLevel(level, exp, rows::num(row, "maxIntensifyLevel"), gain, star));

    // The bars get the need of the chip's present level, not of the level the preview reaches.
    TeamUi::showExpGain(*this, exp, gain, need(level, star), false);
    // With a gain of 120 and 2.5 coins per experience point the line shows 300.
    TeamUi::setText(ui("text_consumeCoin"), TeamUi::floorText(gain * coinPerExp()));
}

void ChipStrengthenView::drawCell(int cell, const Value& chip) {
    const std::string k = std::to_string(cell);
    const Value row = ChipRules::rowOf(chip);
    const bool filled = chip.isTable();
    TeamUi::show(ui("text_name" + k), filled);
    TeamUi::show(ui("img_name" + k), filled);
    if (!filled) {
        // The icon and frame are set back as well, because the cell may still show a material from
        // the draw before.
        setImage(ui("img_icon" + k), kEmptyCell);
        setImage(ui("img_quality" + k), functions::getQualityIconByStar(Value(1)));
        return;
    }
    const std::string name = rows::text(row, "name");
    // The cells have no level text, hence the null node and nil level. A chip without a table row
    // passes a nil star, which leaves the frame as it is.
    ChooserList::showBasics(ui("img_quality" + k), nullptr, ui("text_name" + k),
                            row.isTable() ? row.get("star") : Value(), Value(), &name);
    if (row.isTable()) setImage(ui("img_icon" + k), rows::text(row, "icon"));
}

void ChipStrengthenView::drawLines(const Value& row, double afterLevel) {
    const double level = rows::num(m_chip, "level");
    const double value = ChipRules::value(row, level);
    TeamUi::setText(ui("text_level"), Value(level).toText());
    TeamUi::setText(ui("text_paramName"),
                    SysData::getAttriNameByType(row.get("attributeType")) + ":");
    TeamUi::setText(ui("text_originParam"), TeamUi::floorText(value));
    TeamUi::setText(ui("text_fightName"), functions::getString(kPowerText) + ":");
    TeamUi::setText(ui("text_originFight"), TeamUi::floorText(ChipRules::power(row, value)));
    const double add = afterLevel - level;
    for (const char* name : {"text_addLevel", "text_addParam", "text_addFight"})
        TeamUi::show(ui(name), add > 0);
    // The three gain texts are hidden by now, so their old contents do not matter.
    if (add <= 0) return;
    // The gain is the difference of the unrounded values and is rounded down by itself: a value
    // going from 10.6 to 12.4 shows 10 and +1.
    const double gained = ChipRules::value(row, afterLevel) - value;
    TeamUi::setText(ui("text_addLevel"), "+" + Value(add).toText());
    TeamUi::setText(ui("text_addParam"), "+" + TeamUi::floorText(gained));
    TeamUi::setText(ui("text_addFight"), "+" + TeamUi::floorText(ChipRules::power(row, gained)));
}

bool ChipStrengthenView::checkFull(const Value& row) const {
    // Two things make the list full: all five cells taken, or a preview that already reaches the
    // highest level, where more materials would add nothing.
    if (m_materials.length() >= kMaxMaterials) return true;
    const double maxLevel = rows::num(row, "maxIntensifyLevel");
    return getAfterLevel(rows::num(m_chip, "level"), rows::num(m_chip, "exp"), maxLevel,
                         calculExp(m_materials), rows::num(row, "star")) >= maxLevel;
}

void ChipStrengthenView::autoAddChip() {
    const Value row = ChipRules::rowOf(m_chip);
    if (rows::num(m_chip, "level") >= rows::num(row, "maxIntensifyLevel")) {
        showTips(Value(kTopLevelText));
        return;
    }
    if (checkFull(row)) return;
    std::vector<Value> candidates = SysData::getAllUnWearChips();
    // Lowest star first: the order of a descending sort, reversed, keeps equal stars together.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Value& a, const Value& b) {
        return rows::num(ChipRules::rowOf(a), "star") < rows::num(ChipRules::rowOf(b), "star");
    });
    const std::string self = m_chip.get("id").toText();
    for (const Value& candidate : candidates) {
        // Tested again before each chip, because each push raises the gain. If the third chip
        // lifts the preview to the highest level, the fourth is not taken. Materials chosen
        // earlier stay, and the fill adds to them.
        if (checkFull(row)) break;
        const Value id = candidate.get("id");
        // The chip itself is never its own material.
        if (id.toText() == self || listed(m_materials, id)) continue;
        m_materials.asTable()->push(id);
    }
    draw();
}

void ChipStrengthenView::openMaterials() {
    const Value row = ChipRules::rowOf(m_chip);
    const double level = rows::num(m_chip, "level");
    if (level >= rows::num(row, "maxIntensifyLevel")) {
        showTips(Value(kTopLevelText));
        return;
    }
    // needExp is what the chip lacks for its next level, before any material is counted: a need of
    // 100 with 30 already gained passes 70. The present choice goes along in selectIds.
    ViewManager::getInstance().openView(
        ViewConst::SELECTSTUFFCHIP_VIEW(),
        Value::record({{"selectIds", m_materials},
                       {"needExp", need(level, rows::num(row, "star")) - rows::num(m_chip, "exp")},
                       {"chipId", m_chip.get("id")}}));
}

void ChipStrengthenView::strengthen() {
    if (m_materials.length() == 0) {
        showTips(Value(kNoMaterialText));
        return;
    }
    // The request carries the ids as text in a list of its own, so m_materials stays unchanged and
    // on screen until the effect ends.
    Value ids = Value::table();
    for (std::size_t i = 1; i <= m_materials.length(); ++i)
        ids.asTable()->push(m_materials.get(static_cast<double>(i)).toText());
    EquipService::chipStrengthen(
        Value::record({{"chipId", m_chip.get("id").toText()}, {"chipIdList", ids}}));
}

void ChipStrengthenView::toggleChip(int direction) {
    const Value next = ChipRules::step(ChipRules::wornChips(), m_chip, direction);
    if (next.isNil()) return;
    m_chip = next;
    // The old materials were picked against the previous chip's level and experience, so the next
    // chip starts with none.
    m_materials = Value::table();
    draw();
}

void ChipStrengthenView::OnNetMessage(const Value& msgId, const Value& msgFlag,
                                      const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgId.asInt() != MsgID::CHIP_STRENGTHEN) return;
    const Value fresh = SysData::getChipByBagId(m_chip.get("id"));
    // If the lookup finds no chip, the record already held stays in use.
    if (fresh.isTable()) m_chip = fresh;
    // Nothing is redrawn here: the new figures appear when the effect's callback calls updateView.
    playStrengthenEffect();
    if (auto team = ViewManager::getInstance().getViewAs<FormationView>(ViewConst::FORMATION_VIEW()))
        team->updateFormationView();
}

void ChipStrengthenView::playStrengthenEffect() {
    // Set before the effect starts; the callback below is the only place that clears it, so the
    // controls stay blocked until it runs.
    m_busy = true;
    playArmatureThen(*this, "ArmatureNode_up", kEffectSeconds, "strengthenEffect",
                                  [](BaseUI& view) {
                                      auto& v = static_cast<ChipStrengthenView&>(view);
                                      v.m_busy = false;
                                      v.updateView(Value::table());
                                  });
}

}  // namespace qorble
