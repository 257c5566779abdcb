#pragma once

// The one game object that answers application-wide happenings that belong to no open view:
// the level-up pop-up, the task sound, and the orders that prompt the player after a campaign
// battle (claim the chapter's star award, go on to the next chapter) or show gained items.
// Created by the composition root and alive for the client's whole life.
//
//   auto seq = SequenceOrder::create();
//   seq->addOrder(mmo::createGlobalEventOder("ShowIsGetChapterAward", {{"chapterID", 2003}}));
//   seq->addOrder(mmo::createGlobalEventOder("ShowNextChapterTip", {{"chapterID", 2003}}));
//   GlobalEventCenter::getInstance().runOrder(seq);   // the second asks after the first's answer
//
// A level rise shows UPGRADE_LEVEL one second later unless a battle runs or a queued view
// forbids it (`__can_not_show_level_update_ui__`, the sweeps); then the record waits, the
// latest one only, and each later closing of a view tries it again.

#include "app/order/GameObject.h"
#include "platform/Value.h"

namespace qorble {

class GlobalEventCenter : public GameObject {
    PLATFORM_METHODS(GlobalEventCenter)
  public:
    static constexpr float kLevelUpDelay = 1.0f;
    static constexpr const char* kTaskSound = "sound/taskcompleted.mp3";

    static GlobalEventCenter& getInstance();
    GlobalEventCenter();

    // --- orders ---------------------------------------------------------------------------
    // {chapterID}: asks whether to claim the chapter's star award; a yes requests it.
    void eventShowIsGetChapterAward(const platform::Args& args);
    // {chapterID}: asks whether to go on; a yes requests the next chapter's state.
    void eventShowNextChapterTip(const platform::Args& args);
    // {itemList}: the items-received pop-up, which finishes the order when dismissed.
    void eventShowAddItemUI(const platform::Args& args);

    // --- global events --------------------------------------------------------------------
    void eventGlobalRoleLevelUpgrade(const platform::Args& args);  // the level-up record
    void eventGlobalUIClose(const platform::Args& args);           // {viewConst}
    void eventGlobalTaskAdd(const platform::Args& args);

    void showLevelUpdateUI(const platform::Value& record);
    bool isCanShowLevelUpdateUI();
    // The level-up record waiting to be shown; nil when none.
    const platform::Value& getLevelDelayShow() const { return m_LevelDelayShow; }

  private:
    // The confirmation of a chapter prompt; the order finishes on either answer.
    void askAboutChapter(const platform::Value& event, int textId,
                         std::function<void(const platform::Value& chapterId)> onSure);

    platform::Value m_LevelDelayShow;
};

}  // namespace qorble
