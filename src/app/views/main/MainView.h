#pragma once

// The home screen (MAIN_VIEW): the hub of buildings, buttons and entries that open the
// features, thirteen badges and the two event entries (world boss, ultimate fight). It opens
// with the top bar, the tab bar and the ticker, and closes every other page.
//
//   auto home = ViewManager::getInstance().openView(ViewConst::MAIN_VIEW());
//   if (auto main = std::dynamic_pointer_cast<MainView>(home)) main->openRechargeView();
//
// Every badge and entry reads its value from its RedCache getter, at construction and each
// time its own event is raised; what an event carries is never read. The view checks nothing
// before opening a feature but the guild building's choice of hall or list: level gates and
// request-first openings are the view manager's.

#include <string_view>

#include "app/core/BaseUI.h"

namespace qorble {

class MainView : public BaseUI {
    PLATFORM_METHODS(MainView)
  public:
    // Message id of the equipment test hook (developer switch only).
    static constexpr int kEquipTestMessage = 9902;

    MainView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    // The recharge page above the home screen.
    void openRechargeView();

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    // The badge or entry that refreshes on the event key; false for an unknown key.
    bool refreshByEvent(std::string_view eventKey);

  private:
    void bindControls();
    void open(std::string_view controlName);
};

}  // namespace qorble
