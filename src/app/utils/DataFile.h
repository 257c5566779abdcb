#pragma once

// Data files of the client (launch configuration, version data): JSON text read as data only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Value.h"

namespace qorble {

// The decoded text; nothing, with "<what>: <reason>; using the defaults" in `errors`, when
// the text is not valid JSON.
std::optional<platform::Value> parseDataText(std::string_view text, std::string_view what,
                                             std::vector<std::string>* errors);

}  // namespace qorble
