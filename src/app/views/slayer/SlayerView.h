#pragma once

// The slayer page (SLAYER_VIEW, class `SlayerView`): one target monster to tap. Each tap spends
// kills (SLAYER_KILL, with the kill-all switch's state); the reply's hits are played 0.12 s
// apart, each taking its multiplier off the target's HP, with the multiplier picture and a
// shake for 2, 4 and 8, two flying reward icons and the hit effect; 0.3 s after the last a dead
// target gives way to the next and the rewards pop up. Kills refill on a countdown, are bought
// at the configured prices (GameConfig 25) or restored by an item.
//
//   ViewManager::getInstance().openView(ViewConst::SLAYER_VIEW());   // asks SLAYER_BASE itself
//
// The first base reply is kept whole; later ones bring only `nextTime` and `nowCount`, the page
// tracks the target, its HP and the purchases itself. Every delay is an action of the view,
// so closing the page mid-hits stops everything. A target row that is missing or has no HP
// shows an empty bar (and a log line) rather than dividing by it.

#include <memory>
#include <string>
#include <vector>

#include "app/core/BaseUI.h"
#include "platform/Geometry.h"

namespace qorble {

class SlayerView : public BaseUI {
    PLATFORM_METHODS(SlayerView)
  public:
    static constexpr float kHitPause = 0.12f;
    static constexpr float kDeathDelay = 0.3f;
    static constexpr float kCountDelay = 1.0f;
    static constexpr std::size_t kCountAtOnce = 15;  // more landed icons than this count at once
    static constexpr int kVipForKillAll = 3;
    static constexpr int kRestoreCurrency = 7;
    static constexpr int kExpPerHit = 43;
    static constexpr int kGoldPerHit = 77;

    SlayerView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    void OnKillClick(const platform::Args& args);
    void OnKillAllClick(Widget& sender);
    void OnCloseClick(const platform::Args& args);
    void onLevelUp(const platform::Args& args);

    // The page's counters (the first base reply, kept up to date).
    platform::Value counters() const { return m_base; }
    platform::Value heldHp() const { return m_hp; }
    std::size_t landedIcons() const { return m_landed.size(); }
    int playing() const { return m_playing; }

  private:
    struct Landed {
        std::weak_ptr<platform::Node> icon;
        int kind;
        double multiplier;
    };

    void onBase(const platform::Value& reply);
    void onKill(const platform::Value& reply);
    void onBought();
    void drawTarget(bool afterKill);
    void drawHp();
    void hit(double multiplier);
    void finishKill(const platform::Value& reply);
    void flyIcon(const char* frame, int kind, double multiplier);
    void land(const platform::NodePtr& icon, int kind, double multiplier);
    void countLanded();
    void restartCountdown();
    void restartBobbing();
    bool killAllAllowed() const;

    platform::Value m_base;
    platform::Value m_hp;
    double m_seconds = 0;
    int m_targets = 0;
    int m_switchLevel = 0;
    double m_perPurchase = 0;
    std::vector<std::string> m_prices;
    std::vector<std::string> m_speech;
    bool m_lastOneKey = false;
    int m_playing = 0;
    bool m_speaking = false;
    platform::Vec2 m_rest;
    std::vector<Landed> m_landed;
};

}  // namespace qorble
