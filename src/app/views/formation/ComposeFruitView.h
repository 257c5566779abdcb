#pragma once

// The fruit compose page (COMPOSEFRUIT_VIEW, opened by the fruit page with {iFruitData,
// canCompose, type, index, level, isComposed}): the fruit, its power and attribute, the recipe's
// ingredients against the owned counts, the coin cost and the compose button. The server checks
// ingredients and coins. After a success the fruit page is redrawn, the team refreshed, a toast
// shown, and the page stays open with its button disabled.
//
//   ViewManager::getInstance().openView(ViewConst::COMPOSEFRUIT_VIEW(), cellData);

#include "app/core/BaseUI.h"

namespace qorble {

class ComposeFruitView : public BaseUI {
    PLATFORM_METHODS(ComposeFruitView)
  public:
    ComposeFruitView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

  private:
    void draw();
    void showStuffList();
    void compose();

    platform::Value m_data;
    platform::Value m_fruit;
    platform::NodePtr m_cellTemplate;
};

}  // namespace qorble
