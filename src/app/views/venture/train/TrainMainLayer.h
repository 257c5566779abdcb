#pragma once

// The trainer tournament's main screen (TRAIN_MAIN, class `TrainMainLayer`): one page whose
// content follows the phase of the last TRAIN_MAIN reply (TRAIN_MAIN_CONFIG): the application
// page, the betting page with up to eight contestants on pedestals, or the waiting page. Every
// phase counts `startTime` down on `Text_time` and asks TRAIN_MAIN again at 0; a horizontal
// swipe of 50 or more turns the figures of a rotating phase one pairing on (two 0.5 s steps),
// and on the betting page the pairing whose figure stands largest is the front pairing that
// `Button_guess` bets on.
//
//   ViewManager::getInstance().openView(ViewConst::TRAIN_MAIN());   // sends TRAIN_MAIN first
//   // reply {state = 4, startTime = 600, TopGameInfo = {p1, p2}} -> the semi-final page
//   view->rotate(true);   // p2 to the front in 1 s; Button_guess then opens TRAIN_GUESS on p2
//
// A server that keeps answering `startTime` 0 is asked at most once every 5 s: the first ask
// goes at once, the next ones wait for the gap.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/core/BaseNode.h"
#include "app/core/BaseUI.h"
#include "app/views/common/PacedCall.h"
#include "platform/Geometry.h"

namespace qorble {

class TrainMainLayer;

// What a phase shows.
struct TrainPhaseScreen {
    enum class Figures { None, Waiting, Contestants };
    const char* page;                   // Node_apply, Node_wait or Node_guess
    void (TrainMainLayer::*refresh)();  // its refresh
    Figures figures;
    std::vector<int> index;  // the slots used, in carousel order
    int rotationNum;         // steps per swipe; 0 does not rotate
};
extern const std::map<int, TrainPhaseScreen> TRAIN_MAIN_CONFIG;

class TrainMainLayer : public BaseUI {
    PLATFORM_METHODS(TrainMainLayer)
  public:
    static constexpr double kMinSwipe = 50;   // design units
    static constexpr float kStepTime = 0.5f;  // one carousel step
    static constexpr float MOVE_TIME = 5;     // the caption climbs one height in this time
    static constexpr double kAskGap = 5;      // seconds between the screen's own asks
    static constexpr float kSpeakFirst = 6;
    static constexpr float kSpeakEvery = 3;
    static constexpr const char* kDefaultCaption = "wordText1";
    static constexpr const char* kUnknownName = "未知";

    TrainMainLayer(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    // The phase refreshes of TRAIN_MAIN_CONFIG.
    void refreshApply();
    void refreshWait();
    void refreshGuess8();
    void refreshFight8();
    void refreshGuess4();
    void refreshFight4();
    void refreshGuess2();
    void refreshFight2();

    // One carousel turn, right or left; nothing while one runs or where the phase does not turn.
    void rotate(bool right);
    bool isBusy() const { return m_busy; }
    // The pairing (from 1) the bet button bets on; nothing before one was chosen.
    std::optional<int> frontPairing() const { return m_SelectGrouDataIndex; }

    void OnClick_ui_Button_apply(const platform::Args& args);
    void OnClick_ui_Button_guess(const platform::Args& args);
    void OnClick_ui_Button_group(const platform::Args& args);
    void OnClick_ui_Button_video(const platform::Args& args);
    void OnClick_ui_Button_reward(const platform::Args& args);
    void OnClick_ui_Button_favor(const platform::Args& args);
    void OnClick_ui_Button_close(const platform::Args& args);

  private:
    struct Home {
        platform::Vec2 position;
        float scale = 1;
    };

    void refreshAll();
    const TrainPhaseScreen* phaseScreen() const;
    int phase() const;
    void startCountdown();
    void askMain();
    void startCaption(const std::array<const char*, 3>& names);
    void sendHome(const char* setName);
    void refreshGuessPage();
    void refreshWaitPage();
    void drawContestant(int slot, int listPosition);
    void chooseFront();
    void finishRotation(bool bettingPage);
    void setSwallow(bool swallow);
    platform::NodePtr slotNode(const char* setName, int slot) const;

    std::map<std::string, Home> m_homes;  // by node name
    NodeTouchEvent m_touch;
    platform::Vec2 m_touchStart;
    bool m_busy = false;
    std::optional<int> m_SelectGrouDataIndex;
    PacedCall m_ask{*this, kAskGap, "ask"};  // the screen's own TRAIN_MAIN
};

}  // namespace qorble
