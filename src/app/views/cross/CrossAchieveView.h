#pragma once

// The ladder's match record (CROSSSACHIEVE_VIEW): the current and next grade with the next
// daily reward, last season's grade, and the matches newest first in a virtual list.
//
//   ViewManager::getInstance().openView(ViewConst::CROSSSACHIEVE_VIEW());   // sends CROSS_ACHIEVE
//
// The header reads the grades the home stored in the profile; the rows come in the server's
// order, oldest first.

#include <memory>

#include "app/core/BaseUI.h"
#include "app/views/common/CommonScroll.h"

namespace qorble {

class CrossAchieveView : public BaseUI {
    PLATFORM_METHODS(CrossAchieveView)
  public:
    static constexpr int kPlacementGrade = 5;

    CrossAchieveView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;
    const std::shared_ptr<CommonScroll>& list() const { return m_list; }

    void OnCloseClick(const platform::Args& args);

  private:
    void drawHeader();
    void fillRow(const platform::NodePtr& item, const platform::Value& match);

    std::shared_ptr<CommonScroll> m_list;
};

}  // namespace qorble
