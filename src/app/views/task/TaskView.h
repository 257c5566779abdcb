#pragma once

// The task screen (TASK_VIEW), opened by the GET_TASK_INFO reply: tab 1 the daily tasks with the
// day's activity bar and its four boxes, tab 2 the active shop (eight slots paid in liveness
// coins, refreshed on a countdown). The server decides progress, states and prices; the screen
// sends one request per action and redraws from the replies.
//
//   ViewManager::getInstance().openView(ViewConst::TASK_VIEW());   // asks GET_TASK_INFO first
//
// Tasks show claimable first, then in progress, then claimed. Box i (1-4) takes threshold i of
// GameConfig 2103 on the bar's 0-100 scale: claimed when `ActiveAwardRecord` lists it, else
// claimable once `activeValue` reaches it. When the shop's countdown runs out the screen asks
// for the shop again (the refresh button's request costs `refreshCost`); a reply whose time is
// 0 or less starts no countdown, so a shop the server does not refresh is not asked each second.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "app/core/BaseUI.h"
#include "platform/Action.h"

namespace qorble {

class CommonScroll;

class TaskView : public BaseUI {
    PLATFORM_METHODS(TaskView)
  public:
    static constexpr int kBoxes = 4;
    static constexpr int kThresholdRow = 2103;
    static constexpr int kBoxRewardRow = 2104;
    static constexpr float kLabelOffset = 5;

    TaskView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);
    ~TaskView() override;

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    // The tasks in the order shown; a box's state (0, 1 or 2); whether the countdown runs.
    const std::vector<platform::Value>& tasks() const { return m_tasks; }
    int boxState(int box) const { return m_boxStates.at(static_cast<std::size_t>(box - 1)); }
    bool countdownRunning() const { return m_countdown != nullptr; }

    void OnClick_ui_btn_close(const platform::Args& args);
    void OnClick_ui_Button_daily(const platform::Args& args);
    void OnClick_ui_Button_shop(const platform::Args& args);
    void OnClick_ui_btn_refresh(const platform::Args& args);

  private:
    void selectTab(int tab);
    void layOutBoxes();
    void showTasks();
    void fillTask(const platform::NodePtr& cell, const platform::Value& record);
    void applyActive(const platform::Value& data);
    void onBoxClick(int box);
    void onShop(const platform::Value& data);
    void onBought(const platform::Value& data);
    void startCountdown(double seconds);
    void tick();

    std::shared_ptr<CommonScroll> m_list;
    std::vector<platform::Value> m_tasks;
    std::array<std::optional<double>, kBoxes> m_thresholds{};
    std::array<std::string, kBoxes> m_limits{};  // the thresholds as the row writes them
    std::array<int, kBoxes> m_boxStates{};
    int m_tab = 0;
    double m_left = 0;
    platform::ActionPtr m_countdown;
};

}  // namespace qorble
