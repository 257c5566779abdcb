#pragma once

// The tracked record: a proxy around a plain record that announces every write
// made through it as the global event prefix + "_" + field, with the one
// argument {key, value, oldValue}. The event fires on every write, also when
// the value is unchanged or absent; writes made to the record directly, past
// the proxy, raise nothing.
//
//   auto role = functions::trackData(record, "global_role_data");
//   role->set("fatigue", 120);  // dispatches "global_role_data_fatigue"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Value.h"

namespace qorble::functions {

// The key under which the proxy holds its prefix.
inline constexpr std::string_view kTrackIndexKey = "__only_index__";

class TrackedRecord {
  public:
    TrackedRecord(platform::Value record, std::string prefix)
        : record_(std::move(record)), prefix_(std::move(prefix)) {}

    // The record's field; the record itself under the prefix and the prefix under
    // "__only_index__", the proxy's own two entries.
    platform::Value get(const platform::Key& field) const;
    // Writes the record's field and dispatches the change. The proxy's own two
    // entries are replaced without an event.
    void set(const platform::Key& field, platform::Value value);

    // The proxy's own entries: {prefix: record, "__only_index__": prefix}.
    std::vector<std::pair<platform::Key, platform::Value>> entries() const;

    const platform::Value& record() const { return record_; }
    const std::string& prefix() const { return prefix_; }

  private:
    platform::Value record_;
    std::string prefix_;
};

std::shared_ptr<TrackedRecord> trackData(platform::Value record, std::string prefix);

}  // namespace qorble::functions
