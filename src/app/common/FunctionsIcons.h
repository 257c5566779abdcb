#pragma once

// The function library's pictures and colours: which image a monster, an item, a reward, a
// quality star, a rank, a VIP level or an avatar shows, and the fixed text colours of the
// quality stars.
//
//   BaseUI::setImage(frame, functions::getQualityIconByStar(row["star"]));
//   functions::setTextQualityColor(name, row["star"]);          // colour and dark outline
//   BaseUI::setImage(icon, functions::getItemIconByTypeAnID(2, 1051));
//
// Indexes outside a table give its first entry; a missing file or row gives the default
// picture. Nothing is logged for either (but a missing chapter in debug builds).

#include <optional>
#include <string>
#include <string_view>

#include "platform/Geometry.h"
#include "platform/Node.h"
#include "platform/Value.h"

namespace qorble::functions {

inline constexpr std::string_view kDefaultItemIcon = "resource/icon_item/icon_touxiang1.png";
inline constexpr std::string_view kDefaultCardIcon = "resource/cards/card40011.png";
inline constexpr std::string_view kDefaultChapterMap = "resource/bg/map/bg_map2.png";
inline constexpr platform::Color4B kQualityOutline{40, 40, 40, 255};
inline constexpr int kQualityOutlineWidth = 2;

// --- by index (ImageConst) ----------------------------------------------------------------
// Stars 1-7 the quality frames, -1 the base panel, anything else star 1's.
std::string getQualityIconByStar(const platform::Value& star);
std::string getRankIconByIndex(const platform::Value& rank);
// 1-3: the VIP level that doubles a login bonus, minus 1.
std::string getVipDoubleByVip(const platform::Value& index);
std::string getVipIconbyVip(const platform::Value& vip);
std::string getVipImageFontByVip(const platform::Value& vip);
std::string getVipPrivilegeDescById(const platform::Value& id);
std::string getRechargeKa(const platform::Value& card);

// --- files that fall back: the path when it is a relative resource path of a file that exists
// along the search paths, else the default ----------------------------------------------
std::string getMonsterHeadIcon(std::string_view path);
std::string getMonsterCardIcon(std::string_view path);
std::string getItemIcon(std::string_view path);

// --- by avatar kind: 1 the boy, anything else the girl ---------------------------------------
std::string getRoleImage(const platform::Value& kind);
std::string getRoleBackground(const platform::Value& kind);
std::string getRoleRing(const platform::Value& kind);

// --- other rules --------------------------------------------------------------------------
std::string getRoleIcon(const platform::Value& avatarId);
std::string getChapterBackground(const platform::Value& chapterId);
// The reward's row: a monster's head icon for type 4, the item icon otherwise; the default
// item icon without a row.
std::string getItemIconByTypeAnID(const platform::Value& type, const platform::Value& id);
// "resource/shop/shop_" + the discount + "z.png"; nothing unless the discount is a whole
// number (it names a file).
std::optional<std::string> getDiscountIcon(const platform::Value& discount);
// 1, 2, and the third place for every other rank (full "res/ui/" paths).
std::string getRankIcon(const platform::Value& rank);

// --- colours ------------------------------------------------------------------------------
platform::Color4B getQualityColorByStar(const platform::Value& star);
// 1 grey, 2 blue, 3 brown red; index 1's for any other.
platform::Color4B getColorByIndex(const platform::Value& index);
// The star's colour on a text label and, unless outline is exactly false, the dark outline.
void setTextQualityColor(const platform::NodePtr& label, const platform::Value& star,
                         const platform::Value& outline = {});

}  // namespace qorble::functions
