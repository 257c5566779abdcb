#pragma once

// Strict reading of the JSON resource files (armatures, sprite sheets). Every failure is a
// ResourceError that names the file and the field, such as
// "fx/hit.ExportJson: armatures[0].movements[1].duration: must be a whole number from 1".
// Unknown fields are ignored, so files may carry more than the loaders read.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Value.h"

namespace platform::detail {

class DocumentReader {
  public:
    explicit DocumentReader(std::string file) : file_(std::move(file)) {}

    const std::string& file() const { return file_; }
    [[noreturn]] void fail(std::string_view where, std::string_view what) const;

    // The document's top level, which must be an object.
    Value parseObject(std::string_view text) const;

    // `where` names the field for messages; index() builds "list[3]".
    static std::string at(std::string_view where, std::string_view key);
    static std::string index(std::string_view where, std::size_t i);

    // The entries of a JSON array; an absent field is an empty list when optional.
    std::vector<Value> list(const Value& object, std::string_view key, std::string_view where,
                            bool required) const;
    // The value must be an object.
    void requireObject(const Value& value, std::string_view where) const;

    std::string requiredText(const Value& object, std::string_view key,
                             std::string_view where) const;  // non-empty
    std::string optionalText(const Value& object, std::string_view key, std::string_view where,
                             std::string fallback = {}) const;
    bool optionalBool(const Value& object, std::string_view key, std::string_view where,
                      bool fallback) const;
    double optionalNumber(const Value& object, std::string_view key, std::string_view where,
                          double fallback, double min, double max) const;
    int requiredInt(const Value& object, std::string_view key, std::string_view where, int min,
                    int max) const;
    int optionalInt(const Value& object, std::string_view key, std::string_view where, int fallback,
                    int min, int max) const;
    // An array of exactly `count` numbers, each at least `min`; nothing when absent.
    std::optional<std::vector<float>> numbers(const Value& object, std::string_view key,
                                              std::string_view where, std::size_t count,
                                              double min) const;

  private:
    int checkedInt(const Value& value, std::string_view where, int min, int max) const;

    std::string file_;
};

}  // namespace platform::detail
