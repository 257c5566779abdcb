#pragma once

// Callbacks that the engine runs on behalf of client code (node event handlers, CallFunc) must
// not tear the frame apart when they throw: the failure is reported and the frame goes on.

#include <exception>
#include <string_view>

namespace platform::detail {

void reportCallbackFailure(std::string_view where, const std::exception& error);

template <class F>
void runGuarded(std::string_view where, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        reportCallbackFailure(where, e);
    }
}

}  // namespace platform::detail
