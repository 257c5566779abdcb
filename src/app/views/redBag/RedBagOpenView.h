#pragma once

// An opened red packet (REDBAGOPEN_VIEW, the whole OPEN_REDBAG reply as view data): the sender,
// the wish, the player's share (the packet's number until the player's own entry names one),
// the shares and total, the pop-up switch, and on its second panel the players who grabbed a
// share, with the best luck marked; a grabber's avatar opens the card. Closing it lets the red
// packet manager show the next waiting packet.
//
//   ViewManager::getInstance().openView(ViewConst::REDBAGOPEN_VIEW(), reply);

#include <memory>

#include "app/core/BaseUI.h"
#include "app/views/common/CommonScroll.h"

namespace qorble {

class RedBagOpenView : public BaseUI {
    PLATFORM_METHODS(RedBagOpenView)
  public:
    static constexpr const char* kRowLayout = "RedBagItemLayer.csb";

    RedBagOpenView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void setData(const platform::Value& vData) override;
    void OnLookClick(const platform::Args& args);
    void OnSwitchClick(const platform::Args& args);
    void OnCloseClick(const platform::Args& args);

    // The grabbers listed (the entries with a roleId).
    platform::Value grabbers() const;

  private:
    void show(const platform::Value& reply);
    void fillRow(const platform::NodePtr& row, const platform::Value& grabber);
    void showTick();

    std::shared_ptr<CommonScroll> m_list;
};

}  // namespace qorble
