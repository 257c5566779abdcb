#pragma once

// The ladder's top 20 (CROSSSRANK_VIEW) in a virtual list, with the player's own place.
//
//   ViewManager::getInstance().openView(ViewConst::CROSSSRANK_VIEW());   // sends CROSS_RANK
//
// The own place is found in the whole reply when it arrives (server ids compared as numbers,
// role ids as texts), never in the rows built so far. A row's see button opens the line-up of
// that player of that server.

#include <memory>

#include "app/core/BaseUI.h"
#include "app/views/common/CommonScroll.h"

namespace qorble {

class CrossRankView : public BaseUI {
    PLATFORM_METHODS(CrossRankView)
  public:
    CrossRankView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;
    const std::shared_ptr<CommonScroll>& list() const { return m_list; }

    void OnCloseClick(const platform::Args& args);

  private:
    void fillRow(const platform::NodePtr& item, const platform::Value& player, int place);

    std::shared_ptr<CommonScroll> m_list;
};

}  // namespace qorble
