#pragma once

// Monster upgrade (MONSTERUPGRADE_VIEW, opened with a monster record, or none for the first
// battle monster): up to five materials (fresh monsters, units of the experience items 1001-1005,
// upgrade stones bought with the upgrade) are fed to one monster. Shows the monster, the five
// material slots, the experience bars (progress within the level only), the level it would
// reach (never past the player's level) and what it gains; auto-adds items, opens the material
// chooser and sends the upgrade, through the stone prompt when stones are to be bought. The
// server grows the monster: the reply plays the feeding effect (input locked) and empties the
// choice.
//
//   ViewManager::getInstance().openView(ViewConst::MONSTERUPGRADE_VIEW(), monster);
//   upgrade->updateView(monsterIds, itemIds);   // the chooser's hand-back
//   upgrade->toUpgrade();                        // the stone prompt's confirm
//
// The choice never holds more than five entries: the screen has five slots and five balls.

#include <array>
#include <functional>
#include <string>

#include "app/core/BaseUI.h"
#include "platform/Geometry.h"

namespace qorble {

class MonsterUpgradeView : public BaseUI {
    PLATFORM_METHODS(MonsterUpgradeView)
  public:
    static constexpr int kMaxMaterials = 5;
    static constexpr int kStoneItemId = 1002;
    // The experience items, always taken in this order.
    static constexpr std::array<int, 5> kExpItems{1001, 1002, 1003, 1004, 1005};

    MonsterUpgradeView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    // --- what other screens call -----------------------------------------------------------
    // The shown monster (none: the first battle monster); keeps the choice, draws nothing.
    void setMonsterData(const platform::Value& monster);
    void showInfo();
    // The chooser's monsters and item units replace the chosen ones; queued stones stay, as far
    // as five entries allow.
    void updateView(const platform::Value& monsterIds, const platform::Value& itemIds);
    void toUpgrade();

    // --- the rules, over the caches and tables ---------------------------------------------
    // The experience of chosen monsters, item units and bought stones; entries no longer owned
    // give nothing.
    static double calculExp(const platform::Value& monsterIds, const platform::Value& itemIds,
                            int stones);
    static double monsterExp(const platform::Value& monster);
    static double itemExp(const platform::Value& baseOutfitId);
    // The level the monster reaches with that much more experience, capped at the player's level.
    static double getAfterLevel(const platform::Value& monster, double gain);
    static double playerLevel();

    const platform::Value& monster() const { return m_monster; }
    const platform::Value& monsterIds() const { return m_monsterIds; }
    const platform::Value& itemIds() const { return m_itemIds; }
    int stones() const { return m_stones; }
    bool busy() const { return m_busy; }

    // The same over dynamic arguments, for the screens that call them by name.
    void setMonsterDataFromArgs(const platform::Args& args);
    void updateViewFromArgs(const platform::Args& args);

  private:

    int entries() const;
    bool checkFull() const;
    void showSlots();
    void showParam();
    void autoAdd();
    void upgrade();
    void openChooser();
    void toggleMonster(int direction);
    void playMovingEffect(int count);
    void playUpgradeEffect();
    // A control's action, ignored while the feeding effect plays.
    void bind(const std::string& name, std::function<void(MonsterUpgradeView&)> action);

    platform::Value m_monster;
    platform::Value m_monsterIds;
    platform::Value m_itemIds;
    int m_stones = 0;
    bool m_busy = false;
    std::array<platform::Vec2, kMaxMaterials> m_slotPositions{};
};

}  // namespace qorble
