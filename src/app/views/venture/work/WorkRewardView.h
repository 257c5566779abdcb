#pragma once

// The contract chooser of a plot (WORKREWARD_VIEW, class `WorkRewardView`) for one currency
// (view data: the plot type 1 gold, 2 diamonds, 3 badges): the type's five tiers in id order
// with their income, the contracts owned or the price of buying one on the spot. A pick raises
// "work_select_award" with the row id and {name, count, price}; a tier neither owned nor for
// sale offers the guild shop instead.
//
//   ViewManager::getInstance().openView(ViewConst::WORKREWARD_VIEW(), Value(3));

#include <array>
#include <memory>
#include <string>

#include "app/core/BaseUI.h"

namespace qorble {

class RichText;

class WorkRewardView : public BaseUI {
    PLATFORM_METHODS(WorkRewardView)
  public:
    static constexpr int kTiers = 5;
    static constexpr int kIncomeText = 3000032;
    static constexpr int kOwnedText = 3000033;
    static constexpr int kPriceText = 3000034;
    static constexpr int kGuildShopText = 3000039;
    static constexpr int kGuildShopButton = 3000040;

    WorkRewardView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    // What a row's `Text_have` shows: plain text, or the markup of the price; empty for tier 1.
    const std::string& haveText(int row) const { return m_have.at(row - 1); }
    void OnTierClick(const platform::Args& args);
    void OnCloseClick(const platform::Args& args);

  private:
    std::array<platform::Value, kTiers> m_rows;
    std::array<platform::Value, kTiers> m_items;  // {name, count, price}
    std::array<std::string, kTiers> m_have;
    std::array<std::shared_ptr<RichText>, kTiers> m_prices;
};

}  // namespace qorble
