/*
 * Reads the fields of one JSON object with type and range checks, and remembers which ones were
 * asked for. The constructor indexes the object once; the typed getters go through read(), which
 * marks the field, and finish() then reports what nobody read, so misspelt fields do not go
 * unnoticed. A missing or null field gives an empty result, while a value of the wrong kind throws
 * through fail(), with the path of the object in the message. Nested objects get readers of their
 * own that share the same origin.
 */
#include "platform/ui/LayoutNodeReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/ui/LayoutLoader.h"

namespace platform::ui {

namespace {
// A bit for a name, from its length and its ends: most fields asked for are absent, and a clear
// bit says so without a walk.
std::uint64_t nameBit(std::string_view name) {
    const unsigned first = name.empty() ? 0 : static_cast<unsigned char>(name.front());
    const unsigned last = name.empty() ? 0 : static_cast<unsigned char>(name.back());
    // Names can share a bit, so a set bit still calls for the walk and only a clear one is final.
    // For "tag" the sum is 3 * 7 + 116 * 3 + 103 = 472, and 472 & 63 is bit 24.
    return std::uint64_t{1} << ((name.size() * 7 + first * 3 + last) & 63);
}
}  // namespace

LayoutNodeReader::LayoutNodeReader(std::string layout, std::string file, std::string path,
                                   const Table& object)
    : LayoutNodeReader(std::make_shared<const Origin>(Origin{std::move(layout), std::move(file)}),
                       std::move(path), object) {}

LayoutNodeReader::LayoutNodeReader(std::shared_ptr<const Origin> origin, std::string path,
                                   const Table& object)
    : origin_(std::move(origin)), path_(std::move(path)), node_(object) {
    index();
}

// Lists the fields in inline_ when they fit and in spilled_ when they don't. The object's size
// decides for all fields at once, so they are never split between the two, and small objects need
// no reserve.
void LayoutNodeReader::index() {
    if (node_.size() > kInlineFields) spilled_.reserve(node_.size());
    node_.forEach([&](const Key& key, const Value& value) {
        // Holds the address of the value, not a copy, so the table must not change while the
        // reader is in use.
        Field field{{}, &value, 0, key.isText(), false};
        if (field.isText) {
            field.name = key.text();
            names_ |= nameBit(field.name);
        } else {
            field.number = key.number();
        }
        // Lets read() skip its search through number keys when there are none.
        numberKeys_ = numberKeys_ || !field.isText;
        if (node_.size() > kInlineFields)
            spilled_.push_back(field);
        else
            inline_[count_] = field;
        ++count_;
    });
}

const LayoutNodeReader::Field* LayoutNodeReader::findText(std::string_view key) const {
    if ((names_ & nameBit(key)) == 0) return nullptr;
    const Field* all = fields();
    const std::size_t size = key.size();
    for (std::size_t i = 0; i < count_; ++i) {
        const std::string_view name = all[i].name;
        // Number keys have an empty name, so without the isText test a search for the empty text
        // would match one. The first letters are compared before memcmp as a cheap way out, and
        // only when there is one.
        if (name.size() == size && all[i].isText && (size == 0 || name[0] == key[0]) &&
            std::memcmp(name.data(), key.data(), size) == 0)
            return &all[i];
    }
    return nullptr;
}

// The path grows by one step: a reader at "root/panel" gives "root/panel/layout".
LayoutNodeReader LayoutNodeReader::nested(std::string_view where, const Table& object) const {
    return LayoutNodeReader(origin_, path_ + "/" + std::string(where), object);
}

// Does not mark the field as read: one that is only tested for still fails in finish().
bool LayoutNodeReader::has(std::string_view key) const { return findText(key) != nullptr; }

Value LayoutNodeReader::raw(std::string_view key) {
    const Value* found = read(key);
    return found ? *found : Value();
}

const Value* LayoutNodeReader::read(std::string_view key) {
    if (const Field* found = findText(key)) {
        // findText is const because has() uses it too, so the mark has to be set through a cast.
        const_cast<Field*>(found)->read = true;
        return found->value;
    }
    // A number key counts as read when asked for by its text, as finish() names it.
    if (numberKeys_) {
        Field* all = fields();
        for (std::size_t i = 0; i < count_; ++i)
            if (!all[i].isText && Key(all[i].number).toValue().toText() == key) all[i].read = true;
    }
    return nullptr;
}

// Always throws and so never returns; choice() relies on this by ending in a call to it without a
// return.
void LayoutNodeReader::fail(std::string_view message) const {
    throw LayoutError(origin_->layout, origin_->file, path_ + ": " + std::string(message));
}

std::optional<double> LayoutNodeReader::number(std::string_view key) {
    const Value* value = read(key);
    if (!value || value->isNil()) return std::nullopt;
    // Infinities and NaN are refused here, so the getters built on number() need not test for
    // them.
    if (!value->isNumber() || !std::isfinite(value->asNumber()))
        fail("'" + std::string(key) + "' must be a number");
    return value->asNumber();
}

std::optional<int> LayoutNodeReader::integer(std::string_view key, int min, int max) {
    const auto value = number(key);
    if (!value) return std::nullopt;
    // Compared as doubles before the cast, since casting a double outside int's range is
    // undefined. 3.0 passes as 3, while 2.5 is refused, not rounded.
    if (*value != std::floor(*value) || *value < min || *value > max) {
        fail("'" + std::string(key) + "' must be a whole number from " + std::to_string(min) +
             " to " + std::to_string(max));
    }
    return static_cast<int>(*value);
}

std::optional<std::string> LayoutNodeReader::text(std::string_view key) {
    const Value* value = read(key);
    if (!value || value->isNil()) return std::nullopt;
    if (!value->isText()) fail("'" + std::string(key) + "' must be a text");
    return value->asText();
}

std::optional<bool> LayoutNodeReader::flag(std::string_view key) {
    const Value* value = read(key);
    if (!value || value->isNil()) return std::nullopt;
    if (!value->isBool()) fail("'" + std::string(key) + "' must be true or false");
    return value->asBool();
}

// Reads a list of count numbers, or of count + optional. An empty result means the field is absent
// or null; an empty list in the file is an error, as it is shorter than count.
LayoutNodeReader::Numbers LayoutNodeReader::numbers(std::string_view key, std::size_t count,
                                                    std::size_t optional) {
    const Value* value = read(key);
    if (!value || value->isNil()) return {};
    const TablePtr& table = value->asTable();
    auto refuse = [&] {
        fail("'" + std::string(key) + "' must be a list of " +
             (optional ? std::to_string(count) + " or " + std::to_string(count + optional)
                       : std::to_string(count)) +
             " numbers");
    };
    // The upper bound also limits how many values the loop below writes into out.values.
    if (!table || table->size() != table->length() || table->length() < count ||
        table->length() > count + optional) {
        refuse();
        return {};
    }
    Numbers out;
    for (const Value& item : table->array()) {
        if (!item.isNumber() || !std::isfinite(item.asNumber())) {
            refuse();
            return {};
        }
        out.values[out.count++] = item.asNumber();
    }
    return out;
}

std::optional<Vec2> LayoutNodeReader::vec2(std::string_view key) {
    const auto n = numbers(key, 2, 0);
    if (n.empty()) return std::nullopt;
    return Vec2(static_cast<float>(n[0]), static_cast<float>(n[1]));
}

std::optional<Size> LayoutNodeReader::size(std::string_view key) {
    const auto n = numbers(key, 2, 0);
    if (n.empty()) return std::nullopt;
    // Zero is allowed; only negative sides are refused.
    if (n[0] < 0 || n[1] < 0) fail("'" + std::string(key) + "' must not be negative");
    return Size(static_cast<float>(n[0]), static_cast<float>(n[1]));
}

std::optional<Rect> LayoutNodeReader::rect(std::string_view key) {
    const auto n = numbers(key, 4, 0);
    if (n.empty()) return std::nullopt;
    return Rect(static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2]),
                static_cast<float>(n[3]));
}

