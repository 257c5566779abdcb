#pragma once

// The partner chooser (SELECTPARTNER_VIEW, opened with the partner slot 7-12): the deployable
// monsters, those that would activate most intimacies of the battle monsters first, and the
// deploy request. After the reply it redraws the partner page, raises the team refresh,
// announces every intimacy the deploy activated (one toast each) and closes.
//
//   ViewManager::getInstance().openView(ViewConst::SELECTPARTNER_VIEW(), 9);

#include <vector>

#include "app/core/BaseUI.h"
#include "app/views/formation/ChooserList.h"

namespace qorble {

class SelectPartnerView : public BaseUI {
    PLATFORM_METHODS(SelectPartnerView)
  public:
    SelectPartnerView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    const std::vector<platform::Value>& listed() const { return m_list.records(); }
    // How many intimacy rows of the battle monsters ask for the species.
    int countFor(const platform::Value& monster) const;

  private:
    void showMonsterList();
    void loadItem(const platform::NodePtr& item, int row);
    void afterSelectPartner();

    double m_slot = 0;
    std::vector<std::int64_t> m_targets;  // taken at opening
    platform::Value m_activeBefore;       // species -> matchList, at opening
    ChooserList m_list;
};

}  // namespace qorble
