#pragma once

// The material chooser of chip strengthening (SELECTSTUFFCHIP_VIEW, opened with {selectIds,
// needExp, chipId}): up to five unworn chips to be used up, the experience they give against the
// experience still needed. It edits the caller's id list in place and leaves only by confirm,
// which hands the list back to the strengthen screen. The chip being strengthened (`chipId`) is
// never offered as its own material.
//
//   ViewManager::getInstance().openView(ViewConst::SELECTSTUFFCHIP_VIEW(),
//       Value::record({{"selectIds", ids}, {"needExp", 120}, {"chipId", chip["id"]}}));

#include <vector>

#include "app/core/BaseUI.h"
#include "app/views/formation/ChooserList.h"

namespace qorble {

class SelectStuffChipView : public BaseUI {
    PLATFORM_METHODS(SelectStuffChipView)
  public:
    static constexpr std::size_t kMaxMaterials = 5;

    SelectStuffChipView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    // Every unworn chip in the bag but the strengthened one: the ticked first, each part by star.
    static std::vector<platform::Value> candidates(const platform::Value& selected,
                                                   const platform::Value& chipId);
    // The experience the ticked chips give (ids no longer owned give 0).
    static double gainedExp(const platform::Value& selected);

    const std::vector<platform::Value>& listed() const { return m_list.records(); }
    const platform::Value& selection() const { return m_selected; }

    // A tap on the row's check control.
    void toggle(int row);

  private:
    void loadItem(const platform::NodePtr& item, int row);
    void confirm();

    platform::Value m_selected;
    ChooserList m_list;
};

}  // namespace qorble
