#pragma once

// The dialogue layer (GUIDE_DIALOGUE_VIEW, z-order 401): plays the lines of one DialogConfig
// dialogue, one line a touch, with the speaker's portrait on the side the line names, and
// finishes the caller's order after the last line. The tutorial's dialogue steps and the
// battle's dialogue records both use it.
//
//   DialogueLayer::getInstance()->setDialogue(2001, stepRecord);
//   // line 1 shows at once; each touch shows the next; the touch after the last raises
//   // "global_dialogue_finish" (stepRecord), hides the layer and finishes stepRecord's order
//
// While shown it takes every touch (its catcher lies above its other nodes), so nothing below
// can be pressed; views above it (the skip button) keep their own touches. A dialogue without
// lines finishes at once.

#include <memory>

#include "app/core/BaseUI.h"

namespace qorble {

class DialogueLayer : public BaseUI {
    PLATFORM_METHODS(DialogueLayer)
  public:
    DialogueLayer(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    static std::shared_ptr<DialogueLayer> getInstance();

    void setDialogue(double dialogId, const platform::Value& event);
    void hide();

    // 0 while idle; otherwise the 1-based line shown.
    int lineIndex() const { return m_index; }

  private:
    void showNextLine();
    void finishDialogue();

    int m_index = 0;
    platform::Value m_dialogId;
    platform::Value m_event;
    platform::Value m_lines;
};

}  // namespace qorble
