#pragma once

// The guild dungeon page (UNIONDEPLICATE_VIEW), request-first on the gift-state request: the
// chapter chain from the first chapter to the one after the guild's current chapter, laid out
// from the bottom up and placed, on every redraw, at its second-to-last row.
//
//   ViewManager::getInstance().openView(ViewConst::UNIONDEPLICATE_VIEW());   // UNION_DEP_GIFT_STATE
//
// It draws nothing until its reply stores the award sets and raises "global_union_dep_change",
// on which it (hidden too) and the dungeon menu redraw. A chapter opens its pass list when it
// is the current one or a cleared one with pass rewards waiting; a release after the list
// scrolled more than 15 units opens nothing.

#include <memory>

#include "app/core/BaseUI.h"
#include "app/views/common/CommonScroll.h"
#include "app/views/common/DragGuard.h"

namespace qorble {

class UnionDeplicateView : public BaseUI {
    PLATFORM_METHODS(UnionDeplicateView)
  public:
    static constexpr int kLockedText = 3000007;
    static constexpr int kAllClaimedText = 3000008;

    UnionDeplicateView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    const std::shared_ptr<CommonScroll>& list() const { return m_list; }

    void OnDepChange(const platform::Args& args);
    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

  private:
    void redraw();
    void fillChapter(const platform::NodePtr& row, const platform::Value& chapter);
    void openChapter(std::int64_t chapterId);

    std::shared_ptr<CommonScroll> m_list;
    DragGuard m_drag;
};

}  // namespace qorble
