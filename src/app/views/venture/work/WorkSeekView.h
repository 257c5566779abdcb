#pragma once

// The raid target search of the work island (WORKSEEK_VIEW, class `WorkSeekView`): the name
// typed is sent as it is (an empty one too) and the search closes at once; the island shows
// the raid page when the reply arrives.

#include "app/core/BaseUI.h"
#include "platform/ui/EditBox.h"

namespace qorble {

class WorkSeekView : public BaseUI {
    PLATFORM_METHODS(WorkSeekView)
  public:
    WorkSeekView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnSeekClick(const platform::Args& args);
    void OnCloseClick(const platform::Args& args);

  private:
    platform::ui::EditBoxPtr m_name;
};

}  // namespace qorble
