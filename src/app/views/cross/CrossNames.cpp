#include "app/views/cross/CrossNames.h"

#include "app/common/FunctionsText.h"

namespace qorble::cross {

using platform::Value;

namespace {
constexpr int kEmptySide = 2000076;
}  // namespace

bool isEmptySide(const Value& serverId) { return serverId.toNumber() == -1.0; }

std::string displayName(const Value& serverId, const Value& name) {
    if (isEmptySide(serverId)) return functions::getString(kEmptySide);
    return functions::formatPrintf("s%d.%s", {Value(serverId.toNumber().value_or(0)), Value(name.toText())});
}

bool sameServer(const Value& a, const Value& b) {
    const auto x = a.toNumber(), y = b.toNumber();
    return x && y && *x == *y;
}

bool sameRole(const Value& a, const Value& b) {
    return !a.isNil() && !b.isNil() && a.toText() == b.toText();
}

std::string upright(const std::string& text) {
    std::string lines;
    for (const std::string& ch : functions::getTextList(text).chars) {
        if (!lines.empty()) lines += '\n';
        lines += ch;
    }
    return lines;
}

}  // namespace qorble::cross
