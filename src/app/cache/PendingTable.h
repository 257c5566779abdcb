#pragma once

// A table whose module text was checked at start-up but not yet read into a table: most of the
// tables are not needed until later in a run, or not at all. It is read at its first use, from
// the text as it was when checked (a mapped file stays mapped until then).

#include <optional>
#include <string>

#include "platform/FileText.h"
#include "platform/Value.h"

namespace qorble {

class PendingTable {
  public:
    PendingTable(std::string path, platform::FileText text, std::optional<std::string> guardName)
        : path_(std::move(path)), text_(std::move(text)), guardName_(std::move(guardName)) {}

    // The table, read on the first call (with its guard when the module carries the trailer)
    // and the same table after; nil, with a printed line, when the read runs out of memory.
    platform::Value take();

  private:
    std::string path_;
    platform::FileText text_;
    std::optional<std::string> guardName_;
    std::optional<platform::Value> table_;
};

}  // namespace qorble
