#include "JsonReader.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "JsonPlainBytes.h"

namespace platform::detail {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the well-formed UTF-8 sequence at p (a byte of 0x80 or above), 0 when it is not
// one: the ranges the general parser accepts, no overlong forms and no surrogates.
std::size_t utf8Length(const unsigned char* p, const unsigned char* end) {
    const unsigned char b = p[0];
    std::size_t n;
    unsigned char low = 0x80, high = 0xBF;  // of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        if (b == 0xE0) low = 0xA0;
        if (b == 0xED) high = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        if (b == 0xF0) low = 0x90;
        if (b == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (end - p < static_cast<std::ptrdiff_t>(n) || p[1] < low || p[1] > high) return 0;
    for (std::size_t k = 2; k < n; ++k) {
        if (p[k] < 0x80 || p[k] > 0xBF) return 0;
    }
    return n;
}

void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Member names read before on this thread, each made once and shared by the tables that hold
// it: messages of one kind come again and again, and their names then cost no allocation.
// A name that lands on a slot holding another replaces it.
class NameCache {
  public:
    static constexpr std::size_t kMaxName = 32;
    const SharedKey& get(std::string_view name) {
        std::uint32_t hash = 2166136261u;
        for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        std::optional<SharedKey>& slot = slots_[hash % kSlots];
        if (!slot || slot->text() != name) slot.emplace(name);
        return *slot;
    }

  private:
    static constexpr std::size_t kSlots = 64;
    std::optional<SharedKey> slots_[kSlots];
};

NameCache& names() {
    thread_local NameCache cache;
    return cache;
}

// The first object at each of the shallow depths of a text is gathered here and built in one
// block (the table, its values and its box), by a builder kept on the thread from one text to
// the next: messages of one kind then also share the key list of their objects. An object with
// a long name, a null member or many members is filled key by key instead.
struct FirstObject {
    static constexpr std::size_t kMaxMembers = 32;
    std::vector<std::pair<SharedKey, Value>> members;
    std::optional<RecordBuilder> builder;  // made afresh after a throw left it half filled
};
constexpr int kFirstObjectDepths = 8;

FirstObject& firstObject(int depth) {
    thread_local FirstObject objects[kFirstObjectDepths];
    return objects[depth];
}

// The elements of an array at each of the shallow depths are gathered here before its table is
// made, so that the table is made with room for them all at once. Let go of after a long array.
std::vector<Value>& arrayElements(int depth) {
    thread_local std::vector<Value> elements[kFirstObjectDepths];
    return elements[depth];
}
constexpr std::size_t kKeptArrayElements = 4096;

// Recursive descent over the text. Every read returns false where the text stops being what it
// reads with certainty; the caller then hands the text to the general parser.
class Reader {
  public:
    Reader(std::string_view text, const JsonLimits& limits)
        : at_(text.data()), end_(text.data() + text.size()), limits_(limits) {}

    JsonRead read(Value& out) {
        return finish(value(out, 0));
    }

    JsonRead readFields(const std::string_view* names, Value* values, std::size_t count) {
        skipSpace();
        if (at_ == end_ || *at_ != '{') return JsonRead::Unsure;
        const bool ok = members(0, [&](std::string& key, Value& value) {
            for (std::size_t i = 0; i < count; ++i) {
                if (key == names[i]) {
                    values[i] = std::move(value);  // nil too: a null member removes its key
                    return;
                }
            }
        });
        return finish(ok && counted());
    }

  private:
    JsonRead finish(bool ok) {
        if (cancelled_) return JsonRead::Cancelled;
        if (!ok) return JsonRead::Unsure;
        skipSpace();
        return at_ == end_ ? JsonRead::Done : JsonRead::Unsure;
    }

    void skipSpace() {
        // Most texts have no space between tokens: a token's first byte is above ' '.
        while (at_ != end_ && static_cast<unsigned char>(*at_) <= ' ' && isSpace(*at_)) ++at_;
    }

    bool spend(std::size_t cost) {
        cost_ += cost;
        return cost_ <= limits_.maxCost;
    }

    // Every value read, the finished tables included, as the general parser counts them.
    bool counted() {
        if (!spend(kJsonValueCost)) return false;
        if (limits_.cancel && ++sinceCheck_ == kJsonCancelCheckInterval) {
            sinceCheck_ = 0;
            if (limits_.cancel->load(std::memory_order_relaxed)) {
                cancelled_ = true;
                return false;
            }
        }
        return true;
    }

    bool value(Value& out, int depth) {
        skipSpace();
        if (at_ == end_) return false;
        switch (*at_) {
            case '{':
                return object(out, depth) && counted();
            case '[':
                return array(out, depth) && counted();
            case '"': {
                std::string_view text;
                if (!string(text) || !spend(jsonTextCost(text.size()))) return false;
                out = Value(text);
                return counted();
            }
            case 't':
                out = Value(true);
                return word("true") && counted();
            case 'f':
                out = Value(false);
                return word("false") && counted();
            case 'n':
                out = Value();
                return word("null") && counted();
            default:
                return number(out) && counted();
        }
    }

    // The first object at a depth is filled key by key, as are objects nested deeper than a
    // few levels. Objects after it at the same depth are most likely records of one list:
    // their members are gathered and built by that depth's record builder, which shares one
    // key list among records with the same keys.
    bool object(Value& out, int depth) {
        const std::uint64_t bit = depth < 64 ? std::uint64_t{1} << depth : 0;
        TablePtr table;
        if ((seenObject_ & bit) == 0) {
            seenObject_ |= bit;
            return firstObjectAt(out, depth);
        } else {
            const auto at = static_cast<std::size_t>(depth);
            if (levels_.size() <= at) levels_.resize(at + 1);
            levels_[at].members.clear();
            bool sawNull = false;
            // Deeper objects may grow levels_ meanwhile: it is indexed afresh each time.
            if (!members(depth, [&](std::string& key, Value& value) {
                    sawNull = sawNull || value.isNil();
                    levels_[at].members.emplace_back(std::move(key), std::move(value));
                }))
                return false;
            Level& level = levels_[at];
            if (sawNull && removesAKey(level.members)) {
                table = makeTable();
                for (auto& [key, value] : level.members)
                    table->set(Key(std::move(key)), std::move(value));
            } else {
                if (!level.builder) level.builder = std::make_unique<RecordBuilder>();
                for (auto& [key, value] : level.members) level.builder->add(key, std::move(value));
                table = level.builder->build();
            }
            level.members.clear();
        }
        out = Value(std::move(table));
        return true;
    }

    bool firstObjectAt(Value& out, int depth) {
        if (depth >= kFirstObjectDepths) {
            TablePtr table = makeTable();
            if (!members(depth, [&](std::string& key, Value& value) { fill(*table, key, value); }))
                return false;
            out = Value(std::move(table));
            return true;
        }
        FirstObject& first = firstObject(depth);
        first.members.clear();
        TablePtr table;  // once the object is filled key by key
        const bool ok = members(depth, [&](std::string& key, Value& value) {
            if (!table && (key.size() > NameCache::kMaxName || value.isNil() ||
                           first.members.size() == FirstObject::kMaxMembers)) {
                table = makeTable();
                for (auto& [name, gathered] : first.members) table->set(name, std::move(gathered));
                first.members.clear();
            }
            if (table)
                fill(*table, key, value);
            else
                first.members.emplace_back(names().get(key), std::move(value));
        });
        if (!ok || table) {
            first.members.clear();
            if (table) out = Value(std::move(table));
            return ok;
        }
        try {
            if (!first.builder) first.builder.emplace();
            for (auto& [name, value] : first.members) first.builder->add(name, std::move(value));
            out = first.builder->buildValue();
        } catch (...) {
            first.builder.reset();
            first.members.clear();
            throw;
        }
        first.members.clear();
        return true;
    }

    static void fill(Table& table, std::string& key, Value& value) {
        if (key.size() <= NameCache::kMaxName)
            table.set(names().get(key), std::move(value));
        else
            table.set(Key(std::move(key)), std::move(value));
    }

    // Whether a null member names a key given before it, which filling key by key removes (a
    // builder would keep it). Long objects are not searched: they are filled key by key.
    static bool removesAKey(const std::vector<std::pair<std::string, Value>>& members) {
        if (members.size() > 32) return true;
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (!members[i].second.isNil()) continue;
            for (std::size_t j = 0; j < i; ++j) {
                if (members[j].first == members[i].first) return true;
            }
        }
        return false;
    }

    bool open(int depth) {
        ++at_;
        return depth < kMaxJsonDepth && spend(kJsonTableCost);
    }

    // An object's members, each handed to `take` as it is read; the object's own count is the
    // caller's.
    template <class Take>
    bool members(int depth, Take&& take) {
        if (!open(depth)) return false;
        skipSpace();
        if (at_ != end_ && *at_ == '}') {
            ++at_;
            return true;
        }
        for (;;) {
            skipSpace();
            std::string_view name;
            if (at_ == end_ || *at_ != '"' || !string(name) ||
                !spend(kJsonMemberCost + jsonTextCost(name.size())))
                return false;
            // The name may sit in the scratch buffer, which the member's value reuses.
            std::string key(name);
            skipSpace();
            if (at_ == end_ || *at_ != ':') return false;
            ++at_;
            Value member;
            if (!value(member, depth + 1)) return false;
            take(key, member);
            if (!next('}')) return false;
            if (at_[-1] == '}') return true;
        }
    }

    // After an element: true past a comma or past `close`.
    bool next(char close) {
        skipSpace();
        if (at_ == end_ || (*at_ != ',' && *at_ != close)) return false;
        ++at_;
        return true;
    }

    bool array(Value& out, int depth) {
        if (!open(depth)) return false;
        if (depth >= kFirstObjectDepths) return arrayInPlace(out, depth);
        skipSpace();
        if (at_ != end_ && *at_ == ']') {
            ++at_;
            out = Value(makeTable());
            return true;
        }
        std::vector<Value>& elements = arrayElements(depth);
        struct Release {  // on every way out, a throw included
            std::vector<Value>& elements;
            ~Release() {
                elements.clear();
                if (elements.capacity() > kKeptArrayElements) std::vector<Value>().swap(elements);
            }
        } release{elements};
        elements.clear();
        std::size_t positional = 0;  // elements before the first null
        for (;;) {
            elements.emplace_back();
            if (!value(elements.back(), depth + 1)) return false;
            if (positional + 1 == elements.size() && !elements.back().isNil()) ++positional;
            if (!next(']')) return false;
            if (at_[-1] == ']') break;
        }
        TablePtr table = makeTable();
        table->reserve(positional);
        double position = 1;
        for (Value& element : elements) place(*table, position++, element);
        out = Value(std::move(table));
        return true;
    }

    // Arrays nested deeper than a few levels: each element placed as it is read.
    bool arrayInPlace(Value& out, int depth) {
        TablePtr table = makeTable();
        skipSpace();
        if (at_ != end_ && *at_ == ']') {
            ++at_;
            out = Value(std::move(table));
            return true;
        }
        for (double position = 1;; ++position) {
            Value element;
            if (!value(element, depth + 1)) return false;
            place(*table, position, element);
            if (!next(']')) return false;
            if (at_[-1] == ']') break;
        }
        out = Value(std::move(table));
        return true;
    }

    // Elements take the positions 1, 2, ...; a null leaves a hole, so the elements after it
    // are keyed by their position.
    static void place(Table& table, double position, Value& element) {
        if (position == static_cast<double>(table.length() + 1))
            table.push(std::move(element));
        else
            table.set(Key(position), std::move(element));
    }

    bool word(std::string_view w) {
        if (static_cast<std::size_t>(end_ - at_) < w.size() || std::string_view(at_, w.size()) != w)
            return false;
        at_ += w.size();
        return true;
    }

    // A string's text: a view of the input when it holds no escape, else decoded into the
    // scratch buffer (valid until the next string).
    bool string(std::string_view& out) {
        const char* start = ++at_;
        // The plain run first, on a local cursor the loop can keep in a register.
        const char* plain = at_;
        while (plain != end_ && kJsonPlainBytes[static_cast<unsigned char>(*plain)]) ++plain;
        at_ = plain;
        while (at_ != end_) {
            const auto c = static_cast<unsigned char>(*at_);
            if (kJsonPlainBytes[c]) {
                ++at_;
            } else if (c == '"') {
                out = std::string_view(start, static_cast<std::size_t>(at_ - start));
                ++at_;
                return true;
            } else if (c == '\\') {
                break;
            } else if (c < 0x80) {
                return false;
            } else if (std::size_t n = utf8Length(bytes(at_), bytes(end_))) {
                at_ += n;
            } else {
                return false;
            }
        }
        if (at_ == end_) return false;
        scratch_.assign(start, at_);
        while (at_ != end_) {
            const auto c = static_cast<unsigned char>(*at_);
            if (c == '"') {
                ++at_;
                out = scratch_;
                return true;
            }
            if (c == '\\') {
                if (!escape()) return false;
            } else if (c < 0x20) {
                return false;
            } else if (c < 0x80) {
                scratch_.push_back(static_cast<char>(c));
                ++at_;
            } else if (std::size_t n = utf8Length(bytes(at_), bytes(end_))) {
                scratch_.append(at_, n);
                at_ += n;
            } else {
                return false;
            }
        }
        return false;
    }

    static const unsigned char* bytes(const char* p) {
        return reinterpret_cast<const unsigned char*>(p);
    }

    bool escape() {
        if (end_ - at_ < 2) return false;
        const char c = at_[1];
        at_ += 2;
        switch (c) {
            case '"':
            case '\\':
            case '/':
                scratch_.push_back(c);
                return true;
            case 'b':
                scratch_.push_back('\b');
                return true;
            case 'f':
                scratch_.push_back('\f');
                return true;
            case 'n':
                scratch_.push_back('\n');
                return true;
            case 'r':
                scratch_.push_back('\r');
                return true;
            case 't':
                scratch_.push_back('\t');
                return true;
            case 'u':
                break;
            default:
                return false;
        }
        std::uint32_t cp;
        if (!hex4(cp) || (cp >= 0xDC00 && cp <= 0xDFFF)) return false;
        if (cp >= 0xD800 && cp <= 0xDBFF) {  // a high surrogate: its low half must follow
            std::uint32_t low;
            if (end_ - at_ < 2 || at_[0] != '\\' || at_[1] != 'u') return false;
            at_ += 2;
            if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUtf8(scratch_, cp);
        return true;
    }

    bool hex4(std::uint32_t& out) {
        if (end_ - at_ < 4) return false;
        out = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = *at_++;
            std::uint32_t digit;
            if (c >= '0' && c <= '9')
                digit = static_cast<std::uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                digit = static_cast<std::uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                digit = static_cast<std::uint32_t>(c - 'A' + 10);
            else
                return false;
            out = out * 16 + digit;
        }
        return true;
    }

    // The general parser's numbers: integers that fit 64 bits exactly (converted to double
    // from there, -0 becoming 0), every other number as the nearest double, none infinite.
    bool number(Value& out) {
        const char* start = at_;
        const bool negative = *at_ == '-';
        if (negative) ++at_;
        if (at_ == end_ || !isDigit(*at_)) return false;
        std::uint64_t magnitude = 0;
        bool fits = true;
        if (*at_ == '0') {
            ++at_;
        } else {
            for (; at_ != end_ && isDigit(*at_); ++at_) {
                const auto digit = static_cast<std::uint64_t>(*at_ - '0');
                if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10)
                    fits = false;
                else
                    magnitude = magnitude * 10 + digit;
            }
        }
        bool integral = true;
        if (at_ != end_ && *at_ == '.') {
            integral = false;
            if (++at_ == end_ || !isDigit(*at_)) return false;
            while (at_ != end_ && isDigit(*at_)) ++at_;
        }
        if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
            integral = false;
            if (++at_ != end_ && (*at_ == '+' || *at_ == '-')) ++at_;
            if (at_ == end_ || !isDigit(*at_)) return false;
            while (at_ != end_ && isDigit(*at_)) ++at_;
        }
        constexpr std::uint64_t kMinMagnitude = std::uint64_t{1} << 63;
        if (integral && fits && !negative) {
            out = Value(static_cast<double>(magnitude));
            return true;
        }
        if (integral && fits && magnitude <= kMinMagnitude) {
            const std::int64_t n = magnitude == kMinMagnitude
                                       ? std::numeric_limits<std::int64_t>::min()
                                       : -static_cast<std::int64_t>(magnitude);
            out = Value(static_cast<double>(n));
            return true;
        }
        double real = 0;
        const auto [end, error] = std::from_chars(start, at_, real);
        if (error != std::errc() || end != at_ || !std::isfinite(real)) return false;
        out = Value(real);
        return true;
    }

    // A depth's records: the members of the one being read, and its builder.
    struct Level {
        std::vector<std::pair<std::string, Value>> members;
        std::unique_ptr<RecordBuilder> builder;
    };

    const char* at_;
    const char* end_;
    const JsonLimits& limits_;
    std::uint64_t seenObject_ = 0;  // the depths below 64 at which an object was read
    std::vector<Level> levels_;     // by depth, from the second object at a depth
    std::size_t cost_ = 0;
    std::size_t sinceCheck_ = 0;
    bool cancelled_ = false;
    std::string scratch_;
};

}  // namespace

JsonRead readJson(std::string_view text, const JsonLimits& limits, Value& out) {
    try {
        Reader reader(text, limits);
        return reader.read(out);
    } catch (const std::bad_alloc&) {
        return JsonRead::OutOfMemory;
    }
}

JsonRead readJsonFields(std::string_view text, const JsonLimits& limits,
                        const std::string_view* names, Value* values, std::size_t count) {
    try {
        Reader reader(text, limits);
        return reader.readFields(names, values, count);
    } catch (const std::bad_alloc&) {
        return JsonRead::OutOfMemory;
    }
}

}  // namespace platform::detail
