#pragma once

// The lists of owned objects on entering the game (module `LoginService`): request asks for
// the five lists once the configuration tables are synchronised; response stores each list
// that comes back (flag 1, with its field) in its cache, before any screen sees the reply.
//
//   LoginService::request();   // GET_ROLEMONSTERS, GET_ROLE_EQUIPS, GET_FRUITSTUFF, GET_CHIPS,
//                              // GET_ITEMS, in this order

#include "platform/Value.h"

namespace qorble::LoginService {

void request();
// Every message that is not an error reaches this first; only the five replies act.
void response(const platform::Value& id, const platform::Value& flag, const platform::Value& data);

}  // namespace qorble::LoginService
