#pragma once

// The broadcast banner (HORN_SHOW_VIEW, never closed, above every page): each opening hands it
// one horn record, which joins the queue; records show one after another, first in first out,
// as "name：message" with the name in orange. Each opens out from 150 units to the panel's
// width in 20 steps of 0.05 s, stays 5 s, and the next follows at once; with the queue empty
// the banner hides itself and keeps its place.
//
//   ViewManager::getInstance().openView(ViewConst::HORN_SHOW_VIEW(), chatObject);
//
// Names and messages are outside text: escaped, so only their emoticon codes take effect. At
// most 50 records wait; a newer one pushes the oldest waiting one out.

#include <deque>
#include <memory>

#include "app/core/BaseUI.h"

namespace qorble {

class RichText;

class HornShowView : public BaseUI {
    PLATFORM_METHODS(HornShowView)
  public:
    static constexpr const char* kFormat = "<font color='255,165,0'>%s</font>：%s";
    static constexpr float kStartWidth = 150;
    static constexpr int kSteps = 20;
    static constexpr float kStepTime = 0.05f;
    static constexpr float kStay = 5;
    static constexpr std::size_t kMaxWaiting = 50;

    HornShowView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void setData(const platform::Value& vData) override;

    // The markup of the record on show; empty while none shows.
    const std::string& shownMarkup() const { return m_shown; }
    std::size_t waitingCount() const { return m_queue.size(); }
    const std::shared_ptr<RichText>& messageText() const { return m_text; }

  private:
    void showNext();

    std::deque<platform::Value> m_queue;
    std::string m_shown;
    bool m_showing = false;
    float m_fullWidth = 0;
    std::shared_ptr<RichText> m_text;
};

}  // namespace qorble
