#pragma once

// The one dynamic value type of the client: replies, pushes, configuration rows, view data,
// event arguments and cache records all travel as Values.
//
// Kinds: nil, boolean, number (a double, exact for integers up to 2^53), text, table (shared,
// reference semantics), object (a shared engine node or client object) and function.

#include <atomic>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>  // as before the compact layout: includers may rely on these two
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
    Key(double number);                                     // NOLINT(google-explicit-constructor)
    Key(int number) : Key(static_cast<double>(number)) {}   // NOLINT
    Key(long number) : Key(static_cast<double>(number)) {}  // NOLINT
    Key(long long number) : Key(static_cast<double>(number)) {}           // NOLINT
    Key(unsigned number) : Key(static_cast<double>(number)) {}            // NOLINT
    Key(unsigned long number) : Key(static_cast<double>(number)) {}       // NOLINT
    Key(unsigned long long number) : Key(static_cast<double>(number)) {}  // NOLINT
    Key(std::string text) : text_(std::move(text)), isText_(true) {}      // NOLINT
    Key(std::string_view text) : Key(std::string(text)) {}                // NOLINT
    Key(const char* text) : Key(std::string(text)) {}                     // NOLINT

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

namespace detail {

struct KeyQuery;

// Reference counts of the shared representations; atomic, as values may cross threads.
struct RefCounted {
    mutable std::atomic<std::uint32_t> refs{1};
};

// A text: its bytes follow the header in one allocation. The std::string that asText() hands
// out is made on first use and kept.
struct TextRep : RefCounted {
    static constexpr std::uint32_t kChunked = 1u << 31;  // made inside a BulkAllocation
    std::uint32_t sizeAndFlags = 0;
    mutable std::atomic<std::string*> materialized{nullptr};
    std::uint32_t size() const { return sizeAndFlags & ~kChunked; }
    const char* chars() const { return reinterpret_cast<const char*>(this + 1); }
};

// Where a table's keyed values live: an allocation of their own, a bulk chunk, or the block of
// the table itself (records that a RecordBuilder makes: one allocation a record).
enum class ValueStore : std::uint8_t { Heap, Chunk, Block };

// A table value's box; in a record's block (ValueStore::Block) it goes when its last value
// does, the block with the table.
struct TableBox : RefCounted {
    ValueStore store = ValueStore::Heap;
    TablePtr ptr;
};
inline const TablePtr kNoTable;

struct ObjectBox : RefCounted {
    ObjectPtr ptr;
};
struct FunctionBox : RefCounted {
    FunctionPtr ptr;
};

// A text key shared by every table that holds it (see SharedKey).
struct KeyText : RefCounted {
    KeyText(std::string text, std::uint32_t textHash) : hash(textHash), key(std::move(text)) {}
    std::uint32_t hash;
    Key key;
};

struct KeySlot {
    union {
        double number;
        KeyText* text;
    };
    bool isText;
};

// The keys of a table's keyed part, in insertion order, with a hash index once there are more
// than a few. Tables built alike (the rows of one configuration table) share one Shape, which
// is then never changed: a table that adds a key first takes a copy of its own.
struct Shape : RefCounted {
    std::uint32_t count = 0;  // slots in use; a slot whose value is nil holds no entry
    std::uint32_t capacity = 0;
    std::uint32_t indexBits = 0;  // the index has 2^indexBits entries; 0 means no index
    // Two bits for the hash of every key ever filed: a lookup whose bits are not both set
    // misses without reading a key (an order record asked for a field it lacks, on every
    // delivery).
    std::uint64_t hashBits = 0;
    static std::uint64_t hashMark(std::uint32_t hash) {
        return (std::uint64_t{1} << (hash & 63)) | (std::uint64_t{1} << (hash >> 26));
    }
    bool mayHold(std::uint32_t hash) const {
        const std::uint64_t mark = hashMark(hash);
        return (hashBits & mark) == mark;
    }
    KeySlot* keys() { return reinterpret_cast<KeySlot*>(this + 1); }
    const KeySlot* keys() const { return reinterpret_cast<const KeySlot*>(this + 1); }
};

}  // namespace detail

// A text key made once and set into many tables, which then share its text: the field names
// of configuration rows, which repeat in every row.
class SharedKey {
  public:
    explicit SharedKey(std::string_view text);
    SharedKey(const SharedKey& other) : rep_(other.rep_) {
        rep_->refs.fetch_add(1, std::memory_order_relaxed);
    }
    SharedKey(SharedKey&& other) noexcept : rep_(other.rep_) { other.rep_ = nullptr; }
    SharedKey& operator=(SharedKey other) noexcept {
        std::swap(rep_, other.rep_);
        return *this;
    }
    ~SharedKey();

