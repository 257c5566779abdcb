#pragma once

// The tournament's discount shop (TRAIN_SHOP, class `TrainShopLayer`): asks
// TRAIN_DISCOUNT_SHOP when built and stays hidden until the answer. Five groups of goods
// (`Button_favor1`-`5`, one per final-rank band, each at its own discount) can all be
// browsed; a goods cell buys at once (TRAIN_BUY_DISCOUNT_ITEM). The goods the player bought
// are the ids in `idList`. The countdown restarts only from a reply, never from a group change.
//
// A first answer that is not a success (another flag, an error reply, the connection lost)
// closes the still-hidden shop; an answer to another request never does.

#include "app/core/BaseUI.h"

namespace qorble {

class TrainShopLayer : public BaseUI {
    PLATFORM_METHODS(TrainShopLayer)
  public:
    static constexpr int kGroups = 5;
    static constexpr int kShopType = 2;

    TrainShopLayer(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;
    void selectGroup(int group);
    int selectedGroup() const { return m_group; }

    void OnClick_ui_Button_close(const platform::Args& args);

  private:
    void refresh();
    void drawGroups();
    void drawGoods();

    int m_group = 1;
};

}  // namespace qorble
