#pragma once

// The profile (ROLEINFO_VIEW), opened by the status bar with its GET_ROLE_INFO reply: avatar,
// name, power, guild, VIP level, level with its experience bar, three currencies, and three
// recovery counters (arena attempts, slayer count, stamina), each with the countdown to its
// next point and the clock time at which it is full, counted down once a second.
//
//   ViewManager::getInstance().openView(ViewConst::ROLEINFO_VIEW(), reply);
//   // reply: {nowArenaCount, maxArenaCount, arenaCoolTime, nowClickMonsterCount, ...,
//   //         __system_time__ (the server's clock in ms)}
//
// The counters are the screen's own copy of the reply: later replies and pushes do not change
// them. A cool-down of -1 is a full counter; a counter at its maximum stays there whatever its
// cool-down says. The timer stops once every counter is full.

#include <array>

#include "app/core/BaseUI.h"

namespace qorble {

class RoleInfoView : public BaseUI {
    PLATFORM_METHODS(RoleInfoView)
  public:
    struct Counter {
        double now = 0;
        double max = 0;
        double coolTime = -1;  // -1: full
        double period = 0;
    };
    static constexpr double kFull = -1;

    RoleInfoView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);
    void OnCreate() override;

    // The profile fields from the player record (also after the avatar screen closes).
    void LoadPlayerInfo();
    // One second of the counters.
    void OnTimer();
    const std::array<Counter, 3>& counters() const { return m_counters; }
    bool isTicking() const { return getNumberOfRunningActions() > 0; }

    void OnClick_ui_btn_close(const platform::Args& args);
    void OnClick_ui_btn_edit(const platform::Args& args);
    void OnClick_ui_btn_recharge(const platform::Args& args);
    void OnClick_ui_btn_union(const platform::Args& args);
    void OnClick_ui_btn_set(const platform::Args& args);
    void OnClick_ui_btn_fun(const platform::Args& args);
    void OnClick_ui_btn_notice(const platform::Args& args);
    void OnIconClick(const platform::Args& args);

  private:
    void SetLeftTimeInfo();
    void showPoint(int k);

    std::array<Counter, 3> m_counters;
};

}  // namespace qorble
