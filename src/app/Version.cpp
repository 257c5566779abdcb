/*
 * Reads version data field by field on top of the struct's defaults, so one bad field does not
 * cost the others. Text is first parsed to a value and then goes through the same checks.
 */
#include "app/Version.h"

#include <cmath>

#include "app/utils/DataFile.h"

namespace qorble {

using platform::Value;

VersionData parseVersionData(const Value& data, std::vector<std::string>* errors) {
    VersionData out;
    auto refuse = [&](const char* field, const char* wanted) {
        if (errors)
            errors->push_back(std::string("version data: ") + field + " should be " + wanted +
                              "; keeping the default");
    };
    // A value with list entries is refused as a whole. This returns before the rule for a missing
    // show_version, so that field stays "1.0.3" here.
    if (!data.isTable() || data.length() > 0) {
        if (errors) errors->push_back("version data: not a record; using the defaults");
        return out;
    }
    Value version = data.get("client_version");
    if (!version.isNil()) {
        double n = version.asNumber();
        // The limit keeps the cast within int: 13.0 is taken as 13, while 13.5 and 1e9 are refused
        // and leave the default.
        if (version.isNumber() && std::isfinite(n) && n == std::floor(n) && std::fabs(n) < 1e9)
            out.client_version = static_cast<int>(n);
        else
            refuse("client_version", "an integer");
    }
    Value show = data.get("show_version");
    if (show.isText())
        out.show_version = show.asText();
    else if (show.isNil())
        out.show_version = "1.0.0";
    else
        refuse("show_version", "a text");
    Value url = data.get("getPatchUrl");
    if (url.isText())
        out.getPatchUrl = url.asText();
    else if (!url.isNil())
        refuse("getPatchUrl", "a text");
    return out;
}

VersionData parseVersionDataText(std::string_view text, std::vector<std::string>* errors) {
    auto data = parseDataText(text, "version data", errors);
    return data ? parseVersionData(*data, errors) : VersionData{};
}

}  // namespace qorble
