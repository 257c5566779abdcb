#pragma once

// Chip strengthening (CHIPSTRENGTHEN_VIEW, opened with a chip record): up to five unworn chips
// are fed to one chip. Shows the chip and the five material cells, the level, value and power
// with the preview of the gain, the experience bars (the preview never runs past the current
// level) and the coin line; fills the cells by itself (lowest star first) and sends the
// request. The server computes the outcome: the reply re-reads the chip, plays the effect for a
// second (every control is ignored meanwhile) and then clears the materials.
//
//   ViewManager::getInstance().openView(ViewConst::CHIPSTRENGTHEN_VIEW(), chip);
//   strengthen->updateView(ids);   // the material chooser's hand-back

#include <functional>
#include <string>

#include "app/core/BaseUI.h"

namespace qorble {

class ChipStrengthenView : public BaseUI {
    PLATFORM_METHODS(ChipStrengthenView)
  public:
    static constexpr std::size_t kMaxMaterials = 5;

    ChipStrengthenView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    // The list becomes the material list; redraws.
    void updateView(const platform::Value& ids);
    void updateViewFromArgs(const platform::Args& args);

    // The level the gained experience lifts a chip to: level L with `exp` E inside it, of a star
    // and with highest level M. Meeting a threshold exactly counts as the level.
    static double getAfterLevel(double level, double exp, double maxLevel, double gain, double star);
    // The experience the listed main-bag chips give.
    static double calculExp(const platform::Value& ids);

    const platform::Value& chip() const { return m_chip; }
    const platform::Value& materials() const { return m_materials; }

  private:
    void draw();
    void drawCell(int cell, const platform::Value& chip);
    void drawLines(const platform::Value& row, double afterLevel);
    bool checkFull(const platform::Value& row) const;
    void autoAddChip();
    void openMaterials();
    void strengthen();
    void toggleChip(int direction);
    void playStrengthenEffect();
    // A control's action, ignored while the effect plays.
    void bind(const std::string& name, float pressed,
              std::function<void(ChipStrengthenView&)> action);

    platform::Value m_chip;
    platform::Value m_materials;
    bool m_busy = false;
};

}  // namespace qorble
