#pragma once

// A request's parameters as the host builds them: a parameter object holds named fields whose
// values are numbers, texts or array objects; an array object holds elements in the order they
// were added (the key "" appends). Either kind travels in a Value as an object.
//
// Arrays are held by reference: elements added to an array after it was placed in an object
// are sent with it. A placement that would make an object contain itself is refused.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/Object.h"

namespace platform {

class ParamObject : public Object {
    PLATFORM_METHODS(ParamObject)
  public:
    using Ptr = std::shared_ptr<ParamObject>;
    using Element = std::variant<double, std::string, Ptr>;

    static Ptr createObject();
    static Ptr createArray();

    bool isArray() const { return array_; }
    // Fields of an object (in the order first added) or elements of an array (keys empty).
    const std::vector<std::pair<std::string, Element>>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }

    // On an object: stores under the key, replacing a field of that name. On an array: the key
    // must be "" and the value is appended. False when refused (an array given a named key, a
    // number that is not finite, an object that would contain itself, a null object).
    bool add(std::string_view key, double number);
    bool add(std::string_view key, std::string text);
    bool add(std::string_view key, const Ptr& object);

    // JSON text: an object as {...}, an array as [...] (also when empty). Texts that are not
    // valid UTF-8 have their bad bytes replaced by U+FFFD.
    std::string toJson() const;
    // The same text appended to `out`.
    void appendJson(std::string& out) const;
    // The same content as a Value (tables); arrays become positional tables.
    Value toValue() const;

  private:
    struct Made {};  // only the two makers above construct one

  public:
    ParamObject(Made, bool array) : array_(array) {}

  private:
    bool store(std::string_view key, Element element);
    bool reaches(const ParamObject* target) const;

    bool array_;
    std::vector<std::pair<std::string, Element>> entries_;
};

}  // namespace platform
