#include "platform/Value.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/Object.h"

namespace platform {

namespace {

constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
// Below this size a linear scan of the keyed part beats hashing.
constexpr std::size_t kIndexThreshold = 8;

const std::string& emptyText() {
    static const std::string empty;
    return empty;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Exact positional index of a number key, or 0 when it is not a positive integer.
std::size_t positionOf(const Key& key) {
    if (!key.isNumber()) return 0;
    double n = key.number();
    if (n < 1 || n > 9007199254740992.0 || n != std::floor(n)) return 0;
    return static_cast<std::size_t>(n);
}

}  // namespace

std::string_view kindName(Kind kind) {
    switch (kind) {
        case Kind::Nil: return "nil";
        case Kind::Boolean: return "boolean";
        case Kind::Number: return "number";
        case Kind::Text: return "string";
        case Kind::Table: return "table";
        case Kind::Object: return "userdata";
        case Kind::Function: return "function";
    }
    return "nil";
}

std::string numberToText(double number) {
    if (std::isnan(number)) return std::signbit(number) ? "-nan" : "nan";
    if (std::isinf(number)) return number > 0 ? "inf" : "-inf";
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14g", number);
    return buffer;
}

std::optional<double> textToNumber(std::string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && isSpace(text[begin])) ++begin;
    while (end > begin && isSpace(text[end - 1])) --end;
    if (begin == end) return std::nullopt;
    std::string body(text.substr(begin, end - begin));
    if (body.find('\0') != std::string::npos) return std::nullopt;
    // Hexadecimal integers, with an optional sign, as scripts read them.
    std::size_t p = 0;
    bool negative = false;
    if (body[p] == '+' || body[p] == '-') negative = body[p++] == '-';
    if (p + 1 < body.size() && body[p] == '0' && (body[p + 1] == 'x' || body[p + 1] == 'X')) {
        if (p + 2 >= body.size()) return std::nullopt;
        double value = 0;
        for (std::size_t i = p + 2; i < body.size(); ++i) {
            char c = body[i];
            int digit;
            if (c >= '0' && c <= '9') digit = c - '0';
            else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
            else return std::nullopt;
            value = value * 16 + digit;
        }
        return negative ? -value : value;
    }
    // Decimal: digits, optional fraction, optional exponent; no "inf"/"nan" words.
    for (char c : body) {
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-')) {
            return std::nullopt;
        }
    }
    errno = 0;
    char* stop = nullptr;
    double value = std::strtod(body.c_str(), &stop);
    if (stop != body.c_str() + body.size()) return std::nullopt;
    return value;
}

// ---- Key -------------------------------------------------------------------------------

Key::Key(double number) : number_(number == 0 ? 0.0 : number) {}

Value Key::toValue() const { return isText_ ? Value(text_) : Value(number_); }

std::size_t Key::hash() const {
    return isText_ ? std::hash<std::string>{}(text_) : std::hash<double>{}(number_) * 31u + 7u;
}

// ---- Value -----------------------------------------------------------------------------

Value::Value(TablePtr t) {
    if (t) data_ = std::move(t);
}
Value::Value(ObjectPtr o) {
    if (o) data_ = std::move(o);
}
Value::Value(Function f) {
    if (f) data_ = std::make_shared<const Function>(std::move(f));
}
Value::Value(FunctionPtr f) {
    if (f && *f) data_ = std::move(f);
}

Value Value::table() { return Value(makeTable()); }

Value Value::list(std::initializer_list<Value> items) {
    auto t = makeTable();
    for (const auto& item : items) t->push(item);
    return Value(std::move(t));
}

Value Value::record(std::initializer_list<std::pair<Key, Value>> fields) {
    auto t = makeTable();
    for (const auto& [key, value] : fields) t->set(key, value);
    return Value(std::move(t));
}

bool Value::asBool(bool fallback) const { return isBool() ? std::get<bool>(data_) : fallback; }

double Value::asNumber(double fallback) const { return isNumber() ? std::get<double>(data_) : fallback; }

std::int64_t Value::asInt(std::int64_t fallback) const {
    if (!isNumber()) return fallback;
    double n = std::get<double>(data_);
    if (std::isnan(n)) return fallback;
    if (n >= 9.2233720368547758e18) return std::numeric_limits<std::int64_t>::max();
    if (n <= -9.2233720368547758e18) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(n);
}

const std::string& Value::asText() const { return isText() ? std::get<std::string>(data_) : emptyText(); }

const TablePtr& Value::asTable() const {
    static const TablePtr none;
    return isTable() ? std::get<TablePtr>(data_) : none;
}

const ObjectPtr& Value::asObject() const {
    static const ObjectPtr none;
    return isObject() ? std::get<ObjectPtr>(data_) : none;
}

const FunctionPtr& Value::asFunction() const {
    static const FunctionPtr none;
    return isFunction() ? std::get<FunctionPtr>(data_) : none;
}

