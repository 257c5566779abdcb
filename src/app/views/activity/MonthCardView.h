#pragma once

// The month cards (MONTHCARD_VIEW, welfare tab 7): two cards, bought through the shop's
// recharge page and then claimed once a day. The shop is opened on the fixed offers of 30 and
// 200 yuan, whatever prices the reply shows on the buttons.
//
//   ViewManager::getInstance().openView(ViewConst::MONTHCARD_VIEW(), activityRow);

#include <array>
#include <memory>

#include "app/views/activity/ActivityBase.h"
#include "app/views/common/RichText.h"

namespace qorble {

class MonthCardView : public ActivityBase {
    PLATFORM_METHODS(MonthCardView)
  public:
    static constexpr std::array<int, 2> kCostRMB{30, 200};

    MonthCardView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    void OnClick_ui_Button_card1(const platform::Args& args);
    void OnClick_ui_Button_card2(const platform::Args& args);

    // The markup of a card's line (1 or 2).
    std::string cardLine(int card) const;

  private:
    void showCards();
    void onCard(int card);

    platform::Value m_cards = platform::Value::table();
    std::array<std::shared_ptr<RichText>, 2> m_lines;
};

}  // namespace qorble
