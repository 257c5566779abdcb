/*
 * Turns JSON text into Values and Values back into JSON text. Parsing first tries the quick reader
 * from JsonReader.h; when that is unsure of the text, the whole text is parsed again from its
 * start by nlohmann's SAX parser, whose events feed a builder that has the final say and words the
 * error. Both count cost, depth and cancellation by the same limits. Encoding goes the other way
 * through an ordered document that is then dumped as text.
 */
#include "platform/Json.h"

#include <cmath>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "JsonReader.h"

namespace platform {

namespace {

using json = nlohmann::json;
using ordered = nlohmann::ordered_json;  // output keeps the table's iteration order

using detail::jsonTextCost;
using detail::kJsonCancelCheckInterval;
using detail::kJsonMemberCost;
using detail::kJsonTableCost;
using detail::kJsonValueCost;

constexpr const char* kCancelled = "parse cancelled";
constexpr const char* kNoMemory = "not enough memory for the JSON values";

// Builds Values straight from the parser's events: no intermediate document, bounded depth and
// cost.
class ValueBuilder : public nlohmann::json_sax<json> {
public:
    // Only a reference to the limits is kept, so they must outlive the builder.
    explicit ValueBuilder(const JsonLimits& limits) : limits_(limits) {}

    // Holds the parsed value only once sax_parse has returned true.
    Value result;
    std::string error;

    bool null() override { return put(Value()); }
    bool boolean(bool b) override { return put(Value(b)); }
    bool number_integer(number_integer_t n) override { return put(Value(static_cast<double>(n))); }
    bool number_unsigned(number_unsigned_t n) override { return put(Value(static_cast<double>(n))); }
    bool number_float(number_float_t n, const string_t&) override { return put(Value(n)); }
    bool string(string_t& s) override { return spend(jsonTextCost(s.size())) && put(Value(s)); }
    bool binary(binary_t&) override { return fail("binary values are not JSON text"); }

    bool start_object(std::size_t) override { return open(false); }
    // The name waits in the open frame until its value arrives. A nested table pushes a frame of
    // its own, so the outer name is still there when that table closes.
    bool key(string_t& k) override {
        if (!spend(kJsonMemberCost + jsonTextCost(k.size()))) return false;
        stack_.back().key = std::move(k);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(true); }
    bool end_array() override { return close(); }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override {
        error = "malformed JSON at byte " + std::to_string(position) + ": " + e.what();
        return false;
    }

private:
    struct Frame {
        TablePtr table;
        bool array;
        std::size_t next = 1;  // positional index of the next array element (nulls leave holes)
        std::string key;
    };

    bool fail(std::string why) {
        error = std::move(why);
        return false;
    }

    // Adds to a running total for the whole text that never goes down. A handler returning false
    // makes the parser stop at once, so the reason set by fail() is the one reported.
    bool spend(std::size_t cost) {
        cost_ += cost;
        if (cost_ > limits_.maxCost)
            return fail("JSON values would take more than " + std::to_string(limits_.maxCost) +
                        " bytes");
        return true;
    }

    // Every finished value passes through here, tables included, and lands in the innermost open
    // table, or in the result when none is open. In [10, null, 30] the null still advances the
    // index, so 30 is stored under 3.
    bool put(Value v) {
        if (!spend(kJsonValueCost)) return false;
        // The count moves only when a cancel flag was given, and the atomic is read once per
        // interval rather than for each value.
        if (limits_.cancel && ++sinceCheck_ == kJsonCancelCheckInterval) {
            sinceCheck_ = 0;
            if (limits_.cancel->load(std::memory_order_relaxed)) return fail(kCancelled);
        }
        if (stack_.empty()) {
            result = std::move(v);
            return true;
        }
        Frame& top = stack_.back();
        if (top.array) top.table->set(Key(static_cast<double>(top.next++)), std::move(v));
        else top.table->set(Key(top.key), std::move(v));
        return true;
    }

