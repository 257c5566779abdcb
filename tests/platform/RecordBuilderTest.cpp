#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/BulkMemory.h"
#include "platform/Value.h"

namespace platform {
namespace {

std::vector<std::string> keyTexts(const Table& table) {
    std::vector<std::string> out;
    table.forEach([&](const Key& k, const Value&) {
        out.push_back(k.isText() ? k.text() : numberToText(k.number()));
    });
    return out;
}

// Rows built alike share one key list; each must still behave as a table of its own.
class SharedRows : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int id = 1; id <= 3; ++id) {
            builder.add("id", id);
            builder.add("name", "row" + std::to_string(id));
            builder.add("star", id * 10);
            rows.push_back(builder.build());
        }
    }
    RecordBuilder builder;
    std::vector<TablePtr> rows;
};

TEST_F(SharedRows, ChangesToOneRowLeaveTheOthersAlone) {
    rows[0]->set("awardData", "derived");  // a reader storing a field into a shared row
    rows[1]->set("name", Value());         // and another removing one
    rows[1]->set("name", "again");         // re-added keys go to the end
    EXPECT_EQ(keyTexts(*rows[0]), (std::vector<std::string>{"id", "name", "star", "awardData"}));
    EXPECT_EQ(keyTexts(*rows[1]), (std::vector<std::string>{"id", "star", "name"}));
    EXPECT_EQ(keyTexts(*rows[2]), (std::vector<std::string>{"id", "name", "star"}));
    EXPECT_TRUE(rows[2]->get("awardData").isNil());
    EXPECT_EQ(rows[2]->get("name").asText(), "row3");
    EXPECT_EQ(rows[1]->get("name").asText(), "again");
    EXPECT_EQ(rows[0]->size(), 4u);
    EXPECT_EQ(rows[1]->size(), 3u);
}

TEST_F(SharedRows, CopiesAndPositionalPartsStayIndependent) {
    TablePtr copy = rows[0]->shallowCopy();
    copy->set("star", 99);
    copy->set(1, "first");
    EXPECT_EQ(rows[0]->get("star").asInt(), 10);
    EXPECT_EQ(copy->length(), 1u);
    EXPECT_EQ(rows[0]->length(), 0u);
    // A number key past the positional part, then the gap filled: it joins the positional part.
    rows[2]->set(2, "two");
    rows[2]->set(1, "one");
    EXPECT_EQ(rows[2]->length(), 2u);
    EXPECT_EQ(rows[2]->size(), 5u);
    EXPECT_EQ(rows[1]->size(), 3u);
}