std::optional<double> Value::toNumber() const {
    if (isNumber()) return std::get<double>(data_);
    if (isText()) return textToNumber(std::get<std::string>(data_));
    return std::nullopt;
}

std::optional<std::int64_t> Value::toInt() const {
    auto n = toNumber();
    if (!n || std::isnan(*n)) return std::nullopt;
    return Value(*n).asInt();
}

std::string Value::toText() const {
    char buffer[48];
    switch (kind()) {
        case Kind::Nil: return "nil";
        case Kind::Boolean: return std::get<bool>(data_) ? "true" : "false";
        case Kind::Number: return numberToText(std::get<double>(data_));
        case Kind::Text: return std::get<std::string>(data_);
        case Kind::Table:
            std::snprintf(buffer, sizeof buffer, "table: %p", static_cast<const void*>(std::get<TablePtr>(data_).get()));
            return buffer;
        case Kind::Object:
            std::snprintf(buffer, sizeof buffer, "userdata: %p", static_cast<const void*>(std::get<ObjectPtr>(data_).get()));
            return buffer;
        case Kind::Function:
            std::snprintf(buffer, sizeof buffer, "function: %p", static_cast<const void*>(std::get<FunctionPtr>(data_).get()));
            return buffer;
    }
    return "nil";
}

Value Value::get(const Key& key) const {
    const auto& t = asTable();
    return t ? t->get(key) : Value();
}

Value Value::path(std::initializer_list<Key> keys) const {
    Value current = *this;
    for (const auto& key : keys) {
        current = current.get(key);
        if (current.isNil()) break;
    }
    return current;
}

void Value::set(const Key& key, Value value) const {
    if (const auto& t = asTable()) t->set(key, std::move(value));
}

std::size_t Value::length() const {
    const auto& t = asTable();
    return t ? t->length() : 0;
}

Value Value::call(const Args& args) const {
    const auto& f = asFunction();
    return f ? (*f)(args) : Value();
}

bool operator==(const Value& a, const Value& b) {
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
        case Kind::Nil: return true;
        case Kind::Boolean: return std::get<bool>(a.data_) == std::get<bool>(b.data_);
        case Kind::Number: return std::get<double>(a.data_) == std::get<double>(b.data_);
        case Kind::Text: return std::get<std::string>(a.data_) == std::get<std::string>(b.data_);
        case Kind::Table: return std::get<TablePtr>(a.data_) == std::get<TablePtr>(b.data_);
        case Kind::Object: return std::get<ObjectPtr>(a.data_) == std::get<ObjectPtr>(b.data_);
        case Kind::Function: return std::get<FunctionPtr>(a.data_) == std::get<FunctionPtr>(b.data_);
    }
    return false;
}

std::optional<Key> Value::toKey() const {
    if (isText()) return Key(std::get<std::string>(data_));
    if (isNumber()) {
        double n = std::get<double>(data_);
        if (std::isnan(n)) return std::nullopt;
        return Key(n);
    }
    return std::nullopt;
}

// ---- Table -----------------------------------------------------------------------------

TablePtr makeTable() { return std::make_shared<Table>(); }

std::size_t Table::findKeyed(const Key& key) const {
    if (!index_.empty() || keyed_.size() > kIndexThreshold) {
        auto it = index_.find(key);
        return it == index_.end() ? kNoSlot : it->second;
    }
    for (std::size_t i = 0; i < keyed_.size(); ++i) {
        if (!keyed_[i].second.isNil() && keyed_[i].first == key) return i;
    }
    return kNoSlot;
}

Value Table::get(const Key& key) const {
    if (std::size_t pos = positionOf(key); pos != 0 && pos <= array_.size()) return array_[pos - 1];
    std::size_t slot = findKeyed(key);
    return slot == kNoSlot ? Value() : keyed_[slot].second;
}

void Table::eraseKeyed(std::size_t slot) {
    if (!index_.empty()) index_.erase(keyed_[slot].first);
    keyed_[slot].second = Value();
    --liveKeyed_;
    // Compact once removed entries dominate; live entries keep their order.
    if (keyed_.size() > kIndexThreshold && liveKeyed_ * 2 < keyed_.size()) {
        std::vector<std::pair<Key, Value>> live;
        live.reserve(liveKeyed_);
        for (auto& entry : keyed_) {
            if (!entry.second.isNil()) live.push_back(std::move(entry));
        }
        keyed_ = std::move(live);
        index_.clear();
        if (keyed_.size() > kIndexThreshold) {
            for (std::size_t i = 0; i < keyed_.size(); ++i) index_.emplace(keyed_[i].first, i);
        }
    } else if (liveKeyed_ == 0) {
        keyed_.clear();
        index_.clear();
    }
}

