#pragma once

// The compose workshop's pickers. SELECTCOMPOSESTUFF_VIEW lists the monsters and equipment a
// compose may consume or a star-down may give up; SELECTCOMPOSECRYSTAL_VIEW the contract items
// that can be cast. A pick writes into the open workshop, makes it redraw and closes the picker;
// neither picker sends anything.
//
//   openView(SELECTCOMPOSESTUFF_VIEW, {mode = 2, ids = {"11", "12"}});  // more of that star
//   openView(SELECTCOMPOSECRYSTAL_VIEW, {ids = workshopSelection});     // a pick appends to it
//
// Modes of the material picker: 1 compose, nothing chosen (monsters, then equipment); 2 and 3
// compose, only monsters or only equipment of the first chosen one's star; 4 star-down.

#include <memory>

#include "app/core/BaseUI.h"
#include "app/views/common/CommonScroll.h"
#include "app/views/compose/ComposeCandidates.h"

namespace qorble {

class ComposeView;

class SelectComposeStuffView : public BaseUI {
    PLATFORM_METHODS(SelectComposeStuffView)
  public:
    static constexpr const char* kEntryLayout = "SelectComposeItemLayer.csb";

    SelectComposeStuffView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);
    void OnCreate() override;

    void OnClick_ui_btn_tab1(const platform::Args& args);
    void OnClick_ui_btn_tab2(const platform::Args& args);
    void OnClick_ui_btn_close(const platform::Args& args);

    // The candidates a list of that kind shows, filtered and sorted.
    platform::Value listOf(compose::Kind kind) const;
    int tab() const { return m_tab; }

    // The open workshop, or null.
    static std::shared_ptr<ComposeView> workshop();
    // The attribute slots of an entry: at most three, the value 10 to the right of its image.
    static void showAttrs(const platform::NodePtr& cell, const platform::Value& record);

  private:
    void showTab(int tab);
    compose::Kind kindOfTab(int tab) const;
    void fill(const platform::NodePtr& cell, const platform::Value& record, compose::Kind kind);
    void pick(const platform::Value& record, compose::Kind kind);

    int m_mode = 1;
    platform::Value m_ids = platform::Value::table();
    int m_tab = 1;
    std::shared_ptr<CommonScroll> m_lists[2];
};

class SelectComposeCrystalView : public BaseUI {
    PLATFORM_METHODS(SelectComposeCrystalView)
  public:
    SelectComposeCrystalView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);
    void OnCreate() override;
    void OnClick_ui_btn_close(const platform::Args& args);

  private:
    void fill(const platform::NodePtr& cell, const platform::Value& item);
    void pick(const platform::Value& item);

    platform::Value m_ids;
    std::shared_ptr<CommonScroll> m_list;
};

}  // namespace qorble
