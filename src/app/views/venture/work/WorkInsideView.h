#pragma once

// One work plot (WORKINSIDE_VIEW, class `WorkInsideView`) in one of three states: the guard
// challenge of the player's next plot, the preparation of an idle own plot (a contract from
// WORKREWARD_VIEW and a worker from WORKSELMONSTER_VIEW, answered by the global events
// "work_select_award" and "work_select_monster"), and the working state with output,
// countdowns, bonuses and the plot's log. A friend's plot with a troublemaker opens working,
// with the rescue game instead of collect, speed-up and invite.
//
//   // the island sets the request first: WORK_WORKINFO, WORK_FIRENDWORKINFO or none
//   ViewManager::getInstance().openView(ViewConst::WORKINSIDE_VIEW(),
//       Value::record({{"index", 2}, {"workList", list}, {"helpCount", 3}, {"maxNum", 2}}));
//
// Countdowns run from the reply's server time on the view's own clock; when the step
// countdown reaches 0 the steps, the output and both countdowns are worked out again from the
// reply's time plus the time counted down.

#include <optional>
#include <string>
#include <vector>

#include "app/core/BaseUI.h"
#include "app/views/venture/work/WorkRules.h"

namespace qorble {

class WorkInsideView : public BaseUI {
    PLATFORM_METHODS(WorkInsideView)
  public:
    static constexpr int kRecommendText = 3000047;
    static constexpr int kPriceConfirmText = 3000035;
    static constexpr int kNoContractText = 3000036;
    static constexpr int kNoMonsterText = 3000037;
    static constexpr int kInvitedText = 3000038;
    static constexpr int kRobLossText = 3000042;
    static constexpr int kNoRescuesText = 3000045;
    static constexpr int kSpeedUpText = 3000048;
    static constexpr double kNoMonsterBonus = 0.05;
    static constexpr float kLogWrapWidth = 540;
    static constexpr int kGuardAwards = 3;

    enum class State { None, Challenge, Preparation, Working };

    WorkInsideView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;
    void removeView() override;

    State state() const { return m_state; }
    std::optional<double> addition() const { return m_addition; }

    void OnCloseClick(const platform::Args& args);
    void OnChallengeClick(const platform::Args& args);
    void OnSelAwardClick(const platform::Args& args);
    void OnResetClick(const platform::Args& args);
    void OnAddMonsterClick(const platform::Args& args);
    void OnStartWorkClick(const platform::Args& args);
    void OnGetAwardClick(const platform::Args& args);
    void OnSpeedClick(const platform::Args& args);
    void OnInviteClick(const platform::Args& args);
    void OnInviteAssClick(const platform::Args& args);
    void OnRescueClick(const platform::Args& args);
    // "work_select_monster" (monster id) and "work_select_award" (row id, item record); no
    // arguments clear the choice.
    void OnSelMonster(const platform::Args& args);
    void OnSelAward(const platform::Args& args);

    // The currency a plot type produces (1 gold 2, 2 diamonds 1, 3 badges 3); 0 otherwise.
    static int currencyOfType(double type);

  private:
    void showOnly(State state);
    void ShowFightState();
    void ShowPreWorkState();
    void ShowWorkingState(const platform::Value& reply, bool own);
    void ShowWorkingCDTime();
    void ShowLogList(const platform::Value& lines);
    void ShowSpeedView(const platform::Value& reply);
    void showPreview();
    std::string currencyName(double type) const;
    double plotIndex() const;
    bool friendsPlot() const;
    void sendStart();

    platform::Value m_myData;
    platform::Value m_firendData;
    platform::Value m_detail;  // the `cindervale` shown in the working state
    std::int64_t m_now = 0;    // server seconds the working state is worked out at
    std::optional<double> m_selAwardId;
    platform::Value m_itemParam;
    std::optional<double> m_selMonsterId;
    std::optional<double> m_addition;
    std::optional<WorkRules::Timing> m_timing;
    std::string m_currencyNames[3];
    platform::NodePtr m_logTemplate;
    std::vector<std::weak_ptr<platform::Node>> m_logRows;
    State m_state = State::None;
};

}  // namespace qorble
