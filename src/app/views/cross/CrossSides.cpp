/*
 * Compares each kind of id in one converted form and stacks a text's characters into lines.
 */
#include "app/views/cross/CrossSides.h"

#include "app/common/FunctionsText.h"

namespace qorble::cross {

using platform::Value;

bool isEmptySide(const Value& serverId) { return serverId.toNumber() == -1.0; }

bool sameServer(const Value& a, const Value& b) {
    // A value that doesn't read as a number matches nothing, not even another such value.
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
