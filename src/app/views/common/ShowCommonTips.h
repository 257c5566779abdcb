#pragma once

// Toasts: short floating messages over everything on screen. Each shows up at the middle of the
// screen, stays a second, then rises out of the top in 1.5 s and is removed; newer toasts push
// the older ones up. The layer takes no touches and goes away with its last toast. Texts are
// rich text: outside text (a server's message) goes in through XmlParse::escapeText.
//
//   functions::showCommonTips("3000070");     // a message-table key, or the text itself

#include <memory>
#include <utility>
#include <vector>

#include "app/views/common/RichText.h"
#include "platform/Node.h"
#include "platform/Value.h"
#include "platform/ui/Layer.h"

namespace qorble {

class ShowCommonTips {
  public:
    static constexpr const char* kBackground = "resource/bg/bg_tipbg.png";
    static constexpr const char* kFont = "res/ui/resource/font/simhei.ttf";
    static constexpr float kFontSize = 25;
    static constexpr float kPadding = 10;  // around the text, width and height
    static constexpr float kGap = 2;       // between stacked toasts
    static constexpr float kStill = 1;     // seconds before rising
    static constexpr float kRise = 1.5f;   // seconds to rise
    static constexpr float kAboveTop = 200;

    // The layer of the running scene; made when there is none.
    static ShowCommonTips& getInstance();
    static bool isInstance();
    static void destroyInstance();

    // One toast with the message-table text of the key, or the message as it came.
    void showTips(const platform::Value& message);

    const platform::ui::LayerPtr& getLayer() const { return layer_; }
    // The toasts on screen (their backgrounds), oldest first.
    const std::vector<platform::NodePtr>& getTips() const { return tips_; }
    // Their rich texts, in the same order.
    const std::vector<RichTextPtr>& getTipTexts() const { return texts_; }

    ShowCommonTips();
    ~ShowCommonTips();

  private:
    std::pair<platform::NodePtr, RichTextPtr> makeTip(const std::string& text) const;
    void removeTip(const platform::Node* tip);

    platform::ui::LayerPtr layer_;
    std::vector<platform::NodePtr> tips_;
    std::vector<RichTextPtr> texts_;
};

namespace functions {
// The toast of a message: the message table's text for a key it holds, else the message.
void showCommonTips(const platform::Value& message);
}  // namespace functions

}  // namespace qorble
