#pragma once

// The common detail pop-up of everything that is not equipment, a monster or a chip
// (ITEMINFO_VIEW): one configuration row with its name, star, icon and description, and the
// where-to-get list whose entries start the tutorial's jump to the place that yields it.
//
//   ViewManager::getInstance().openView(ViewConst::ITEMINFO_VIEW(), Cache::getOutfitDataById(1051));
//
// A fragment row (use kind 2005) describes itself with the owned count and its compound count.
// An entry closes the detail only when its jump starts; a jump that cannot start leaves it
// open (the tutorial shows why). A tap that ends a drag of the list starts nothing.

#include "app/core/BaseUI.h"
#include "app/views/common/CommonScroll.h"

namespace qorble {

class ItemInfoView : public BaseUI {
    PLATFORM_METHODS(ItemInfoView)
  public:
    ItemInfoView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);
    void OnCreate() override;

    void OnClick_ui_btn_close(const platform::Args& args);
    void OnMaskLayerClick(const platform::Args& args);

  private:
    void showPanel(const platform::Value& row);
    void showGotoList(const platform::Value& row);
    void fillGoto(const platform::NodePtr& item, const platform::Value& gotoId);

    std::shared_ptr<CommonScroll> m_gotoList;
    bool m_moved = false;
};

}  // namespace qorble
