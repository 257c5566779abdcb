#pragma once

// The buy or sell amount dialog (SHOPBUYOPTION_VIEW, layer 10). Buying (mBaseId given) is
// bounded by what the player's currency mBaseId pays at mPrice a unit; selling by how many of
// the goods the player owns, at the goods' own selling price in gold. The amount changes by
// the step buttons only; sure calls back with it once the dialog has closed.
//
//   uifunctions::showInputCountView(2, 1051, buy, 1, 30);  // buy item 1051 at 30 diamonds
//   uifunctions::showInputCountView(7, 3002, sell);        // sell ingredient 3002
//
// A unit price that is no number, or not above 0, allows no purchase (bound 0).

#include "app/core/BaseUI.h"

namespace qorble {

class ShopBuyOptionView : public BaseUI {
    PLATFORM_METHODS(ShopBuyOptionView)
  public:
    static constexpr double kSellCurrency = 2;  // gold
    static constexpr double kDefaultSellPrice = 301;

    ShopBuyOptionView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void setData(const platform::Value& vData) override;

    void OnClick_ui_Button_cut(const platform::Args& args);
    void OnClick_ui_Button_cutten(const platform::Args& args);
    void OnClick_ui_Button_add(const platform::Args& args);
    void OnClick_ui_Button_addten(const platform::Args& args);
    void OnClick_ui_Button_addmax(const platform::Args& args);
    void OnClick_ui_Button_cancel(const platform::Args& args);
    void OnSureClick(const platform::Args& args);

    double getInputCount() const { return m_inputCount; }
    double getMaxCount() const { return m_maxCount; }
    double getPrice() const { return m_price; }

  protected:
    void refresh();

    double m_inputCount = 0;
    double m_maxCount = 0;
    double m_price = 0;

  private:
    void lower(const platform::Args& args, double by);
    void raise(const platform::Args& args, double by);
};

}  // namespace qorble
