#pragma once

// The shared vocabulary of what the player gains, owns, spends or is boosted by: reward types
// (TypeConfig), currencies (MoneyConfig), item-use kinds (OutfitConfig `type`) and attribute
// kinds (AttributeTypeConfig), with the separators of their text forms.
//
//   reward list     "2&1001&5;1&2&300"   entries of type, id and count
//   attribute list  "104:120;204:0.15"    entries of attribute kind and value
//   id list         "1001;1002"

#include <string_view>

namespace qorble {

// Reward types: the first part of a reward entry, and the TypeConfig row that links the id to
// its table.
enum class RewardType : int {
    None = 0,
    PlainNumber = -2,
    RandomRule = -1,    // resolved by the server; its table is never held
    Currency = 1,       // MoneyConfig
    Item = 2,           // OutfitConfig
    Equipment = 3,      // EquipConfig
    Monster = 4,        // MonsterConfig
    Chip = 5,           // ChipConfig
    Fruit = 6,          // FruitConfig
    FruitMaterial = 7,  // FruitMaterialConfig (ingredients)
};

// Currency ids (MoneyConfig). The profile keeps 1, 2, 3, 4 and 12 in its fields `money`,
// `coin`, `badge`, `fatigue` and `chipCount`.
enum class Currency : int {
    Diamond = 1,
    Gold = 2,
    SoulJade = 3,  // the currency of fields named `badge`
    Stamina = 4,
    Experience = 5,
    DivineSoul = 6,
    SlayerCount = 7,
    ChallengeCount = 8,
    CrossServerChallengeCount = 9,
    GuildContribution = 10,
    LivenessCoin = 11,
    UniversalFragments = 12,
    VipExperience = 13,
};

// Item-use kinds: the `type` of an OutfitConfig row (0: no use).
enum class ItemUse : int {
    None = 0,
    FixedGoods = 2001,   // `attribute`: the reward list it gives
    RandomGoods = 2002,  // `attribute`: read by the server only
    PartnerExperience = 2003,
    RedPacket = 2004,  // `attribute`: kind & number of packets & total
    Fragments = 2005,  // `attribute`: count needed ; one reward entry naming the product
};

// Attribute kinds (AttributeTypeConfig ids).
namespace AttributeKind {
inline constexpr int kFlatFirst = 101, kFlatLast = 120;        // unit stats
inline constexpr int kPercentFirst = 201, kPercentLast = 220;  // the same stats as fractions
inline constexpr int kPoison = 301, kBurn = 302;
inline constexpr int kPoisonDamage = 401, kBurnDamage = 402;
inline constexpr int kStun = 501, kStunRemoved = 601;
inline constexpr int kAttackByLowHealth = 701, kDefenceByLowHealth = 702;
inline constexpr int kVipFirst = 1001,
                     kVipLast = 1023;  // VIP privilege kinds (VipBuffConfig `type`)
inline constexpr int kItemUseFirst = 2001, kItemUseLast = 2005;

// The unit record field of a stat kind (1xx and 2xx, by the last two digits); empty for the
// stats that no record carries (damage, healing, damage reduction, anger).
constexpr std::string_view statField(int kind) {
    constexpr std::string_view fields[] = {
        "",         "",        "",          "att",      "hp",        "defense",     "crit",
        "critHarm", "hard",    "hitting",   "dodge",    "block",     "penetration", "",
        "wreck",    "critDes", "angerHarm", "angerDes", "wreckHarm", "blockDes"};
    const int stat = kind % 100;
    const bool isStat = (kind / 100 == 1 || kind / 100 == 2) && stat >= 1 && stat <= 20;
    return isStat ? fields[stat - 1] : std::string_view();
}
// Percentage and effect kinds carry fractions (0.15 is 15 per cent).
constexpr bool isFraction(int kind) {
    return (kind >= kPercentFirst && kind <= kPercentLast) || (kind >= 301 && kind <= 702);
}
}  // namespace AttributeKind

inline constexpr char kEntrySeparator = ';';  // between entries of every list form
inline constexpr char kRewardPartSeparator = '&';
inline constexpr char kAttributePartSeparator = ':';

}  // namespace qorble
