#pragma once

// The one-button notice of the update screens (NET_CONFIRMTIPVIEW, layer 1001): the view
// manager never closes it, so it lives until its button is pressed, which removes the notice
// and then runs its callback (which may open the next one). There is at most one live notice.
//
//   auto box = ConfirmationBoxUpdate::getInstance();       // opens one when none is alive
//   if (box) box->update(Value::record({{"content", text}, {"sureText", "重新下载"},
//                                       {"sureFunc", retry}}));

#include <memory>

#include "app/core/BaseUI.h"

namespace qorble {

class ConfirmationBoxUpdate : public BaseUI {
    PLATFORM_METHODS(ConfirmationBoxUpdate)
  public:
    ConfirmationBoxUpdate(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    // The live notice; a new one when there is none. Null when none can be opened (no view
    // root yet).
    static std::shared_ptr<ConfirmationBoxUpdate> getInstance();

    // Shows the notice {content (plain text), sureText, sureFunc} and replays the pop-in.
    void update(const platform::Value& record);
    const platform::Value& getConfigData() const { return m_ConfigData; }

  private:
    void onSure();

    platform::Value m_ConfigData;
};

}  // namespace qorble