    bool open(bool array) {
        if (stack_.size() >= static_cast<std::size_t>(kMaxJsonDepth)) {
            return fail("JSON nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        }
        if (!spend(kJsonTableCost)) return false;
        stack_.push_back(Frame{makeTable(), array, 1, {}});
        return true;
    }

    // The frame must be popped before put(), so that the finished table goes into its parent and
    // not into itself. The outermost table finds the stack empty and becomes the result.
    bool close() {
        Frame done = std::move(stack_.back());
        stack_.pop_back();
        return put(Value(done.table));
    }

    const JsonLimits& limits_;
    std::size_t cost_ = 0;
    std::size_t sinceCheck_ = 0;
    std::vector<Frame> stack_;
};

// The path holds just the tables now being encoded, from the root down to this one. Depth starts
// at 0, which allows as many levels as the parser accepts.
ordered toDocument(const Value& value, std::unordered_set<const Table*>& path, int depth) {
    switch (value.kind()) {
        case Kind::Nil: return nullptr;
        case Kind::Boolean: return value.asBool();
        case Kind::Number: {
            double n = value.asNumber();
            if (!std::isfinite(n)) throw JsonError("cannot encode " + numberToText(n) + " as JSON");
            // Up to 2^53 a whole double converts exactly to an integer and is written without a
            // fraction: 3.0 gives 3, not 3.0. Larger ones stay doubles.
            if (n == std::floor(n) && std::fabs(n) <= 9007199254740992.0) return static_cast<std::int64_t>(n);
            return n;
        }
        case Kind::Text: return std::string(value.textView());
        case Kind::Object: throw JsonError("cannot encode an object as JSON");
        case Kind::Function: throw JsonError("cannot encode a function as JSON");
        case Kind::Table: break;
    }
    const Table& table = *value.asTable();
    if (depth >= kMaxJsonDepth) throw JsonError("table nested too deeply for JSON");
    if (!path.insert(&table).second) throw JsonError("cannot encode a table that contains itself");
    ordered out;
    // An array needs every entry to be counted by length(); a table with holes or named keys
    // becomes an object. An empty table is written as {}, so [] does not survive a round trip.
    if (table.size() > 0 && table.size() == table.length()) {
        out = ordered::array();
        for (const auto& item : table.array()) out.push_back(toDocument(item, path, depth + 1));
    } else {
        out = ordered::object();
        std::unordered_set<std::string> names;
        table.forEach([&](const Key& k, const Value& v) {
            std::string name = k.isText() ? k.text() : numberToText(k.number());
            // A number key and the text that spells it are distinct in a table but give one name
            // here. Without this check emplace would silently drop the second.
            if (!names.insert(name).second) throw JsonError("two keys of one table both encode as \"" + name + "\"");
            out.emplace(std::move(name), toDocument(v, path, depth + 1));
        });
    }
    // Leaving the path lets one table appear under two siblings, where it is written twice; only a
    // table inside itself is refused.
    path.erase(&table);
    return out;
}

// Runs a parse, turning its failures into a reason.
template <class Parse>
std::optional<Value> tryParse(Parse&& parse, std::string* error) {
    try {
        return parse();
    } catch (const JsonError& e) {
        if (error) *error = e.what();
    } catch (const std::bad_alloc&) {
        if (error) *error = kNoMemory;
    }
    return std::nullopt;
}

}  // namespace

Value parseJsonReference(std::string_view text, const JsonLimits& limits) {
    ValueBuilder builder(limits);
    // The last two flags demand that nothing follows the value and let comments be skipped. The
    // quick reader stops at a comment, so such text is accepted here.
    bool ok = json::sax_parse(text.begin(), text.end(), &builder, json::input_format_t::json, true, true);
    if (!ok) throw JsonError(builder.error.empty() ? "malformed JSON" : builder.error);
    return std::move(builder.result);
}

Value parseJson(std::string_view text, const JsonLimits& limits) {
    Value fast;
    switch (detail::readJson(text, limits, fast)) {
        case detail::JsonRead::Done:
            return fast;
        case detail::JsonRead::Cancelled:
            throw JsonError(kCancelled);
        case detail::JsonRead::OutOfMemory:
            throw std::bad_alloc();
        // Unsure covers malformed text, an exceeded limit and valid text the quick reader does not
        // handle; the full parse tells them apart.
        case detail::JsonRead::Unsure:
            break;
    }
    return parseJsonReference(text, limits);
}

std::optional<Value> tryParseJson(std::string_view text, std::string* error,
                                  const JsonLimits& limits) {
    return tryParse([&] { return parseJson(text, limits); }, error);
}

// Each name's value goes to the slot of the same index, so values needs room for as many entries
// as there are names.
JsonFields tryParseJsonFields(std::string_view text, std::initializer_list<std::string_view> names,
                              Value* values, std::string* error, const JsonLimits& limits) {
    switch (detail::readJsonFields(text, limits, names.begin(), values, names.size())) {
        case detail::JsonRead::Done:
            return JsonFields::Read;
        case detail::JsonRead::Cancelled:
            if (error) *error = kCancelled;
            return JsonFields::Failed;
        case detail::JsonRead::OutOfMemory:
            if (error) *error = kNoMemory;
            return JsonFields::Failed;
        case detail::JsonRead::Unsure:
            break;
    }
    auto parsed = tryParse([&] { return parseJsonReference(text, limits); }, error);
    if (!parsed) return JsonFields::Failed;
    if (!parsed->isTable()) return JsonFields::NotAnObject;
    std::size_t i = 0;
    // The abandoned quick read may have filled some slots already; each one is overwritten from
    // the full parse.
    for (std::string_view name : names) values[i++] = parsed->get(Key(name));
    return JsonFields::Read;
}

std::string toJson(const Value& value, bool pretty) {
    std::unordered_set<const Table*> path;
    ordered document = toDocument(value, path, 0);
    // An indent of -1 gives a single line. Non-ASCII text is written as it is, and invalid UTF-8
    // becomes the replacement character instead of making dump throw.
    return document.dump(pretty ? 2 : -1, ' ', false, ordered::error_handler_t::replace);
}

}  // namespace platform
