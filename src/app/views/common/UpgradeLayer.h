#pragma once

// The level-up pop-up (UPGRADE_LEVEL, layer 403): the new level in animated digits, stamina and
// slayer attempts before and after, and the level-up sound. A touch anywhere while it shows
// closes it half a second later. The global event centre opens it.
//
//   view data {preLevel, level, preFagtiue, fagtiue, preCount, count}
//
// A level outside 1-999 shows no digits and plays no sound.

#include <vector>

#include "app/core/BaseUI.h"

namespace qorble {

class UpgradeLayer : public BaseUI {
    PLATFORM_METHODS(UpgradeLayer)
  public:
    static constexpr const char* kSound = "sound/lvlup.mp3";
    static constexpr float kCloseDelay = 0.5f;

    UpgradeLayer(const CreateKey& key, ViewEntryPtr entry, platform::Value data);
    ~UpgradeLayer() override;

    // The digit nodes in use, highest digit first (empty outside 1-999).
    const std::vector<platform::NodePtr>& getDigitNodes() const { return m_digits; }

  private:
    bool onTouchBegan();
    void showLevel(const platform::Value& level);

    NodeTouchEvent m_touch;
    bool m_closing = false;
    std::vector<platform::NodePtr> m_digits;
};

}  // namespace qorble
