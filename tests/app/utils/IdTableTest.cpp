#include "app/utils/IdTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace qorble {
namespace {

// The table against a std::map, after every step: what it finds, its size and what a walk
// visits.
void expectSame(IdTable<int>& table, const std::map<std::int64_t, int>& model, const char* what) {
    ASSERT_EQ(table.size(), model.size()) << what;
    for (const auto& [id, value] : model) {
        const int* found = table.find(id);
        ASSERT_NE(found, nullptr) << what << " id " << id;
        EXPECT_EQ(*found, value) << what << " id " << id;
    }
    std::map<std::int64_t, int> walked;
    table.forEach([&](std::int64_t id, int value) { walked.emplace(id, value); });
    EXPECT_EQ(walked, model) << what;
}

// Ids as the registries meet them: handed out in a row, a multiple of a power of two apart
// (they collide unless the higher bits are folded in), negative and huge; each kind is filled,
// then every third and then the rest erased in an order unlike the insertion's, so that the
// backward shift runs over wrapped runs and the table shrinks.
TEST(IdTableTest, FindsWhatWasPutAndNothingElseThroughGrowthErasureAndShrinking) {
    struct Case {
        const char* what;
        std::vector<std::int64_t> ids;
    };
    std::vector<Case> cases = {{"in a row", {}}, {"4096 apart", {}}, {"65536 apart", {}},
                               {"negative and huge", {}}, {"scattered", {}}};
    for (std::int64_t i = 0; i < 3000; ++i) {
        cases[0].ids.push_back(100000 + i);
        cases[1].ids.push_back(i * 4096);
        cases[2].ids.push_back(i << 16);
        cases[3].ids.push_back(i % 2 ? -i : (std::int64_t{1} << 62) + i);
    }
    std::uint64_t seed = 7;
    for (int i = 0; i < 3000; ++i) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        cases[4].ids.push_back(static_cast<std::int64_t>(seed >> 20));
    }
    for (const Case& c : cases) {
        IdTable<int> table;
        std::map<std::int64_t, int> model;
        for (std::size_t i = 0; i < c.ids.size(); ++i) {
            table[c.ids[i]] = static_cast<int>(i);
            model[c.ids[i]] = static_cast<int>(i);
        }
        expectSame(table, model, c.what);
        const std::size_t grown = table.capacity();
        EXPECT_FALSE(table.erase(-12345)) << c.what;
        EXPECT_EQ(table.find(-12345), nullptr) << c.what;
        for (std::size_t i = 0; i < c.ids.size(); i += 3) {
            EXPECT_TRUE(table.erase(c.ids[i])) << c.what;
            EXPECT_FALSE(table.erase(c.ids[i])) << c.what << " twice";
            model.erase(c.ids[i]);
        }
        expectSame(table, model, c.what);
        for (std::size_t i = c.ids.size(); i-- > 0;) {
            if (i % 3 == 0 || i % 5 == 0) continue;
            table.erase(c.ids[i]);
            model.erase(c.ids[i]);
        }
        expectSame(table, model, c.what);
        EXPECT_LT(table.capacity(), grown) << c.what;
        table[c.ids[0]] = -1;  // back after its erasure
        model[c.ids[0]] = -1;
        expectSame(table, model, c.what);
    }
}

// A value that goes during an erasure (an order whose last owner was the registry) may look
// into the table it left: it finds it whole and itself gone.
TEST(IdTableTest, AValueThatGoesDuringAnErasureSeesTheTableWithoutIt) {
    IdTable<std::shared_ptr<int>> table;
    struct Probe {
        IdTable<std::shared_ptr<int>>* table;
        std::size_t seenSize = 0;
        bool sawItself = true, sawOther = false;
    } probe{&table};
    for (std::int64_t id = 1; id <= 40; ++id) table[id] = std::make_shared<int>(0);
    table[17] = std::shared_ptr<int>(new int(17), [&probe](int* p) {
        probe.seenSize = probe.table->size();
        probe.sawItself = probe.table->find(17) != nullptr;
        probe.sawOther = probe.table->find(18) != nullptr;
        delete p;
    });
    EXPECT_TRUE(table.erase(17));
    EXPECT_EQ(probe.seenSize, 39u);
    EXPECT_FALSE(probe.sawItself);
    EXPECT_TRUE(probe.sawOther);
}

// Slot arrays past a huge page's size come from other memory: values cross it both ways as the
// table grows and shrinks, each held once, and each goes exactly once (with the table, on a
// clear, or moved to another table).
TEST(IdTableTest, ValuesSurviveGrowthIntoLargeSlotArraysAndBackAndGoOnce) {
    auto token = std::make_shared<int>(0);
    constexpr std::int64_t kMany = 200000;  // slot arrays of several megabytes
    {
        IdTable<std::shared_ptr<int>> table;
        for (std::int64_t id = 1; id <= kMany; ++id) table[id] = token;
        EXPECT_EQ(token.use_count(), kMany + 1);
        const std::size_t grown = table.capacity();
        for (std::int64_t id = 1; id <= kMany; ++id) {
            if (id % 1000 != 0) {
                ASSERT_TRUE(table.erase(id)) << id;
            }
        }
        EXPECT_LT(table.capacity(), grown / 64);
        EXPECT_EQ(token.use_count(), kMany / 1000 + 1);
        for (std::int64_t id = 1000; id <= kMany; id += 1000)
            ASSERT_EQ(table.find(id) ? table.find(id)->get() : nullptr, token.get()) << id;
        for (std::int64_t id = kMany + 1; id <= 2 * kMany; ++id) table[id] = token;
        IdTable<std::shared_ptr<int>> moved(std::move(table));
        EXPECT_EQ(table.size(), 0u);
        EXPECT_EQ(table.find(kMany + 1), nullptr);
        EXPECT_EQ(moved.size(), static_cast<std::size_t>(kMany + kMany / 1000));
        EXPECT_EQ(token.use_count(), kMany + kMany / 1000 + 1);
        table = std::move(moved);
        EXPECT_NE(table.find(2 * kMany), nullptr);
        table.clear();
        EXPECT_EQ(token.use_count(), 1);
        for (std::int64_t id = 1; id <= kMany; ++id) table[id] = token;
    }
    EXPECT_EQ(token.use_count(), 1);
}

}  // namespace
}  // namespace qorble
