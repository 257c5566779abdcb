#pragma once

// The join-limit popup (UNIONLIMIT_VIEW): OK sends the typed least fight power; a text that
// is no number shows 5000030 and sends nothing. The reply closes the popup; the record's
// `minFight` waits for the next guild-info reply.

#include <optional>
#include <string_view>

#include "app/core/BaseUI.h"
#include "platform/ui/EditBox.h"

namespace qorble {

class UnionLimitView : public BaseUI {
    PLATFORM_METHODS(UnionLimitView)
  public:
    UnionLimitView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    // The whole text as a finite number (surrounding blanks allowed); nothing otherwise.
    static std::optional<double> readNumber(std::string_view text);

    void OnOkClick(const platform::Args& args);
    void OnCloseClick(const platform::Args& args);
    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

  private:
    platform::ui::EditBoxPtr m_text;
};

}  // namespace qorble
