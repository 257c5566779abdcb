#pragma once

// The yes/no confirmation (CONFIRMTIPVIEW in layer 11, RECONNECTTIPVIEW in layer 500): a
// rich-text content and two buttons. Each open replaces the content, the callbacks and the
// labels it is given (a label not given stays as it was) and replays the pop-in. A button
// closes the dialog first and then runs its callback, so a callback may open the next
// confirmation at once.
//
//   uifunctions::showConfirmTip(Value(XmlParse::escapeText(name) + "?"), sureFunc);
//
// The content is markup: text from outside goes in escaped (XmlParse::escapeText).

#include "app/core/BaseUI.h"
#include "app/views/common/RichText.h"

namespace qorble {

class ConfirmTipView : public BaseUI {
    PLATFORM_METHODS(ConfirmTipView)
  public:
    static constexpr float kPopInSeconds = 0.4f;
    static constexpr float kPopInFrom = 0.5f;

    ConfirmTipView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void setData(const platform::Value& vData) override;
    void OnSureClick(const platform::Args& args);
    void OnCancelClick(const platform::Args& args);

    const RichTextPtr& getContent() const { return m_content; }
    // The dialogs' pop-in: from half size to full over kPopInSeconds with a slight overshoot.
    static void popIn(const platform::NodePtr& panel);

  private:
    void answer(std::string_view funcKey);

    RichTextPtr m_content;
};

}  // namespace qorble
