/*
 * Checks the random generator: equal seeds give equal sequences, integers stay within their bounds
 * and reach them, and reals lie from 0 up to but not including 1. The generators are seeded with
 * fixed numbers, so a run draws the same values each time.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <vector>

#include "platform/Random.h"

namespace platform {
namespace {

// Mixes both kinds of draw, so the comparison also notices if one kind uses up a different share
// of the sequence.
std::vector<double> draw(Random& random) {
    std::vector<double> values;
    for (int i = 0; i < 50; ++i) {
        values.push_back(static_cast<double>(random.nextInt(-1000, 1000)));
        values.push_back(random.nextReal());
    }
    return values;
}

TEST(Random, SameSeedSameSequenceOnEveryMachine) {
    Random a(42), b(42), c(43);
    // Pinned: recorded runs replay only if the generator never changes.
    EXPECT_EQ(a.nextBits(), 0x15780b2e0c2ec716u);
    EXPECT_EQ(a.nextBits(), 0x6104d9866d113a7eu);
    EXPECT_EQ(a.nextBits(), 0xae17533239e499a1u);
    // Seeding again must forget the three draws above, or a would not match the fresh b.
    a.seed(42);
    const auto first = draw(a);
    EXPECT_EQ(first, draw(b));
    EXPECT_NE(first, draw(c));
    a.seed(42);
    EXPECT_EQ(draw(a), first);
}

TEST(Random, IntegersStayInTheirBoundsAndReachThem) {
    struct Case {
        std::int64_t low, high, min, max;
    };
    const auto lo = std::numeric_limits<std::int64_t>::min();
    const auto hi = std::numeric_limits<std::int64_t>::max();
    // Bounds may come in either order: 5, 1 draws from 1 to 5.
    const Case cases[] = {
        {1, 1, 1, 1},     {-3, 3, -3, 3},           {5, 1, 1, 5},
        {0, 1, 0, 1},     {lo, lo + 2, lo, lo + 2}, {hi - 1, hi, hi - 1, hi},
        {lo, hi, lo, hi},
    };
    Random random(7);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.low);
        std::set<std::int64_t> seen;
        for (int i = 0; i < 2000; ++i) {
            const auto v = random.nextInt(c.low, c.high);
            ASSERT_GE(v, c.min);
            ASSERT_LE(v, c.max);
            seen.insert(v);
        }
        // Subtracted as unsigned numbers, since hi - lo would overflow the signed type. Only small
        // ranges must be seen in full: -3 to 3 has span 6, so seven values.
        const auto span = static_cast<std::uint64_t>(c.max) - static_cast<std::uint64_t>(c.min);
        if (span < 10) {
            EXPECT_EQ(seen.size(), span + 1);
        }
    }
}

TEST(Random, RealsLieInTheHalfOpenUnitInterval) {
    Random random(1);
    // Start at the opposite ends, so the first draw replaces both.
    double lowest = 1, highest = 0;
    for (int i = 0; i < 10000; ++i) {
        const double v = random.nextReal();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    EXPECT_LT(lowest, 0.01);
    EXPECT_GT(highest, 0.99);
}

}  // namespace
}  // namespace platform
