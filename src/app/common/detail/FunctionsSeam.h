#pragma once

// Stand-in for the two picture functions of the function library that the game rules call,
// until they land: the same names and results.

#include <string>
#include <string_view>

namespace qorble::functions {

// The path when the file exists along the search paths, else the default item image.
std::string getItemIcon(std::string_view path);
// The path when the file exists along the search paths, else the default head image.
std::string getMonsterHeadIcon(std::string_view path);

}  // namespace qorble::functions
