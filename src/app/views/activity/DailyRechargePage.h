#pragma once

// The two recharge lists of the welfare bar (single recharge, cumulative recharge): one row per
// tier, each with the claims left of its `times` (text 2000043) and a claim button enabled only
// in state 1. The reply's `idList`, `countList` and `stateList` give each tier's claims and
// state by position; a tier missing from `idList` has made no claim and is in state 0.
// Claimable tiers come first, then the others, each group in id order.

#include "app/views/activity/DailyRewardPage.h"

namespace qorble {

class DailyRechargePage : public DailyRewardPage {
    PLATFORM_METHODS(DailyRechargePage)
  public:
    struct Tier {
        double claims = 0;
        int state = 0;
    };

    DailyRechargePage(const CreateKey& key, ViewEntryPtr entry, platform::Value data, Kind kind,
                      void (*send)(const platform::Value& id));

    Tier tierOf(const platform::Value& row) const;

  protected:
    std::vector<platform::Value> ordered(std::vector<platform::Value> rows) const override;
    Button buttonOf(const platform::Value& row, int position) const override;
    void decorate(const platform::NodePtr& cell, const platform::Value& row, int position) const override;
    void claim(const platform::Value& row) override;

  private:
    void (*m_send)(const platform::Value& id);
};

}  // namespace qorble
