#include "app/common/detail/FunctionsSeam.h"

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
