#pragma once

// Turns a battle record into the one order tree that plays it. The root is a sequence of five:
//   CreateWar(record), PlayWarStart, the process sequence, PlayWarEnd, WarResult(record)
// and the process sequence holds one parallel group per process record, in list order: its
// WarProcess first, then what the record's type asks for (an attack, a dialogue, a video, a UI
// animation, one summon or transformation per unit of its `map`). The next record starts only
// when every order of a group has finished. Every order goes to the battle controller and
// comes from it (mmo::createWarBaseOrder).
//
//   auto tree = WarOrderAnalysis::getInstance().analysis(record);   // null for an empty record
//   controller.runOrder(tree);
//
// The record is expected to have passed readWarRecord; the analysis still reads every field
// through checked conversions.

#include <memory>

#include "app/order/GameObject.h"
#include "app/order/Order.h"
#include "app/order/SequenceOrder.h"
#include "app/order/SqawnOrder.h"

namespace qorble {

class WarOrderAnalysis : public GameObject {
    PLATFORM_METHODS(WarOrderAnalysis)
  public:
    // Made on first use.
    static WarOrderAnalysis& getInstance();

    // The root sequence; null for a record that is empty or no map.
    std::shared_ptr<SequenceOrder> analysis(const platform::Value& warData);
    std::shared_ptr<Order> createWarInitOrder(const platform::Value& warData);
    std::shared_ptr<SqawnOrder> createWarProcessOrder(const platform::Value& processData);
    std::shared_ptr<Order> createResultOrder(const platform::Value& warData);
};

}  // namespace qorble
