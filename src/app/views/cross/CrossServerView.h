#pragma once

// The cross-server ladder's home (CROSSSERVER_VIEW): grade panel, challenges with their restore
// countdown, daily diamonds, season, the player's and the last opponent's panels, the match
// button and the doors to worship, ranking, king's war, match record, rules and chip summoning.
//
//   ViewManager::getInstance().openView(ViewConst::CROSSSERVER_VIEW());   // sends CROSS_HOME
//
// Every CROSS_HOME reply redraws everything and starts a new result record; the match push
// CROSS_BATTLEPUSH completes it and shows the opponent, and the cross-server result panel reads
// it through getResultData() while the battle plays above the page, then asks for the home
// again through getCrossHomeData().
//
// The restore countdown changes only the challenge text: its first wait is pkCountCoolTime
// modulo the restore cycle (game-configuration row 1607, in minutes), every later one 1800 s;
// without a cycle there is no countdown. The match button checks the count of the last reply.

#include <string>

#include "app/core/BaseUI.h"

namespace qorble {

class CrossServerView : public BaseUI {
    PLATFORM_METHODS(CrossServerView)
  public:
    static constexpr int kCycleRow = 1607, kPlacementGrade = 5, kRulesPage = 7;
    static constexpr int kLaterWait = 1800;
    static constexpr int kCountdownTag = 16070;

    enum class Grade { Unknown, Placement, Top, Promotion, Normal };

    CrossServerView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    bool actsOnFlag(const platform::Value& msgId, const platform::Value& msgFlag) const override;
    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    // The record of the current match for the result panel; nil before the first home reply.
    platform::Value getResultData() const { return m_result; }
    void getCrossHomeData();

    Grade grade() const { return m_grade; }
    bool countdownRunning() const;

    void OnCloseClick(const platform::Args& args);
    void OnWorshipClick(const platform::Args& args);
    void OnRankClick(const platform::Args& args);
    void OnBattleClick(const platform::Args& args);
    void OnAchieveClick(const platform::Args& args);
    void OnRuleClick(const platform::Args& args);
    void OnChipClick(const platform::Args& args);
    void OnMatchClick(const platform::Args& args);

  private:
    void onHome(const platform::Value& home);
    void drawGrade(const platform::Value& record);
    void onMatchPush(const platform::Value& push);
    void resetOpponent();
    void startCountdown(int count, int most, long long firstWait);
    void stopCountdown();
    void tick();
    void showCountdown();

    Grade m_grade = Grade::Unknown;
    double m_pkCount = 0;
    platform::Value m_purchase = platform::Value::table();  // needMoney, addTimes, boughtTimes, canBuyTimes
    platform::Value m_result;
    // The countdown's own count and time left; the text is all it changes.
    int m_shownCount = 0, m_most = 0;
    long long m_left = 0;
};

}  // namespace qorble