namespace {
bool isChannel(double v) { return v >= 0 && v <= 255 && v == std::floor(v); }
}  // namespace

std::optional<Color3B> LayoutNodeReader::color3(std::string_view key) {
    const auto n = numbers(key, 3, 0);
    if (n.empty()) return std::nullopt;
    // Checked before the casts below, which would wrap 256 round to 0 and cut 1.5 down to 1.
    if (!std::all_of(n.begin(), n.end(), isChannel))
        fail("'" + std::string(key) + "' channels must be whole numbers from 0 to 255");
    return Color3B{static_cast<std::uint8_t>(n[0]), static_cast<std::uint8_t>(n[1]),
                   static_cast<std::uint8_t>(n[2])};
}

std::optional<Color4B> LayoutNodeReader::color4(std::string_view key) {
    const auto n = numbers(key, 3, 1);
    if (n.empty()) return std::nullopt;
    if (!std::all_of(n.begin(), n.end(), isChannel))
        fail("'" + std::string(key) + "' channels must be whole numbers from 0 to 255");
    // Alpha may be left out and then counts as opaque: [255, 0, 0] reads the same as [255, 0, 0,
    // 255].
    return Color4B{static_cast<std::uint8_t>(n[0]), static_cast<std::uint8_t>(n[1]),
                   static_cast<std::uint8_t>(n[2]),
                   static_cast<std::uint8_t>(n.size() == 4 ? n[3] : 255)};
}

