#pragma once

// What a sequence and a parallel group share: the child list and its wiring.
//
// Trees are built completely, children added before the container runs, then started once
// (GameObject::runOrder). addOrder ignores an absent or inactive order and an inactive
// container, so trees can be built from optional parts. A container holds its children and
// releases them when it dies or is released; a child's death makes its container die.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "app/order/ClientEvent.h"

namespace qorble {

class OrderContainer : public ClientEvent {
    PLATFORM_METHODS(OrderContainer)
  public:
    using OrderPtr = std::shared_ptr<ClientEvent>;

    // Wires the child's finish and death to this container (eventFinished and eventDead, with
    // the child's id), gives it this container's sender and appends it. False when ignored.
    virtual bool addOrder(const OrderPtr& order);

    const std::vector<OrderPtr>& getChildren() const { return m_Orders; }
    // The leaf orders in child order: a container child contributes its own leaves.
    std::vector<OrderPtr> getOrderList() const;
    // Releases every child and empties the list.
    void clearOrders();
    bool isEmpty() const { return m_Orders.empty(); }
    std::size_t getOrderNumber() const { return m_Orders.size(); }
    // The log name given at construction, or "none".
    std::string getEventName() const override;

    // Every current child's sender, then its own.
    void setSender(ObjectId senderID) override;
    // Its own flag, then every current child's (through nested containers).
    void setRepeat(bool repeat) override;
    // An active container releases its children and empties the list, then dies.
    void dead() override;
    // Releases every child, then the base release.
    void myRelease() override;

    // The ends of a child's callbacks, called by name: (flag value, child id).
    virtual void eventFinished(const platform::Args& args) = 0;
    virtual void eventDead(const platform::Args& args) = 0;

  protected:
    explicit OrderContainer(std::string logName) : m_LogName(std::move(logName)) {}

    // The end of a container's create: registers it, adds the orders, stopping at the first
    // null one, and returns it.
    template <class T>
    static std::shared_ptr<T> registered(std::shared_ptr<T> container,
                                         const std::vector<OrderPtr>& orders) {
        container->registerAndFill(orders);
        return container;
    }

    bool anyChildActive() const;
    static ObjectId childIdOf(const platform::Args& args);
    static bool flagSet(const platform::Args& args);
    // Releases every child and empties the list.
    void releaseChildren();

    std::vector<OrderPtr> m_Orders;

  private:
    void registerAndFill(const std::vector<OrderPtr>& orders);

    std::string m_LogName;
};

}  // namespace qorble
