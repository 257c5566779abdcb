#pragma once

// The VIP privilege browser (VIPPROVILEGE_VIEW), over the shop: the player's VIP level with the
// progress to the next, and one page per VIP level 1-17 (VipPrivilegeViewPanel) listing that
// level's privileges in four captioned sections (VipPrivilegeItemView rows). It sends nothing.
//
//   ViewManager::getInstance().openView(ViewConst::VIPPROVILEGE_VIEW());
//
// The progress runs from 0 to the next level's cumulative experience; a target of 0 or less
// (a VIP-0 profile, whose next level needs none) is a full bar. A level outside 1-17 shows the
// nearest page; left and right stop at the ends.

#include "app/core/BaseUI.h"

namespace qorble {

class VipPrivilegeView : public BaseUI {
    PLATFORM_METHODS(VipPrivilegeView)
  public:
    static constexpr int kMaxVip = 17;

    VipPrivilegeView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnCloseClick(const platform::Args& args);
    void OnLeftClick(const platform::Args& args);
    void OnRightClick(const platform::Args& args);
    void OnClick_ui_btn_chongzhi(const platform::Args& args);

    int shownLevel() const { return m_level; }

  private:
    void showHeader();
    void showPage();

    int m_level = 1;  // the page shown, 1-17
};

}  // namespace qorble
