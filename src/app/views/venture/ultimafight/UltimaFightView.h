#pragma once

// The ultimate fight's entry page (ULTIMAFIGHT_VIEW, class `UltimaFightView`): the countdown to
// the daily battle's next edge, the streak top three and the join button. It opens on its
// ULTIMAFIGHT_INFO reply; a reply that carries `EndFightObject` (the player has joined) swaps
// it for the matching page ULTIMAFIGHTFIND_VIEW with that reply as data. The join reply opens
// the camp tip, whose confirmation asks ULTIMAFIGHT_INFO again.
//
//   ViewManager::getInstance().openView(ViewConst::ULTIMAFIGHT_VIEW());   // sends ULTIMAFIGHT_INFO
//
// The battle runs 20:00-20:30 on the server's clock (the reply's `nowTime`, read in the server's
// zone: functions::serverSecondsOfDay). The countdown is worked out once per reply; at zero the
// page asks again, at most once per 5 s.

#include <cstdint>
#include <string>

#include "app/core/BaseUI.h"
#include "app/views/common/PacedCall.h"

namespace qorble {

class UltimaFightView : public BaseUI {
    PLATFORM_METHODS(UltimaFightView)
  public:
    static constexpr int kRulesText = 3000012;
    static constexpr int kCampNamesText = 3000015;
    static constexpr int kStreakText = 3000022;
    static constexpr int kToStartText = 3000105;
    static constexpr int kToEndText = 3000106;
    static constexpr int kTopPlaces = 3;

    UltimaFightView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    // Seconds to the entry countdown's target and its caption's text id, from the time of day.
    struct StartCountdown {
        std::int64_t seconds;
        int captionText;
    };
    static StartCountdown GetFightStartTime(std::int64_t secondsOfDay);
    // Seconds to 20:30 of the same day; 0 or less once it is past.
    static std::int64_t GetFightEndTime(std::int64_t secondsOfDay);
    // The time of day of a reply's `nowTime` (milliseconds, rounded up to whole seconds).
    static std::int64_t secondsOfDayOf(const platform::Value& nowTime);
    // Places 1-3 of the streak ranking on `Text_playerName<n>` / `Text_winStreak<n>` of the page.
    static void ShowTop3ContinueWin(const BaseUI& page, const platform::Value& topList);
    // The name of camp 1 or 2 (text 3000015); empty for any other camp.
    static std::string campName(const platform::Value& camp);

    void OnCloseClick(const platform::Args& args);
    void OnRuleClick(const platform::Args& args);
    void OnFightClick(const platform::Args& args);

  private:
    void showEntry(const platform::Value& reply);

    PacedCall m_infoAsk{*this, 5, "askInfo"};
};

}  // namespace qorble
