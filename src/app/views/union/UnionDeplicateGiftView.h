#pragma once

// The dungeon's chapter rewards (UNIONDEPLICATEGIFT_VIEW): every chapter of the chain with its
// reward entries, unclaimed chapters first, each group by id. A cleared, unclaimed chapter has
// the claim button; the others a state mark, dimmed once claimed.
//
//   ViewManager::getInstance().openView(ViewConst::UNIONDEPLICATEGIFT_VIEW());
//
// The claim reply marks the chapter claimed, keeps the contribution, raises the guild event and
// then the dungeon event, and shows the chapter's reward in the pop-up.

#include <memory>

#include "app/core/BaseUI.h"
#include "app/views/common/CommonScroll.h"

namespace qorble {

class UnionDeplicateGiftView : public BaseUI {
    PLATFORM_METHODS(UnionDeplicateGiftView)
  public:
    UnionDeplicateGiftView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    const std::shared_ptr<CommonScroll>& list() const { return m_list; }

    void OnCloseClick(const platform::Args& args);
    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

  private:
    void redraw();
    void fillChapter(const platform::NodePtr& row, const platform::Value& chapter);

    std::shared_ptr<CommonScroll> m_list;
};

}  // namespace qorble
