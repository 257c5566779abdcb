#pragma once

// A parallel group: executing it executes every child in list order; it finishes when no child
// is active any more (an empty group, or one whose children have all finished, finishes when it
// is executed, and still delivers its children). A child added while the group executes starts
// at once. A child's death makes the group die.

#include <memory>
#include <string>
#include <vector>

#include "app/order/OrderContainer.h"

namespace qorble {

class SqawnOrder : public OrderContainer {
    PLATFORM_METHODS(SqawnOrder)
    struct Key {
        explicit Key() = default;
    };

  public:
    // Makes the group, registers it with the order registry and adds the orders in turn,
    // stopping at the first null one.
    static std::shared_ptr<SqawnOrder> create(const std::vector<OrderPtr>& orders = {},
                                              std::string logName = {});
    SqawnOrder(Key, std::string logName) : OrderContainer(std::move(logName)) {}

    void execute() override;
    bool addOrder(const OrderPtr& order) override;
    // Releases every child and empties the list, active or not, then the base death.
    void dead() override;

    void eventFinished(const platform::Args& args) override;
    void eventDead(const platform::Args& args) override;
};

}  // namespace qorble
