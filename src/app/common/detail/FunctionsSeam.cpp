#include "app/common/detail/FunctionsSeam.h"

#include <array>
#include <utility>

#include "platform/FileUtils.h"

namespace qorble::functions {

namespace {
constexpr std::string_view kDefaultIcon = "resource/icon_item/icon_touxiang1.png";

std::string existingOr(std::string_view path, std::string_view fallback) {
    if (!path.empty() && platform::FileUtils::shared().isFileExist(path)) return std::string(path);
    return std::string(fallback);
}
}  // namespace

std::string getItemIcon(std::string_view path) { return existingOr(path, kDefaultIcon); }
std::string getMonsterHeadIcon(std::string_view path) { return existingOr(path, kDefaultIcon); }

}  // namespace qorble::functions

namespace qorble::ImageConst {

std::optional<std::string> paramName(std::string_view field) {
    static constexpr std::array<std::pair<std::string_view, int>, 16> kImages{{
        {"att", 3},
        {"hp", 1},
        {"defense", 11},
        {"crit", 6},
        {"critHarm", 7},
        {"hard", 5},
        {"hitting", 2},
        {"dodge", 4},
        {"penetration", 12},
        {"block", 10},
        {"wreck", 13},
        {"blockDes", 9},
        {"wreckHarm", 14},
        {"critDes", 15},
        {"angerHarm", 17},
        {"angerDes", 16},
    }};
    for (const auto& [name, n] : kImages) {
        if (name == field) {
            return "resource/formation/formation_shuxing" + std::to_string(n) + ".png";
        }
    }
    return std::nullopt;
}

}  // namespace qorble::ImageConst
