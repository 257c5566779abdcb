#pragma once

// The help pages (STRATEGY_VIEW): a tree of pages from HelpConfig walked with a page stack from
// page 1. An entry opens its sub-page or starts its jump to a feature; the jump closes the help
// pages once it has started, except for goto 20020, which leaves them open.
//
//   ViewManager::getInstance().openView(ViewConst::STRATEGY_VIEW());
//   // tap an entry's image or its btn_go; btn_close goes back a page, or closes on page 1
//
// An entry's image passes touches to the list below it, so a drag of the list that ends on an
// image (more than 15 units of scrolling since the press) does not open the entry. A page is
// shown with its entries sliding in one after another; a page without rows changes nothing on
// screen, though it is still pushed.

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/core/BaseUI.h"

namespace qorble {

class CommonScroll;

class StrategyView : public BaseUI {
    PLATFORM_METHODS(StrategyView)
  public:
    static constexpr float kDragThreshold = 15;
    static constexpr double kStepDelay = 0.1;
    static constexpr double kSlideTime = 0.3;
    static constexpr int kStayOpenGoto = 20020;

    StrategyView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);
    ~StrategyView() override;

    // The rows of a page in ascending id order.
    std::vector<platform::Value> GetArrayById(int pageId) const;
    const std::vector<int>& pageStack() const { return m_stack; }
    std::shared_ptr<CommonScroll> list() const { return m_list; }

    void LoadOnBtnInfo(const platform::Value& row);
    void OnClick_ui_btn_close(const platform::Args& args);

  private:
    void showPage(int pageId, bool slideIn);
    void fillEntry(const platform::NodePtr& item, const platform::Value& row);
    void slideIn();
    void slideStep(int index);
    void onScrolled(float y);

    std::map<int, platform::Value> m_rows;
    std::vector<int> m_stack{1};
    std::shared_ptr<CommonScroll> m_list;
    bool m_moved = false;
    std::optional<float> m_startY;
};

}  // namespace qorble
