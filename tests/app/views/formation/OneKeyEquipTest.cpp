/*
 * Checks how one-key equip picks pieces for one monster, on hand-written bags and on records read
 * back from the cache. Each bag of the shared table runs twice, as written and reversed, and both
 * results are compared with the same expected ids in whatever order they come. The picking and
 * counting tests pass their bag in directly and set up no runtime, while the last test fills the
 * cache under a ScopedRuntime and checks the pieces built from it.
 */
#include "app/views/formation/OneKeyEquip.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Runtime.h"
#include "app/cache/Cache.h"
#include "app/cache/CacheExtend.h"

namespace qorble {
namespace {

using OneKeyEquip::Piece;
using platform::Value;
using ::testing::UnorderedElementsAreArray;

constexpr std::int64_t kMe = 100;     // the monster being dressed
constexpr std::int64_t kOther = 200;  // another monster of the player

// A piece of a suit group: base id, slot, star, power, wearer (0 nobody), group, suit size.
Piece piece(std::int64_t id, std::int64_t base, int type, int star, double power,
            std::int64_t wearer, std::int64_t group, int suitSize) {
    // The fixed true is inGroup, so this helper makes grouped pieces. A piece without a base row
    // is written out as a Piece with false, 0, 0 instead.
    return Piece{id, base, type, star, power, wearer, true, group, suitSize};
}

// One row of the table shared by the two list tests. Adding a row therefore also tests its
// reversed bag, so its expected ids must not depend on which of two equal pieces comes first.
struct Case {
    const char* name;
    std::vector<Piece> bag;
    // Ids to put on newly, so a worn piece that stays is left out. With 1 (601) worn and 2 (601)
    // free against three free pieces of 602, the worn suit wins: 1 stays unlisted, 2 joins it, and
    // 4 and 5 fill slots 3 and 4, giving 2, 4, 5.
    std::vector<std::int64_t> expected;
};

// Each bag is the player's whole equipment; the expected list is what one-key puts on kMe.
const Case kCases[] = {
    {"full top-star suit worn and nothing stronger elsewhere: nothing to do",
     {piece(1, 6011, 1, 6, 100, kMe, 601, 6), piece(2, 6012, 2, 6, 100, kMe, 601, 6),
      piece(3, 6013, 3, 6, 100, kMe, 601, 6), piece(4, 6014, 4, 6, 100, kMe, 601, 6),
      piece(5, 6015, 5, 6, 100, kMe, 601, 6), piece(6, 6016, 6, 6, 100, kMe, 601, 6),
      piece(7, 5011, 1, 5, 500, 0, 501, 4)},
     {}},
    {"one candidate per top-star group: no suit, each slot its best if it beats the worn piece",
     {piece(1, 5011, 1, 5, 50, 0, 501, 4), piece(2, 5021, 2, 5, 60, 0, 502, 4),
      piece(3, 5031, 2, 5, 80, kMe, 503, 4)},
     {1}},
    {"a higher star of no more power than the worn piece is not taken",
     {piece(1, 3011, 1, 3, 100, kMe, 301, 2), piece(2, 5011, 1, 5, 100, 0, 501, 4)},
     {}},
    {"two pieces of one base: the more powerful one",
     {piece(1, 5011, 1, 5, 50, 0, 501, 4), piece(2, 5011, 1, 5, 70, 0, 501, 4)},
     {2}},
    {"two pieces of one base and equal power: the unworn one, not the monster's own",
     {piece(3, 5011, 1, 5, 70, kMe, 501, 4), piece(4, 5011, 1, 5, 70, 0, 501, 4),
      piece(5, 5012, 2, 5, 10, 0, 501, 4)},
     {4, 5}},
    {"pieces below the top star of their slot never compete, not even the monster's own",
     {piece(1, 5011, 1, 5, 10, 0, 501, 4), piece(2, 4011, 1, 4, 500, 0, 401, 4),
      piece(3, 4012, 2, 4, 500, kMe, 401, 4), piece(4, 5021, 2, 5, 10, 0, 502, 4)},
     {1}},
    {"the one suit worn at the top star is taken although another group has more candidates",
     {piece(1, 6011, 1, 6, 10, kMe, 601, 6), piece(2, 6012, 2, 6, 10, 0, 601, 6),
      piece(3, 6021, 1, 6, 10, 0, 602, 6), piece(4, 6023, 3, 6, 10, 0, 602, 6),
      piece(5, 6024, 4, 6, 10, 0, 602, 6)},
     {2, 4, 5}},
    {"the one suit worn at the top star has a single candidate: no suit at all",
     {piece(1, 6011, 1, 6, 10, kMe, 601, 6), piece(3, 6021, 1, 6, 10, 0, 602, 6),
      piece(4, 6023, 3, 6, 10, 0, 602, 6), piece(5, 6024, 4, 6, 10, 0, 602, 6)},
     {4, 5}},
    {"two groups with as many candidates, neither worn: the larger group id",
     {piece(1, 6011, 1, 6, 50, 0, 601, 6), piece(2, 6012, 2, 6, 50, 0, 601, 6),
      piece(3, 6021, 1, 6, 10, 0, 602, 6), piece(4, 6022, 2, 6, 10, 0, 602, 6)},
     {3, 4}},
    {"a tie goes to the group worn after the first worn slot, even with the smaller id",
     {piece(1, 6031, 1, 6, 10, kMe, 603, 6), piece(2, 6012, 2, 6, 10, kMe, 601, 4),
      piece(3, 6011, 1, 6, 10, 0, 601, 4), piece(4, 6021, 3, 6, 10, 0, 602, 4),
      piece(5, 6022, 4, 6, 10, 0, 602, 4)},
     {3, 4, 5}},
    {"already N pieces of one group, a suit of k <= N and nothing else improves: nothing",
     {piece(1, 4011, 1, 4, 100, kMe, 401, 4), piece(2, 4012, 2, 4, 100, kMe, 401, 4),
      piece(3, 4013, 3, 4, 100, kMe, 401, 4), piece(4, 5011, 1, 5, 10, 0, 501, 4),
      piece(5, 5012, 2, 5, 10, 0, 501, 4)},
     {}},
    {"pieces another monster wears never take part, nor set the top star",
     {piece(1, 7011, 1, 7, 999, kOther, 701, 6), piece(2, 5011, 1, 5, 10, 0, 501, 4)},
     {2}},
    {"a piece without a base row competes for its slot only, and its star keeps a lower suit "
     "piece of that slot out",
     {Piece{1, 9999, 3, 7, 80, 0, false, 0, 0}, piece(2, 6011, 1, 6, 10, 0, 601, 6),
      piece(3, 6012, 2, 6, 10, 0, 601, 6), piece(6, 6013, 3, 6, 500, 0, 601, 6)},
     {2, 3, 1}},
    {"nothing owned", {}, {}},
};

TEST(OneKeyEquip, ListPerBag) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The matcher pairs ids one to one, so a missing id, an extra one or the same id twice
        // fails, while the order of the returned list is left open.
        EXPECT_THAT(OneKeyEquip::getAKeyEquipList(kMe, c.bag),
                    UnorderedElementsAreArray(c.expected));
    }
}

