#pragma once

// The writer of a private letter (EMAIL_PRIVATE_VIEW): the receiver's name, a message box with
// the emoticon picker, send and close. The letter goes as typed, an empty one too; a letter
// that answers another names it by `emailId`.
//
//   ViewManager::getInstance().openView(ViewConst::EMAIL_PRIVATE_VIEW(),
//       Value::record({{"id", 80002}, {"name", "阿狸"}, {"emailId", 31}}));

#include <memory>

#include "app/core/BaseUI.h"
#include "app/views/chat/FacePicker.h"
#include "platform/ui/EditBox.h"

namespace qorble {

class PrivateEmailView : public BaseUI {
    PLATFORM_METHODS(PrivateEmailView)
  public:
    PrivateEmailView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnSendClick(const platform::Args& args);
    void OnCloseClick(const platform::Args& args);
    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

  private:
    platform::ui::EditBoxPtr m_msgBox;
    std::unique_ptr<FacePicker> m_faces;
};

}  // namespace qorble
