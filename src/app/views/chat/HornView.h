#pragma once

// The broadcast sender (HORN_VIEW, level-gated by the view manager): a message box with the
// emoticon picker, the horn items held (text 3000073, in red at none), send and close. The
// client does not count horns before sending: the server decides and refuses by an error reply.
//
//   ViewManager::getInstance().openView(ViewConst::HORN_VIEW());

#include <memory>

#include "app/core/BaseUI.h"
#include "app/views/chat/FacePicker.h"
#include "platform/ui/EditBox.h"

namespace qorble {

class RichText;

class HornView : public BaseUI {
    PLATFORM_METHODS(HornView)
  public:
    static constexpr int kHornItemConfig = 35;  // GameConfig row: the horn item's id
    static constexpr int kHornChannel = 4;

    HornView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnSendClick(const platform::Args& args);
    void OnCloseClick(const platform::Args& args);
    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    const std::shared_ptr<RichText>& countText() const { return m_count; }

  private:
    std::shared_ptr<RichText> m_count;
    platform::ui::EditBoxPtr m_msgBox;
    std::unique_ptr<FacePicker> m_faces;
};

}  // namespace qorble
