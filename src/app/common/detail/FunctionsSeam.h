#pragma once

// Stand-in for the few pieces of the function library and the image constants that the game
// rules call, until those land: the same names and results.

#include <optional>
#include <string>
#include <string_view>

namespace qorble::functions {

// The path when the file exists along the search paths, else the default item image.
std::string getItemIcon(std::string_view path);
// The path when the file exists along the search paths, else the default head image.
std::string getMonsterHeadIcon(std::string_view path);

}  // namespace qorble::functions

namespace qorble::ImageConst {

// The attribute-name image of an attribute field name (group PARAM_NAME); nothing otherwise.
std::optional<std::string> paramName(std::string_view field);

}  // namespace qorble::ImageConst
