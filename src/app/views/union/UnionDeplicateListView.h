#pragma once

// The passes of one dungeon chapter (UNIONDEPLICATELIST_VIEW), laid out from the bottom up and
// placed at the guild's current pass when it is one of them.
//
//   ViewManager::getInstance().openView(ViewConst::UNIONDEPLICATELIST_VIEW(), {chapterId = 6003});
//
// Only the guild's current pass can be fought; without a challenge left the fight button leads
// to the purchase instead. The fight reply (played as a battle before it gets here) and the
// pass-reward reply are kept here: the guild record takes their fields, and the dungeon and
// guild events follow, in that order.

#include <cstdint>
#include <memory>
#include <vector>

#include "app/core/BaseUI.h"
#include "app/views/common/CommonScroll.h"

namespace qorble {

class UnionDeplicateListView : public BaseUI {
    PLATFORM_METHODS(UnionDeplicateListView)
  public:
    static constexpr int kNotCurrentText = 3000009;

    UnionDeplicateListView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    const std::shared_ptr<CommonScroll>& list() const { return m_list; }

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

  private:
    // At the current pass, or where the list stands.
    void redraw(bool placeAtCurrent);
    void fillPass(const platform::NodePtr& row, const platform::Value& pass, int index);
    void fight(std::int64_t passId);

    std::vector<std::int64_t> m_passIds;
    std::shared_ptr<CommonScroll> m_list;
};

}  // namespace qorble
