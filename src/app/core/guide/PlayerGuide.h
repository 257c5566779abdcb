#pragma once

// The tutorial engine (singleton game object `PlayerGuide`): it leads a new player through the
// screens one GuideConfig step at a time, and runs the short jump chains that take the player
// from a task, item or help row to a feature. Each step is one guide order addressed to the
// engine; a run (the remaining tutorial, or one chain) is one sequence of them.
//
//   auto& guide = PlayerGuide::getInstance();   // the step lists are built here, once
//   guide.startGuide(Player::getNewPlayerHelp());   // from the notice board: resumes the tutorial
//   guide.startGuideByGoto(100101);             // a where-to-get row: false when a check refused
//   guide.getGuideIDToServer();                 // nil, the current step's id, or 99999999
//
// Steps: 1 press a button, 2 press a list item, 3 a dialogue, 4 press a page, 5 open a view.
// A pointing step (1, 2, 4) completes by its `verifyType`: 1 the press on the finger, 2 a reply
// carrying the step's id as `__guide_id__`, 3 the end of a battle whose record carries it; a
// dialogue step when its last line is gone; an open-view step when the view has opened. A step
// of verifyType 1 records progress with GUIDE_VERIFY when it completes, outside jump chains.
//
// The server keeps the progress: the role's `newPlayerHelp` is the step to resume at. A saved
// step inside a group replays the group from its first step; a group's last step continues
// with the next group; a `jumpId` list replays those steps first.
//
// Sound forms where the plain rules would misbehave: the wait for a step's view stops once the
// step has left the stack, or once the tutorial (not a chain) is over, and a step keeps one
// pending wait; the end is reported once per start of a run, however many replies carry
// 99999999; a tutorial battle's end opens role creation only when this engine asked for it.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "app/order/GameObject.h"
#include "app/utils/Timers.h"
#include "platform/Value.h"

namespace qorble {

class SequenceOrder;

class PlayerGuide : public GameObject {
    PLATFORM_METHODS(PlayerGuide)
  public:
    static constexpr std::int64_t GUIDE_OVER_ID = 99999999;
    static constexpr float kViewWaitSeconds = 0.5f;

    static PlayerGuide& getInstance();
    PlayerGuide();
    ~PlayerGuide() override;

    // Starts or resumes the tutorial at the saved step (0 before any).
    void startGuide(const platform::Value& savedId);
    // Asks for the tutorial battle of an account without a role, once.
    void starGuideWar();
    // Runs the jump chain of a GotoConfig id; false when nothing started.
    bool startGuideByGoto(const platform::Value& gotoId);
    // What requests carry as `__guide_id__`: 99999999 once over, else the current step's id,
    // else nothing.
    platform::Value getGuideIDToServer() const;
    // Every reply that is not an error, after the views had it.
    void verifyGuideByNet(const platform::Value& msgId, const platform::Value& msgFlag,
                          const platform::Value& msgData);
    // Ends the tutorial: the over flag, the lock hidden, progress reported.
    void guideOver();
    bool isGuideOver() const { return m_isOver; }
    // Whether a saved step id means the tutorial is done.
    bool checkGuideFinished(const platform::Value& savedId) const;

    // The step lists built at creation.
    const std::vector<platform::Value>& stepList() const { return m_steps; }
    // The current step's order record; nil when none.
    platform::Value currentStep() const;
    // The records of the steps received and not yet completed, the current one last.
    const std::vector<platform::Value>& stepStack() const { return m_stack; }
    bool isJumpRun() const { return m_isJumpRun; }
    // The run last started; null before any.
    const std::shared_ptr<SequenceOrder>& mainRun() const { return m_mainRun; }

    void handleEvents(const platform::Value& event) override;

    // Order handlers, one per step type.
    void eventGuideNormalButton(const platform::Args& args);
    void eventGuideScrollButton(const platform::Args& args);
    void eventGuideDialogue(const platform::Args& args);
    void eventGuidePage(const platform::Args& args);
    void eventGuideOpenView(const platform::Args& args);
    // The finger layer's events and the global ones.
    void eventButtonClick(const platform::Args& args);
    void eventCancelClick(const platform::Args& args);
    void eventWarEnd(const platform::Args& args);
    void eventViewOpened(const platform::Args& args);
    // Finished callbacks: (finished flag, row) of a step; (finished flag, run id) of a run.
    void onSingleGuideFinished(const platform::Args& args);
    void onGuideFinished(const platform::Args& args);

  private:
    std::shared_ptr<SequenceOrder> createGuideOrder(const platform::Value& savedId) const;
    std::shared_ptr<ClientEvent> createSingleOrder(const platform::Value& row) const;
    void runMain(const std::shared_ptr<SequenceOrder>& run);
    void subscribe();
    void lockScreen();
    void unlockScreen();
    void showGuideSkipUI();
    void updateGuideProcess();
    void finishCurrentGuide();
    void verifyGuideByClient(const platform::Value& event);
    void verifyGuideByWar(const platform::Value& warData);
    // The wait for a pointing step's view, then the finger on its target.
    void waitForView(const platform::Value& event);
    bool onStack(const platform::Value& event) const;
    void pointAt(const platform::Value& event);
    platform::Value rowOf(std::int64_t id) const;

    std::vector<platform::Value> m_steps;
    std::map<std::int64_t, std::vector<platform::Value>> m_groups;
    std::vector<platform::Value> m_stack;
    std::shared_ptr<SequenceOrder> m_mainRun;
    std::map<double, TimerPtr> m_viewWaits;  // by the step order's id
    bool m_isOver = false;
    bool m_isJumpRun = false;
    bool m_isGuideWar = false;      // asked for, once per runtime
    bool m_guideWarPending = false;  // its end not seen yet
    bool m_overReported = false;
};

}  // namespace qorble
