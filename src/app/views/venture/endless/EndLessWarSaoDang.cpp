/*
 * Chains sweep requests so that each one waits for the row before it. The constructor sends the
 * first, a successful reply adds a row through the base, and animationEnd sends the next.
 * m_lastReply carries the latest reply over to removeView.
 */
#include "app/views/venture/endless/EndLessWarSaoDang.h"

#include "app/cache/Cache.h"
#include "app/net/MsgID.h"
#include "app/net_service/AbyssService.h"
#include "app/utils/FunctionsEvents.h"

namespace qorble {

using platform::Args;
using platform::Value;

EndLessWarSaoDang::EndLessWarSaoDang(const CreateKey& key, ViewEntryPtr entry, Value data)
    : WarSaoDangBaseUI(key, std::move(entry), std::move(data)) {
    AbyssService::sendSaoDang();
}

void EndLessWarSaoDang::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    WarSaoDangBaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgId.toNumber() != MsgID::ABYSS_SAO_DANG || msgFlag.toNumber() != 1) return;
    m_lastReply = msgData;
    // Courage and stars come from the config; only autoSign and the goods come from the reply.
    addSaoDangItem(getAwardData(msgData.get("autoSign"),
                                Cache::getGameConfigDataById(kCourageRow).get("value"),
                                Cache::getGameConfigDataById(kStarsRow).get("value"),
                                msgData.get("baseGoods")));
}

// Sends nothing but the request; its reply adds the next row.
void EndLessWarSaoDang::animationEnd(const Args&) { AbyssService::sendSaoDang(); }

// The fifth row ends the series.
void EndLessWarSaoDang::saoDandEnd(const Args&) {}

void EndLessWarSaoDang::removeView() {
    // Taken out of the member before the base removal, so the event does not depend on the member
    // afterwards, and a second call finds nil and raises nothing.
    const Value last = m_lastReply;
    m_lastReply = Value();
    WarSaoDangBaseUI::removeView();
    if (!last.isNil()) functions::dispatchGlobalEvent("open_award_ui", {last});
}

PLATFORM_DEFINE_METHODS(EndLessWarSaoDang, (WarSaoDangBaseUI)) {
    t.add("animationEnd", &EndLessWarSaoDang::animationEnd);
    t.add("saoDandEnd", &EndLessWarSaoDang::saoDandEnd);
}

}  // namespace qorble
