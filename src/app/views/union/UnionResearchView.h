#pragma once

// The guild research page (UNIONRESEARCH_VIEW): pay gold or diamonds for one of three research
// kinds a day, which raises the guild's shared progress; the progress unlocks four boxes at
// maxCount × 1..4 (maxCount = the guild's member limit), each opened once per member.
//
//   ViewManager::getInstance().openView(ViewConst::UNIONRESEARCH_VIEW());  // GET_UNION_RESEARCH
//
// The research state lives only in this page and changes only through its three replies, on
// flag 1. The bar runs 0-80 % up to the last box (at maxCount × 4) so that box i stands where
// the bar reaches at its threshold; only past the last box is it full. A member limit of 0 or
// none shows an empty bar and no boxes rather than dividing by it. Without a guild record
// (no level) nothing is drawn.

#include <array>
#include <string>

#include "app/core/BaseUI.h"
#include "platform/Action.h"

namespace qorble {

class UnionResearchView : public BaseUI {
    PLATFORM_METHODS(UnionResearchView)
  public:
    static constexpr int kKinds = 3;
    static constexpr int kBoxes = 4;
    static constexpr int kRulesPage = 6;
    static constexpr float kToastDelay = 1.0f;

    UnionResearchView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    // The progress bar's percent for a progress and a member limit.
    static float barPercent(double point, double maxCount);

    void OnKindClick(const platform::Args& args);
    void OnBoxClick(const platform::Args& args);
    void OnRuleClick(const platform::Args& args);
    void OnCloseClick(const platform::Args& args);
    void OnUnionInfoChange(const platform::Args& args);
    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

  private:
    void takeState(const platform::Value& reply);
    void draw();
    double point() const;
    bool boxOpened(int box) const;
    // Boxes reached and not opened yet.
    int boxesReady() const;
    void playEffect(const char* movement);
    void toastLater(int kind);

    bool m_loaded = false;
    platform::Value m_info = platform::Value::table();   // {point, count}
    double m_type = 0;                                    // 0 while research is possible
    platform::Value m_boxes = platform::Value::table();  // opened box numbers
    int m_tappedKind = 0;
    std::array<std::string, kKinds> m_toasts;
    platform::ActionPtr m_toastTimer;
};

}  // namespace qorble
