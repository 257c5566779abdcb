#pragma once

// The appoint popup (UNIONAPPOINT_VIEW) over a member row: chairman (4), vice-chairman (3) or
// member (1), each confirmed with the member's name first. There is no choice for elite.
//
//   ViewManager::getInstance().openView(ViewConst::UNIONAPPOINT_VIEW(), memberRecord);
//
// The reply closes the popup; the member page beneath updates the row.

#include "app/core/BaseUI.h"

namespace qorble {

class UnionAppointView : public BaseUI {
    PLATFORM_METHODS(UnionAppointView)
  public:
    UnionAppointView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnChoiceClick(const platform::Args& args);
    void OnCloseClick(const platform::Args& args);
    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;
};

}  // namespace qorble
