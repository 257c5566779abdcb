#pragma once

// The luxury sign-in (LUXURYSIGN_VIEW, event subtype 12): seven day rewards in slots
// 1, 4, 7, 5, 2, 6, 3. A sign-in claims the day the server chose; a highlight then runs over
// the days unclaimed at opening, slowing down (0.03 x k s after step k), and stops on that day
// from its 15th step on; 1 s later the day is stamped and the goods shown. When the chosen day
// is not among the unclaimed ones the run would never stop: then nothing runs and the day is
// stamped, with the goods, 1 s after the reply.
//
//   ViewManager::getInstance().openView(ViewConst::LUXURYSIGN_VIEW(), eventDataReply);

#include <vector>

#include "app/views/discount/DiscountBase.h"

namespace qorble {

class LuxurySignView : public DiscountBase {
    PLATFORM_METHODS(LuxurySignView)
  public:
    static constexpr float kGoodsDelay = 1;

    LuxurySignView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    void OnClick_ui_Button_sign(const platform::Args& args);

    bool claimedAtOpening(int day) const;
    // The day highlighted now; 0 before any run.
    int highlightedDay() const { return m_highlighted; }

  private:
    void runHighlight();
    void step(std::size_t k);
    void finish(int day);

    std::vector<bool> m_claimed;     // by day - 1, as the page opened
    std::vector<int> m_candidates;   // the unclaimed days, in day order
    std::vector<int> m_run;
    int m_highlighted = 0;
    platform::Value m_goods;
};

}  // namespace qorble
