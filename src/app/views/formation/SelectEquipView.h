#pragma once

// The equipment chooser (SELECTEQUIP_VIEW). Mode 1 ({mode 1, type, monsterId}) lists the pieces
// of one slot type and sends the wear request for the one picked; the hide switch leaves out
// worn pieces. Mode 2 ({mode 2, equipData}) lists the pieces that may be used up to refine that
// piece and hands the pick to the refine screen without a request. Any wear reply redraws the
// team screen and closes the chooser.
//
//   ViewManager::getInstance().openView(ViewConst::SELECTEQUIP_VIEW(),
//       Value::record({{"mode", 1}, {"type", 2}, {"monsterId", monster["id"]}}));

#include <vector>

#include "app/core/BaseUI.h"
#include "app/views/formation/ChooserList.h"

namespace qorble {

class SelectEquipView : public BaseUI {
    PLATFORM_METHODS(SelectEquipView)
  public:
    SelectEquipView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    // Mode 1: the unworn pieces of the type by star, after the worn ones unless hidden.
    static std::vector<platform::Value> wearCandidates(double type, bool hideWorn);
    // Mode 2: unworn, same type and star, never strengthened nor refined, not the piece itself.
    static std::vector<platform::Value> refineCandidates(const platform::Value& piece);

    const std::vector<platform::Value>& listed() const { return m_list.records(); }
    // What a tap on the check control does: the switch set, its tick shown, the list rebuilt.
    void setHideWorn(bool hide);

  private:
    void rebuild();
    void loadItem(const platform::NodePtr& item, int row);
    void pick(int row);

    int m_mode = 1;
    platform::Value m_data;
    bool m_hideWorn = true;
    ChooserList m_list;
};

}  // namespace qorble
