#pragma once

// The chip summoning page (CROSSSCHIP_VIEW): the 18 slots of the temporary bag, the five-tier
// energy carousel with the current tier in front, the cost line, and the summon, one-key,
// collect, sell, galaxy and exchange controls. The server draws every chip and picks the next
// tier; the page only animates what a reply brings.
//
//   ViewManager::getInstance().openView(ViewConst::CROSSSCHIP_VIEW());
//
// A summon or galaxy reply locks every control of the page for its effect: the compose effect
// (1 s), the first chip's flight to the first empty slot (0.3 s), one more chip each 0.1 s, then
// the carousel steps one place each 0.1 s (0.01 s pause) until the new tier is in front. A tier
// outside 1-5 stops the carousel where it is. Chips beyond the free slots are not drawn: the
// next redraw of the bag shows what the server really holds.

#include <array>
#include <deque>
#include <string>

#include "app/core/BaseUI.h"
#include "app/views/common/RichText.h"
#include "platform/Action.h"
#include "platform/Geometry.h"

namespace qorble {

class CrossChipView : public BaseUI {
    PLATFORM_METHODS(CrossChipView)
  public:
    static constexpr int kSlots = 18, kTiers = 5, kOneKeyVip = 3, kRulesPage = 8;
    static constexpr float kComposeTime = 1.0f, kFlyTime = 0.3f, kFillGap = 0.1f;
    static constexpr float kTurnStep = 0.1f, kTurnPause = 0.01f;

    CrossChipView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnCreate() override;
    bool actsOnFlag(const platform::Value& msgId, const platform::Value& msgFlag) const override;
    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    int shownTier() const { return m_tier; }
    // The tier whose box stands in front.
    int frontTier() const;
    bool locked() const { return m_locked; }
    bool oneKey() const { return m_oneKey; }
    // Base chip id per slot, 0 for an empty one.
    const std::array<double, kSlots>& slots() const { return m_slots; }
    std::string costMarkup() const;

    // The page's own confirm for a full chip bag: sure switches the team screen to its chips.
    static void offerChipPanel();

    void OnCloseClick(const platform::Args& args);
    void OnRuleClick(const platform::Args& args);
    void OnCallClick(const platform::Args& args);
    void OnReceiveClick(const platform::Args& args);
    void OnSellClick(const platform::Args& args);
    void OnGalaxyClick(const platform::Args& args);
    void OnUniversalClick(const platform::Args& args);
    void OnOneKeyClick(const platform::Args& args);

  private:
    void drawBag();
    void drawCost();
    void fillSlot(int index, double baseId);
    int firstEmpty() const;
    void startEffect(const platform::Value& tier, std::deque<double> chips);
    void composed();
    void flyFirst();
    void fillNext();
    void turn();
    void stopTurn();
    // One step of the effect, later; a new effect cancels it.
    void after(float seconds, void (CrossChipView::*step)());
    void tapSlot(int index);

    int m_tier = 1;
    bool m_oneKey = false;
    bool m_locked = false;
    double m_universalChip = 0;
    std::deque<double> m_queue;
    std::array<double, kSlots> m_slots{};
    std::array<int, kTiers> m_boxPos{};  // box of tier i + 1 -> position 1-5
    std::array<platform::Vec2, kTiers> m_positions{};
    platform::ActionPtr m_effect;
    RichTextPtr m_cost;
};

}  // namespace qorble
