/*
 * Tests a server record's fields in a fixed order and stops at the first that fails. Text is
 * judged by its characters alone, so "1:2:3" passes as an address. Both text checks share one
 * ASCII letter and digit test that ignores the locale.
 */
#include "app/net/ServerRecord.h"

namespace qorble::net {

using platform::Value;

namespace {

bool isAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isPort(const Value& value) {
    if (!value.isNumber()) return false;
    auto port = value.toInt();
    return port && *port >= 1 && *port <= 65535;
}

}  // namespace

bool isHostOrAddress(std::string_view ip) {
    // "[::1]" becomes "::1"; "[]" is too short to strip and fails on its bracket.
    if (ip.size() > 2 && ip.front() == '[' && ip.back() == ']') ip = ip.substr(1, ip.size() - 2);
    if (ip.empty()) return false;
    for (char c : ip)
        if (!isAlnum(c) && c != '.' && c != '-' && c != ':' && c != '_') return false;
    return true;
}

bool isPlainPathSegment(std::string_view segment) {
    if (segment.empty() || segment == "." || segment == "..") return false;
    for (char c : segment)
        if (!isAlnum(c) && c != '-' && c != '.' && c != '_' && c != '~') return false;
    return true;
}

bool usableServerRecord(const Value& record, std::string* why) {
    // Always returns false, so a check can return it directly; `why` stays untouched when the
    // record passes.
    auto fail = [&](const char* field) {
        if (why) *why = field;
        return false;
    };
    if (!record.get("ip").isText() || !isHostOrAddress(record.get("ip").textView()))
        return fail("ip");
    if (!isPort(record.get("port"))) return fail("port");
    if (!isPort(record.get("hport"))) return fail("hport");
    if (!record.get("scope").isText() || !isPlainPathSegment(record.get("scope").textView()))
        return fail("scope");
    return true;
}

}  // namespace qorble::net