    const Key& key() const { return rep_->key; }
    const std::string& text() const { return rep_->key.text(); }
    detail::KeyText* rep() const { return rep_; }

  private:
    detail::KeyText* rep_;
};

class Value {
  public:
    Value() = default;
    Value(std::nullptr_t) {}                                  // NOLINT
    Value(bool b) : kind_(Kind::Boolean) { u_.boolean = b; }  // NOLINT
    template <class N,
              std::enable_if_t<std::is_arithmetic_v<N> && !std::is_same_v<N, bool>, int> = 0>
    Value(N n) : kind_(Kind::Number) {  // NOLINT
        u_.number = static_cast<double>(n);
    }
    Value(const std::string& s) : Value(std::string_view(s)) {}  // NOLINT
    Value(std::string_view s);                                   // NOLINT
    Value(const char* s) : Value(std::string_view(s)) {}         // NOLINT
    Value(TablePtr t);                                           // NOLINT
    template <class T, std::enable_if_t<std::is_base_of_v<Object, T>, int> = 0>
    Value(std::shared_ptr<T> o) : Value(ObjectPtr(std::move(o))) {}  // NOLINT
    Value(ObjectPtr o);                                              // NOLINT
    Value(Function f);                                               // NOLINT
    Value(FunctionPtr f);                                            // NOLINT

    Value(const Value& other) : u_(other.u_), kind_(other.kind_) {
        if (kind_ >= Kind::Text) retain();
    }
    Value(Value&& other) noexcept : u_(other.u_), kind_(other.kind_) { other.kind_ = Kind::Nil; }
    Value& operator=(const Value& other) {
        Value copy(other);
        swap(copy);
        return *this;
    }
    Value& operator=(Value&& other) noexcept {
        Value moved(std::move(other));
        swap(moved);
        return *this;
    }
    ~Value() {
        if (kind_ >= Kind::Text) release();
    }
    void swap(Value& other) noexcept {
        std::swap(u_, other.u_);
        std::swap(kind_, other.kind_);
    }

    // A new, empty table; a positional list; a record from key-value pairs.
    static Value table();
    static Value list(std::initializer_list<Value> items);
    static Value record(std::initializer_list<std::pair<Key, Value>> fields);

    Kind kind() const { return kind_; }
    bool isNil() const { return kind_ == Kind::Nil; }
    bool isBool() const { return kind_ == Kind::Boolean; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isText() const { return kind_ == Kind::Text; }
    bool isTable() const { return kind_ == Kind::Table; }
    bool isObject() const { return kind_ == Kind::Object; }
    bool isFunction() const { return kind_ == Kind::Function; }

    // Truth as scripts see it: only nil and false are false.
    bool truthy() const { return !isNil() && !(isBool() && !u_.boolean); }
    explicit operator bool() const { return truthy(); }

    // Strict accessors: the value when it has that kind, otherwise the fallback.
    bool asBool(bool fallback = false) const { return isBool() ? u_.boolean : fallback; }
    double asNumber(double fallback = 0) const { return isNumber() ? u_.number : fallback; }
    // Truncates toward zero; inline, as ids are read on every order's delivery and finish.
    std::int64_t asInt(std::int64_t fallback = 0) const {
        if (!isNumber()) return fallback;
        const double n = u_.number;
        if (n != n) return fallback;  // NaN
        if (n >= 9.2233720368547758e18) return std::numeric_limits<std::int64_t>::max();
        if (n <= -9.2233720368547758e18) return std::numeric_limits<std::int64_t>::min();
        return static_cast<std::int64_t>(n);
    }
    const std::string& asText() const;  // empty text unless a text
    // The text without making a std::string (empty unless a text); valid while this lives.
    std::string_view textView() const {
        return isText() && u_.text ? std::string_view(u_.text->chars(), u_.text->size())
                                   : std::string_view();
    }
    const TablePtr& asTable() const {  // null unless a table
        return isTable() ? u_.table->ptr : detail::kNoTable;
    }
    const ObjectPtr& asObject() const;  // null unless an object
    template <class T>
    std::shared_ptr<T> asObjectOf() const {
        return std::dynamic_pointer_cast<T>(asObject());
    }
    const FunctionPtr& asFunction() const;  // null unless a function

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

    // Hints for walks over table values that lie far apart: ask for a value's box first, then,
    // a few steps later when the box is at hand, for its table and the values behind it.
    // Nothing for other kinds.
    void prefetchBox() const {
        if (isTable()) __builtin_prefetch(u_.table);
    }
    void prefetchTable() const;

  private:
    friend class RecordBuilder;
    explicit Value(detail::TableBox* box) : kind_(Kind::Table) { u_.table = box; }

    // The count of a shared kind's representation; null for the others and the empty text.
    const detail::RefCounted* counted() const {
        switch (kind_) {
            case Kind::Text:
                return u_.text;
            case Kind::Table:
                return u_.table;
            case Kind::Object:
                return u_.object;
            case Kind::Function:
                return u_.function;
            default:
                return nullptr;
        }
    }
    // Inline: copies and drops of records and texts are on every hot path; only the last drop
    // of a representation leaves the header.
    void retain() const {
        if (const detail::RefCounted* c = counted()) c->refs.fetch_add(1, std::memory_order_relaxed);
    }
    void release() {
        const detail::RefCounted* c = counted();
        if (c && c->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) destroyLast();
        kind_ = Kind::Nil;
    }
    // Frees the representation whose last reference went.
    void destroyLast();

    // 16 bytes: numbers and booleans in place, texts and the shared kinds behind a counted
    // pointer (an empty text has none).
    union Payload {
        double number;
        bool boolean;
        detail::TextRep* text;
        detail::TableBox* table;
        detail::ObjectBox* object;
        detail::FunctionBox* function;
    };
    Payload u_{};
    Kind kind_ = Kind::Nil;
};

// A table: a positional part (keys 1..n, in index order) and a keyed part (in insertion order).
// Iteration visits the positional part first, then the keyed part; it is deterministic.
class Table {
  public:
    Table() = default;
    Table(const Table& other);
    Table(Table&& other) noexcept;
    Table& operator=(const Table& other);
    Table& operator=(Table&& other) noexcept;
    ~Table();

