#include "platform/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {

namespace {

struct Sinks {
    // Recursive: a sink hands lines on, and may print, while its line is being delivered.
    std::recursive_mutex mutex;
    std::vector<std::pair<std::uint64_t, Log::Sink>> stack;  // oldest first
    std::uint64_t nextId = 1;
};

Sinks& sinks() {
    static Sinks instance;
    return instance;
}

// The stack position whose sink this thread is running, or -1.
thread_local long deliveringAt = -1;

// Runs the sink at `index`, or standard error below the stack. Called with the lock held.
void deliver(long index, std::string_view line) {
    Sinks& s = sinks();
    if (index < 0 || index >= static_cast<long>(s.stack.size())) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
        return;
    }
    const Log::Sink sink = s.stack[static_cast<std::size_t>(index)].second;
    const long outer = deliveringAt;
    deliveringAt = index;
    if (sink)
        sink(line);
    else
        deliver(index - 1, line);
    deliveringAt = outer;
}

}  // namespace

void Log::error(std::string_view line) {
    std::lock_guard lock(sinks().mutex);
    deliver(static_cast<long>(sinks().stack.size()) - 1, line);
}

void Log::passOn(std::string_view line) {
    std::lock_guard lock(sinks().mutex);
    deliver(deliveringAt < 0 ? -1 : deliveringAt - 1, line);
}

Log::ScopedSink::ScopedSink(Sink sink) {
    Sinks& s = sinks();
    std::lock_guard lock(s.mutex);
    id_ = s.nextId++;
    s.stack.emplace_back(id_, std::move(sink));
}

Log::ScopedSink::~ScopedSink() {
    Sinks& s = sinks();
    std::lock_guard lock(s.mutex);
    for (auto it = s.stack.begin(); it != s.stack.end(); ++it) {
        if (it->first == id_) {
            s.stack.erase(it);
            break;
        }
    }
}

}  // namespace platform
