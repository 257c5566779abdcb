#pragma once

// The battle controller (singleton): it picks the fight replies out of the server's messages,
// tears down whatever battle runs, checks the new battle record, turns it into one order tree
// and runs it, and handles the battle-level orders of that tree itself (CreateWar, PlayWarStart,
// WarProcess, WarriorAttack, ShowDialogue, PlayWarVedio, PlayWarUIAnimation, SummonWarrior,
// WarriorBianShen, Die, PlayWarEnd, WarResult). It owns the effect and action managers that
// serve battles only, keeps the playback speed, and offers skip and teardown.
//
//   auto& war = WarController::getInstance();
//   war.starWar(record);      // "global_war_start", speed at the maximum, tree built and run
//   war.jumpWar();            // skip: the tree goes, the result screen opens
//   war.destroyWar();         // "global_war_end", everything of the battle released
//
// A record that the reader refuses starts nothing: one toast, and "global_war_end" with only
// the record's `fightType` and `__guide_id__`, so that whoever waits for the battle moves on.
// A teardown that starts inside another (the result screen's removal asks for one) returns at
// once: "global_war_end" is raised once per teardown.

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/action/ActionManager.h"
#include "app/core/EffectManager.h"
#include "app/order/ClientEvent.h"
#include "app/order/GameObject.h"
#include "platform/Value.h"

namespace qorble {

class BaseUI;
class WarMap;
class WarMapData;
class Warrior;

class WarController : public GameObject {
    PLATFORM_METHODS(WarController)
  public:
    // What the controller asks of other subsystems; their modules install them. Without one:
    // maximum speed 1, no fight replies recognised, no campaign request, dialogues finish at
    // once, no texture release.
    struct Services {
        std::function<platform::Value()> maxSpeed;                        // the pushed maximum
        std::function<platform::Value(std::string_view name)> messageId;  // g_MsgID
        std::function<void(int type, int chapterId, int passId)> passFight;
        // Plays the dialogue and finishes the record's order at its end; false when it cannot.
        std::function<bool(double dialogId, const platform::Value& event)> playDialogue;
        std::function<void()> removeUnusedTextures;
    };

    // The twelve fight replies, by message name.
    static const std::vector<std::string_view>& fightReplyNames();

    static WarController& getInstance();
    WarController();
    ~WarController() override;

    void setServices(Services services) { services_ = std::move(services); }
    Services& services() { return services_; }

    // "NetEvent": (message id, flag, data).
    void eventNetEvent(const platform::Args& args);
    // True for a fight reply that holds a battle to tear down for (no `matchWait`).
    bool isCanFight(const platform::Value& msgId, const platform::Value& msgFlag,
                    const platform::Value& msgData);
    // The campaign pass fight request; its reply comes back as a fight reply.
    void sendForRelevantFightStart(int type, int chapterId, int passId);

    void starWar(const platform::Value& warData);
    void destroyWar();
    void jumpWar();

    // From the battle screen's opening until the teardown.
    bool isWar() const { return m_IsWar; }
    std::shared_ptr<WarMap> getCurrentWarMap() const;
    std::shared_ptr<WarMapData> getCurrentWarData() const { return m_WarMapData; }
    std::optional<int> getCurrentWarType() const { return m_WarType; }
    // The record of the running battle; an empty map when none.
    const platform::Value& getCurrentRecord() const { return m_WarData; }
    const std::shared_ptr<ClientEvent>& getOrderTree() const { return m_OrderTree; }
    std::shared_ptr<Warrior> getWarriorByIndex(bool isAttack, int index) const;

    // Speed: steps by one (4 wraps to 1); a step beyond the allowed maximum shows a toast and
    // changes nothing. The stored speed is always 1..MAX_WAR_SPEED.
    void addWarSpeed();
    void changeSpeed(double speed) override;
    // The pushed maximum, 1..MAX_WAR_SPEED (1 when there is none).
    int getMaxFightSpeed() const;

    const EffectManagerPtr& getEffectManager() const { return m_EffectManager; }
    const ActionManagerPtr& getActionManager() const { return m_ActionManager; }

    void myRelease() override;

    // --- order handlers ------------------------------------------------------------------
    void eventCreateWar(const platform::Args& args);
    void eventPlayWarStart(const platform::Args& args);
    void eventWarProcess(const platform::Args& args);
    void eventWarriorAttack(const platform::Args& args);
    void eventShowDialogue(const platform::Args& args);
    void eventPlayWarVedio(const platform::Args& args);
    void eventPlayWarUIAnimation(const platform::Args& args);
    void eventSummonWarrior(const platform::Args& args);
    void eventWarriorBianShen(const platform::Args& args);
    void eventDie(const platform::Args& args);
    void eventPlayWarEnd(const platform::Args& args);
    void eventWarResult(const platform::Args& args);

  private:
    static bool isFightReply(const platform::Value& msgId);
    // starWar for a reply: remembers whether it was the tutorial battle's own message.
    void startFromReply(const platform::Value& msgId, const platform::Value& warData);
    void openResultView(const platform::Value& warData);
    void releaseTree();

    Services services_;

    EffectManagerPtr m_EffectManager;
    ActionManagerPtr m_ActionManager;
    platform::Value m_WarData;
    std::shared_ptr<ClientEvent> m_OrderTree;
    std::shared_ptr<WarMapData> m_WarMapData;
    std::weak_ptr<BaseUI> m_WarMap;
    bool m_IsWar = false;
    std::optional<int> m_WarType;
    // The running battle came in the tutorial battle's own reply: only then does type 9 end
    // without a result screen.
    bool m_IsGuideReply = false;
    bool m_Destroying = false;
};

namespace functions {
// The battle controller's own managers.
ActionManagerPtr getWarActionManager();
EffectManagerPtr getWarEffectManager();
}  // namespace functions

}  // namespace qorble
