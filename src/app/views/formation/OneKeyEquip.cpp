/*
 * Works out which pieces a monster should put on, as a computation over a span of Piece, and
 * builds that list of pieces from the cache. getAKeyEquipList finds what the monster wears,
 * narrows the pieces to candidates, lets one suit group claim its slots, and fills the slots left
 * over by star and power. Slots index arrays of kTypes + 1 entries, with entry 0 unused. The
 * helpers pass pointers into the caller's span, so its pieces must stay alive and in place until
 * the ids are copied out.
 */
#include "app/views/formation/OneKeyEquip.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "app/cache/Cache.h"
#include "app/cache/CacheExtend.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"

namespace qorble::OneKeyEquip {
namespace {

using platform::Value;

constexpr int kTypes = 6;

// Guards the slot arrays as well as the rules: type serves as an index, so it has to pass here
// first.
bool validType(int type) { return type >= 1 && type <= kTypes; }

// A small whole number of a record (slots and stars); anything out of range reads as 0.
int smallInt(double value) {
    const std::int64_t whole = rows::toInt(value);
    // The range check comes before the cast to int, so a huge number cannot wrap into a valid
    // slot. A type of 5000000 becomes 0, which validType rejects.
    return whole >= -1000000 && whole <= 1000000 ? static_cast<int>(whole) : 0;
}

// The monster's pieces by slot: the first in id order when two share a slot.
using WornList = std::array<const Piece*, kTypes + 1>;

WornList wornList(std::int64_t monsterId, std::span<const Piece> pieces) {
    WornList worn{};
    for (const Piece& p : pieces) {
        if (p.monsterId != monsterId || !validType(p.type)) continue;
        const Piece*& slot = worn[p.type];
        if (!slot || p.id < slot->id) slot = &p;
    }
    return worn;
}

// Before b in the order of the candidates: unworn first, then by id.
bool metBefore(const Piece& a, const Piece& b) {
    const bool aWorn = a.monsterId != 0, bWorn = b.monsterId != 0;
    if (aWorn != bWorn) return !aWorn;
    return a.id < b.id;
}

// More powerful, or as powerful and met first.
bool better(const Piece& a, const Piece& b) {
    if (a.power != b.power) return a.power > b.power;
    return metBefore(a, b);
}

// The unworn pieces and the monster's own, only those of the top star of their slot, one per
// base equipment (the most powerful); in the order they are met.
std::vector<const Piece*> getAllAvailList(std::int64_t monsterId, std::span<const Piece> pieces) {
    auto takesPart = [&](const Piece& p) {
        return validType(p.type) && (p.monsterId == 0 || p.monsterId == monsterId);
    };
    std::array<int, kTypes + 1> topStar;
    topStar.fill(1);
    std::array<bool, kTypes + 1> seen{};
    for (const Piece& p : pieces) {
        if (!takesPart(p)) continue;
        // The first piece of a slot sets the top star outright, so a slot holding just 0-star
        // pieces gets 0 and not the filled-in 1. Stars 2, 4 and 3 give 4.
        topStar[p.type] = seen[p.type] ? std::max(topStar[p.type], p.star) : p.star;
        seen[p.type] = true;
    }
    std::unordered_map<std::int64_t, const Piece*> byBase;
    byBase.reserve(64);
    // This needs a second pass, because the top star of a slot is known once all pieces have been
    // seen.
    for (const Piece& p : pieces) {
        if (!takesPart(p) || p.star != topStar[p.type]) continue;
        auto [it, fresh] = byBase.try_emplace(p.baseEquipId, &p);
        // Example: ids 7 and 9 share a base and both have power 90. If the monster wears 7 and
        // nobody wears 9, 9 is kept, since metBefore puts unworn pieces first.
        if (!fresh && better(p, *it->second)) it->second = &p;
    }
    std::vector<const Piece*> candidates;
    candidates.reserve(byBase.size());
    for (const auto& entry : byBase) candidates.push_back(entry.second);
    // The hash map yields its entries in no fixed order, while getMaxStarEquipByType keeps the
    // first of equals, so this sort is what makes ties repeatable.
    std::sort(candidates.begin(), candidates.end(),
              [](const Piece* a, const Piece* b) { return metBefore(*a, *b); });
    return candidates;
}

using Groups = std::map<std::int64_t, std::vector<const Piece*>>;  // ascending group id

// The group of star s that gives the suit.
std::optional<std::int64_t> getBestEquipListAndGroupId(int s, const Groups& groups,
                                                       const WornList& worn) {
    int highestWornStar = 1;
    for (int t = 1; t <= kTypes; ++t)
        if (worn[t]) highestWornStar = std::max(highestWornStar, worn[t]->star);
    std::map<std::int64_t, int> noted;  // group -> suit size, of the worn pieces of star s
    std::unordered_set<std::int64_t> counted;
    int largestNoted = 1;
    for (int t = 1; t <= kTypes; ++t) {
        const Piece* w = worn[t];
        if (!w || w->star != s || !w->inGroup) continue;
        noted[w->groupId] = w->suitSize;
        largestNoted = std::max(largestNoted, w->suitSize);
        // Groups with a single base row stay out, as they form no suit.
        if (w->suitSize > 1) counted.insert(w->groupId);
    }
    // The lowest slot whose worn piece has the monster's highest star and belongs to a noted group
    // of the largest suit size. The tie-break below starts after it; 0 means there is no such
    // slot.
    int firstWornSlot = 0;
    std::int64_t firstWornSuit = 0;
    for (int t = 1; t <= kTypes && !firstWornSlot; ++t) {
        const Piece* w = worn[t];
        if (!w || w->star != highestWornStar || !w->inGroup) continue;
        auto it = noted.find(w->groupId);
        if (it != noted.end() && it->second == largestNoted) {
            firstWornSlot = t;
            firstWornSuit = w->groupId;
        }
    }

    std::optional<std::int64_t> current;
    bool decided = false;
    for (const auto& [group, members] : groups) {
        // When the worn pieces of star s belong to exactly one real suit, that group wins once the
        // loop reaches it, however many candidates the other groups have.
        if (counted.size() == 1 && counted.count(group)) return group;
        if (!current) {
            current = group;
            continue;
        }
        const std::size_t have = groups.at(*current).size();
        // A larger group replaces the choice and reopens the tie-break. With nothing worn and
        // groups 10, 20 and 30 holding 2, 3 and 3 candidates, the choice goes from 10 to 20, then
        // to 30 by the higher id.
        if (members.size() > have) {
            current = group;
            decided = false;
        } else if (members.size() == have && !decided) {
            // On equal size the worn pieces after firstWornSlot decide: the first that belongs to
            // either contender, but not to firstWornSuit, settles it for that group. Without a
            // firstWornSlot the loop starts past the last slot and does not run.
            for (int t = firstWornSlot ? firstWornSlot + 1 : kTypes + 1; t <= kTypes && !decided;
                 ++t) {
                const Piece* w = worn[t];
                if (!w || !w->inGroup) continue;
                if (w->groupId != firstWornSuit && w->groupId == group) {
                    current = group;
                    decided = true;
                } else if (w->groupId == *current && *current != firstWornSuit) {
                    decided = true;
                }
            }
            if (!decided) current = std::max(*current, group);
        }
    }
    return current;
}

// The candidate of the slot with the highest star and power, the first met on a tie.
const Piece* getMaxStarEquipByType(int type, const std::vector<const Piece*>& candidates) {
    const Piece* best = nullptr;
    for (const Piece* c : candidates) {
        if (c->type != type) continue;
        if (!best || c->star > best->star || (c->star == best->star && c->power > best->power))
            best = c;
    }
    return best;
}

bool checkWear(std::int64_t monsterId, const Piece& piece) { return piece.monsterId == monsterId; }

// The pieces the monster should wear, by slot (the ones it wears already included); all empty
// when it is dressed best.
std::array<const Piece*, kTypes + 1> getFinalBestEquipList(
    std::int64_t monsterId, const std::vector<const Piece*>& candidates, const WornList& worn) {
    std::map<int, Groups> starMap;
    for (const Piece* c : candidates)
        if (c->inGroup) starMap[c->star][c->groupId].push_back(c);

    std::array<const Piece*, kTypes + 1> best{};
    int suitTaken = 0;
    if (!starMap.empty()) {
        // The last key is the highest star with a grouped candidate; lower stars are not tried for
        // a suit.
        const auto& [star, groups] = *starMap.rbegin();
        auto chosen = getBestEquipListAndGroupId(star, groups, worn);
        // A single piece is no suit, so the group needs two candidates. Both may be for one slot;
        // the stronger then takes it and suitTaken is 1.
        if (chosen && groups.at(*chosen).size() >= 2) {
            for (const Piece* c : groups.at(*chosen)) {
                const Piece*& slot = best[c->type];
                if (!slot) {
                    slot = c;
                    ++suitTaken;
                } else if (c->power > slot->power) {
                    slot = c;
                }
            }
        }
    }

    int wornInOneGroup = 0;
    std::map<std::int64_t, int> wornPerGroup;
    // Each group's running count feeds the maximum, so worn groups 10, 20, 10 give 2.
    for (int t = 1; t <= kTypes; ++t)
        if (worn[t] && worn[t]->inGroup)
            wornInOneGroup = std::max(wornInOneGroup, ++wornPerGroup[worn[t]->groupId]);

    bool tookOther = false;
    for (int t = 1; t <= kTypes; ++t) {
        if (best[t]) continue;
        const Piece* c = getMaxStarEquipByType(t, candidates);
        // The slot stays empty when there is no candidate, when the candidate is the monster's own
        // piece, or when the worn piece is at least as powerful. A higher star with less power is
        // therefore not taken.
        if (!c || checkWear(monsterId, *c) || (worn[t] && worn[t]->power >= c->power)) continue;
        best[t] = c;
        tookOther = true;
    }
    // If no other slot changed, the suit must bring more pieces than the monster already wears of
    // one group. A suit of 3 against 3 worn clears the list; 4 against 3 keeps it.
    if (!tookOther && wornInOneGroup >= suitTaken) best.fill(nullptr);
    return best;
}

}  // namespace

std::vector<std::int64_t> getAKeyEquipList(std::int64_t monsterId, std::span<const Piece> pieces) {
    if (monsterId == 0) return {};  // 0 is nobody: the unworn pieces are no monster's own
    const WornList worn = wornList(monsterId, pieces);
    const auto best = getFinalBestEquipList(monsterId, getAllAvailList(monsterId, pieces), worn);
    std::vector<std::int64_t> ids;
    // The chosen suit can include pieces the monster already has on; they are dropped here.
    for (int t = 1; t <= kTypes; ++t)
        if (best[t] && !checkWear(monsterId, *best[t])) ids.push_back(best[t]->id);
    return ids;
}

std::map<std::int64_t, int> getSuitEffectType(std::int64_t monsterId,
                                              std::span<const Piece> pieces) {
    // A group of which nothing is worn gets no entry, so a reader should not expect a count of 0.
    std::map<std::int64_t, int> counts;
    for (const Piece& p : pieces)
        if (p.monsterId == monsterId && p.inGroup) ++counts[p.groupId];
    return counts;
}

std::vector<Piece> piecesFromCache() {
    struct Base {
        bool inGroup = false;
        std::int64_t groupId = 0;
    };
    std::unordered_map<std::int64_t, Base> bases;
    std::unordered_map<std::int64_t, int> suitSizes;
    if (const auto rowsTable = Cache::getEquipBaseData().asTable()) {
        // Base rows may be keyed by number or by text. A row without a readable id or group adds
        // nothing, so its pieces keep inGroup false.
        rowsTable->forEach([&](const platform::Key& key, const Value& row) {
            if (!row.isTable()) return;
            auto id = key.isNumber() ? std::optional<std::int64_t>(rows::toInt(key.number()))
                                     : rows::integer(key.text());
            auto group = rows::optNum(row, "baseGroupId");
            if (!id || !group) return;
            bases[*id] = {true, rows::toInt(*group)};
            // Counts base rows, not owned pieces: three base rows of group 40 give suitSize 3 even
            // if the player owns one of them.
            ++suitSizes[rows::toInt(*group)];
        });
    }
    // Field names made once: the lookups of a card draw then skip hashing the names.
    static const platform::SharedKey kId("id"), kBase("baseEquipId"), kType("type"),
        kStar("star"), kAtt("att"), kHp("hp"), kWearer("monsterId");
    std::vector<Piece> pieces;
    const auto owned = Cache::getEquips().asTable();
    if (!owned) return pieces;
    pieces.reserve(owned->size());
    owned->forEach([&](const platform::Key&, const Value& value) {
        const auto& record = value.asTable();
        if (!record) return;
        auto field = [&](const platform::SharedKey& key) {
            return record->get(key).toNumber().value_or(0);
        };
        auto id = record->get(kId).toNumber();
        // The round trip through an integer filters out fractional ids: 12.5 does not come back
        // equal, so that record is skipped.
        if (!id || *id != static_cast<double>(rows::toInt(*id))) return;
        Piece p;
        p.id = rows::toInt(*id);
        p.baseEquipId = rows::toInt(field(kBase));
        p.type = smallInt(field(kType));
        p.star = smallInt(field(kStar));
        p.power = SysData::getEquipFight(field(kAtt), field(kHp));
        p.monsterId = rows::toInt(field(kWearer));
        if (auto base = bases.find(p.baseEquipId); base != bases.end()) {
            p.inGroup = true;
            p.groupId = base->second.groupId;
            p.suitSize = suitSizes[p.groupId];
        }
        pieces.push_back(p);
    });
    return pieces;
}

}  // namespace qorble::OneKeyEquip
