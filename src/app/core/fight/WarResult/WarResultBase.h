#pragma once

// The base of the result panels, one per battle type: the result screen opens the panel of the
// record's `fightType` above itself with the record as view data. Every child of the layout's
// node `Layer` starts hidden; the panel's initWinUI or initLostUI shows what it has to show.
//
//   class WarResultWork : public WarResultBase {
//       void initWinUI() override { ui("Node_win")->setVisible(true); ... }
//   };
//
// The loss buttons, wherever a layout has them: `Button_lan1` ends the battle and opens the
// lucky draw, `Button_lan2` and `Button_lan3` end it and open the team screen. A tap on the
// result screen asks the panel first (destroyCallback); true keeps the screen open.

#include <memory>

#include "app/core/BaseUI.h"

namespace qorble {

class WarItemLayer;

class WarResultBase : public BaseUI {
    PLATFORM_METHODS(WarResultBase)
  public:
    // View data: the battle record.
    WarResultBase(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    // Hides the children of `Layer`, then initWinUI on a win, else initLostUI.
    void OnCreate() override;
    virtual void initWinUI() {}
    virtual void initLostUI() {}
    // The player tapped the result screen; true keeps it open.
    virtual bool destroyCallback() { return false; }

    // A reward strip of the list under the node, at local z 100.
    std::shared_ptr<WarItemLayer> initAwardItems(const platform::NodePtr& parent,
                                                 const platform::Value& list);

    const platform::Value& getWarData() const { return m_WarData; }
    bool isWin() const;
    platform::Value getFightType() const { return m_WarData.get("fightType"); }
    platform::Value getAwardData() const { return m_WarData.get("baseGoods"); }

    void OnClick_ui_Button_lan1(const platform::Args& args);
    void OnClick_ui_Button_lan2(const platform::Args& args);
    void OnClick_ui_Button_lan3(const platform::Args& args);

  protected:
    // A click method's touch kind is the end of the touch.
    static bool touchEnded(const platform::Args& args);
    // A number of the record as text, "0" when it is no number.
    std::string numberText(std::string_view field) const;
    // A node shown or hidden; nothing when the layout lacks it.
    void showNode(std::string_view name, bool visible = true);
    void setText(std::string_view name, const std::string& text);

  private:
    platform::Value m_WarData;
};

}  // namespace qorble
