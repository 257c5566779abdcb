/*
 * Keeps callbacks, each an object id, a method name and bound arguments, and calls them with a
 * flag value. A callback may add, remove or clear during a run: running_ counts the nested runs,
 * additions wait in added_, removals only mark, and settle tidies both vectors once the count is
 * back at 0.
 */
#include "app/order/OrderFlag.h"

#include <algorithm>

#include "app/utils/ScratchArgs.h"

namespace qorble {

namespace {
template <class E>
bool isCallback(const E& entry, OrderFlag::List list, ObjectId targetID,
                std::string_view funcName) {
    return !entry.removed && entry.list == list && entry.targetID == targetID &&
           entry.funcName == funcName;
}
}  // namespace

// Bound arguments are not compared: the same method of the same object in the same list is refused
// even with other arguments, and the first ones stay. A removed entry does not count, so it can be
// added again at once.
bool OrderFlag::add(List list, ObjectId targetID, std::string_view funcName, platform::Args args) {
    for (const auto* part : {&entries_, &added_})
        for (const Entry& entry : *part)
            if (isCallback(entry, list, targetID, funcName)) return false;
    (running_ > 0 ? added_ : entries_)
        .push_back({targetID, std::string(funcName), std::move(args), list, false});
    return true;
}

void OrderFlag::remove(List list, ObjectId targetID, std::string_view funcName) {
    for (auto* part : {&entries_, &added_}) {
        auto it = std::find_if(part->begin(), part->end(), [&](const Entry& entry) {
            return isCallback(entry, list, targetID, funcName);
        });
        if (it == part->end()) continue;
        it->removed = true;
        settle();
        // settle may have erased the entry, so the iterator must not be used again; add admits no
        // duplicates, so one match is enough.
        return;
    }
}

void OrderFlag::clear() {
    // Counted before the early return: runOnce has taken its callbacks out, so both vectors may be
    // empty while it still has some to call, and this number is what stops it.
    ++clearSerial_;
    if (entries_.empty() && added_.empty()) return;  // most orders never get a callback
    for (auto* part : {&entries_, &added_})
        for (Entry& entry : *part) entry.removed = true;
    settle();
}

void OrderFlag::settle() {
    if (running_ > 0) return;
    std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    for (Entry& entry : added_)
        if (!entry.removed) entries_.push_back(std::move(entry));
    added_.clear();
}

void OrderFlag::call(const Entry& entry, bool value) {
    ScratchArgs args;
    args->emplace_back(value);
    for (const platform::Value& bound : entry.args) args->push_back(bound);
    functions::callObjectMethod(entry.targetID, entry.funcName, *args);
}

// Marks a run for its scope (a callback may throw at debug level).
struct OrderFlag::Running {
    explicit Running(OrderFlag& f) : flag(f) { ++flag.running_; }
    ~Running() {
        --flag.running_;
        flag.settle();
    }
    OrderFlag& flag;
};

void OrderFlag::run(List list, bool value) {
    if (entries_.empty()) return;
    Running running(*this);
    // `entries_` keeps its size and place during the run: additions wait in `added_`.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& entry = entries_[i];
        // The mark is read just before the call, so a callback removed by an earlier one in this
        // run is skipped.
        if (!entry.removed && entry.list == list) call(entry, value);
    }
}

void OrderFlag::runOnce(bool value) {
    // Taken out first: a nested run must not call them again.
    std::vector<Entry> taken;
    for (Entry& entry : entries_) {
        if (entry.removed || entry.list != List::Once) continue;
        taken.push_back(entry);
        entry.removed = true;
    }
    if (taken.empty()) return;
    settle();
    {
        Running running(*this);
        const std::uint32_t serial = clearSerial_;
        for (const Entry& entry : taken) {
            // With three taken, a clear made by the first skips the other two. A remove does not
            // reach the copies in taken.
            if (clearSerial_ != serial) break;
            call(entry, value);
        }
    }
    // What was added to the once list meanwhile goes unrun.
    for (auto* part : {&entries_, &added_})
        for (Entry& entry : *part)
            if (entry.list == List::Once) entry.removed = true;
    // Inside an outer run the marked entries stay until that run ends; otherwise they are erased
    // here.
    settle();
}

}  // namespace qorble
