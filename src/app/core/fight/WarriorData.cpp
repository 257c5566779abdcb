/*
 * Keeps the numbers of one battle unit and holds its HP within what the bars can show. Values
 * enter through the constructor, setHP(), changeHP() or an attribute order, and each change goes
 * through setBaseAttribute(), which the agent view follows. HP depends on MaxHP, so the limit is
 * read afresh at each change.
 */
#include "app/core/fight/WarriorData.h"

#include <algorithm>
#include <cmath>

#include "app/core/fight/WarRecordReader.h"

namespace qorble {

using platform::Args;
using platform::Value;

PLATFORM_DEFINE_METHODS(WarriorData, (DataContainer)) {
    DataContainer::addAttributeAccessors(
        t, {"WarriorID", "HP", "MaxHP", "Index", "Anger", "BuffList", "IsAttack", "IsDead"});
    t.add("eventRefreshAttributeUI", &WarriorData::eventRefreshAttributeUI);
}

namespace {

double numberOr0(const Value& value) { return checkedNumber(value).value_or(0); }

// The entry's HP within 0..maxHp, as the bars can show it.
Value startingHP(const Value& entry) {
    // An HP of 150 with a maxHp of 100 starts at 100. If either is no number, HP is taken over
    // unchanged.
    const Value hp = entry.get("hp");
    const auto max = checkedNumber(entry.get("maxHp"));
    if (!checkedNumber(hp) || !max) return hp;
    return std::clamp(*checkedNumber(hp), 0.0, std::max(*max, 0.0));
}

}  // namespace

std::shared_ptr<WarriorData> WarriorData::create(bool isAttack, const Value& warriorData) {
    auto record = std::make_shared<WarriorData>(isAttack, warriorData);
    // It receives the attribute refreshes of an attack.
    record->turnOnOrder();
    return record;
}

WarriorData::WarriorData(bool isAttack, const Value& warriorData)
    : DataContainer({{"WarriorID", warriorData.get("monsterStageConfigId")},
                     {"HP", startingHP(warriorData)},
                     {"MaxHP", warriorData.get("maxHp")},
                     {"Index", warriorData.get("index")},
                     {"Anger", warriorData.get("anger")},
                     {"BuffList", Value::table()},
                     {"IsAttack", isAttack},
                     {"IsDead", false}}) {}

void WarriorData::refreshWithUpdateData() {
    // The values are collected before any is set again, so a reaction to one refresh cannot alter
    // the list being walked.
    const Declarations current = [&] {
        Declarations values;
        for (const auto& [name, initial] : getDataContainer())
            values.emplace_back(name, getBaseAttribute(name));
        return values;
    }();
    refreshData(current);
}

void WarriorData::eventRefreshAttributeUI(const Args& args) {
    const Value event = args.empty() ? Value() : args[0];
    if (const auto pairs = event.get("refreshUIData").asTable()) {
        for (const Value& pair : pairs->array()) {
            const Value name = pair.get(1);
            if (name.isText()) setBaseAttribute(name.textView(), pair.get(2), event);
        }
        // With HP 100 of 100 and pairs HP 150, MaxHP 200, clamping after each pair would leave
        // 100; clamping once at the end keeps 150.
        clampHP(event);
    }
    finishEvent(event);
}

double WarriorData::maxHP() const { return std::max(numberOr0(getBaseAttribute("MaxHP")), 0.0); }

void WarriorData::clampHP(const Value& extraData) {
    const Value hp = getBaseAttribute("HP");
    const double clamped = std::clamp(numberOr0(hp), 0.0, maxHP());
    // Writes only when the value really differs, so an HP already in range causes no second
    // change.
    if (!checkedNumber(hp) || *checkedNumber(hp) != clamped)
        setBaseAttribute("HP", clamped, extraData);
}

void WarriorData::setHP(const Value& value, const Value& extraData) {
    setBaseAttribute("HP", std::clamp(numberOr0(value), 0.0, maxHP()), extraData);
}

void WarriorData::changeHP(const Value& value) {
    const auto amount = checkedNumber(value);
    if (!amount || *amount == 0) return;
    // Rounding down applies to the sum: 50 with -0.5 becomes 49, and 100 with -120 ends at 0 in
    // setHP().
    setHP(std::floor(numberOr0(getBaseAttribute("HP")) + *amount));
}

double WarriorData::getHPPercent() const {
    const double max = numberOr0(getBaseAttribute("MaxHP"));
    // Returns before the division, so a zero maximum gives an empty bar; 30 of 120 gives 25.
    if (max <= 0) return 0;
    return std::clamp(numberOr0(getBaseAttribute("HP")) / max * 100, 0.0, 100.0);
}

}  // namespace qorble
