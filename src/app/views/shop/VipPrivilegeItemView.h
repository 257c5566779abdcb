#pragma once

// One section row of a VIP privilege page (VIPPROVILEGE_ITEM_VIEW): the section's caption
// image and its text. The row grows with its text (the bar is the text's height plus 30); its
// own handlers do nothing.

#include <string>

#include "app/core/BaseUI.h"

namespace qorble {

class VipPrivilegeItemView : public BaseUI {
    PLATFORM_METHODS(VipPrivilegeItemView)
  public:
    VipPrivilegeItemView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void fill(int section, const std::string& text);
};

}  // namespace qorble
