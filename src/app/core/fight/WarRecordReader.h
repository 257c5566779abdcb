#pragma once

// The one reader of battle records. Every record that is to be played (a fight reply's data,
// the debug battle file, a replay handed over by a screen) passes here before anything is
// built from it: what comes back is either a record that playback can read without further
// checks, or a refusal that names the field.
//
//   WarRecordRead read = readWarRecord(replyData);
//   if (!read.ok()) { ccerr(read.refusal); ... }   // "battle record refused: warRecordList[3]..."
//   analysis(read.record);
//
// What it checks:
// - sizes against the limits below (over a limit: the record is refused);
// - the fields playback reads as numbers (numbers, finite, within +-2^53, else refused) and as
//   lists (lists, else refused; absent ones count as empty);
// - slots: a unit, target or attack entry whose `index` is not a whole number 1-6 is left out
//   of its list with an error line, and the rest plays;
// - every text (keys too) against the text limit, and the nesting of the whole record.
// The record handed in is never changed: a list that loses an entry is a new list in a new
// parent, the rest is shared.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Value.h"

namespace qorble {

// The limits of a battle record, in one place.
namespace WarRecordLimits {
inline constexpr std::size_t kProcessRecords = 5000;  // entries of warRecordList
inline constexpr std::size_t kTargets = 64;           // entries of a targetList
inline constexpr std::size_t kBuffs = 32;             // entries of a buffList or nextBuffList
inline constexpr std::size_t kUnits = 12;             // entries of attList, defList, endAttList,
                                                      // endDefList and of a summon's map
inline constexpr int kDepth = 10;                     // nesting of tables, the record being 1
inline constexpr std::size_t kTextBytes = 4096;       // any text or key
}  // namespace WarRecordLimits

struct WarRecordRead {
    platform::Value record;            // the checked record; nil when refused
    std::string refusal;               // why it was refused, naming the field; empty otherwise
    std::vector<std::string> skipped;  // one line per entry left out
    bool ok() const { return refusal.empty(); }
};

// Checks the record and logs every refusal and skipped entry as an error line.
WarRecordRead readWarRecord(const platform::Value& data);

// Checked conversions: a number that is finite and within +-2^53; the second only whole ones.
// Anything else (other kinds included) gives nothing.
std::optional<double> checkedNumber(const platform::Value& value);
std::optional<std::int64_t> checkedWhole(const platform::Value& value);

}  // namespace qorble
