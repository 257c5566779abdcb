#pragma once

// A sequence: its children run one after another. Executing it executes the current child;
// the current child's finish moves it to the next one, inside that finish, and after the last
// the sequence finishes (an empty sequence finishes when it is executed). A child's death makes
// the sequence die, releasing the children that have not run.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "app/order/OrderContainer.h"

namespace qorble {

class SequenceOrder : public OrderContainer {
    PLATFORM_METHODS(SequenceOrder)
    struct Key {
        explicit Key() = default;
    };

  public:
    // Makes the sequence, registers it with the order registry and adds the orders in turn,
    // stopping at the first null one.
    static std::shared_ptr<SequenceOrder> create(const std::vector<OrderPtr>& orders = {},
                                                 std::string logName = {});
    SequenceOrder(Key, std::string logName) : OrderContainer(std::move(logName)) {}

    void execute() override;
    // The base reset, and back to the first child.
    void reset() override;

    // Null when the sequence is past its last child.
    OrderPtr getCurrentOrder() const;
    // 0 when there is no current child.
    ObjectId getCurrentOrderID() const;
    // 1-based.
    std::size_t getCurrentIndex() const { return m_CurrentIndex; }

    void eventFinished(const platform::Args& args) override;
    void eventDead(const platform::Args& args) override;

  private:
    // Executes the current child, or finishes past the last.
    void advance();

    std::size_t m_CurrentIndex = 1;
};

}  // namespace qorble