    Value get(const Key& key) const;
    Value get(const SharedKey& key) const;
    // The value of a shared key where it lies, without a copy; null when absent. Valid until
    // the table changes.
    const Value* find(const SharedKey& key) const;
    // The same, first looking by pointer among the first slots, where tables built alike keep
    // their fixed fields (those of a kind of record): a compare or two when the key is there.
    const Value* find(const SharedKey& key, std::uint32_t firstSlots) const {
        if (shape_) {
            const std::uint32_t n = firstSlots < shape_->count ? firstSlots : shape_->count;
            const detail::KeySlot* keys = shape_->keys();
            for (std::uint32_t i = 0; i < n; ++i)
                // A key sits in one slot at most: a match is the answer, even a removed one.
                if (keys[i].isText && keys[i].text == key.rep())
                    return values_[i].isNil() ? nullptr : &values_[i];
        }
        return find(key);
    }
    void set(const Key& key, Value value);  // nil removes
    void set(const SharedKey& key, Value value);
    bool has(const Key& key) const { return !get(key).isNil(); }

    // Positional part, 1-based like scripts.
    std::size_t length() const { return array_.size(); }
    Value at(std::size_t index) const;            // nil outside 1..length
    void push(Value value);                       // appends at length + 1 (nil does nothing)
    // Room for the positional part to reach n entries without growing.
    void reserve(std::size_t n) { array_.reserve(n); }
    void insert(std::size_t index, Value value);  // shifts index..length up; index in 1..length+1
    Value remove(std::size_t index);              // removes and shifts down; nil when out of range
    Value pop() { return remove(array_.size()); }
    const std::vector<Value>& array() const { return array_; }

    // Number of entries of both parts.
    std::size_t size() const { return array_.size() + live_; }
    bool empty() const { return size() == 0; }
    void clear();

    // Visits every entry in iteration order. The callback may assign existing fields, but
    // adding new keys during a walk is not visited until the next walk.
    template <class F>
    void forEach(F&& f) const {
        for (std::size_t i = 0; i < array_.size(); ++i)
            f(Key(static_cast<double>(i + 1)), array_[i]);
        const std::uint32_t count = shape_ ? shape_->count : 0;
        for (std::uint32_t i = 0; i < count && shape_ && i < shape_->count; ++i) {
            const Value& value = values_[i];
            if (value.isNil()) continue;
            const detail::KeySlot& key = shape_->keys()[i];
            if (key.isText)
                f(static_cast<const Key&>(key.text->key), value);
            else
                f(Key(key.number), value);
        }
    }
    // A snapshot of the entries in iteration order: safe against any change during the walk.
    std::vector<std::pair<Key, Value>> entries() const;
    std::vector<Key> keys() const;

    // A copy one level deep (rows share nested tables), and a full copy.
    TablePtr shallowCopy() const;
    TablePtr deepCopy() const;

  private:
    friend class RecordBuilder;

