#pragma once

// One system mail in full (EMAIL_DETAIL_VIEW, above the mailbox): its title, its text as rich
// text wrapped at 95% of the scroll area (which grows to a taller text, read from the top) and
// its first three rewards, which take no taps. Close and confirm close it.
//
//   ViewManager::getInstance().openView(ViewConst::EMAIL_DETAIL_VIEW(), mail);

#include <memory>

#include "app/core/BaseUI.h"

namespace qorble {

class RichText;

class EmailDetailView : public BaseUI {
    PLATFORM_METHODS(EmailDetailView)
  public:
    static constexpr float kWrapShare = 0.95f;

    EmailDetailView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);
    void OnCloseClick(const platform::Args& args);

    const std::shared_ptr<RichText>& contentText() const { return m_content; }

  private:
    std::shared_ptr<RichText> m_content;
};

}  // namespace qorble
