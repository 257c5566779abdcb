/*
 * Fills tables with pseudo-random rows and turns them into module texts through the cache's own
 * writer. A first pass draws a weight per table, because a table's share of the target size needs
 * the sum of all weights. A second pass draws the table's fields, adds rows until an estimated
 * size reaches that share, and writes the text. A single generator is passed by reference through
 * all of it, so adding, removing or reordering one draw changes everything generated after it.
 */
#pragma once

// A synthetic set of 83 configuration tables in the writer's layout, 30 fields a row
// (integers, single-precision reals, Chinese and ASCII texts), of about the size asked for:
// a few large tables and many small ones, like the real set. Deterministic for a seed.
//
//   TableSet set = makeTableSet(20u << 20);
//   set.names[i], set.texts[i]   // "Table7Config" and its module text

#include <cstdint>
#include <string>
#include <vector>

#include "app/cache/TableModule.h"

namespace bench {

// The two vectors run in parallel: texts[i] is the module of names[i]. The byte count sums the
// sizes of the texts alone, without the names.
struct TableSet {
    std::vector<std::string> names;
    std::vector<std::string> texts;
    std::size_t bytes = 0;
};

namespace tableset_detail {

using platform::Value;

// A xorshift generator with 64 bits of state. A zero seed would stay zero through all three steps
// and yield nothing but zeros, so the seed must be nonzero.
class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return state_;
    }
    // Gives 0 to n - 1. n must be positive: zero would divide by zero, and a negative value would
    // turn into a huge unsigned divisor.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

  private:
    std::uint64_t state_;
};

// makeFields draws an index below 24, the length of this list, and makeValue one below 36, the
// length of the next, so a change in either length must be repeated there. The parts must start
// with a lowercase ASCII letter for the capital to come out right.
inline const char* const kNameParts[] = {"base",  "monster", "stage",   "award", "cost",  "level",
                                         "star",  "type",    "group",   "skill", "buff",  "attr",
                                         "value", "need",    "max",     "min",   "count", "icon",
                                         "intro", "pass",    "chapter", "goods", "order", "rank"};

// Common characters, three bytes each in UTF-8.
inline const char* const kChinese[] = {"火", "龙", "之", "王", "宝", "石", "攻", "击", "防",
                                       "御", "生", "命", "暴", "伤", "害", "提", "升", "获",
                                       "得", "金", "币", "钻", "星", "级", "怪", "兽", "装",
                                       "备", "技", "能", "队", "伍", "章", "节", "关", "卡"};

enum class FieldKind { Integer, BigInteger, Real, Ascii, Chinese };

struct Field {
    std::string name;
    FieldKind kind;
};

inline std::vector<Field> makeFields(Random& random) {
    std::vector<Field> fields{{"id", FieldKind::Integer}};
    // 12 integers, 2 times, 6 reals, 5 ASCII texts, 5 Chinese texts (with the id: 30 fields).
    const FieldKind mix[] = {
        FieldKind::Integer,    FieldKind::Integer, FieldKind::Integer, FieldKind::Integer,
        FieldKind::Integer,    FieldKind::Integer, FieldKind::Integer, FieldKind::Integer,
        FieldKind::Integer,    FieldKind::Integer, FieldKind::Integer, FieldKind::BigInteger,
        FieldKind::BigInteger, FieldKind::Real,    FieldKind::Real,    FieldKind::Real,
        FieldKind::Real,       FieldKind::Real,    FieldKind::Real,    FieldKind::Ascii,
        FieldKind::Ascii,      FieldKind::Ascii,   FieldKind::Ascii,   FieldKind::Ascii,
        FieldKind::Chinese,    FieldKind::Chinese, FieldKind::Chinese, FieldKind::Chinese,
        FieldKind::Chinese};
    for (FieldKind kind : mix) {
        std::string name = kNameParts[random.below(24)];
        std::string second = kNameParts[random.below(24)];
        second[0] = static_cast<char>(second[0] - 'a' + 'A');
        name += second;
        // The running number keeps names unique when the same two parts are drawn again; a
        // duplicate would replace an earlier value in the row. The id is already in the list, so
        // the first suffix is 1: "monster" and "award" give "monsterAward1".
        name += std::to_string(fields.size());
        fields.push_back({name, kind});
    }
    return fields;
}

inline Value makeValue(const Field& field, int id, Random& random) {
    switch (field.kind) {
        case FieldKind::Integer:
            // The id column repeats the row's key and draws nothing. Generated names end in a
            // digit, so none of them can match "id".
            return field.name == "id" ? Value(id) : Value(random.below(100000));
        case FieldKind::BigInteger:
            // Whole thousands from 4101329600000 to 4102329599000: too large for a 32-bit integer,
            // yet exact in a double.
            return Value(4102329599000.0 - random.below(1000000) * 1000.0);
        case FieldKind::Real:
            // Rounding to float and widening again leaves the long decimals of a single-precision
            // value: 0.1 becomes about 0.10000000149. The range is 0 to 99.999.
            return Value(static_cast<double>(static_cast<float>(random.below(100000) / 1000.0)));
        case FieldKind::Ascii: {
            if (random.below(2) == 0)
                return Value("ui/resource/cards/card" + std::to_string(random.below(100000)) +
                             ".png");
            return Value("2&" + std::to_string(random.below(100000)) + "&" +
                         std::to_string(random.below(100)) + ";1&2&" +
                         std::to_string(random.below(100000)));
        }
        case FieldKind::Chinese: {
            std::string text;
            // 2 to 15 characters, which is 6 to 45 bytes.
            int length = 2 + random.below(14);
            for (int i = 0; i < length; ++i) text += kChinese[random.below(36)];
            return Value(text);
        }
    }
    return Value();
}

}  // namespace tableset_detail

inline TableSet makeTableSet(std::size_t targetBytes, std::uint64_t seed = 0x5eed1234abcdULL) {
    using namespace tableset_detail;
    constexpr int kTables = 83;
    TableSet out;
    Random random(seed);
    std::vector<double> weights;
    double total = 0;
    for (int t = 0; t < kTables; ++t) {
        // The 12 tables whose index divides by 7 weigh 21 to 25, the other 71 weigh 1 to 5.
        weights.push_back(1.0 + (t % 7 == 0 ? 20.0 : 0.0) + random.below(5));
        total += weights.back();
    }
    for (int t = 0; t < kTables; ++t) {
        std::vector<Field> fields = makeFields(random);
        Value table = Value::table();
        // With a target of 20971520 bytes and weights summing to 489, a table of weight 3 is given
        // 128659 bytes. At 1100 a row that makes 117 rows. A share of zero leaves the table empty.
        const auto wanted = static_cast<std::size_t>(static_cast<double>(targetBytes) *
                                                     weights[static_cast<std::size_t>(t)] / total);
        std::size_t estimate = 0;
        // Ids start 100000 apart, so table 2 begins at 201000, and tables share no id as long as
        // each stays within 100000 rows.
        for (int id = 1000 + t * 100000; estimate < wanted; ++id) {
            Value row = Value::table();
            for (const Field& field : fields) row.set(field.name, makeValue(field, id, random));
            table.set(std::to_string(id), row);
            // A fixed guess at a row's written size, which spares writing the table to measure it.
            // The true size is known only after writing and goes into the byte count, which can
            // therefore differ from the target.
            estimate += 1100;
        }
        out.names.push_back("Table" + std::to_string(t) + "Config");
        out.texts.push_back(qorble::writeTableModule(table, out.names.back()));
        out.bytes += out.texts.back().size();
    }
    return out;
}

}  // namespace bench