void Table::migrateFromKeyed() {
    // Keys length+1, length+2, ... that sit in the keyed part move to the positional part.
    while (liveKeyed_ > 0) {
        Key next(static_cast<double>(array_.size() + 1));
        std::size_t slot = findKeyed(next);
        if (slot == kNoSlot) break;
        array_.push_back(std::move(keyed_[slot].second));
        keyed_[slot].second = Value();
        if (!index_.empty()) index_.erase(next);
        --liveKeyed_;
    }
    if (liveKeyed_ == 0) {
        keyed_.clear();
        index_.clear();
    }
}

void Table::set(const Key& key, Value value) {
    std::size_t pos = positionOf(key);
    if (pos != 0 && pos <= array_.size()) {
        if (!value.isNil()) {
            array_[pos - 1] = std::move(value);
            return;
        }
        if (pos == array_.size()) {
            array_.pop_back();
            return;
        }
        // A hole in the middle: the entries behind it leave the positional part, in order.
        for (std::size_t i = pos; i < array_.size(); ++i) {
            Key moved(static_cast<double>(i + 1));
            keyed_.emplace_back(moved, std::move(array_[i]));
            ++liveKeyed_;
            if (!index_.empty() || keyed_.size() > kIndexThreshold) {
                if (index_.empty()) {
                    for (std::size_t j = 0; j < keyed_.size(); ++j) {
                        if (!keyed_[j].second.isNil()) index_.emplace(keyed_[j].first, j);
                    }
                } else {
                    index_.emplace(moved, keyed_.size() - 1);
                }
            }
        }
        array_.resize(pos - 1);
        return;
    }
    if (pos != 0 && pos == array_.size() + 1 && !value.isNil()) {
        std::size_t slot = findKeyed(key);
        if (slot != kNoSlot) eraseKeyed(slot);
        array_.push_back(std::move(value));
        migrateFromKeyed();
        return;
    }
    std::size_t slot = findKeyed(key);
    if (slot != kNoSlot) {
        if (value.isNil()) eraseKeyed(slot);
        else keyed_[slot].second = std::move(value);
        return;
    }
    if (value.isNil()) return;
    keyed_.emplace_back(key, std::move(value));
    ++liveKeyed_;
    if (!index_.empty()) {
        index_.emplace(key, keyed_.size() - 1);
    } else if (keyed_.size() > kIndexThreshold) {
        for (std::size_t i = 0; i < keyed_.size(); ++i) {
            if (!keyed_[i].second.isNil()) index_.emplace(keyed_[i].first, i);
        }
    }
}

Value Table::at(std::size_t index) const {
    return index >= 1 && index <= array_.size() ? array_[index - 1] : Value();
}

void Table::push(Value value) {
    if (value.isNil()) return;
    array_.push_back(std::move(value));
    if (liveKeyed_ > 0) migrateFromKeyed();
}

void Table::insert(std::size_t index, Value value) {
    if (value.isNil()) return;
    if (index < 1 || index > array_.size() + 1) index = array_.size() + 1;
    array_.insert(array_.begin() + static_cast<std::ptrdiff_t>(index - 1), std::move(value));
    if (liveKeyed_ > 0) migrateFromKeyed();
}

Value Table::remove(std::size_t index) {
    if (index < 1 || index > array_.size()) return Value();
    Value removed = std::move(array_[index - 1]);
    array_.erase(array_.begin() + static_cast<std::ptrdiff_t>(index - 1));
    return removed;
}

void Table::clear() {
    array_.clear();
    keyed_.clear();
    index_.clear();
    liveKeyed_ = 0;
}

std::vector<std::pair<Key, Value>> Table::entries() const {
    std::vector<std::pair<Key, Value>> out;
    out.reserve(size());
    forEach([&](const Key& k, const Value& v) { out.emplace_back(k, v); });
    return out;
}

std::vector<Key> Table::keys() const {
    std::vector<Key> out;
    out.reserve(size());
    forEach([&](const Key& k, const Value&) { out.push_back(k); });
    return out;
}

TablePtr Table::shallowCopy() const {
    auto copy = makeTable();
    copy->array_ = array_;
    forEach([&](const Key& k, const Value& v) {
        if (positionOf(k) == 0 || positionOf(k) > array_.size()) copy->set(k, v);
    });
    return copy;
}

namespace {
// Shared and cyclic sub-tables are copied once, so the copy keeps the original's shape.
TablePtr deepCopyOf(const Table& table, std::unordered_map<const Table*, TablePtr>& copies) {
    auto copy = makeTable();
    copies.emplace(&table, copy);
    table.forEach([&](const Key& k, const Value& v) {
        if (!v.isTable()) {
            copy->set(k, v);
            return;
        }
        auto found = copies.find(v.asTable().get());
        copy->set(k, found != copies.end() ? found->second : deepCopyOf(*v.asTable(), copies));
    });
    return copy;
}
}  // namespace

TablePtr Table::deepCopy() const {
    std::unordered_map<const Table*, TablePtr> copies;
    return deepCopyOf(*this, copies);
}

}  // namespace platform
