#pragma once

// The message a king's-war player shows the bettors (CROSSMODIFYMSG_VIEW), one line of at
// most 39 bytes (13 Chinese characters). The request names no match: the server knows the
// player's own. When it is taken, an open betting page fetches its messages again.
//
//   openView(ViewConst::CROSSMODIFYMSG_VIEW());
//   // type "我是最强的" into TextField_msg, btn_ok -> CROSS_MODIFYMSG {content}

#include "app/core/BaseUI.h"
#include "platform/ui/EditBox.h"

namespace qorble {

class CrossModifyMsgView : public BaseUI {
    PLATFORM_METHODS(CrossModifyMsgView)
  public:
    static constexpr std::size_t kMaxBytes = 39;

    CrossModifyMsgView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;
    void OnOkClick(const platform::Args& args);
    void OnCancelClick(const platform::Args& args);

  private:
    platform::ui::EditBoxPtr m_text;
};

}  // namespace qorble
