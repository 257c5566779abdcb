#pragma once

// How the cross-server screens show a player of any game server: the server tag "s12." and the
// display name "s12.Ann"; a side without a player (server id -1) is text 2000076.
//
//   uifunctions::setLabel(ui("Text_server"), crossServerTag(record.get("serverid")));
//   uifunctions::setLabel(ui("Text_name"), crossDisplayName(row.get("serverId"), row.get("roleName")));
//
// Server ids come as numbers or their decimal text; anything else reads as 0. Names are the
// server's plain text, copied as they are (never used as a format); a name that is no text or
// number shows as nothing.

#include <string>

#include "platform/Value.h"

namespace qorble {

inline constexpr int kCrossByeText = 2000076;

std::string crossServerTag(const platform::Value& serverId);
std::string crossDisplayName(const platform::Value& serverId, const platform::Value& name);
// The name field as plain text ("" for a missing or odd one).
std::string crossPlainName(const platform::Value& name);

}  // namespace qorble
