#pragma once

// The chat messages the server pushes (module `ChatCache`), per list, with unread counters for
// the chat badges. Lists: 1 world, 2 guild, 3 private, 4 all (horn, world and guild together);
// each keeps its last 50 records, oldest first. One record may stand in two lists: it is shared,
// not copied. List 4 has no counter of its own: it counts on counter 1.
//
//   ChatCache::addMessage(chatObject);       // a world message: lists 1 and 4, counter 1 += 2
//   ChatCache::getNewMsgCountBy(4);          // counter 1
//   ChatCache::clearNewMsgCountBy(1);        // and the chat badge refreshes

#include "platform/Value.h"

namespace qorble::ChatCache {

using platform::Value;

inline constexpr std::size_t kListLength = 50;

// Stores a chat record ({chatChannel, content, roleid, ...}) into the list of its channel; a
// horn (4) record also into list 1, a world (1) or guild (2) record also into list 4. A record
// whose channel is not a number is logged and dropped.
void addMessage(const Value& record);
// The stored list (shared), or a new empty list when none.
Value getMessageList(const Value& list);
// The unread count of a list's counter, 0 when none.
double getNewMsgCountBy(const Value& list);
// Sets a list's counter, then refreshes the chat badge.
void setNewMsgCountBy(const Value& list, double count);
void clearNewMsgCountBy(const Value& list);
// The sum of every counter: the chat badge.
double getAllNewMsgCount();
// Seven sample records with emoticons (five world, two guild), stored as pushed ones are, for
// trying the chat screen out; no chat event is raised.
void addTestMessageList();

}  // namespace qorble::ChatCache
