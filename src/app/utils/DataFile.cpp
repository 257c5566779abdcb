/*
 * Passes the text to the JSON parser and returns its result unchanged; a failure adds one line to
 * the caller's list, if one was given.
 */
#include "app/utils/DataFile.h"

#include "platform/Json.h"

namespace qorble {

std::optional<platform::Value> parseDataText(std::string_view text, std::string_view what,
                                             std::vector<std::string>* errors) {
    std::string reason;
    auto data = platform::tryParseJson(text, &reason);
    if (!data && errors)
        errors->push_back(std::string(what) + ": " + reason + "; using the defaults");
    return data;
}

}  // namespace qorble
