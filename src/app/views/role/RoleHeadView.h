#pragma once

// The avatar screen (ROLEHEAD_VIEW): the avatars of the player's sex by id, each wearable when
// owned. Its open data is a callback, run before every close (the profile refills its fields).
//
//   ViewManager::getInstance().openView(ViewConst::ROLEHEAD_VIEW(), Value(refill));

#include "app/views/role/RoleWearListView.h"

namespace qorble {

class RoleHeadView : public RoleWearListView {
    PLATFORM_METHODS(RoleHeadView)
  public:
    RoleHeadView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

  protected:
    platform::Value wornId() const override;
    platform::Value ownedIds() const override;
    void sendWear(const platform::Value& id) override;
    void leave() override;
};

}  // namespace qorble
