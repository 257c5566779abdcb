#pragma once

// The one dynamic value type of the client: replies, pushes, configuration rows, view data,
// event arguments and cache records all travel as Values.
//
// Kinds: nil, boolean, number (a double, exact for integers up to 2^53), text, table (shared,
// reference semantics), object (a shared engine node or client object) and function.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

class Object;
class Table;
class Value;

using TablePtr = std::shared_ptr<Table>;
using ObjectPtr = std::shared_ptr<Object>;
using Args = std::vector<Value>;
using Function = std::function<Value(const Args&)>;
using FunctionPtr = std::shared_ptr<const Function>;

enum class Kind : std::uint8_t { Nil, Boolean, Number, Text, Table, Object, Function };

// Name of a kind as scripts would print it: "nil", "boolean", "number", "string", "table",
// "userdata", "function".
std::string_view kindName(Kind kind);

// The one number-to-text conversion: "%.14g" (integers print without a decimal point).
std::string numberToText(double number);

// Reads a whole text as a number the way scripts do (surrounding blanks allowed, decimal,
// exponent and 0x hexadecimal forms); nothing when the text is not a number.
std::optional<double> textToNumber(std::string_view text);

// A table key: a number or a text, never the same key for "5" and 5.
class Key {
public:
    Key(double number);  // NOLINT(google-explicit-constructor)
    Key(int number) : Key(static_cast<double>(number)) {}          // NOLINT
    Key(long number) : Key(static_cast<double>(number)) {}         // NOLINT
    Key(long long number) : Key(static_cast<double>(number)) {}    // NOLINT
    Key(unsigned number) : Key(static_cast<double>(number)) {}     // NOLINT
    Key(unsigned long number) : Key(static_cast<double>(number)) {}  // NOLINT
    Key(unsigned long long number) : Key(static_cast<double>(number)) {}  // NOLINT
    Key(std::string text) : text_(std::move(text)), isText_(true) {}  // NOLINT
    Key(std::string_view text) : Key(std::string(text)) {}         // NOLINT
    Key(const char* text) : Key(std::string(text)) {}              // NOLINT

    bool isText() const { return isText_; }
    bool isNumber() const { return !isText_; }
    double number() const { return number_; }
    const std::string& text() const { return text_; }
    Value toValue() const;

    friend bool operator==(const Key& a, const Key& b) {
        return a.isText_ == b.isText_ && (a.isText_ ? a.text_ == b.text_ : a.number_ == b.number_);
    }
    std::size_t hash() const;

private:
    double number_ = 0;
    std::string text_;
    bool isText_ = false;
};

struct KeyHash {
    std::size_t operator()(const Key& key) const { return key.hash(); }
};

