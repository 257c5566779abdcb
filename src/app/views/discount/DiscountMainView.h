#pragma once

// The limited-time event bar (DISCOUNTMAIN_VIEW), opened by the GET_SYSTEM_TIME reply: a strip
// with one tab per event row (ActivityConfig `type` other than 1) running at the server's time,
// ends included, over the page of the selected event. Each tab asks for its event's data; the
// reply closes the previous page and opens a fresh one with the reply as view data. One
// countdown shows the time left of the first event opened ("1天1时1分1秒").
//
//   ViewManager::getInstance().openView(ViewConst::DISCOUNTMAIN_VIEW());   // asks the time
//   DiscountMainView::formatTimeLeft(90061) == "1天1时1分1秒";
//
// Tabs are the unbroken run of orders 1, 2, 3, ...; with none the bar toasts that no event is
// running and stays empty. When the countdown runs out the current event is asked again; a
// reply with no time left starts no countdown, so an ended event is asked once, not each second.

#include <memory>
#include <optional>
#include <string>

#include "app/core/BaseUI.h"
#include "app/views/common/GuardedTabs.h"
#include "platform/Action.h"

namespace qorble {

class DiscountMainView : public BaseUI {
    PLATFORM_METHODS(DiscountMainView)
  public:
    static constexpr const char* kTabLayout = "UpItemLayer.csb";

    DiscountMainView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);
    ~DiscountMainView() override;

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    // d天h时m分s秒 without padding, leading zero parts left out.
    static std::string formatTimeLeft(std::int64_t seconds);
    // The page view id of a subtype; empty for a subtype without one.
    static std::string_view pageOf(int subtype);

    int tabCount() const { return m_strip.count(); }
    std::optional<int> tabOf(int subtype) const;
    bool countdownRunning() const { return m_countdown != nullptr; }

    void OnClick_ui_btn_close(const platform::Args& args);
    void onBadgeEvent(int subtype);
    void onDisViewActive(const platform::Args& args);
    void onDisViewAutoHide(const platform::Args& args);

  private:
    void buildStrip(double now);
    void fillTab(const platform::NodePtr& item, const platform::Value& row, int index);
    void selectTab(int index);
    void askEvent(int index);
    void openPage(const platform::Value& data);
    void startCountdown(double seconds);
    void tick();
    void refreshBadge(int subtype);

    GuardedTabs m_strip;  // the listed rows by position
    int m_current = 0;  // the tab whose event was asked last
    bool m_built = false;
    double m_left = 0;
    platform::ActionPtr m_countdown;
};

}  // namespace qorble
