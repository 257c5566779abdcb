#pragma once

// The markup test screen of the debug tools (TEST_VIEW, "/testview"): one rich-text block that
// uses every tag of the markup (fonts with outline, colour, size and name, nested fonts, links,
// pictures, an embedded monster cell, line breaks, wrapping, an emoticon, a button), a button
// that connects to the developers' test server, a button to the name-table dump, and a
// console line for every reply that reaches it (secrets hidden).

#include <memory>

#include "app/core/BaseUI.h"

namespace qorble {

class RichText;

class testView : public BaseUI {
    PLATFORM_METHODS(testView)
  public:
    static constexpr const char* kSample =
        "<font outline=\"0,0,0;2\" color=\"255,255,0\" size=\"26\">描边黄字</font>"
        "<font color=\"0,255,0\">绿色<font size=\"30\" color=\"255,0,0\">嵌套的红色大字</font></font>"
        "<font name=\"resource/font/simhei.ttf\">黑体</font><br/>"
        "<a href=\"link_1\">一个链接</a>"
        "<img src=\"resource/common/common_xing.png\" offsety=\"4\" width=\"30\"/>"
        "<node csb=\"MonsterTechMonItem2Layer.csb\" data=\"4003\"/><br/>"
        "一段很长的文字会在四百五十的宽度处自动换行，表情也一样排在行里[05]"
        "<button href=\"button_1\" src=\"resource/common/common_btn1.png\" color=\"255,0,0\">按钮</button>";
    static constexpr float kWrapWidth = 450;
    static constexpr float kLineSpace = 2;

    testView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);
    void OnCreate() override;

    void OnClick_ui_btn_1(const platform::Args& args);
    void OnClick_ui_btn_2(const platform::Args& args);
    void onRichNode(const platform::Args& args);
    void onRichLink(const platform::Args& args);
    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    const std::shared_ptr<RichText>& sample() const { return m_rich; }

  private:
    std::shared_ptr<RichText> m_rich;
};

}  // namespace qorble