// Catches a tie settled by whichever piece is seen first or last. In the equal-power case, piece 3
// (worn) precedes 4 (free) in one run and follows it in the other, and 4 must win both times.
TEST(OneKeyEquip, TheOrderOfTheBagDecidesNothing) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // A reversed copy, because the table is const. The ids travel with their pieces, so the
        // expected list needs no change.
        std::vector<Piece> reversed(c.bag.rbegin(), c.bag.rend());
        EXPECT_THAT(OneKeyEquip::getAKeyEquipList(kMe, reversed),
                    UnorderedElementsAreArray(c.expected));
    }
}

TEST(OneKeyEquip, SuitCountsAreTheMonstersOwnPiecesPerGroup) {
    const std::vector<Piece> bag{piece(1, 6011, 1, 6, 10, kMe, 601, 6),
                                 piece(2, 6012, 2, 6, 10, kMe, 601, 6),
                                 piece(3, 5011, 3, 5, 10, kMe, 501, 4),
                                 piece(4, 6013, 3, 6, 10, kOther, 601, 6),
                                 Piece{5, 9999, 4, 6, 10, kMe, false, 0, 0}};
    // Whole maps are compared, so a stray key fails too. Group 601 counts pieces 1 and 2 but not
    // 4, which kOther wears, and piece 5 is worn by kMe yet has no group, so it must not add an
    // entry for group 0.
    EXPECT_EQ(OneKeyEquip::getSuitEffectType(kMe, bag),
              (std::map<std::int64_t, int>{{501, 1}, {601, 2}}));
}

// The pieces as the cache holds them: base rows give groups and suit sizes; a record whose base
// row is missing is in no group; a record without a whole-number id is left out.
TEST(OneKeyEquip, PiecesFromTheCacheCarryTheirGroups) {
    ScopedRuntime runtime;
    // Two rows share group 601 and one has 501. These rows, not the owned records, decide the suit
    // size checked below.
    Cache::storeTable("EquipConfig",
                      Value::record({{"6011", Value::record({{"id", 6011}, {"baseGroupId", 601}})},
                                     {"6012", Value::record({{"id", 6012}, {"baseGroupId", 601}})},
                                     {"5011", Value::record({{"id", 5011}, {"baseGroupId", 501}})}}));
    Cache::setEquips(Value::list({
        Value::record({{"id", 7}, {"baseEquipId", 6012}, {"type", 2}, {"star", 6}, {"att", 100},
                       {"hp", 160}, {"monsterId", 42}}),
        Value::record({{"id", "8"}, {"baseEquipId", 4242}, {"type", 1}, {"star", 4}}),
        Value::record({{"id", 9.5}, {"baseEquipId", 6011}}),
    }));
    auto pieces = OneKeyEquip::piecesFromCache();
    // Two of the three records remain, as id 9.5 is not a whole number. This is an ASSERT because
    // the lines below index both elements.
    ASSERT_EQ(pieces.size(), 2u);
    // Sorting by id fixes which piece is at 0 and which at 1, so the test does not rely on the
    // order the cache hands them out.
    std::sort(pieces.begin(), pieces.end(), [](auto& a, auto& b) { return a.id < b.id; });
    EXPECT_EQ(pieces[0].id, 7);
    EXPECT_EQ(pieces[0].type, 2);
    EXPECT_EQ(pieces[0].monsterId, 42);
    // The record has no power of its own: its att of 100 and hp of 160 must come out as a computed
    // 60.
    EXPECT_DOUBLE_EQ(pieces[0].power, 60);
    EXPECT_TRUE(pieces[0].inGroup);
    EXPECT_EQ(pieces[0].groupId, 601);
    // The size is 2 because bases 6011 and 6012 are both configured in group 601, although one
    // piece of that group is kept here.
    EXPECT_EQ(pieces[0].suitSize, 2);
    // The id was stored as the text "8" and must come back as a number. Its base 4242 has no row,
    // which leaves the piece in the result but outside any group.
    EXPECT_EQ(pieces[1].id, 8);
    EXPECT_FALSE(pieces[1].inGroup);
}

}  // namespace
}  // namespace qorble
