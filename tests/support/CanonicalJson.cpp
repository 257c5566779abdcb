#include "support/CanonicalJson.h"

#include <nlohmann/json.hpp>

#include "platform/Json.h"

namespace testsupport {

std::string canonicalJson(const platform::Value& value) {
    // nlohmann's objects keep their keys sorted.
    return nlohmann::json::parse(platform::toJson(value)).dump();
}

}  // namespace testsupport
