#pragma once

// The monster chooser of a tech-core entry (SELECTTECHMONSTER_VIEW, opened with the entry's
// TechnologyAttributeConfig row): every fresh monster of the entry's species and stage. A row's
// button puts the entry in; the server picks which matching monster it uses, so the request
// names only the entry. The put-in reply closes it.
//
//   ViewManager::getInstance().openView(ViewConst::SELECTTECHMONSTER_VIEW(), entryRow);

#include "app/core/BaseUI.h"
#include "app/views/formation/ChooserList.h"

namespace qorble {

class SelectTechMonsterView : public BaseUI {
    PLATFORM_METHODS(SelectTechMonsterView)
  public:
    SelectTechMonsterView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    std::size_t listed() const { return m_list.records().size(); }

    void OnSelectClick(const platform::Args& args);
    void OnCloseClick(const platform::Args& args);

  private:
    void loadItem(const platform::NodePtr& item, int row);

    platform::Value m_entry;
    ChooserList m_list;
};

}  // namespace qorble
