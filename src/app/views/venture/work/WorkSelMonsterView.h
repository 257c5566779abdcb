#pragma once

// The worker chooser of a plot (WORKSELMONSTER_VIEW, class `WorkSelMonsterView`): every owned
// monster whose species is not at work on another plot, strongest first, then by star. A pick
// raises "work_select_monster" with the monster's id and closes the chooser.
//
//   ViewManager::getInstance().openView(ViewConst::WORKSELMONSTER_VIEW(), workingSpecies);

#include <memory>
#include <vector>

#include "app/core/BaseUI.h"
#include "app/views/common/CommonScroll.h"

namespace qorble {

class WorkSelMonsterView : public BaseUI {
    PLATFORM_METHODS(WorkSelMonsterView)
  public:
    static constexpr const char* kRowLayout = "WorkSelMonsterItemLayer.csb";

    WorkSelMonsterView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    const std::vector<platform::Value>& monsters() const { return m_monsters; }
    void OnCloseClick(const platform::Args& args);

  private:
    void fillRow(const platform::NodePtr& row, const platform::Value& monster);

    std::vector<platform::Value> m_monsters;
    std::shared_ptr<CommonScroll> m_list;
};

}  // namespace qorble
