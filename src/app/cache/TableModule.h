#pragma once

// The table module form: the text form of every configuration table and of the list file.
//
//   local t={
//   		['4003'] = {
//   		['id'] = 4003,
//   		['name'] = "火龙",
//   	};
//   	};
//   setmetatable(t, {__index = function(_, key) print(...) end})   <- guard trailer, tables only
//   return t
//
// The reader is data-only: it recognises this form (with any blanks between its parts) and the
// fixed guard trailer, and rejects everything else with an error naming the file and the line.
// Nothing read is ever executed.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/Value.h"

namespace qorble {

// Nested blocks deeper than this are refused by the reader and by the writer alike.
inline constexpr int kMaxTableModuleDepth = 64;

// The line that a guarded table prints for a key it does not hold, the table's name in place
// of %s and the key's text after it.
inline constexpr std::string_view kMissingKeyFormat = "error:can't access to %s:";

class TableModuleError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct TableModule {
    platform::Value table;  // always a table
    // The table name of the guard trailer; nothing for a module without one (the list file).
    std::optional<std::string> guardName;
};

// Reads a module; throws TableModuleError "<file> line <n>: <reason>" for anything else.
TableModule readTableModule(std::string_view text, std::string_view fileName);
// Nothing (and the reason in `error` when given) instead of throwing.
std::optional<TableModule> tryReadTableModule(std::string_view text, std::string_view fileName,
                                              std::string* error = nullptr);

struct TableModuleCheck {
    std::optional<std::string> guardName;  // as TableModule's
};
// Whether the text reads as a module, without building its table: the same verdict and the
// same error as tryReadTableModule (but for running out of memory on the way).
std::optional<TableModuleCheck> tryCheckTableModule(std::string_view text,
                                                    std::string_view fileName,
                                                    std::string* error = nullptr);

// Writes a map in the form; a table name adds the guard trailer (tables), none leaves it out
// (the list file). Refuses with TableModuleError, rather than writing a file that would read
// back differently: a text key holding a quote, a backslash or a line break, a number key
// outside the positional part, a number that is not finite, a table inside itself, nesting
// deeper than the reader takes, and a table name that is not a plain identifier. Values of
// other kinds (objects, functions) are left out.
std::string writeTableModule(const platform::Value& map,
                             std::optional<std::string_view> tableName = std::nullopt);

// A name made only of ASCII letters, digits and underscores, not starting with a digit, at
// most 64 bytes: the only table names that may become file names.
bool isPlainIdentifier(std::string_view name);

// The guard line for a missing key: kMissingKeyFormat with the name, then the key's text.
std::string missingKeyLine(std::string_view tableName, std::string_view keyText);

}  // namespace qorble
