#pragma once

// Guild creation (UNIONCREATE_VIEW), over the guild list: a name, one of three icons (1 at the
// start) and the price of GameConfig row 1101. An empty name shows 3000006 and sends nothing;
// the server decides the rest. Success sets the guild id and opens the hall, which closes this
// popup and the list.

#include "app/core/BaseUI.h"
#include "platform/ui/EditBox.h"

namespace qorble {

class UnionCreateView : public BaseUI {
    PLATFORM_METHODS(UnionCreateView)
  public:
    static constexpr int kPriceConfig = 1101;
    static constexpr int kIcons = 3;

    UnionCreateView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    int chosenIcon() const { return m_icon; }

    void OnCreateClick(const platform::Args& args);
    void OnCloseClick(const platform::Args& args);
    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

  private:
    void chooseIcon(int icon);

    platform::ui::EditBoxPtr m_name;
    int m_icon = 1;
};

}  // namespace qorble
