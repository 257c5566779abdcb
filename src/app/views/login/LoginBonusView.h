#pragma once

// The login bonus (LOGINBONUS_VIEW): today's reward and the six after it along the chain of
// LoginAwardConfig, with today's claim. Opening it asks GET_LOGINBONUSLIST first; the screen is
// built on the reply {dailyLoginId, state (0: claimable)}.
//
//   ViewManager::getInstance().openView(ViewConst::LOGINBONUS_VIEW());   // sends the request
//
// Today is the first entry of the list (offset 0), whatever its row's day number says. The
// chain stops at an id without a row, so the list may hold fewer than seven days. A claim
// reply shows its items and marks today claimed; a refused claim changes nothing.

#include <memory>
#include <vector>

#include "app/core/BaseUI.h"

namespace qorble {

class CommonScroll;

class LoginBonusView : public BaseUI {
    PLATFORM_METHODS(LoginBonusView)
  public:
    static constexpr int kDays = 7;
    static constexpr int kRewardsShown = 3;

    LoginBonusView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);
    ~LoginBonusView() override;

    // The rows from today's id on, each with its `offset` (0 today).
    static std::vector<platform::Value> getAwardList(const platform::Value& dailyLoginId);
    const std::vector<platform::Value>& awardList() const { return m_awards; }

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;
    void SetNetData(const platform::Value& reply);
    void RefreshAwardList();
    void OnCloseClick(const platform::Args& args);

  private:
    void fillDay(const platform::NodePtr& item, const platform::Value& row);
    void fillRewards(const platform::NodePtr& item, const platform::Value& row, const char* prefix);

    platform::Value m_reply;
    std::vector<platform::Value> m_awards;
    std::shared_ptr<CommonScroll> m_list;
};

}  // namespace qorble
