#pragma once

// The title screen (ROLETITLE_VIEW): every title by id, each wearable when owned.

#include "app/views/role/RoleWearListView.h"

namespace qorble {

class RoleTitleView : public RoleWearListView {
    PLATFORM_METHODS(RoleTitleView)
  public:
    RoleTitleView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

  protected:
    platform::Value wornId() const override;
    platform::Value ownedIds() const override;
    void sendWear(const platform::Value& id) override;
};

}  // namespace qorble
