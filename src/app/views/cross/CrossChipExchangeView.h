#pragma once

// The chip exchange list (CROSSSCHIPEXCHANGE_VIEW), a dialog over the summoning page: every
// chip with a fragment price, its stars, frame and price; a row's button asks for that chip.
// The server weighs the fragments held; a full chip bag offers the team screen's chips.
//
//   ViewManager::getInstance().openView(ViewConst::CROSSSCHIPEXCHANGE_VIEW());

#include "app/core/BaseUI.h"
#include "app/views/common/CommonScroll.h"

namespace qorble {

class CrossChipExchangeView : public BaseUI {
    PLATFORM_METHODS(CrossChipExchangeView)
  public:
    static constexpr const char* kRowLayout = "CrossChipExchangeItemLayer.csb";

    CrossChipExchangeView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    bool actsOnFlag(const platform::Value& msgId, const platform::Value& msgFlag) const override;
    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;
    void OnCloseClick(const platform::Args& args);

  private:
    void drawHeader();
    void fillRow(const platform::NodePtr& row, const platform::Value& chip);

    CommonScrollPtr m_list;
};

}  // namespace qorble
