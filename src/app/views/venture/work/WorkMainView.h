#pragma once

// The work island (WORKMAIN_VIEW, class `WorkMainView`): six plots of one owner in one of three
// modes, set by the last page reply: own (WORK_MAININFO), raid (WORK_HUNTPLAYERINFO) and visit
// (WORK_FIRENDMAININFO). Every move to another page closes the clouds first and asks for the
// page 1.2 s later; a page of another player opens them on arrival. The counts line and badges
// always show the player's own counts, lowered locally by each plunder and each rescue that is
// not a draw until the next own page replaces them.
//
//   ViewManager::getInstance().openView(ViewConst::WORKMAIN_VIEW());   // WORK_MAININFO first
//
// A tap on a plot plunders it in raid mode; otherwise it opens the plot screen WORKINSIDE_VIEW,
// whose request-first function is set here before each opening. The screen stays open under
// the work screens and handles its replies in arrival order.

#include <optional>
#include <set>

#include "app/core/BaseUI.h"
#include "app/views/venture/work/WorkRules.h"

namespace qorble {

class WorkMainView : public BaseUI {
    PLATFORM_METHODS(WorkMainView)
  public:
    static constexpr int kTiles = 6;
    static constexpr float kCloudSeconds = 1.2f;
    static constexpr int kTitleText = 3000029;
    static constexpr int kCountsText = 3000030;
    static constexpr int kClaimableText = 3000031;
    static constexpr int kRobbedText = 3000043;
    static constexpr int kNotRobbedText = 3000044;
    static constexpr int kNoTroubleText = 3000046;
    static constexpr platform::Color3B kGreyed{128, 128, 128};

    enum class Mode { Own, Raid, Visit };

    WorkMainView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    Mode mode() const { return m_mode; }
    bool cloudsOpen() const { return m_isOpen; }
    const platform::Value& myData() const { return m_myData; }
    const std::set<double>& workingMonsters() const { return m_workingMonList; }

    void OnCloseClick(const platform::Args& args);
    void OnBaifangClick(const platform::Args& args);
    void OnHuntClick(const platform::Args& args);
    void OnRevengeClick(const platform::Args& args);
    void OnReturnClick(const platform::Args& args);
    void OnSearchClick(const platform::Args& args);
    void OnNextClick(const platform::Args& args);
    void OnCompareClick(const platform::Args& args);
    void OnWorkClick(const platform::Args& args);

  private:
    void ShowWorkListInfo(const platform::Value& page, bool own);
    void UpdateWorkHouseShow(int index, const platform::Value& plot, bool own, std::int64_t now);
    void ShowOperateNum();
    void UpdateRedShow();
    void UpdateWorkMonster();
    // Open or close the clouds; the mask swallows touches for 1.2 s, then the follow-up runs.
    void PlayCloudEffect(bool open, std::function<void()> then = nullptr);
    void lowerCount(const char* field);
    platform::NodePtr tileNode(const char* name, int index) const;

    platform::Value m_myData;
    platform::Value m_otherData;  // nil in own mode
    Mode m_mode = Mode::Own;
    bool m_isOpen = true;
    std::set<double> m_workingMonList;
    std::optional<WorkRules::Timing> m_timing;
};

}  // namespace qorble
