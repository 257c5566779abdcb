#pragma once

// The guild-notice popup (UNIONNOTICE_VIEW): OK sends the typed text, an empty one included.
// The hall beneath takes the reply and closes the popup; without a hall it stays until closed.

#include "app/core/BaseUI.h"
#include "platform/ui/EditBox.h"

namespace qorble {

class UnionNoticeView : public BaseUI {
    PLATFORM_METHODS(UnionNoticeView)
  public:
    UnionNoticeView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnOkClick(const platform::Args& args);
    void OnCloseClick(const platform::Args& args);

  private:
    platform::ui::EditBoxPtr m_text;
};

}  // namespace qorble
