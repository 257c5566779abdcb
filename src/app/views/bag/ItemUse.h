#pragma once

// The use kinds of an item (the `type` of its OutfitConfig row) and the fragment's recipe. A
// fragment (use kind 2005) holds in `attribute` the compound count, a ";" and its product as
// one reward entry: "200;4&7104&1" is two hundred fragments for one monster 7104. The recipe
// is read once per row and kept with it.
//
//   const ItemUse::Fragment f = ItemUse::fragmentOf(row);
//   if (f.need > 0 && owned >= f.need) BagService::useItem(row["id"], f.need);
//   functions::showItemInfo(Cache::getDataByTypeAndId(f.productType, f.productId), f.productType);

#include <cstdint>
#include <string>

#include "platform/Value.h"

namespace qorble::ItemUse {

inline constexpr int kFixedItems = 2001;
inline constexpr int kRandomRule = 2002;
inline constexpr int kPartnerExp = 2003;
inline constexpr int kRedPacket = 2004;
inline constexpr int kFragment = 2005;

// The use kind of an OutfitConfig row; 0 (a plain item) without one.
std::int64_t kindOf(const platform::Value& row);

struct Fragment {
    std::int64_t need = 0;      // the compound count; 0 when the attribute holds no positive one
    platform::Value productType;  // nil when the attribute names no product
    platform::Value productId;
};
// The recipe of a fragment row; an empty one for any other row or a malformed attribute.
Fragment fragmentOf(const platform::Value& row);

// The row's intro with its two placeholders filled by the owned count and the compound count
// (formatted safely: a pattern of other conversions never breaks).
std::string fragmentIntro(const platform::Value& row, double owned);

}  // namespace qorble::ItemUse
