#pragma once

// The catalogue (HANDBOOK_VIEW): every obtainable thing of each bag kind, from the configuration
// tables rather than from what the player owns, with the bag's tabs. An entry opens the detail
// screen of its kind; equipment, monsters and chips get a placeholder record built from the row,
// since their detail screens expect an owned one.
//
//   ViewManager::getInstance().openView(ViewConst::HANDBOOK_VIEW(), Value(3));   // equipment
//
// The view data is a TypeConfig id: its tab is selected (none for an id without a tab, the first
// without data). Each visited tab keeps its own list on the shared list area; the tables are
// read again at each selection.

#include <map>
#include <memory>
#include <vector>

#include "app/core/BaseUI.h"
#include "app/views/bag/TabStrip.h"
#include "app/views/common/CommonScroll.h"

namespace qorble {

class HandbookView : public BaseUI {
    PLATFORM_METHODS(HandbookView)
  public:
    static constexpr const char* kEntryLayout = "HandbookListLayer.csb";

    HandbookView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);
    void OnCreate() override;

    void OnTabClick(int tab);
    void OnClick_ui_btn_close(const platform::Args& args);

    // The placeholder records of a configuration row.
    static platform::Value placeholderEquip(const platform::Value& row);
    static platform::Value placeholderMonster(const platform::Value& row);
    static platform::Value placeholderChip(const platform::Value& row);

    int selectedTab() const { return m_selected; }

  private:
    void fillEntry(const platform::NodePtr& item, const platform::Value& row, int typeId);
    static void openEntry(const platform::Value& row, int typeId);

    TabStrip m_tabs;
    std::vector<platform::Value> m_types;  // TypeConfig rows, by tab
    std::map<int, std::shared_ptr<CommonScroll>> m_lists;
    int m_selected = 0;
};

}  // namespace qorble
