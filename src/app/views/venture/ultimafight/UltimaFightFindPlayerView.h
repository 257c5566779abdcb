#pragma once

// The ultimate fight's matching page (ULTIMAFIGHTFIND_VIEW, class `UltimaFightFindPlayerView`):
// the player's own record and state with its counter, the camps' points and head counts with
// the lead mark, the streak top three, the buff purchase, the end countdown and the news log
// (tab 1 all news, tab 2 own news, the newest 20 of each). Its data is the ULTIMAFIGHT_INFO
// reply, changed in place by later replies and by the pushes PUSH_ULTIMAFIGHT 0-6, which it
// takes while open, shown or hidden (under the camp list, a result, a battle).
//
//   ViewManager::getInstance().openView(ViewConst::ULTIMAFIGHTFIND_VIEW(), infoReply);
//
// State counter, one second a step: in state 1 (matching) it counts the seconds up from 0; in
// state 2 (reviving) `nextMatchTime` down, and at 0 the page goes to matching with auto-match,
// else to idle. State 0 stops it. Closing the page by any road sends ULTIMAFIGHT_EXIT (the view
// manager's close hook). News text from other players is escaped before it goes into the rich
// text; the news templates are filled in one pass.

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "app/core/BaseUI.h"
#include "app/views/common/RichText.h"

namespace qorble {

class UltimaFightFindPlayerView : public BaseUI {
    PLATFORM_METHODS(UltimaFightFindPlayerView)
  public:
    static constexpr int kLogAll = 1;
    static constexpr int kLogOwn = 2;
    static constexpr std::size_t kLogKept = 20;
    static constexpr int kAutoMatchVip = 3;
    static constexpr int kStreakText = 3000016;
    static constexpr int kWinsText = 3000017;
    static constexpr int kLossesText = 3000018;
    static constexpr int kGoldText = 3000019;
    static constexpr int kBadgeText = 3000020;
    static constexpr int kBuffText = 3000021;
    static constexpr int kPointsText = 3000023;
    static constexpr int kHeadsText = 3000024;
    static constexpr int kOwnCampText = 3000025;
    static constexpr int kBuffBoughtText = 3000026;
    static constexpr int kOwnTabText = 3000027;
    static constexpr int kAllTabText = 3000028;
    static constexpr const char* kMatching = "匹配中...";
    static constexpr const char* kReviving = "复活中...";
    static constexpr const char* kEmptyLog = "战斗进行中...";
    static constexpr const char* kVipTooLow = "vip等级还不够";
    static constexpr platform::Color3B kTimeColor{0, 128, 0};

    UltimaFightFindPlayerView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    // The opening: news, end countdown, own record and state, top three, camps, buff.
    void setData(const platform::Value& vData) override;
    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    // One news row's markup: the time in green, two spaces, the filled template, all escaped.
    static std::string newsText(const platform::Value& entry);

    void AddLogListShow(int list, const platform::Value& entry);
    void UpdateLogListShow(int list);
    void ShowStateCDTime();
    void StartFightStateCDTime();

    int selectedLog() const { return m_selLogIndex; }
    const std::deque<platform::Value>& logList(int list) const { return m_logLists.at(list - 1); }
    // The rich texts the log area shows, top first.
    const std::vector<RichTextPtr>& logRows() const { return m_logRows; }
    bool counterRunning() const { return m_fightStateCDAction; }

    void OnCloseClick(const platform::Args& args);
    void OnRuleClick(const platform::Args& args);
    void OnLockTeamClick(const platform::Args& args);
    void OnSearchClick(const platform::Args& args);
    void OnAutoFindClick(const platform::Args& args);
    void OnGuwuClick(const platform::Args& args);
    void OnFightLogClick(const platform::Args& args);

  private:
    platform::Value ownRecord() const;
    void onPush(const platform::Value& push);
    void enterMatching();
    void stopStateCounter();
    void stepStateCounter();
    void showEndCountdown();
    void showOver();
    void showOwnRecord();
    void showCamps();
    void showBuff();
    void clearLog();
    void addLogRow(const std::string& markup);
    void layoutLogRows();

    std::array<std::deque<platform::Value>, 2> m_logLists;
    int m_selLogIndex = kLogAll;
    bool m_fightStateCDAction = false;
    std::vector<RichTextPtr> m_logRows;
};

}  // namespace qorble
