#pragma once

// Image paths in named groups (star frames, attribute names, currencies, VIP badges, bracket
// lines and the like). Paths are relative to the resource search paths. Keys are texts, except
// in the list group UNION_ICON, whose keys are the positions 1-3.

#include <optional>
#include <string_view>
#include <vector>

#include "platform/Value.h"

namespace qorble::ImageConst {

// The path, or nothing when the group lacks the key (or there is no such group).
std::optional<std::string_view> get(std::string_view group, const platform::Key& key);

// Every path of every group, in the groups' order (a path may stand in several groups).
std::vector<std::string_view> allPaths();

// The group names in their fixed order.
const std::vector<std::string_view>& groupNames();

}  // namespace qorble::ImageConst