// Returns the position of the text in names. Callers that cast it to an enum depend on the order
// in which they list the names.
std::optional<std::size_t> LayoutNodeReader::choice(std::string_view key,
                                                    const std::vector<std::string_view>& names) {
    const auto value = text(key);
    if (!value) return std::nullopt;
    const auto it = std::find(names.begin(), names.end(), *value);
    if (it != names.end()) return static_cast<std::size_t>(it - names.begin());
    std::string list;
    for (std::string_view name : names) list += (list.empty() ? "" : ", ") + std::string(name);
    fail("'" + std::string(key) + "' must be one of " + list + ", not '" + *value + "'");
}

std::optional<TablePtr> LayoutNodeReader::object(std::string_view key) {
    const Value value = raw(key);
    if (value.isNil()) return std::nullopt;
    const TablePtr& table = value.asTable();
    // Only a table with list entries is refused. An empty one passes, since {} and [] cannot be
    // told apart here.
    if (!table || (table->length() > 0)) fail("'" + std::string(key) + "' must be an object");
    return table;
}

// Calls visit once for each object in the list and returns the list's length, 0 for a missing
// field. The visitor must call finish() on its reader itself if unknown fields in the item are to
// be refused.
std::size_t LayoutNodeReader::forEachObject(
    std::string_view key, const std::function<void(LayoutNodeReader& item)>& visit) {
    const Value value = raw(key);
    if (value.isNil()) return 0;
    const TablePtr& list = value.asTable();
    if (!list || list->size() != list->length())
        fail("'" + std::string(key) + "' must be a list of objects");
    // Lists are counted from 1, and so are the places in error paths: the second track is
    // "tracks[2]".
    for (std::size_t i = 1; i <= list->length(); ++i) {
        const std::string where = std::string(key) + "[" + std::to_string(i) + "]";
        // Held in a variable because item is a reference taken from it and has to last through the
        // visit.
        const Value element = list->at(i);
        const TablePtr& item = element.asTable();
        if (!item || (item->length() > 0)) fail(where + " must be an object");
        LayoutNodeReader reader = nested(where, *item);
        visit(reader);
    }
    return list->length();
}

// Call this after the last getter. It gathers all unread fields first, so a file with two typos
// gets one message such as "unknown field 'colr', 'sise'".
void LayoutNodeReader::finish() const {
    std::string unknown;
    const Field* all = fields();
    for (std::size_t i = 0; i < count_; ++i) {
        if (all[i].read) continue;
        const std::string name = all[i].isText ? std::string(all[i].name)
                                               : Key(all[i].number).toValue().toText();
        unknown += (unknown.empty() ? "'" : ", '") + name + "'";
    }
    if (!unknown.empty()) fail("unknown field " + unknown);
}

}  // namespace platform::ui
