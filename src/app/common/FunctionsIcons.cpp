/*
 * Turns loosely typed values such as stars, ranks, levels and ids into image paths and colours.
 * Nearly every number passes through `whole`, and an index out of range falls back to a default
 * entry instead of failing. Paths come from three places: the ImageConst groups, fixed texts, and
 * table rows read through Cache. Monster and item paths given by the caller are used only if the
 * file exists; otherwise a default image stands in.
 */
#include "app/common/FunctionsIcons.h"

#include <array>
#include <cmath>
#include <initializer_list>

#include "app/Config.h"
#include "app/cache/Cache.h"
#include "app/const/ImageConst.h"
#include "app/utils/Misc.h"
#include "platform/FileUtils.h"
#include "platform/ui/Text.h"

namespace qorble::functions {

using platform::Value;

namespace {

// The whole number a value reads as; nothing for anything else.
std::optional<long long> whole(const Value& value) {
    // A fraction, NaN or infinity gives nothing. The 1e15 limit keeps the value exact as a double
    // and well inside the range of the cast.
    auto number = value.toNumber();
    if (!number || !std::isfinite(*number) || *number != std::floor(*number) ||
        std::abs(*number) > 1e15)
        return std::nullopt;
    return static_cast<long long>(*number);
}

// The group's entry for index 1..n of the keys, the first key's for any other index.
std::string byIndex(std::string_view group, std::initializer_list<std::string_view> keys,
                    const Value& index) {
    // The first key is the default: index 2 picks the second key, while 0, 9 or an unreadable
    // index stays with the first.
    std::string_view key = *keys.begin();
    if (auto i = whole(index); i && *i >= 1 && *i <= static_cast<long long>(keys.size()))
        key = *(keys.begin() + (*i - 1));
    // The keys must be spelled as in ImageConst, for a key without an entry gives an empty path.
    return std::string(ImageConst::get(group, platform::Key(std::string(key))).value_or(""));
}

std::string vipKey(const Value& vip) {
    const auto level = whole(vip);
    // Levels 1 to 17 have their own key; 0, 18 or an unreadable level becomes VIP1.
    return "VIP" + std::to_string(level && *level >= 1 && *level <= 17 ? *level : 1);
}

// Paths also come from the server (a shop's goods): only a relative resource path is taken.
std::string existingOr(std::string_view path, std::string_view fallback) {
    // The name check goes first, so the file lookup is never asked about a path that it refuses.
    if (platform::FileUtils::isSafeRelativeName(path) && Misc::fileExists(path))
        return std::string(path);
    return std::string(fallback);
}

// An empty optional does not equal 1, so an unreadable kind gets the girl's images.
bool isBoy(const Value& kind) { return whole(kind) == 1; }

// Indexed by star minus one; the first colour also serves stars outside 1 to 7.
constexpr std::array<platform::Color4B, 7> kQualityColors{{
    {255, 255, 255, 255},
    {94, 243, 11, 255},
    {45, 176, 253, 255},
    {255, 25, 250, 255},
    {252, 157, 19, 255},
    {255, 19, 15, 255},
    {255, 241, 13, 255},
}};

constexpr std::array<platform::Color4B, 3> kIndexColors{{
    {77, 77, 77, 255},
    {30, 144, 255, 255},
    {165, 42, 42, 255},
}};

}  // namespace

std::string getQualityIconByStar(const Value& star) {
    // -1 is taken out before byIndex, which would give it the first key's icon.
    if (whole(star) == -1) return std::string(*ImageConst::get("Quality", "PANEL"));
    return byIndex("Quality", {"ONE", "TOW", "THREE", "FOUR", "FIVE", "SIX", "SEVEN"}, star);
}

std::string getRankIconByIndex(const Value& rank) {
    return byIndex("CROSS_OTHER", {"RANK1", "RANK2", "RANK3"}, rank);
}

std::string getVipDoubleByVip(const Value& index) {
    // The keys start at VIP2, so the argument is a position and not the level: 1 gives VIP2 and 3
    // gives VIP4.
    return byIndex("VIP_DOUBLE", {"VIP2", "VIP3", "VIP4"}, index);
}

std::string getVipIconbyVip(const Value& vip) {
    return std::string(ImageConst::get("VIP_ICON", vipKey(vip)).value_or(""));
}

std::string getVipImageFontByVip(const Value& vip) {
    return std::string(ImageConst::get("VIP_IMAGEFONT", vipKey(vip)).value_or(""));
}

std::string getVipPrivilegeDescById(const Value& id) {
    return byIndex("VIP_PRIVILEGE", {"TEQUAN", "FUBEN", "YOUHUI", "JINGJI"}, id);
}

std::string getRechargeKa(const Value& card) {
    return byIndex("RECHARGE_KA", {"YUE_KA", "ZHONG_KA"}, card);
}

std::string getMonsterHeadIcon(std::string_view path) { return existingOr(path, kDefaultItemIcon); }
std::string getMonsterCardIcon(std::string_view path) { return existingOr(path, kDefaultCardIcon); }
std::string getItemIcon(std::string_view path) { return existingOr(path, kDefaultItemIcon); }

std::string getRoleImage(const Value& kind) {
    return isBoy(kind) ? "resource/bg/bg_jjc_boy.png" : "resource/bg/bg_jjc_girl.png";
}

std::string getRoleBackground(const Value& kind) {
    return isBoy(kind) ? "resource/bg/bg_jjc_boy3.png" : "resource/bg/bg_jjc_girl3.png";
}

std::string getRoleRing(const Value& kind) {
    return isBoy(kind) ? "resource/risk/risk_hongzhen.png" : "resource/risk/risk_lanzhen.png";
}

std::string getRoleIcon(const Value& avatarId) {
    const Value icon = Cache::getAvatarById(avatarId).get("icon");
    // The table's path is returned without a look at the file system, unlike in getItemIcon.
    return icon.isText() ? icon.asText() : std::string(kDefaultItemIcon);
}

std::string getChapterBackground(const Value& chapterId) {
    const Value background = Cache::getChapterDataByID(chapterId).get("background");
    if (background.isText()) return background.asText();
    // The line is printed only in debug mode; the default map is returned either way.
    if (debugEnabled()) Misc::print(PRINT_ERROR, "找不到章节地图 chapterID=", chapterId);
    return std::string(kDefaultChapterMap);
}

std::string getItemIconByTypeAnID(const Value& type, const Value& id) {
    const Value row = Cache::getDataByTypeAndId(type, id);
    if (!row.isTable()) return std::string(kDefaultItemIcon);
    // Rows of type 4 keep their picture under `headIcon`, the others under `icon`. Either path
    // still has to name an existing file.
    if (type.toNumber() == 4.0) return getMonsterHeadIcon(row.get("headIcon").textView());
    return getItemIcon(row.get("icon").textView());
}

std::optional<std::string> getDiscountIcon(const Value& discount) {
    const auto n = whole(discount);
    if (!n) return std::nullopt;
    // A discount of 8 gives "resource/shop/shop_8z.png"; whether that file exists is not checked
    // here.
    return "resource/shop/shop_" + std::to_string(*n) + "z.png";
}

std::string getRankIcon(const Value& rank) {
    const auto n = whole(rank);
    if (n == 1) return "res/ui/resource/risk/risk_diyi.png";
    if (n == 2) return "res/ui/resource/risk/risk_dier.png";
    // Third place shares this image with every lower rank and with values that are no whole
    // number.
    return "res/ui/resource/risk/risk_dishan.png";
}

platform::Color4B getQualityColorByStar(const Value& star) {
    const auto n = whole(star);
    // Star 3 reads entry 2; star 0, star 8 or no number gives white, entry 0.
    return n && *n >= 1 && *n <= 7 ? kQualityColors[static_cast<std::size_t>(*n - 1)]
                                   : kQualityColors[0];
}

platform::Color4B getColorByIndex(const Value& index) {
    const auto n = whole(index);
    return n && *n >= 1 && *n <= 3 ? kIndexColors[static_cast<std::size_t>(*n - 1)]
                                   : kIndexColors[0];
}

void setTextQualityColor(const platform::NodePtr& label, const Value& star, const Value& outline) {
    auto text = std::dynamic_pointer_cast<platform::ui::Text>(label);
    // A null node, or one that is not a Text, is left alone.
    if (!text) return;
    text->setTextColor(getQualityColorByStar(star));
    // Only an explicit false suppresses the outline; an absent value or the number 0 still draws
    // it.
    if (!(outline.isBool() && !outline.asBool()))
        text->enableOutline(kQualityOutline, kQualityOutlineWidth);
}

}  // namespace qorble::functions
