/*
 * Asks for the owned-object lists and stores each reply in the cache. One table drives both
 * directions: request sends every row in order, and response finds the row whose message id
 * matches, then passes the named field to that row's setter.
 */
#include "app/net_service/LoginService.h"

#include "app/cache/CacheExtend.h"
#include "app/net_service/BagService.h"
#include "app/net_service/EquipService.h"
#include "app/net_service/FormationService.h"

namespace qorble::LoginService {

using platform::Value;

namespace {

// Only a request without arguments fits here. It is held by reference, so sending and matching
// read the same declaration.
struct OwnedList {
    const req::Request<req::Form::Positional, 0>& request;
    const char* field;
    void (*store)(const Value& records);
};

// In the order they are asked for.
const OwnedList kLists[] = {
    {FormationService::getRoleMonsters, "roleMonsterInfo", Cache::setMonsters},
    {EquipService::getRoleEquips, "roleEquipInfo", Cache::setEquips},
    {EquipService::getFruitStuff, "FruitMaterialList", Cache::setFruitStuff},
    {EquipService::getChips, "roleChipInfo", Cache::setChips},
    {BagService::getItems, "roleOutfits", Cache::setItems},
};

}  // namespace

void request() {
    for (const OwnedList& list : kLists) list.request();
}

void response(const Value& id, const Value& flag, const Value& data) {
    if (flag.toNumber() != 1.0) return;
    const auto msgId = id.toInt();
    for (const OwnedList& list : kLists) {
        if (!msgId || *msgId != list.request.id()) continue;
        const Value records = data.get(list.field);
        // A reply without its field leaves the cached list untouched.
        if (!records.isNil()) list.store(records);
        return;
    }
}

}  // namespace qorble::LoginService
