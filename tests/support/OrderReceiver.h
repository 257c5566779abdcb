#pragma once

// A game object for order tests: its handlers record each record they get in a journal (as
// "name.Handler(label)", the label being the record's "label" field, else its order name) and
// finish it at once, keep it for later, throw, or run a hook. The fixture gives every test a
// fresh runtime and a fresh director to step frames on.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/Runtime.h"
#include "app/order/GameObject.h"
#include "platform/Director.h"
#include "support/ProbeObject.h"

namespace testsupport {

class OrderReceiver : public qorble::GameObject {
    PLATFORM_METHODS(OrderReceiver)
  public:
    using Hook = std::function<void(OrderReceiver& self, const platform::Value& record)>;

    OrderReceiver(std::shared_ptr<Journal> journal, std::string name)
        : journal_(std::move(journal)), name_(std::move(name)) {}

    // Finishes at once.
    void eventDone(const platform::Args& args);
    // Keeps the record in `held`.
    void eventHold(const platform::Args& args);
    // Throws.
    void eventFail(const platform::Args& args);
    // Runs the hook with the record (and does not finish it).
    void eventHook(const platform::Args& args);

    // Finishes the held records in arrival order (and forgets them).
    void finishHeld();

    Hook hook;
    std::vector<platform::Value> held;

  private:
    void record(const char* handler, const platform::Value& event);

    std::shared_ptr<Journal> journal_;
    std::string name_;
};

class OrderTest : public ::testing::Test {
  protected:
    using Calls = std::vector<std::string>;

    void SetUp() override { director = &platform::Director::resetForTests(); }
    void TearDown() override { platform::Director::shutdown(); }

    // A receiver with its order queue on.
    std::shared_ptr<OrderReceiver> receiver(std::string name) {
        auto made = std::make_shared<OrderReceiver>(journal, std::move(name));
        made->turnOnOrder();
        return made;
    }
    std::shared_ptr<ProbeObject> probe(std::string name) {
        return ProbeObject::make(journal, std::move(name));
    }
    void frame(int count = 1) { director->stepFrames(static_cast<std::uint64_t>(count)); }
    Calls take() { return std::exchange(journal->calls, {}); }

    qorble::ScopedRuntime runtime;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    platform::Director* director = nullptr;
};

}  // namespace testsupport