    Value getKeyed(const detail::KeyQuery& query) const;
    void setKeyed(const detail::KeyQuery& query, Value value);
    void appendKeyed(const detail::KeyQuery& query, Value value);
    void makeRoom();
    void migrateFromKeyed();
    void releaseKeyed();
    // Takes the other table's keyed part; values in the other's block are moved out of it.
    void takeKeyed(Table& other) noexcept;

    std::vector<Value> array_;
    detail::Shape* shape_ = nullptr;
    Value* values_ = nullptr;  // one per slot of the shape; nil where a key was removed
    std::uint32_t live_ = 0;
    std::uint32_t valuesCapacity_ = 0;
    detail::ValueStore valueStore_ = detail::ValueStore::Heap;
};

// While one lives on a thread, the texts and records that the thread makes come from shared
// chunks of memory rather than an allocation each: for bulk loads whose values are made
// together and dropped together (the configuration tables). A chunk is freed when the last
// value made in it goes.
class BulkAllocation {
  public:
    BulkAllocation();
    ~BulkAllocation();
    BulkAllocation(const BulkAllocation&) = delete;
    BulkAllocation& operator=(const BulkAllocation&) = delete;
    static bool active();
};

// Builds tables one after another, interning their text keys: tables whose keys come in the
// same order as the previous table's (the rows of one configuration table) share its key list,
// so each holds little more than its values. A key given twice keeps its first place and its
// last value, as with set().
class RecordBuilder {
  public:
    RecordBuilder();
    RecordBuilder(const RecordBuilder&) = delete;
    RecordBuilder& operator=(const RecordBuilder&) = delete;
    ~RecordBuilder();

    void add(std::string_view key, Value value);  // a field (nil is left out)
    // A field under the shared key's own text, so that lookups by that key match at once. The
    // key must live until build().
    void add(const SharedKey& key, Value value);
    void push(Value value);                       // the next positional element
    // The key that the next add() most likely names: the previous table's key at this place,
    // or nothing. addExpected() adds a field under exactly that key, sparing the lookup.
    std::optional<std::string_view> expectedKey() const {
        const std::size_t at = valueCount_;
        if (!last_ || at >= last_->count || !last_->keys()[at].isText) return std::nullopt;
        return std::string_view(last_->keys()[at].text->key.text());
    }
    // What stands for expectedKey()'s key without reading its text (null when none is
    // expected): the same for the same key, and for no other, while the keys that this builder
    // has interned live (as long as it does).
    const void* expectedKeyId() const {
        const std::size_t at = valueCount_;
        if (!last_ || at >= last_->count || !last_->keys()[at].isText) return nullptr;
        return last_->keys()[at].text;
    }
    // Inline: it runs for nearly every field of a configuration table.
    [[gnu::always_inline]] void addExpected(Value value) {
        if (value.isNil() || !last_ || valueCount_ >= last_->count) return;
        if (keys_.empty())
            ++implied_;
        else
            keys_.push_back(last_->keys()[valueCount_].text);
        append(std::move(value));
    }
    // The table of everything added since the last build.
    TablePtr build();
    // The same as a value. The record's box then sits in the record's block too: one
    // allocation for the value (from the thread's chunk inside a bulk load, when it fits).
    Value buildValue();

  private:
    TablePtr buildTable(detail::TableBox** box);
    detail::KeyText* intern(std::string_view key);
    // The key of the i-th value added since the last build.
    detail::KeyText* keyAt(std::size_t i) const {
        return i < implied_ ? last_->keys()[i].text : keys_[i - implied_];
    }

    void append(Value&& value) {
        if (valueCount_ == valueRoom_) growValues();
        new (values_ + valueCount_++) Value(std::move(value));
    }
    void growValues();

    // The first implied_ values added stand under the previous table's first keys, in order
    // (the common case, kept without a list); keys_ holds the keys of the values after them.
    std::uint32_t implied_ = 0;
    std::vector<detail::KeyText*> keys_;
    // The values added since the last build, in order (a plain array: appending to it is on
    // the hot path of table loads).
    Value* values_ = nullptr;
    std::uint32_t valueCount_ = 0;
    std::uint32_t valueRoom_ = 0;
    std::vector<Value> array_;
    detail::Shape* last_ = nullptr;
    struct Dictionary;
    std::unique_ptr<Dictionary> dictionary_;
};

TablePtr makeTable();

inline void Value::prefetchTable() const {
    if (!isTable()) return;
    // A record's values follow its table in the same block.
    const char* table = reinterpret_cast<const char*>(u_.table->ptr.get());
    __builtin_prefetch(table);
    __builtin_prefetch(table + 64);
    __builtin_prefetch(table + 128);
}

}  // namespace platform
