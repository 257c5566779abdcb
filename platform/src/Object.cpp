/*
 * Calls an object's methods by name at run time. Each table starts as a copy of its bases' thunks,
 * and addThunk puts further ones on top. A call looks the name up in the table that methodTable()
 * gives for the object, then runs the thunk on that object with the arguments. callMethod throws
 * when the name is missing, while tryCallMethod returns an empty optional.
 */
#include "platform/Object.h"

namespace platform {

MethodNotFound::MethodNotFound(std::string_view className, std::string_view method)
    : std::runtime_error("attempt to call a missing method '" + std::string(method) + "' of " +
                         std::string(className)) {}

MethodTable::MethodTable(std::string className, const std::vector<const MethodTable*>& bases)
    : className_(std::move(className)) {
    // Flattened once per class: lookups are one hash probe, whatever the depth.
    for (const MethodTable* base : bases) {
        if (!base) continue;
        // emplace keeps an entry that is already there, so of two bases with the same name the one
        // listed first wins. The thunks are copied: one added to a base later does not reach this
        // table.
        for (const auto& [name, thunk] : base->methods_) methods_.emplace(name, thunk);
    }
}

const MethodTable::Thunk* MethodTable::find(std::string_view name) const {
    auto it = methods_.find(name);
    return it == methods_.end() ? nullptr : &it->second;
}

std::vector<std::string> MethodTable::names() const {
    std::vector<std::string> out;
    out.reserve(methods_.size());
    for (const auto& entry : methods_) out.push_back(entry.first);
    return out;
}

void MethodTable::addThunk(std::string name, Thunk thunk) {
    // Overwrites where the constructor's emplace would keep, so a class can replace a thunk it
    // took from a base.
    methods_.insert_or_assign(std::move(name), std::move(thunk));
}

const MethodTable& Object::classMethods() {
    static const MethodTable table("Object", {});
    return table;
}

Value Object::callMethod(std::string_view name, const Args& args) {
    const auto* thunk = methodTable().find(name);
    if (!thunk) throw MethodNotFound(className(), name);
    return (*thunk)(*this, args);
}

std::optional<Value> Object::tryCallMethod(std::string_view name, const Args& args) {
    const auto* thunk = methodTable().find(name);
    // Empty means only that the name is missing; an exception thrown by the method itself still
    // reaches the caller.
    if (!thunk) return std::nullopt;
    return (*thunk)(*this, args);
}

}  // namespace platform
