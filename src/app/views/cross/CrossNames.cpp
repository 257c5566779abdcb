/*
 * Builds the player labels from raw server values, reading each id as a whole number first, so odd
 * input can't leak into the tag.
 */
#include "app/views/cross/CrossNames.h"

#include <cmath>

#include "app/common/FunctionsText.h"

namespace qorble {

using platform::Value;

namespace {

// Whole server ids only: "%d" of anything else would show its text.
long long serverNumber(const Value& serverId) {
    const double id = serverId.toNumber().value_or(0);
    // Below 9.0e15 a double still holds every whole number exactly and fits a long long; the cast
    // drops a fraction, so 12.7 gives 12.
    return std::isfinite(id) && std::fabs(id) < 9.0e15 ? static_cast<long long>(id) : 0;
}

}  // namespace

std::string crossPlainName(const Value& name) {
    return name.isText() || name.isNumber() ? name.toText() : std::string();
}

std::string crossServerTag(const Value& serverId) { return "s" + std::to_string(serverNumber(serverId)) + "."; }

std::string crossDisplayName(const Value& serverId, const Value& name) {
    if (serverNumber(serverId) == -1) return functions::getString(kCrossByeText);
    return crossServerTag(serverId) + crossPlainName(name);
}

}  // namespace qorble
