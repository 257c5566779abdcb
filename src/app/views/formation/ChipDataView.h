#pragma once

// The chip sheet (CHIPDATA_VIEW, opened with {chipdata, monsterId, index}): a chip's name,
// frame, icon, stars, and its level, value and power. Opened from a chip slot of the team
// screen (with `monsterId`) it also steps through the worn chips, changes or takes off the
// shown chip and leads to strengthening; opened for any other chip it only shows. After a step
// the controls act for the shown chip's own wearer and slot. Any WEAR_CHIP reply raises the
// team refresh and closes the sheet.
//
//   ViewManager::getInstance().openView(ViewConst::CHIPDATA_VIEW(),
//       Value::record({{"monsterId", 11}, {"index", 2}, {"chipdata", chip}}));

#include <vector>

#include "app/core/BaseUI.h"

namespace qorble {

class ChipDataView : public BaseUI {
    PLATFORM_METHODS(ChipDataView)
  public:
    ChipDataView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    const platform::Value& shownChip() const { return m_chip; }

  private:
    void draw();
    void showStrengthenParam(const platform::Value& row);
    void toggleChip(int direction);
    void change();
    void putOff();
    void strengthen();
    // The wearer and slot the controls act for: the shown chip's own, else the opener's.
    platform::Value wearer() const;
    platform::Value slot() const;

    bool m_withMonster = false;
    platform::Value m_monsterId;
    platform::Value m_index;
    platform::Value m_chip;
    std::vector<platform::Value> m_worn;  // taken once, at opening
};

}  // namespace qorble
