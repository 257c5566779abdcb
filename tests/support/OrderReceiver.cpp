/*
 * Journals each order event before acting on it, so even a handler that throws leaves its entry.
 * The handlers are registered by name in the method table and differ in whether and when they
 * finish the event.
 */
#include "support/OrderReceiver.h"

#include <stdexcept>

namespace testsupport {

using platform::Args;
using platform::Value;

PLATFORM_DEFINE_METHODS(OrderReceiver, (qorble::GameObject)) {
    t.add("eventDone", &OrderReceiver::eventDone);
    t.add("eventHold", &OrderReceiver::eventHold);
    t.add("eventFail", &OrderReceiver::eventFail);
    t.add("eventHook", &OrderReceiver::eventHook);
}

void OrderReceiver::record(const char* handler, const Value& event) {
    Value label = event.get("label");
    if (label.isNil()) label = event.get("order_name");
    journal_->calls.push_back(name_ + "." + handler + "(" + label.toText() + ")");
}

void OrderReceiver::eventDone(const Args& args) {
    record("Done", args.at(0));
    finishEvent(args.at(0));
}

void OrderReceiver::eventHold(const Args& args) {
    record("Hold", args.at(0));
    held.push_back(args.at(0));
}

void OrderReceiver::eventFail(const Args& args) {
    record("Fail", args.at(0));
    throw std::runtime_error("handler failed");
}

void OrderReceiver::eventHook(const Args& args) {
    record("Hook", args.at(0));
    if (hook) {
        Hook run = hook;  // the hook may replace itself
        run(*this, args.at(0));
    }
}

void OrderReceiver::finishHeld() {
    // The list is emptied before the first finish, so records held as a result of finishing stay
    // for the next call.
    auto records = std::exchange(held, {});
    for (const auto& record : records) finishEvent(record);
}

}  // namespace testsupport
