/*
 * Drives a series of sweeps as a chain of requests: each successful reply becomes a row, and the
 * end of that row's animation asks for the next one. The base class owns the rows and calls the
 * two hooks.
 */
#include "app/views/venture/ArenaSaoDang.h"

#include "app/net/MsgID.h"
#include "app/net_service/ArenaService.h"

namespace qorble {

using platform::Args;
using platform::Value;

ArenaSaoDang::ArenaSaoDang(const CreateKey& key, ViewEntryPtr entry, Value data)
    : WarSaoDangBaseUI(key, std::move(entry), std::move(data)) {
    ArenaService::sendSaoDang();
}

void ArenaSaoDang::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    WarSaoDangBaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgId.toNumber() == MsgID::GET_ARENA_SAO_DANG && msgFlag.toNumber() == 1)
        addSaoDangItem(getAwardData(msgData.get("autoSign"), msgData.get("badge"), msgData.get("exp"),
                                    msgData.get("baseGoods")));
}

void ArenaSaoDang::animationEnd(const Args&) { ArenaService::sendSaoDang(); }

// The reply is handled by ArenaView, which replaces its data and redraws ranks and attempts.
void ArenaSaoDang::saoDandEnd(const Args&) { ArenaService::getArenaData(); }

PLATFORM_DEFINE_METHODS(ArenaSaoDang, (WarSaoDangBaseUI)) {
    t.add("animationEnd", &ArenaSaoDang::animationEnd);
    t.add("saoDandEnd", &ArenaSaoDang::saoDandEnd);
}

}  // namespace qorble
