#pragma once

// The discount shop page of the event bar (DISCOUNTSHOP_VIEW, subtype 11): the offers of
// DiscountShopConfig in id order, each with up to three goods, its title and the count the
// server keeps for it (`roleTimesLimit`), its old and new price and a buy button. The count is
// shown as the server sends it and never compared with a limit: the server decides.

#include <map>
#include <memory>

#include "app/views/discount/DiscountBase.h"

namespace qorble {

class CommonScroll;

class DisShopView : public DiscountBase {
    PLATFORM_METHODS(DisShopView)
  public:
    static constexpr const char* kRowLayout = "DisShopItemLayer.csb";
    static constexpr const char* kTitleKey = "__dis_title__";  // the row's rich-text title

    DisShopView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);
    ~DisShopView() override;
    void OnCreate() override;

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    // The count shown for an offer; 0 when the server sent none.
    double countOf(double offerId) const;

  private:
    void fillRow(const platform::NodePtr& cell, const platform::Value& offer);

    std::shared_ptr<CommonScroll> m_list;
    std::map<double, double> m_counts;
};

}  // namespace qorble
