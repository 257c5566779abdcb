#pragma once

// The members' dungeon records (UNIONDEPLICATESCORE_VIEW): asks for the members when it is
// built and lists them by today's payment, highest first, with their challenges fought and
// highest damage; under the list the player's own line (0, 0, 0 when the player is missing).
//
//   ViewManager::getInstance().openView(ViewConst::UNIONDEPLICATESCORE_VIEW());  // GET_UNION_MEMBERINFO

#include <memory>

#include "app/core/BaseUI.h"
#include "app/views/common/CommonScroll.h"

namespace qorble {

class UnionDeplicateScoreView : public BaseUI {
    PLATFORM_METHODS(UnionDeplicateScoreView)
  public:
    static constexpr int kImagedRanks = 3;

    UnionDeplicateScoreView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnCloseClick(const platform::Args& args);
    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

  private:
    void fillMember(const platform::NodePtr& row, const platform::Value& member, int rank);

    std::shared_ptr<CommonScroll> m_list;
};

}  // namespace qorble
