#pragma once

// The friends whose plots can be visited (WORKSEE_VIEW, class `WorkSeeView`): most troubled
// plots first, then the latest exit, then the highest VIP level. A row's go button asks for
// the friend's island; the list closes when that page arrives (a failed visit leaves it open).
//
//   ViewManager::getInstance().openView(ViewConst::WORKSEE_VIEW());   // WORK_GETFIREND first

#include <memory>
#include <optional>
#include <vector>

#include "app/core/BaseUI.h"
#include "app/views/common/CommonScroll.h"

namespace qorble {

class WorkSeeView : public BaseUI {
    PLATFORM_METHODS(WorkSeeView)
  public:
    static constexpr const char* kRowLayout = "WorkSeeListLayer.csb";

    WorkSeeView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;
    const std::vector<platform::Value>& friends() const { return m_friends; }
    void OnCloseClick(const platform::Args& args);

  private:
    void fillRow(const platform::NodePtr& row, const platform::Value& record);

    std::shared_ptr<CommonScroll> m_list;
    std::vector<platform::Value> m_friends;
    std::optional<double> m_serverMs;
};

}  // namespace qorble
