/*
 * Turns each successful sweep reply into a row and asks for the next sweep when the base reports a
 * row's animation done.
 */
#include "app/views/chapter/WarSaodangLayer.h"

#include "app/net/MsgID.h"
#include "app/net_service/ChapterService.h"

namespace qorble {

using platform::Args;
using platform::Value;

WarSaodangLayer::WarSaodangLayer(const CreateKey& key, ViewEntryPtr entry, Value data)
    : WarSaoDangBaseUI(key, std::move(entry), std::move(data)) {
    // The opening reply is the view's data and makes the first row, which gets no count.
    addSaoDangItem(rowOf(Value(), getData()));
}

Value WarSaodangLayer::rowOf(const Value& count, const Value& reply) {
    return getAwardData(count, reply.get("coin"), reply.get("exp"), reply.get("baseGoods"));
}

void WarSaodangLayer::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    WarSaoDangBaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgId.toNumber() == MsgID::FIGHT_SAO_DANG && msgFlag.toNumber() == 1)
        addSaoDangItem(rowOf(static_cast<double>(getItemsData().size() + 1), msgData));
}

void WarSaodangLayer::animationEnd(const Args&) { sendSaoDang(); }

// Nothing follows the last row of a campaign sweep.
void WarSaodangLayer::saoDandEnd(const Args&) {}

void WarSaodangLayer::sendSaoDang() {
    // Still the first reply, so every request repeats its difficulty, chapter and pass.
    const Value data = getData();
    ChapterService::getPassSaoDang(data.get("type"), data.get("baseChapterId"), data.get("passId"));
}

PLATFORM_DEFINE_METHODS(WarSaodangLayer, (WarSaoDangBaseUI)) {
    t.add("animationEnd", &WarSaodangLayer::animationEnd);
    t.add("saoDandEnd", &WarSaodangLayer::saoDandEnd);
}

}  // namespace qorble
