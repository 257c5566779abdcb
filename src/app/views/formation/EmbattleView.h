#pragma once

// The battle-position screen (EMBATTLE_VIEW): the six battle positions with the monsters on
// them; the player drags a monster onto another position and the server makes the move with
// EMBATTLE_MONSTERS (the monster standing there, if any, takes the dragged one's place).
//
// One drag at a time: a lock is set from the press on a monster until the drag ends, or, when
// the monster was dropped on another position, until the request's answer. A refused request
// never reaches the views, so the screen also ends the drag on the reply dispatch's refusal
// notice for its message and on a lost connection; otherwise the lock would hold for good.
//
//   ViewManager::getInstance().openView(ViewConst::EMBATTLE_VIEW());

#include <array>

#include "app/core/BaseUI.h"
#include "platform/Geometry.h"

namespace qorble {

class EmbattleView : public BaseUI {
    PLATFORM_METHODS(EmbattleView)
  public:
    EmbattleView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    bool actsOnFlag(const platform::Value& msgId, const platform::Value& msgFlag) const override;
    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    // The touch listener over the whole screen.
    bool onTouchBegan(platform::Touch& touch);
    void onTouchMoved(platform::Touch& touch);
    void onTouchEnded(platform::Touch& touch);
    void onTouchCancelled(platform::Touch& touch);

    // The end of a drag that went to the server: flag 1 swaps, anything else slides back.
    void movingToNewPos(const platform::Value& flag);
    void onRequestRefused(const platform::Args& args);
    void onConnectionLost(const platform::Args& args);

    // Whether a drag or its request is under way.
    bool isLocked() const { return m_lock; }

  private:
    struct Image {
        platform::NodePtr node;
        int position = 0;          // the position it stands on
        platform::Value monster;   // nil: no monster, the image hidden
    };

    platform::Vec2 relative(const platform::Touch& touch) const;
    // The first position whose rectangle holds the point; 0 for none.
    int positionAt(platform::Vec2 point) const;
    platform::Vec2 anchorOf(int position) const;
    int imageOn(int position) const;
    void drawPlate(int position);
    void slide(int image, int position);
    void exchangeMonster(int dragged, int other);
    void endDrag();

    platform::NodePtr m_background;
    std::array<platform::NodePtr, 7> m_panels{};
    std::array<Image, 7> m_images{};
    int m_dragged = 0;  // image number; 0 none
    int m_target = 0;
    bool m_lock = false;
    bool m_waiting = false;  // the drop went to the server
};

}  // namespace qorble
