#pragma once

// What a server record of the server list must hold before the client uses it: its address
// reaches a URL and the host's transport, its scope a URL path, so neither may carry anything
// but what it names.
//
//   if (!net::usableServerRecord(record, &why)) Misc::print(PRINT_LOGIN, "left out:", why);

#include <string>
#include <string_view>

#include "platform/Value.h"

namespace qorble::net {

// A host name or an IP address (an IPv6 address with or without its brackets): letters,
// digits, ".", "-", "_" and ":" only.
bool isHostOrAddress(std::string_view ip);
// A path segment of letters, digits and "-._~", neither "." nor "..".
bool isPlainPathSegment(std::string_view segment);
// "ip" an address, "port" and "hport" whole numbers 1-65535, "scope" a plain path segment;
// `why` names the first field that fails.
bool usableServerRecord(const platform::Value& record, std::string* why = nullptr);

}  // namespace qorble::net
