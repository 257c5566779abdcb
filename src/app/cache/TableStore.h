#pragma once

// Loading the configuration tables: table modules found along the search paths (once per
// run), the zipped copies read through the host, and the start-up load `loadLocalData`.

#include <optional>
#include <string>
#include <string_view>

#include "platform/Value.h"

namespace qorble {

// "basedata." followed by the table name.
std::string tableModuleName(std::string_view tableName);

// Loads a module ("basedata.X") along the search paths: in each search folder the plain
// extension, then the compiled one. A file that does not parse, or is larger than the
// sources' limit, is damaged: one line names it (and the line where reading stopped), and the
// next file along the paths is tried, so a damaged written copy never hides the shipped one.
// A module loaded before in
// this run yields the table loaded then; a load that fails (no file, or none that parses)
// leaves nothing behind, so a later attempt reads again. A table whose module carries the
// guard trailer gets the missing-key guard.
std::optional<platform::Value> loadModule(std::string_view moduleName);
// Forgets a loaded module, so that the next load reads its files again (one was rewritten).
void forgetModule(std::string_view moduleName);
// Reads a module's files afresh, bypassing (and not filling) the loaded modules.
std::optional<platform::Value> readModuleFile(std::string_view moduleName);
// True when a load of the module in this run met a damaged file (whether or not a file
// further along the paths stood in): what was loaded may be older than the digest the list
// names for it.
bool moduleMetDamage(std::string_view moduleName);

// The relative path of a table's zipped copy: "basedata/<name>.luad".
std::string zippedCopyPath(std::string_view tableName);
bool hasZippedCopy(std::string_view tableName);
// Reads the zipped copy of a table into Cache.baseData; false (with a printed line) when
// there is none, the host answers with an error text, or the text does not parse.
bool loadZippedCopy(std::string_view tableName);

// Empties Cache.baseData and fills it with every table that the list module names. The files
// are checked at once (damage is found and printed now, as by loadModule); a table's text is
// read into its table at the table's first lookup.
void loadLocalData();

}  // namespace qorble
