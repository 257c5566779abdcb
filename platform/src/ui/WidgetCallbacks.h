#pragma once

// How widgets call the callbacks that client code gives them: on a copy (a callback may replace
// itself), with failures reported rather than thrown into the touch dispatch; and how a
// callable Value becomes a (sender, kind) callback.

#include <functional>
#include <utility>

#include "../CallbackReport.h"
#include "platform/Value.h"

namespace platform::ui::detail {

template <class Callback, class... Args>
void invoke(const char* where, const Callback& callback, Args&&... args) {
    if (!callback) return;
    const Callback copy = callback;
    platform::detail::runGuarded(where, [&] { copy(std::forward<Args>(args)...); });
}

// Calls the callable with the sender (an object) and the kind (its number); nil gives none.
template <class Sender, class Kind>
std::function<void(Sender&, Kind)> senderKindCallback(const Value& callable) {
    if (!callable.isFunction()) return {};
    return [callable](Sender& sender, Kind kind) {
        callable.call({sender.template sharedAs<Sender>(), static_cast<int>(kind)});
    };
}

}  // namespace platform::ui::detail
