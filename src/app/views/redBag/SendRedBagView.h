#pragma once

// Sending a red packet from the bag (SENDREDBAG_VIEW, level-gated; the view data is the item's
// configuration id): the packet's kind, shares and total from the item's `attribute`
// ("kind&count&total"), a wish box, send and close. The wish goes as typed; the server decides.
//
//   ViewManager::getInstance().openView(ViewConst::SENDREDBAG_VIEW(), Value(4001));

#include "app/core/BaseUI.h"
#include "platform/ui/EditBox.h"

namespace qorble {

class SendRedBagView : public BaseUI {
    PLATFORM_METHODS(SendRedBagView)
  public:
    SendRedBagView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnSendClick(const platform::Args& args);
    void OnCloseClick(const platform::Args& args);
    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

  private:
    platform::ui::EditBoxPtr m_wish;
};

}  // namespace qorble