class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}                                      // NOLINT
    Value(bool b) : data_(b) {}                                   // NOLINT
    template <class N, std::enable_if_t<std::is_arithmetic_v<N> && !std::is_same_v<N, bool>, int> = 0>
    Value(N n) : data_(static_cast<double>(n)) {}                 // NOLINT
    Value(std::string s) : data_(std::move(s)) {}                 // NOLINT
    Value(std::string_view s) : data_(std::string(s)) {}          // NOLINT
    Value(const char* s) : data_(std::string(s)) {}               // NOLINT
    Value(TablePtr t);                                            // NOLINT
    template <class T, std::enable_if_t<std::is_base_of_v<Object, T>, int> = 0>
    Value(std::shared_ptr<T> o) : Value(ObjectPtr(std::move(o))) {}  // NOLINT
    Value(ObjectPtr o);                                           // NOLINT
    Value(Function f);                                            // NOLINT
    Value(FunctionPtr f);                                         // NOLINT

    // A new, empty table; a positional list; a record from key-value pairs.
    static Value table();
    static Value list(std::initializer_list<Value> items);
    static Value record(std::initializer_list<std::pair<Key, Value>> fields);

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool isNil() const { return kind() == Kind::Nil; }
    bool isBool() const { return kind() == Kind::Boolean; }
    bool isNumber() const { return kind() == Kind::Number; }
    bool isText() const { return kind() == Kind::Text; }
    bool isTable() const { return kind() == Kind::Table; }
    bool isObject() const { return kind() == Kind::Object; }
    bool isFunction() const { return kind() == Kind::Function; }

    // Truth as scripts see it: only nil and false are false.
    bool truthy() const { return !isNil() && !(isBool() && !std::get<bool>(data_)); }
    explicit operator bool() const { return truthy(); }

    // Strict accessors: the value when it has that kind, otherwise the fallback.
    bool asBool(bool fallback = false) const;
    double asNumber(double fallback = 0) const;
    std::int64_t asInt(std::int64_t fallback = 0) const;  // truncates toward zero
    const std::string& asText() const;                     // empty text unless a text
    const TablePtr& asTable() const;                       // null unless a table
    const ObjectPtr& asObject() const;                     // null unless an object
    template <class T>
    std::shared_ptr<T> asObjectOf() const {
        return std::dynamic_pointer_cast<T>(asObject());
    }
    const FunctionPtr& asFunction() const;                 // null unless a function

    // Coercions as scripts do them: numbers, and texts that read as numbers.
    std::optional<double> toNumber() const;
    std::optional<std::int64_t> toInt() const;
    bool readsAsNumber() const { return toNumber().has_value(); }
    // Text of a value: texts as they are, numbers by numberToText, "true"/"false", "nil",
    // and "table: 0x..", "userdata: 0x..", "function: 0x.." for the shared kinds.
    std::string toText() const;

    // Field access that never throws: nil when this is not a table or the field is absent.
    Value get(const Key& key) const;
    Value operator[](const Key& key) const { return get(key); }
    // Nested lookup: v.path({"a", "b", 1}).
    Value path(std::initializer_list<Key> keys) const;
    // Sets a field; does nothing when this is not a table. Nil removes the field.
    void set(const Key& key, Value value) const;
    // Length of the positional part (0 unless a table).
    std::size_t length() const;

    // Calls a function value; nil when this is not a function.
    Value call(const Args& args = {}) const;

    // Raw equality: same kind and value; tables, objects and functions by identity.
    friend bool operator==(const Value& a, const Value& b);
    friend bool operator!=(const Value& a, const Value& b) { return !(a == b); }

    // Converts a number or text value to a key; nothing for other kinds and for NaN.
    std::optional<Key> toKey() const;

private:
    std::variant<std::monostate, bool, double, std::string, TablePtr, ObjectPtr, FunctionPtr> data_;
};

// A table: a positional part (keys 1..n, in index order) and a keyed part (in insertion order).
// Iteration visits the positional part first, then the keyed part; it is deterministic.
class Table {
public:
    Table() = default;

    Value get(const Key& key) const;
    void set(const Key& key, Value value);  // nil removes
    bool has(const Key& key) const { return !get(key).isNil(); }

    // Positional part, 1-based like scripts.
    std::size_t length() const { return array_.size(); }
    Value at(std::size_t index) const;        // nil outside 1..length
    void push(Value value);                    // appends at length + 1 (nil does nothing)
    void insert(std::size_t index, Value value);  // shifts index..length up; index in 1..length+1
    Value remove(std::size_t index);           // removes and shifts down; nil when out of range
    Value pop() { return remove(array_.size()); }
    const std::vector<Value>& array() const { return array_; }

    // Number of entries of both parts.
    std::size_t size() const { return array_.size() + liveKeyed_; }
    bool empty() const { return size() == 0; }
    void clear();

    // Visits every entry in iteration order. The callback may assign existing fields, but
    // adding new keys during a walk is not visited until the next walk.
    template <class F>
    void forEach(F&& f) const {
        for (std::size_t i = 0; i < array_.size(); ++i) f(Key(static_cast<double>(i + 1)), array_[i]);
        for (std::size_t i = 0; i < keyed_.size(); ++i)
            if (!keyed_[i].second.isNil()) f(keyed_[i].first, keyed_[i].second);
    }
    // A snapshot of the entries in iteration order: safe against any change during the walk.
    std::vector<std::pair<Key, Value>> entries() const;
    std::vector<Key> keys() const;

    // A copy one level deep (rows share nested tables), and a full copy.
    TablePtr shallowCopy() const;
    TablePtr deepCopy() const;

private:
    void migrateFromKeyed();
    void eraseKeyed(std::size_t slot);
    std::size_t findKeyed(const Key& key) const;  // npos when absent

    std::vector<Value> array_;
    std::vector<std::pair<Key, Value>> keyed_;  // removed entries hold nil until compaction
    std::size_t liveKeyed_ = 0;
    // Hash index over keyed_, kept once the keyed part outgrows a linear scan.
    std::unordered_map<Key, std::size_t, KeyHash> index_;
};

TablePtr makeTable();

}  // namespace platform
