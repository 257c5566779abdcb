#pragma once

// One page of the VIP privilege browser (VIPPROVILEGE_PANEL_VIEW): the privileges of one level
// in four captioned sections, built by the browser, never opened by the view manager.
//
//   auto page = BaseUI::create<VipPrivilegeViewPanel>(ViewConst::VIPPROVILEGE_PANEL_VIEW(), Value());
//   page->fill(5);   // section 3 reads "可购买VIP5礼包"
//
// A privilege row of `introType` 1, 2 or 4 adds its intro to that section as a numbered line;
// numbering runs per section; an id naming no VipBuffConfig row adds nothing.

#include <string>
#include <vector>

#include "app/core/BaseUI.h"

namespace qorble {

class VipPrivilegeViewPanel : public BaseUI {
    PLATFORM_METHODS(VipPrivilegeViewPanel)
  public:
    static constexpr int kSections = 4;

    VipPrivilegeViewPanel(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    // Builds the four sections of the level.
    void fill(int level);
    // The numbered lines of each section 1-4 from the level's privilege rows: "1.a\n2.b".
    static std::vector<std::string> sectionTexts(int level);
};

}  // namespace qorble
