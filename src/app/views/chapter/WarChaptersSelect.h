#pragma once

// The chapter page (FIGHT_STAGE, class `WarChaptersSelect`): three difficulty buttons and the
// chapter buttons of the difficulty shown. It opens on its GET_ENABLE_CHAPTER_INFO reply
// (difficulty 1 unless the opener names one) and draws each such reply: the chapters 1 to
// `maxNum` are enabled. Every draw but the first closes and opens the cloud over the map.
//
//   ViewManager::getInstance().openView(ViewConst::FIGHT_STAGE(),
//       Value::record({{"jumpChapterID", 2003}}), 2);   // elite, scrolled to chapter 2003 once
//
// A chapter button opens the pass list of (difficulty, index) after its reply. A difficulty
// above the player's level says so (9000021) and asks nothing.

#include <optional>

#include "app/core/BaseUI.h"

namespace qorble {

class WarChaptersSelect : public BaseUI {
    PLATFORM_METHODS(WarChaptersSelect)
  public:
    static constexpr int kLockedText = 9000021;
    static constexpr float kCloudSpeed = 2;
    static constexpr float kCloudOpenDelay = 0.6f;

    WarChaptersSelect(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    void OnClick_ui_btn_war_1(const platform::Args& args);
    void OnClick_ui_btn_war_2(const platform::Args& args);
    void OnClick_ui_btn_war_3(const platform::Args& args);

    int currentType() const { return m_type; }

  private:
    void draw(const platform::Value& reply);
    void playCloud();
    void jumpToChapter();
    void selectType(int type);
    void openChapter(int index);

    int m_type;
    int m_chapterButtons = 0;
    bool m_firstDraw = true;
    platform::Value m_jumpChapterID;
    platform::Value m_chapterInfo;
};

}  // namespace qorble
