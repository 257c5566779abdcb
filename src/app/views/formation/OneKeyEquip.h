#pragma once

// The one-key list of the team screen: the pieces a monster should put on to wear the best
// equipment the player holds. One suit is taken from the highest star among the player's
// pieces, every other slot gets its most powerful piece when that beats what the monster wears,
// and pieces worn by other monsters never take part. The rules read plain pieces, so they run
// (and are tested) without a screen; piecesFromCache reads the owned equipment and its base rows.
//
//   auto pieces = OneKeyEquip::piecesFromCache();
//   auto ids = OneKeyEquip::getAKeyEquipList(monsterId, pieces);   // empty: dressed best
//   if (!ids.empty()) EquipService::wearEquip(...);
//
// Orders the rules leave open are fixed here so that a tie always ends the same way: unworn
// pieces come in ascending id, then the monster's own in ascending id (an unworn piece wins a
// tie against the monster's own), and the groups of one star are taken in ascending group id.
// A piece whose base row is missing belongs to no suit group and competes for its slot only.

#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace qorble::OneKeyEquip {

struct Piece {
    std::int64_t id = 0;
    std::int64_t baseEquipId = 0;
    int type = 0;  // slot 1-6; pieces of any other type take no part
    int star = 0;
    double power = 0;            // att × 0.5 + hp × 0.0625 of the piece itself
    std::int64_t monsterId = 0;  // the wearer; 0 nobody
    bool inGroup = false;        // false: no base row (or no group in it)
    std::int64_t groupId = 0;    // the base row's baseGroupId
    int suitSize = 0;            // base rows of that group; 1 is no suit
};

// The ids of the pieces that the monster should wear and does not wear yet, in slot order.
std::vector<std::int64_t> getAKeyEquipList(std::int64_t monsterId, std::span<const Piece> pieces);

// For each suit group, how many pieces of it the monster wears (pieces without a group left out).
std::map<std::int64_t, int> getSuitEffectType(std::int64_t monsterId,
                                              std::span<const Piece> pieces);

// Every owned equipment record whose id is a whole number, with its base row's group and the
// group's size; fields that do not read as numbers count as 0.
std::vector<Piece> piecesFromCache();

}  // namespace qorble::OneKeyEquip
