#pragma once

// Gift codes (PACKAGECODE_VIEW, welfare tab 10): the typed code goes to the server unchanged;
// an empty field sends nothing. A redeemed code shows its items and empties the field; a
// refused one keeps the text for another try.
//
//   ViewManager::getInstance().openView(ViewConst::PACKAGECODE_VIEW(), activityRow);

#include "app/views/activity/ActivityBase.h"
#include "platform/ui/EditBox.h"

namespace qorble {

class PackageCodeView : public ActivityBase {
    PLATFORM_METHODS(PackageCodeView)
  public:
    PackageCodeView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    void OnClick_ui_Button_sure(const platform::Args& args);

  private:
    platform::ui::EditBoxPtr m_code;
};

}  // namespace qorble
