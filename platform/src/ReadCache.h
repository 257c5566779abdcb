#pragma once

// What the process has made of files it read, by key, kept while a file's text stays the same:
// a battle loads and drops the same effect files every time, and the same text reads the same.
// At most kMaxEntries are kept; past that it starts again. Safe across threads.

#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform::detail {

template <class T>
class ReadCache {
  public:
    static constexpr std::size_t kMaxEntries = 512;

    // What was made of `text` under `key`; nothing when the key is new or its text changed.
    std::optional<T> recall(const std::string& key, std::string_view text) {
        const std::lock_guard lock(mutex_);
        auto found = entries_.find(key);
        if (found == entries_.end() || found->second.first != text) return std::nullopt;
        return found->second.second;
    }

    // The same, with the text told apart by `holds(text)` (a file compared in place).
    template <class Holds>
    std::optional<T> recallIf(const std::string& key, const Holds& holds) {
        const std::lock_guard lock(mutex_);
        auto found = entries_.find(key);
        if (found == entries_.end() || !holds(std::string_view(found->second.first)))
            return std::nullopt;
        return found->second.second;
    }

    void remember(const std::string& key, std::string text, T made) {
        const std::lock_guard lock(mutex_);
        if (entries_.size() >= kMaxEntries) entries_.clear();
        entries_[key] = {std::move(text), std::move(made)};
    }

  private:
    std::mutex mutex_;
    std::map<std::string, std::pair<std::string, T>, std::less<>> entries_;
};

}  // namespace platform::detail
