#pragma once

// The lucky wheel (TURNTABLE_VIEW, event subtype 17): six prizes on a wheel that turns,
// slowing down over 20 steps of 0.3 s, to the prize the server drew, for one draw or ten (one
// spin either way, all goods shown after it). The draw button does nothing while the wheel
// turns. A prize the wheel does not hold turns nothing: its goods show at once.
//
//   ViewManager::getInstance().openView(ViewConst::TURNTABLE_VIEW(), eventDataReply);
//   wheel->setRandomSource([](int, int) { return 10; });   // where in the sector it stops

#include <cstdint>
#include <map>
#include <vector>

#include "app/views/activity/WelfareRules.h"
#include "app/views/discount/DiscountBase.h"
#include "platform/Random.h"

namespace qorble {

class TurnTableView : public DiscountBase {
    PLATFORM_METHODS(TurnTableView)
  public:
    TurnTableView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    void OnClick_ui_Button_draw(const platform::Args& args);

    void setRandomSource(welfare::RandomSource source) { m_random = std::move(source); }
    // Degrees counterclockwise from the first orientation, where the last spin ends.
    double angle() const { return m_angle; }
    bool spinning() const { return m_spinning; }

  private:
    struct Cost {
        double need = 0;
        double owned = 0;
    };
    void showCosts();
    void spin(int sector);
    void stopped();

    std::vector<Cost> m_costs;
    std::map<std::int64_t, int> m_sectors;
    double m_angle = 0;
    bool m_spinning = false;
    platform::Value m_goods;
    platform::Random m_clockRandom;
    welfare::RandomSource m_random;
};

}  // namespace qorble
