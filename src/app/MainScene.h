#pragma once

// The client's one scene. Once it has finished entering, it runs the composition root, has the
// configuration tables loaded, starts the channel bridge and the intro video, makes the root of
// all views and opens the login view; with WAR_DEBUG set it plays the battle record of
// "fightTest1.rd" instead.

#include <memory>
#include <optional>

#include "platform/Node.h"
#include "platform/Value.h"

namespace qorble {

class MainScene : public platform::Node {
    PLATFORM_METHODS(MainScene)
  public:
    static std::shared_ptr<MainScene> create();
    MainScene();  // onCreate

    // Loads the trainer tournament's constants.
    void onCreate();
    void onEnterTransitionDidFinish() override;
    // The debug battle when WAR_DEBUG is set, else enterLogin. A failure on the way is printed
    // and ends the run with exit code 1.
    void onEnterTransitionFinish();
    void enterLogin();
    void enterDebugBattle();

    // The root node of every view; null until the scene has entered.
    const platform::NodePtr& viewRoot() const { return viewRoot_; }
    // The record of the debug battle once read.
    const std::optional<platform::Value>& debugBattleRecord() const { return debugRecord_; }

  private:
    void makeViewRoot();

    platform::NodePtr viewRoot_;
    std::optional<platform::Value> debugRecord_;
};

}  // namespace qorble
