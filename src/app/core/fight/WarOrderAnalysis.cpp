/*
 * Turns a battle record into orders but runs none of them: the caller gets a tree to hand on.
 * analysis checks that there is something to play, builds the middle sequence by calling
 * createWarProcessOrder once per process record, and then puts it between the opening and closing
 * orders. The class keeps no state between calls, and the orders carry the record's own values as
 * their data.
 */
#include "app/core/fight/WarOrderAnalysis.h"

#include "app/Config.h"
#include "app/core/fight/WarConfig.h"
#include "app/core/fight/WarRecordReader.h"
#include "app/order/OrderFactory.h"
#include "app/utils/Misc.h"
#include "app/utils/Singleton.h"

namespace qorble {

using platform::Value;

PLATFORM_DEFINE_METHODS(WarOrderAnalysis, (GameObject)) {}

WarOrderAnalysis& WarOrderAnalysis::getInstance() { return runtimeSingleton<WarOrderAnalysis>(); }

std::shared_ptr<SequenceOrder> WarOrderAnalysis::analysis(const Value& warData) {
    const auto& record = warData.asTable();
    // A value that is no table gives a null pointer here, so this test must come before the table
    // is read.
    if (!record || record->empty()) return nullptr;

    // Made even when warRecordList is absent or empty, so the root has its five children in the
    // same places for any record.
    auto processes = SequenceOrder::create({}, "WarProcessList");
    if (const auto list = warData.get("warRecordList").asTable()) {
        for (const Value& process : list->array())
            if (process.isTable()) processes->addOrder(createWarProcessOrder(process));
    }
    return SequenceOrder::create(
        {createWarInitOrder(warData), mmo::createWarBaseOrder("PlayWarStart"), processes,
         mmo::createWarBaseOrder("PlayWarEnd"), createResultOrder(warData)},
        "War");
}

std::shared_ptr<Order> WarOrderAnalysis::createWarInitOrder(const Value& warData) {
    return mmo::createWarBaseOrder("CreateWar", warData);
}

std::shared_ptr<Order> WarOrderAnalysis::createResultOrder(const Value& warData) {
    return mmo::createWarBaseOrder("WarResult", warData);
}

std::shared_ptr<SqawnOrder> WarOrderAnalysis::createWarProcessOrder(const Value& processData) {
    auto group =
        SqawnOrder::create({mmo::createWarBaseOrder("WarProcess", processData)}, "WarProcess");
    const Value type = processData.get("type");
    // A record without a type is an attack; a type that is no whole number is no known type.
    const auto kind =
        type.isNil() ? std::optional<std::int64_t>(WAR_PROCESS_TYPE::ATTACK) : checkedWhole(type);
    // Adds one order per unit of `map`. The side comes from the process record, not from the unit:
    // all units of one record join the same side, and a record without `attacker` puts them with
    // the defenders.
    auto units = [&](const char* orderName) {
        const auto map = processData.get("map").asTable();
        if (!map) return;
        const Value isAttack = processData.get("attacker").truthy();
        for (const Value& unit : map->array()) {
            if (!unit.isTable()) continue;
            group->addOrder(mmo::createWarBaseOrder(
                orderName, Value::record({{"warriorData", unit}, {"isAttack", isAttack}})));
        }
    };
    switch (kind.value_or(-1)) {
        case WAR_PROCESS_TYPE::ATTACK:
            group->addOrder(mmo::createWarBaseOrder("WarriorAttack", processData));
            break;
        case WAR_PROCESS_TYPE::DIALOGUE:
            group->addOrder(mmo::createWarBaseOrder("ShowDialogue", processData));
            break;
        case WAR_PROCESS_TYPE::VEDIO:
            group->addOrder(mmo::createWarBaseOrder("PlayWarVedio", processData));
            break;
        case WAR_PROCESS_TYPE::UI_ANIMATION:
            group->addOrder(mmo::createWarBaseOrder("PlayWarUIAnimation", processData));
            break;
        case WAR_PROCESS_TYPE::SUMMON:
            units("SummonWarrior");
            break;
        case WAR_PROCESS_TYPE::BIAN_SHEN:
            units("WarriorBianShen");
            break;
        // The group still holds its WarProcess order, so an unknown type adds nothing more and the
        // records after it stay in the tree.
        default:
            if (debugEnabled()) ccerr("WarOrderAnalysis: process record of unknown type", type);
            break;
    }
    return group;
}

}  // namespace qorble
