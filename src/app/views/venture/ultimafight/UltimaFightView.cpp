/*
 * Shows the countdown to the daily battle, the streak top three and the way in to join. A
 * successful ULTIMAFIGHT_INFO reply drives the page: showEntry either hands over to the matching
 * page or draws the countdown and ranking from that reply. When the countdown ends it asks for the
 * info again through m_infoAsk, and the new reply starts the next countdown. The time helpers are
 * static and work on seconds since midnight, so secondsOfDayOf has to turn `nowTime` into that
 * form first.
 */
#include "app/views/venture/ultimafight/UltimaFightView.h"

#include <cmath>

#include "app/common/FunctionsText.h"
#include "app/common/FunctionsTime.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/UltimaFightService.h"
#include "app/utils/GameUtils.h"
#include "app/views/common/UIFunction.h"

namespace qorble {

using platform::Args;
using platform::Value;

namespace {

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kDay = 86400;
constexpr const char* kMissingPlace = "??";

}  // namespace

UltimaFightView::UltimaFightView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    bindButtonClick(ui("Button_close"), "OnCloseClick");
    bindButtonClick(ui("Button_rule"), "OnRuleClick");
    bindButtonClick(ui("Button_fight"), "OnFightClick");
}

// Picks the next edge by the hour and minute. Before 20:00 it counts to 20:00 (19:59:50 gives 3600
// - 3540 - 50 = 10), during the battle to 20:30, and afterwards to 20:00 of the next day (20:45:10
// gives 86400 - 2700 - 10 = 83690). For a time of day within 0-86399 the result is at least 1.
UltimaFightView::StartCountdown UltimaFightView::GetFightStartTime(std::int64_t t) {
    const std::int64_t h = t / kHour, m = t % kHour / kMinute, s = t % kMinute;
    if (h < 20) return {(20 - h) * kHour - m * kMinute - s, kToStartText};
    if (h == 20 && m < 30) return {(30 - m) * kMinute - s, kToEndText};
    return {(24 - h + 20) * kHour - m * kMinute - s, kToStartText};
}

// At 20:10:00 this gives 1200, and at 21:00:00 it gives -3600 + 1800 = -1800, so a caller has to
// expect negative values.
std::int64_t UltimaFightView::GetFightEndTime(std::int64_t t) {
    const std::int64_t h = t / kHour, m = t % kHour / kMinute, s = t % kMinute;
    return (20 - h) * kHour + (30 - m) * kMinute - s;
}

std::int64_t UltimaFightView::secondsOfDayOf(const Value& nowTime) {
    const double ms = nowTime.toNumber().value_or(0);
    // A clock beyond what a day count can hold reads as the epoch's midnight.
    const double seconds = std::isfinite(ms) && std::fabs(ms) < 1e18 ? std::ceil(ms / 1000) : 0;
    return functions::serverSecondsOfDay(static_cast<std::int64_t>(seconds)) % kDay;
}

void UltimaFightView::ShowTop3ContinueWin(const BaseUI& page, const Value& topList) {
    for (int place = 1; place <= kTopPlaces; ++place) {
        // Places count from 1, as the table's keys do. A place without an entry still gets its
        // labels written, with the placeholder, so no text from the layout stays behind.
        const Value entry = topList.isTable() ? topList.get(place) : Value();
        const bool known = entry.isTable();
        uifunctions::setLabel(page.ui("Text_playerName" + std::to_string(place)),
                              known ? entry.get("name").toText() : kMissingPlace);
        uifunctions::setLabel(page.ui("Text_winStreak" + std::to_string(place)),
                              functions::getString(kStreakText, {known ? entry.get("continueWin") : Value(kMissingPlace)}));
    }
}

std::string UltimaFightView::campName(const Value& camp) {
    const auto names = GameUtils::split(functions::getString(kCampNamesText), ";");
    const auto n = camp.toNumber();
    // Only exactly 1 or 2 passes, so 1.5 is turned away before the cast could cut it to 1. The
    // size check covers a text with fewer names than camps.
    if (!n || (*n != 1 && *n != 2) || names.size() < static_cast<std::size_t>(*n)) return {};
    return names[static_cast<std::size_t>(*n) - 1];
}

void UltimaFightView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgFlag.toNumber() != 1) return;
    const auto id = msgId.toNumber().value_or(0);
    if (id == MsgID::ULTIMAFIGHT_INFO) {
        showEntry(msgData);
    } else if (id == MsgID::ULTIMAFIGHT_JOIN) {
        ViewManager::getInstance().openView(ViewConst::ULTIMAFIGHTJOINTIP_VIEW(), msgData);
    }
}

void UltimaFightView::showEntry(const Value& reply) {
    if (reply.get("EndFightObject").isTable()) {
        // The player has already joined: this page closes before the matching page opens, and the
        // return keeps the countdown from being started on it.
        onClose(false);
        ViewManager::getInstance().openView(ViewConst::ULTIMAFIGHTFIND_VIEW(), reply);
        return;
    }
    const StartCountdown countdown = GetFightStartTime(secondsOfDayOf(reply.get("nowTime")));
    uifunctions::setLabel(ui("Text_cdDesc"), functions::getString(countdown.captionText));
    uifunctions::creatCoolTimer(static_cast<double>(countdown.seconds), 1, ui("Text_cdTime"), nullptr,
                                [this] { m_infoAsk([] { UltimaFightService::getUltimaFightInfo(); }); });
    ShowTop3ContinueWin(*this, reply.get("topList"));
}

void UltimaFightView::OnCloseClick(const Args&) { onClose(false); }

void UltimaFightView::OnRuleClick(const Args&) {
    ViewManager::getInstance().openView(ViewConst::RULETIP_VIEW(), Value(functions::getString(kRulesText)));
}

void UltimaFightView::OnFightClick(const Args&) { UltimaFightService::joinUltimaFightService(); }

PLATFORM_DEFINE_METHODS(UltimaFightView, (BaseUI)) {
    t.add("OnCloseClick", &UltimaFightView::OnCloseClick);
    t.add("OnRuleClick", &UltimaFightView::OnRuleClick);
    t.add("OnFightClick", &UltimaFightView::OnFightClick);
}

}  // namespace qorble
