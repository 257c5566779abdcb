#pragma once

// The players who plundered the player (WORKREVENGE_VIEW, class `WorkRevengeView`), in the
// server's order; a row's go button looks the raider up by name on the island, in raid mode,
// and closes the list.
//
//   ViewManager::getInstance().openView(ViewConst::WORKREVENGE_VIEW());   // WORK_REVENGELIST first

#include <memory>

#include "app/core/BaseUI.h"
#include "app/views/common/CommonScroll.h"

namespace qorble {

class WorkRevengeView : public BaseUI {
    PLATFORM_METHODS(WorkRevengeView)
  public:
    static constexpr const char* kRowLayout = "WorkRevengeListLayer.csb";

    WorkRevengeView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;
    void OnCloseClick(const platform::Args& args);

  private:
    void fillRow(const platform::NodePtr& row, const platform::Value& record);

    std::shared_ptr<CommonScroll> m_list;
    std::optional<double> m_serverMs;
};

}  // namespace qorble