TEST(RecordBuilder, RepeatedKeyKeepsFirstPlaceAndLastValue) {
    RecordBuilder builder;
    builder.add("a", 1);
    builder.add("b", 2);
    builder.add("a", 3);
    builder.push("x");
    builder.add("skipped", Value());
    TablePtr t = builder.build();
    EXPECT_EQ(keyTexts(*t), (std::vector<std::string>{"1", "a", "b"}));
    EXPECT_EQ(t->get("a").asInt(), 3);
    EXPECT_EQ(t->at(1).asText(), "x");
    EXPECT_EQ(t->size(), 3u);
    // The next record, in a different order, gets its own key list.
    builder.add("b", 5);
    builder.add("a", 6);
    TablePtr u = builder.build();
    EXPECT_EQ(keyTexts(*u), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(t->get("b").asInt(), 2);
}

// A built record keeps its values in its own block: a table that takes them over (moved or
// assigned) must keep them after the record is gone, and the record must stay usable.
TEST(RecordBuilder, ValuesTakenFromARecordOutliveIt) {
    RecordBuilder builder;
    const auto build = [&builder] {
        builder.add("name", "a fairly long text, not a short one");
        builder.add("id", 7);
        builder.add("row", Value::record({{"deep", 1}}));
        return builder.build();
    };
    const auto check = [](const Table& t) {
        EXPECT_EQ(t.get("name").asText(), "a fairly long text, not a short one");
        EXPECT_EQ(t.get("id").asInt(), 7);
        EXPECT_EQ(t.get("row").get("deep").asInt(), 1);
        EXPECT_EQ(keyTexts(t), (std::vector<std::string>{"name", "id", "row"}));
    };
    Table moved;
    Table assigned;
    assigned.set("old", 1);
    {
        TablePtr first = build();
        TablePtr second = build();
        moved = std::move(*first);
        Table constructed(std::move(*second));
        check(constructed);
        assigned = constructed;
        first->set("again", 2);  // a record emptied by a move takes new fields
        EXPECT_EQ(first->get("again").asInt(), 2);
        EXPECT_TRUE(first->get("name").isNil());
    }
    check(moved);
    check(assigned);
    EXPECT_TRUE(assigned.get("old").isNil());
}

// A record built as a value has its value box in its block as well: the table must outlive
// the record's values when held on its own, and the block must go with the last of them.
TEST(RecordBuilder, RecordValueAndItsTableOutliveEachOther) {
    RecordBuilder builder;
    const auto build = [&builder] {
        builder.add("name", "a fairly long text, not a short one");
        builder.add("id", 7);
        return builder.buildValue();
    };
    TablePtr table;
    {
        const Value record = build();
        const Value copy = record;
        EXPECT_EQ(copy.get("id").asInt(), 7);
        table = record.asTable();
    }
    EXPECT_EQ(table->get("name").asText(), "a fairly long text, not a short one");
    const Value again(table);  // a value of the table once the record's own box is gone
    table.reset();
    again.set("id", 8);
    EXPECT_EQ(again.get("id").asInt(), 8);
    Value last = build();
    last.set("extra", Value::record({{"deep", 1}}));  // grows out of the block
    EXPECT_EQ(last.get("extra").get("deep").asInt(), 1);
    last = build();
    EXPECT_EQ(last.get("id").asInt(), 7);
    builder.push("only positional");
    const Value list = builder.buildValue();
    EXPECT_EQ(list.asTable()->at(1).asText(), "only positional");
    BulkAllocation bulk;
    EXPECT_EQ(build().get("name").asText(), "a fairly long text, not a short one");
}

TEST(SharedKey, FindsTheSameFieldAsItsText) {
    SharedKey name("name");
    Table t;
    t.set(name, "x");
    EXPECT_EQ(t.get("name").asText(), "x");
    t.set("name", "y");
    EXPECT_EQ(t.get(name).asText(), "y");
    EXPECT_EQ(t.size(), 1u);
}

// A shared key's lookup may answer "absent" from the key list's hash marks alone: every key a
// table holds must still be found, however it came in, and no key it lacks.
TEST(SharedKey, FindsEveryFieldHoweverItCameAndNoOther) {
    std::vector<SharedKey> keys;
    for (int i = 0; i < 40; ++i) keys.emplace_back("field" + std::to_string(i));
    const auto check = [&](const Table& table, const std::set<int>& held, const char* how) {
        for (int i = 0; i < 40; ++i) {
            const Value* found = table.find(keys[static_cast<std::size_t>(i)]);
            ASSERT_EQ(found != nullptr, held.count(i) == 1) << how << " field" << i;
            if (found) {
                EXPECT_EQ(found->asInt(), i) << how;
            }
        }
    };
    RecordBuilder builder;
    for (int i = 0; i < 5; ++i) builder.add(keys[static_cast<std::size_t>(i * 3)], i * 3);
    const Value built = builder.buildValue();
    check(*built.asTable(), {0, 3, 6, 9, 12}, "built");
    for (int i = 0; i < 5; ++i) builder.add("field" + std::to_string(i * 3), i * 3);
    const Value sameShape = builder.buildValue();  // keys by text, the key list shared
    check(*sameShape.asTable(), {0, 3, 6, 9, 12}, "built alike");
    Table set;
    set.set("field7", 7);                                // by text
    set.set(keys[20], 20);                               // by shared key
    set.set(Key(5.0), Value(5));                         // a number key
    check(set, {7, 20}, "set");
    for (int i = 21; i < 26; ++i) set.set("field" + std::to_string(i), i);  // grown, copied
    check(set, {7, 20, 21, 22, 23, 24, 25}, "grown");
    set.set("field7", Value());
    check(set, {20, 21, 22, 23, 24, 25}, "removed");
    set.set(keys[7], 7);
    check(set, {7, 20, 21, 22, 23, 24, 25}, "added again");
    Value grown = sameShape;
    grown.set("field1", 1);  // out of the shared key list
    check(*grown.asTable(), {0, 1, 3, 6, 9, 12}, "out of the shared list");
    check(*built.asTable(), {0, 3, 6, 9, 12}, "shared list untouched");
    Table many;  // past the few keys that are searched one by one
    std::set<int> held;
    for (int i = 0; i < 40; i += 2) {
        many.set("field" + std::to_string(i), i);
        held.insert(i);
    }
    check(many, held, "indexed");
}

TEST(Table, IndexKeepsWorkingAsTablesGrowAndShrink) {
    // Past 255 and 65535 keys the index changes its entry width.
    Table t;
    const int n = 70000;
    for (int i = 0; i < n; ++i) t.set(std::to_string(i), i);
    for (int i = 0; i < n; i += 3) t.set(std::to_string(i), Value());
    for (int i = 0; i < n; i += 7) t.set(-i - 1, i);  // number keys beside the texts
    int missing = 0;
    for (int i = 0; i < n; ++i) {
        Value v = t.get(std::to_string(i));
        if (i % 3 == 0 ? !v.isNil() : v.asInt(-1) != i) ++missing;
        if (i % 7 == 0 && t.get(-i - 1).asInt(-1) != i) ++missing;
    }
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(t.size(), static_cast<std::size_t>(n - (n + 2) / 3 + (n + 6) / 7));
    for (int i = 0; i < n; i += 3) t.set(std::to_string(i), -i);
    EXPECT_EQ(t.get("0").asInt(1), 0);
    EXPECT_EQ(t.get("69999").asInt(), -69999);
    EXPECT_EQ(t.keys().back().text(), "69999");
}

TEST(Value, TextsKeepEveryByteAndOneStableText) {
    std::string bytes("a\0b\xff", 4);
    Value v(bytes);
    EXPECT_EQ(v.textView(), bytes);
    EXPECT_EQ(v.asText(), bytes);
    EXPECT_EQ(&v.asText(), &v.asText());
    Value copy = v;
    EXPECT_EQ(copy, v);
    EXPECT_EQ(Value("").textView(), "");
    EXPECT_TRUE(Value("").isText());
    EXPECT_EQ(Value(5).textView(), "");
    EXPECT_EQ(sizeof(Value), 16u);
}

TEST(BulkAllocation, ValuesOutliveTheScopeAndOtherThreads) {
    std::vector<Value> kept;
    {
        BulkAllocation bulk;
        RecordBuilder builder;
        for (int i = 0; i < 2000; ++i) {  // several chunks' worth
            builder.add("name", "名字" + std::to_string(i));
            builder.add("big", std::string(2000, 'x'));  // too large for a chunk
            kept.emplace_back(builder.build());
        }
    }
    std::thread other([&] {
        // Dropping values on another thread, and making some there outside any bulk load.
        for (std::size_t i = 0; i < kept.size(); i += 2) kept[i] = Value("from another thread");
    });
    other.join();
    EXPECT_EQ(kept[1].get("name").asText(), "名字1");
    EXPECT_EQ(kept[1999].get("big").textView().size(), 2000u);
    EXPECT_EQ(kept[0].asText(), "from another thread");
    kept[1].set("added", "after the scope");
    EXPECT_EQ(kept[1].get("added").asText(), "after the scope");
}

// A table replaced or released leaves chunks whose values have all gone: the next bulk load
// takes those before fresh memory, so that reloading tables does not grow the process.
TEST(BulkAllocation, MemoryOfValuesThatWentIsUsedAgain) {
    auto load = [] {
        BulkAllocation bulk;
        RecordBuilder builder;
        std::vector<Value> rows;
        for (int i = 0; i < 3000; ++i) {  // about 20 chunks
            builder.add("name", std::string(80, static_cast<char>('a' + i % 26)));
            rows.emplace_back(builder.build());
        }
        return rows;
    };
    auto chunkOf = [](const Value& row) {
        return reinterpret_cast<std::uintptr_t>(row.get("name").textView().data()) >> 14;
    };
    std::set<std::uintptr_t> first;
    {
        std::vector<Value> rows = load();
        for (const Value& row : rows) first.insert(chunkOf(row));
    }
    std::vector<Value> again = load();
    std::size_t reused = 0;
    for (const Value& row : again) reused += first.count(chunkOf(row));
    EXPECT_GT(reused, again.size() * 9 / 10);
    EXPECT_EQ(again[2999].get("name").asText(),
              std::string(80, static_cast<char>('a' + 2999 % 26)));
}

// Inside a bulk load a record value is one block of the chunk, its box and values in it: the
// block goes once the value, its copies and any holder of its table have all gone, and then
// only, so that its memory is used again and nothing still held is overwritten.
TEST(BulkAllocation, RecordValuesGoWithTheirLastHolder) {
    auto load = [](int tag) {
        BulkAllocation bulk;
        RecordBuilder builder;
        std::vector<Value> records;
        for (int i = 0; i < 3000; ++i) {  // about 40 chunks
            builder.add("id", i);
            builder.add("tag", tag);
            builder.add("name", std::string(40, static_cast<char>('a' + i % 26)));
            records.push_back(builder.buildValue());
        }
        return records;
    };
    auto chunkOf = [](const Value& record) {
        return reinterpret_cast<std::uintptr_t>(record.asTable().get()) >> 14;
    };
    std::set<std::uintptr_t> first;
    TablePtr heldTable;
    Value heldCopy;
    Value grown;
    {
        std::vector<Value> records = load(1);
        for (const Value& record : records) first.insert(chunkOf(record));
        heldTable = records[10].asTable();
        heldCopy = records[20];
        grown = records[30];
        grown.set("more", "out of the block");
    }
    std::vector<Value> again = load(2);
    std::size_t reused = 0;
    for (const Value& record : again) reused += first.count(chunkOf(record));
    EXPECT_GT(reused, again.size() * 8 / 10);
    EXPECT_EQ(heldTable->get("id").asInt(), 10);
    EXPECT_EQ(heldTable->get("tag").asInt(), 1);
    EXPECT_EQ(heldCopy.get("name").asText(), std::string(40, 'u'));
    EXPECT_EQ(heldCopy.get("tag").asInt(), 1);
    EXPECT_EQ(grown.get("id").asInt(), 30);
    EXPECT_EQ(grown.get("more").asText(), "out of the block");
    for (int i = 0; i < 3000; i += 499) {
        EXPECT_EQ(again[static_cast<std::size_t>(i)].get("id").asInt(), i);
        EXPECT_EQ(again[static_cast<std::size_t>(i)].get("tag").asInt(), 2);
    }
}

// Loading threads carve their chunks from one shared slab at the same time: each must get
// memory of its own, and values may die on any thread.
TEST(BulkAllocation, ThreadsLoadingAtOnceKeepTheirValuesApart) {
    constexpr int kThreads = 4;
    constexpr int kRows = 20000;  // several slabs' worth
    std::vector<std::vector<Value>> made(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &made] {
            BulkAllocation bulk;
            RecordBuilder builder;
            for (int i = 0; i < kRows; ++i) {
                builder.add("id", i);
                builder.add("name", "行" + std::to_string(t) + "-" + std::to_string(i));
                made[static_cast<std::size_t>(t)].emplace_back(builder.build());
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    threads.clear();
    for (int t = 0; t < kThreads; ++t) {  // every other thread's rows dropped elsewhere
        threads.emplace_back([t, &made] {
            auto& rows = made[static_cast<std::size_t>((t + 1) % kThreads)];
            for (std::size_t i = 0; i < rows.size(); i += 2) rows[i] = Value();
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) {
        const auto& rows = made[static_cast<std::size_t>(t)];
        for (int i = 1; i < kRows; i += 2) {
            const Value& row = rows[static_cast<std::size_t>(i)];
            ASSERT_EQ(row.get("name").asText(), "行" + std::to_string(t) + "-" + std::to_string(i));
            ASSERT_EQ(row.get("id"), Value(i));
        }
    }
}

// Objects from the bulk allocator lie one after another in the thread's chunk, whether a bulk
// load is on or not, and leave no bulk load on behind them; they may go on any thread, and
// memory they gave back is used again.
TEST(BulkAllocator, ObjectsLieTogetherAndGoAnywhere) {
    struct Item {
        explicit Item(int n) : number(n) {}
        int number;
        char room[100] = {};
    };
    std::vector<std::shared_ptr<Item>> items;
    for (int i = 0; i < 1000; ++i)  // several chunks' worth
        items.push_back(std::allocate_shared<Item>(BulkAllocator<Item>(), i));
    EXPECT_FALSE(BulkAllocation::active());
    // Neighbours in one chunk: a control block and the item apart, nothing between them.
    const auto gap = reinterpret_cast<std::uintptr_t>(items[2].get()) -
                     reinterpret_cast<std::uintptr_t>(items[1].get());
    EXPECT_LT(gap, sizeof(Item) + 64);
    Value plain("made outside any bulk load");
    EXPECT_EQ(plain.asText(), "made outside any bulk load");
    auto chunkOf = [](const void* at) { return reinterpret_cast<std::uintptr_t>(at) >> 14; };
    std::set<std::uintptr_t> first;
    for (const auto& item : items) first.insert(chunkOf(item.get()));
    std::thread other([&] { items.clear(); });
    other.join();
    std::size_t reused = 0;
    for (int i = 0; i < 1000; ++i) {
        items.push_back(std::allocate_shared<Item>(BulkAllocator<Item>(), i));
        reused += first.count(chunkOf(items.back().get()));
    }
    // The chunk that earlier tests' objects share and the thread's current chunk may stay out
    // of it, so only most of the memory must come back.
    EXPECT_GT(reused, items.size() / 2);
    EXPECT_EQ(items[999]->number, 999);

    struct Large {
        char room[kLargestBulk + 1];
    };
    EXPECT_THROW(BulkAllocator<Large>().allocate(1), std::bad_alloc);
    EXPECT_EQ(bulkMemory(kLargestBulk + 1), nullptr);
}

// Under a stream's key, objects and records lie one after another in that stream's chunk,
// whatever other keys made in between; scopes nest, each giving back the stream it found, and
// memory of every stream goes back and is used again, from whichever thread it is freed.
TEST(BulkStream, ObjectsOfOneKeyLieTogetherAndScopesNest) {
    struct Item {
        explicit Item(int n) : number(n) {}
        int number;
        char room[100] = {};
    };
    const auto address = [](const void* at) { return reinterpret_cast<std::uintptr_t>(at); };
    const auto near = [&](const void* a, const void* b) {
        const std::uintptr_t x = address(a), y = address(b);
        return (x > y ? x - y : y - x) < 512;  // three keys in turn lie farther apart
    };
    constexpr int kKeys = 3;
    auto make = [](std::vector<std::shared_ptr<Item>> (&items)[kKeys], std::vector<Value>& records,
                   int count) {
        RecordBuilder builder;
        for (int i = 0; i < count; ++i) {
            const int key = i % kKeys;
            BulkStream stream(static_cast<std::uint64_t>(key) + 7);
            items[key].push_back(std::allocate_shared<Item>(BulkAllocator<Item>(), i));
            BulkAllocation bulk;
            builder.add("n", i);
            records.push_back(builder.buildValue());
        }
    };
    std::vector<std::shared_ptr<Item>> items[kKeys];
    std::vector<Value> records;
    make(items, records, 900);  // several chunks of each stream
    std::set<std::uintptr_t> first;
    for (int key = 0; key < kKeys; ++key) {
        const auto& mine = items[key];
        std::size_t neighbours = 0;
        for (std::size_t i = 1; i < mine.size(); ++i)
            neighbours += near(mine[i - 1].get(), mine[i].get());
        EXPECT_GT(neighbours, mine.size() * 9 / 10) << key;  // chunk ends aside
        for (const auto& item : mine) first.insert(address(item.get()) >> 14);
    }
    EXPECT_TRUE(near(items[1][5].get(), records[3 * 5 + 1].asTable().get()));
    {
        BulkStream outer(100);
        auto before = std::allocate_shared<Item>(BulkAllocator<Item>(), -1);
        std::shared_ptr<Item> inner;
        {
            BulkStream nested(101);
            inner = std::allocate_shared<Item>(BulkAllocator<Item>(), -2);
        }
        auto after = std::allocate_shared<Item>(BulkAllocator<Item>(), -3);
        const auto chunkOf = [&](const void* at) { return address(at) >> 14; };
        // Right behind it, unless the stream's chunk was full.
        EXPECT_TRUE(near(before.get(), after.get()) || (address(after.get()) & 16383) < 256);
        EXPECT_NE(chunkOf(inner.get()), chunkOf(before.get()));
        EXPECT_NE(chunkOf(inner.get()), chunkOf(after.get()));
        EXPECT_EQ(inner->number, -2);
    }
    std::thread other([&] {
        for (auto& mine : items) mine.clear();
        records.clear();
    });
    other.join();
    make(items, records, 900);
    std::size_t reused = 0;
    for (const auto& mine : items)
        for (const auto& item : mine) reused += first.count(address(item.get()) >> 14);
    EXPECT_GT(reused, 900u / 2);
    for (int i = 0; i < 900; i += 97) {
        EXPECT_EQ(items[i % kKeys][static_cast<std::size_t>(i / kKeys)]->number, i);
        EXPECT_EQ(records[static_cast<std::size_t>(i)].get("n").asInt(), i);
    }
}

}  // namespace
}  // namespace platform
