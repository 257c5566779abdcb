/*
 * Turns item, monster and star values into image paths and text colours, replacing unusable input
 * with a default. Paths pass through existingOr, which checks the file system, and star colours
 * and frames pass through starOf, which decides what counts as a star.
 */
#include "app/common/detail/FunctionsSeam.h"

#include <array>

#include "app/cache/Cache.h"
#include "app/const/ImageConst.h"
#include "platform/FileUtils.h"
#include "platform/ui/Text.h"

namespace qorble::functions {

using platform::Value;

namespace {
constexpr std::string_view kDefaultIcon = "resource/icon_item/icon_touxiang1.png";
constexpr std::string_view kDefaultCard = "resource/cards/card40011.png";

// Indexed by star minus 1, so the order is significant and the length must match the range starOf
// accepts.
constexpr std::array<platform::Color4B, 7> kQualityColors{{{255, 255, 255, 255},
                                                           {94, 243, 11, 255},
                                                           {45, 176, 253, 255},
                                                           {255, 25, 250, 255},
                                                           {252, 157, 19, 255},
                                                           {255, 19, 15, 255},
                                                           {255, 241, 13, 255}}};
constexpr platform::Color4B kQualityOutline{40, 40, 40, 255};

// An empty path goes straight to the fallback without a file check.
std::string existingOr(std::string_view path, std::string_view fallback) {
    if (!path.empty() && platform::FileUtils::shared().isFileExist(path)) return std::string(path);
    return std::string(fallback);
}

// The star as 1-7, or nothing.
std::optional<int> starOf(const Value& star) {
    auto n = star.toNumber();
    // Fractions are refused because they differ from their truncated value: 2.5 is not 2. The
    // range test keeps the table indexes of the callers between 0 and 6.
    if (!n || *n != static_cast<int>(*n) || *n < 1 || *n > 7) return std::nullopt;
    return static_cast<int>(*n);
}
}  // namespace

std::string getItemIcon(std::string_view path) { return existingOr(path, kDefaultIcon); }
std::string getMonsterHeadIcon(std::string_view path) { return existingOr(path, kDefaultIcon); }
std::string getMonsterCardIcon(std::string_view path) { return existingOr(path, kDefaultCard); }

std::string getQualityIconByStar(const Value& star) {
    static constexpr std::array<std::string_view, 7> kKeys{"ONE",  "TOW", "THREE", "FOUR",
                                                           "FIVE", "SIX", "SEVEN"};
    std::string_view key = kKeys[0];
    // Tested before starOf, which would refuse -1 and leave the key of star 1 in place.
    if (star.toNumber() == -1.0)
        key = "PANEL";
    else if (auto n = starOf(star))
        key = kKeys[*n - 1];
    // An image constant that is not found gives an empty string, not a default picture.
    return std::string(ImageConst::get("Quality", platform::Key(key)).value_or(""));
}

std::string getItemIconByTypeAnID(const Value& type, const Value& id) {
    const Value row = Cache::getDataByTypeAndId(type, id);
    if (!row.isTable()) return std::string(kDefaultIcon);
    // Type 4 rows are read by headIcon instead of icon; both routes end in the same default
    // picture when the file is missing.
    if (type.toNumber() == 4.0) return getMonsterHeadIcon(row.get("headIcon").toText());
    return getItemIcon(row.get("icon").toText());
}

platform::Color4B getQualityColorByStar(const Value& star) {
    // Star 3 reads index 2, the blue entry; star 0 or 2.5 becomes 1 and reads index 0, white.
    return kQualityColors[starOf(star).value_or(1) - 1];
}

void setTextQualityColor(const platform::NodePtr& label, const Value& star, bool withOutline) {
    // The cast gives null for a null label or a node that is not a text, and the call then does
    // nothing.
    auto text = std::dynamic_pointer_cast<platform::ui::Text>(label);
    if (!text) return;
    text->setTextColor(getQualityColorByStar(star));
    if (withOutline) text->enableOutline(kQualityOutline, 2);
}

}  // namespace qorble::functions
