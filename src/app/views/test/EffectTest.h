#pragma once

// The effect previewer of the debug tools (CLIENT_ORDER_TEST, "/effect"): plays an effect of
// the effect table by id, or an effect file by folder and id ("3,2001" plays
// res/effect/3/2001.csb), steps through its movements and shows the current movement's name.

#include <memory>

#include "app/core/BaseUI.h"
#include "platform/ui/EditBox.h"

namespace qorble {

class FrameAnimation;

class EffectTest : public BaseUI {
    PLATFORM_METHODS(EffectTest)
  public:
    EffectTest(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnClick_ui_btn_red_close_1(const platform::Args& args);
    void OnClick_ui_btn_effectID(const platform::Args& args);
    void OnClick_ui_btn_effect_index(const platform::Args& args);
    void OnClick_ui_btn_effect_index_0(const platform::Args& args);
    void onMovementEvent(const platform::Args& args);

    const std::shared_ptr<FrameAnimation>& effect() const { return m_effect; }
    int movementIndex() const { return m_index; }

  private:
    void clear();
    void play(std::shared_ptr<FrameAnimation> effect);

    platform::ui::EditBoxPtr m_idBox;
    platform::ui::EditBoxPtr m_pathBox;
    std::shared_ptr<FrameAnimation> m_effect;
    int m_index = 0;
};

}  // namespace qorble
