#pragma once

// The version data (module `version`): the client's own version and the patch endpoint. It
// lives beside the launch configuration in a folder that the writable update folder overrides,
// so a patch can replace it; readers read it afresh.

#include <string>
#include <string_view>
#include <vector>

#include "platform/Value.h"

namespace qorble {

struct VersionData {
    int client_version = 13;
    std::string show_version = "1.0.3";
    std::string getPatchUrl;  // a deployment setting
};

inline constexpr std::string_view kVersionFileName = "version.json";

// Missing fields keep the shipped values, except show_version, which becomes "1.0.0" when
// the data has none; wrong kinds are refused with a line in `errors`.
VersionData parseVersionData(const platform::Value& data, std::vector<std::string>* errors);
VersionData parseVersionDataText(std::string_view text, std::vector<std::string>* errors);

}  // namespace qorble
