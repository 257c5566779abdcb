#pragma once

// The compose workshop (COMPOSE_VIEW), three tabs: 1 five idle monsters or pieces of
// equipment of one star become one new one (with an auto-fill that moves one star up at each
// tap), 2 one 6- or 7-star object is starred down for five items of the class below (VIP 2
// and up), 3 three units of a contract item are cast into the next tier. The server decides
// the outcome; the workshop checks only the selection sizes and the VIP level.
//
//   auto shop = ViewManager::getInstance().openView(ViewConst::COMPOSE_VIEW());
//   workshop->insertMonsterId(id); workshop->showComposeInfo();   // what a picker does
//
// For the one second of an effect every control, close included, does nothing.

#include <array>
#include <vector>

#include "app/core/BaseUI.h"
#include "app/views/compose/ComposeCandidates.h"

namespace qorble {

class ComposeView : public BaseUI {
    PLATFORM_METHODS(ComposeView)
  public:
    static constexpr float kEffectTime = 1;
    static constexpr const char* kEffectSound = "sound/hechengzb.mp3";

    ComposeView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    // --- what the pickers call ----------------------------------------------------------------
    void insertMonsterId(const platform::Value& id);
    void insertEquipId(const platform::Value& id);
    void updateMonsterId(const platform::Value& id);
    void updateEquipId(const platform::Value& id);
    void updateCrystalIds(const platform::Value& ids);
    void showComposeInfo();
    void showDeComposeInfo();
    void showCrystalInfo();

    int tab() const { return m_tab; }
    const std::vector<platform::Value>& monsterIds() const { return m_monsters; }
    const std::vector<platform::Value>& equipIds() const { return m_equips; }
    platform::Value crystalIds() const { return m_crystals; }
    bool effectPlaying() const { return m_effect; }

    // --- controls -----------------------------------------------------------------------------
    void OnClick_ui_btn_tab1(const platform::Args& args);
    void OnClick_ui_btn_tab2(const platform::Args& args);
    void OnClick_ui_btn_tab3(const platform::Args& args);
    void OnClick_ui_btn_rule(const platform::Args& args);
    void OnClick_ui_btn_close(const platform::Args& args);
    void OnClick_ui_btn_autoEquip(const platform::Args& args);
    void OnClick_ui_btn_autoMonster(const platform::Args& args);
    void OnClick_ui_btn_operate(const platform::Args& args);
    void OnClick_ui_btn_center(const platform::Args& args);
    void OnClick_ui_btn_autoCast(const platform::Args& args);
    void OnClick_ui_btn_cast(const platform::Args& args);
    void OnClick_ui_btn_crystalCenter(const platform::Args& args);

  private:
    // True when the touch ended and no effect plays.
    bool pressed(const platform::Args& args) const;
    void selectTab(int tab);
    void reset();
    void emptyStuff();
    void emptyCenter();
    void refreshAutoBadges();
    void autoFill(compose::Kind kind);
    void autoCast();
    void onStuffFrame();
    void onCrystalFrame();
    void showFrame(const std::string& frame, const std::string& icon, const platform::Value& star);
    void showCost(double cost);
    void playEffect(const char* node, std::function<void()> then);
    void showComposeResult(compose::Kind kind, const platform::Value& record);
    void showDeComposeResult();
    void showCastResult();

    int m_tab = 1;
    std::vector<platform::Value> m_monsters, m_equips;
    platform::Value m_crystals = platform::Value::table();
    std::array<int, 2> m_cursor{0, 0};  // equipment, monsters
    platform::Value m_result;           // {kind, record} of the last compose
    double m_starDownStar = 0;
    double m_starDownCost = 0;
    platform::Value m_contractItem;  // baseOutfitId of the last contract selection
    bool m_effect = false;
};

}  // namespace qorble
