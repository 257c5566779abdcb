#pragma once

// The result screen (FIGHT_WAR_RESULT, "WarResultLayer.csb", above the battle screen, with a
// mask): the light and star animations of the outcome, the victory or defeat sound, and the
// result panel of the record's battle type, opened above it with the same record.
//
//   views.openView(ViewConst::FIGHT_WAR_RESULT(), Value(record));   // the controller does
//
// A tap that no panel widget takes reaches `Node_touch`: the panel may keep the screen open
// (destroyCallback), otherwise the screen closes. Whatever closes it, its removal closes the
// panel and ends the battle through the controller. Type 8 and unknown types have no panel.

#include <memory>

#include "app/core/BaseUI.h"

namespace qorble {

class WarResultBase;

class WarResultLayer : public BaseUI {
    PLATFORM_METHODS(WarResultLayer)
  public:
    // WAR_RESULT_UI_CONFIG: the panel of a battle type; null for none.
    static ViewEntryPtr panelOf(const platform::Value& fightType);
    // The animation of `ArmatureNode_jiesuan` for an outcome; empty for none.
    static std::string starAnimation(bool win, const platform::Value& star);

    // View data: the battle record.
    WarResultLayer(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    // The touch listener, the animations, the panel, the sound.
    void OnCreate() override;

    bool isWin() const;
    platform::Value getStar() const { return m_WarData.get("ret_star"); }
    platform::Value getFightType() const { return m_WarData.get("fightType"); }
    platform::Value getAwardData() const { return m_WarData.get("baseGoods"); }
    // The panel while it is open.
    std::shared_ptr<WarResultBase> getPanel() const;

    // The end of a touch that no widget above took.
    void onTap();

    // A fight-again reply that starts nothing closes the screen.
    bool actsOnFlag(const platform::Value& msgId, const platform::Value& msgFlag) const override;
    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;
    // The panel first, then the screen, then the battle's end.
    void removeView() override;

  private:
    platform::Value m_WarData;
    ViewEntryPtr m_PanelEntry;
    std::weak_ptr<BaseUI> m_Panel;
    NodeTouchEvent m_Touch;
};

}  // namespace qorble
