#pragma once

// The achievement screen (ACHIEVEMENT_VIEW), opened by the GET_ACHIEVEMENT_INFO reply: tab 1
// the achievements in progress, closest to completion first; tab 2 the finished ones, claimable
// before claimed, with a badge counting the claimable. A claim pays the diamonds, keeps tab 2
// and toasts the achievement's name.
//
//   ViewManager::getInstance().openView(ViewConst::ACHIEVEMENT_VIEW());
//
// Records come from the server: `intro` is shown as text, escaped where it meets markup (the
// toast), and `icon` is loaded only as a relative resource path. A target (`maxValue`) of 0 or
// less gives progress 0.

#include <array>
#include <memory>
#include <vector>

#include "app/core/BaseUI.h"

namespace qorble {

class CommonScroll;

class AchievementView : public BaseUI {
    PLATFORM_METHODS(AchievementView)
  public:
    enum Tab { kDoing = 1, kDone = 2 };

    AchievementView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);
    ~AchievementView() override;

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    // value / maxValue, 0 for a target of 0 or less (or anything that is no number).
    static double progressOf(const platform::Value& record);

    int tab() const { return m_tab; }
    const std::vector<platform::Value>& records(int tab) const {
        return tab == kDoing ? m_doing : m_done;
    }

    void OnClick_ui_btn_close(const platform::Args& args);
    void OnClick_ui_Button_doing(const platform::Args& args);
    void OnClick_ui_Button_done(const platform::Args& args);

  private:
    void selectTab(int tab);
    void rebuildDone();
    void fillRow(const platform::NodePtr& cell, const platform::Value& record);
    void onClaimed(const platform::Value& id);

    std::array<std::shared_ptr<CommonScroll>, 2> m_lists;
    std::vector<platform::Value> m_doing, m_done;
    int m_tab = kDoing;
};

}  // namespace qorble
