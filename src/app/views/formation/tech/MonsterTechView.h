#pragma once

// The tech-core overview (MONSTERTECH_VIEW, opened after the MONSTER_TECH_INFO reply, which it
// fills itself from): the four core types with their lock state, the selected type's name,
// completion, award box and unlock conditions. Types open in order: by player level and by
// claiming the type before. Every info reply and every type claim selects the first type whose
// reward is still to claim. Put-ins and claims made on the chest screen above mark the data
// changed; coming back on top then asks for the info once.
//
//   ViewManager::getInstance().openView(ViewConst::MONSTERTECH_VIEW());   // sends getInfo first
//   MonsterTechView::lockTypes({2, 2, 0, 0}, {40, 40, 85, 100}, 90);     // {3, {f, f, f, t}}

#include <array>
#include <memory>

#include "app/core/BaseUI.h"
#include "app/views/formation/tech/TechData.h"

namespace qorble {

class FrameAnimation;

class MonsterTechView : public BaseUI {
    PLATFORM_METHODS(MonsterTechView)
  public:
    using PerType = std::array<double, TechData::kTypes>;
    struct Locks {
        int selected = 1;
        std::array<bool, TechData::kTypes> locked{};
    };

    MonsterTechView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    // Which types are locked and which becomes selected, from the states (0, 1, 2), the open
    // levels and the player's level.
    static Locks lockTypes(const PerType& states, const PerType& needLevels, double level);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;
    void active() override;
    void removeView() override;

    int selectedType() const { return m_selected; }
    bool isLocked(int type) const { return type >= 1 && type <= TechData::kTypes && m_locks.locked[type - 1]; }
    bool dataChanged() const { return m_changed; }

    void OnTabClick(const platform::Args& args);
    void OnEnterClick(const platform::Args& args);
    void OnAwardClick(const platform::Args& args);
    void OnRuleClick(const platform::Args& args);
    void OnCloseClick(const platform::Args& args);

  private:
    double stateOf(int type) const;
    platform::Value rowOf(int type) const;
    void refreshLocks();
    void showType(int type);

    platform::Value m_list;
    platform::Value m_percent;
    Locks m_locks;
    int m_selected = 1;
    bool m_changed = false;
    std::shared_ptr<FrameAnimation> m_effect;
};

}  // namespace qorble
