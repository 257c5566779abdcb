#include "DocumentReader.h"

#include <cmath>
#include <limits>

#include "platform/Json.h"
#include "platform/ResourceError.h"

namespace platform::detail {

namespace {

std::string describeRange(double min, double max) {
    if (max == std::numeric_limits<double>::max()) return "from " + numberToText(min);
    return "from " + numberToText(min) + " to " + numberToText(max);
}

}  // namespace

void DocumentReader::fail(std::string_view where, std::string_view what) const {
    std::string reason(where);
    if (!reason.empty()) reason += ": ";
    reason += what;
    throw ResourceError(file_, std::move(reason));
}

Value DocumentReader::parseObject(std::string_view text) const {
    std::string error;
    std::optional<Value> document = tryParseJson(text, &error);
    if (!document) fail("", "not JSON (" + error + ")");
    if (!document->isTable() || document->length() > 0) fail("", "the top level must be an object");
    return *document;
}

std::string DocumentReader::at(std::string_view where, std::string_view key) {
    std::string path(where);
    if (!path.empty()) path += '.';
    path += key;
    return path;
}

std::string DocumentReader::index(std::string_view where, std::size_t i) {
    return std::string(where) + "[" + std::to_string(i) + "]";
}

void DocumentReader::requireObject(const Value& value, std::string_view where) const {
    const TablePtr& table = value.asTable();
    // A JSON object becomes a keyed table; only an empty one can look like an array.
    if (!table || (table->length() > 0)) fail(where, "must be an object");
}

std::vector<Value> DocumentReader::list(const Value& object, std::string_view key,
                                        std::string_view where, bool required) const {
    const Value value = object.get(key);
    const std::string path = at(where, key);
    if (value.isNil()) {
        if (required) fail(path, "missing");
        return {};
    }
    const TablePtr& table = value.asTable();
    if (!table || table->length() != table->size()) fail(path, "must be an array");
    return table->array();
}

std::string DocumentReader::requiredText(const Value& object, std::string_view key,
                                         std::string_view where) const {
    const Value value = object.get(key);
    const std::string path = at(where, key);
    if (value.isNil()) fail(path, "missing");
    if (!value.isText() || value.asText().empty()) fail(path, "must be a non-empty text");
    return value.asText();
}

std::string DocumentReader::optionalText(const Value& object, std::string_view key,
                                         std::string_view where, std::string fallback) const {
    const Value value = object.get(key);
    if (value.isNil()) return fallback;
    if (!value.isText()) fail(at(where, key), "must be a text");
    return value.asText();
}

bool DocumentReader::optionalBool(const Value& object, std::string_view key, std::string_view where,
                                  bool fallback) const {
    const Value value = object.get(key);
    if (value.isNil()) return fallback;
    if (!value.isBool()) fail(at(where, key), "must be true or false");
    return value.asBool();
}

double DocumentReader::optionalNumber(const Value& object, std::string_view key,
                                      std::string_view where, double fallback, double min,
                                      double max) const {
    const Value value = object.get(key);
    if (value.isNil()) return fallback;
    const double number = value.asNumber(std::nan(""));
    if (!value.isNumber() || !(number >= min && number <= max)) {
        fail(at(where, key), "must be a number " + describeRange(min, max));
    }
    return number;
}

int DocumentReader::checkedInt(const Value& value, std::string_view where, int min, int max) const {
    const double number = value.asNumber(std::nan(""));
    if (!value.isNumber() || !(number >= min && number <= max) || std::floor(number) != number) {
        fail(where, "must be a whole number " + describeRange(min, max));
    }
    return static_cast<int>(number);
}

int DocumentReader::requiredInt(const Value& object, std::string_view key, std::string_view where,
                                int min, int max) const {
    const Value value = object.get(key);
    const std::string path = at(where, key);
    if (value.isNil()) fail(path, "missing");
    return checkedInt(value, path, min, max);
}

int DocumentReader::optionalInt(const Value& object, std::string_view key, std::string_view where,
                                int fallback, int min, int max) const {
    const Value value = object.get(key);
    if (value.isNil()) return fallback;
    return checkedInt(value, at(where, key), min, max);
}

std::optional<std::vector<float>> DocumentReader::numbers(const Value& object, std::string_view key,
                                                          std::string_view where, std::size_t count,
                                                          double min) const {
    if (object.get(key).isNil()) return std::nullopt;
    const std::string path = at(where, key);
    const std::vector<Value> items = list(object, key, where, true);
    constexpr double kLargest = 1e7;  // far beyond any texture or node size
    if (items.size() != count) {
        fail(path, "must be an array of " + std::to_string(count) + " numbers");
    }
    std::vector<float> result;
    for (const Value& item : items) {
        const double number = item.asNumber(std::nan(""));
        if (!item.isNumber() || !(number >= min && number <= kLargest)) {
            fail(path, "must hold numbers " + describeRange(min, kLargest));
        }
        result.push_back(static_cast<float>(number));
    }
    return result;
}

}  // namespace platform::detail
