#pragma once

// The chat screen (CHAT_VIEW): four tabs (1 world, 2 guild, 3 private, 4 all) over the chat
// store's lists, the message box with its emoticon picker, and on the private tab the
// receiver's name. It keeps no records: each refresh sets the store's whole list into the tab's
// list widget and scrolls to the newest at the bottom.
//
//   ViewManager::getInstance().openView(ViewConst::CHAT_VIEW(),
//                                       Value::record({{"channel", 3}, {"name", "阿狸"}}));
//   functions::dispatchGlobalEvent("global_chat_privte", {Value("阿狸")});   // when open
//
// Outside text is never markup: a message is escaped before the rich text shows it, so its
// emoticon codes are the only thing in it that takes effect; names and red-packet wishes are
// plain text. A row's avatar opens the sender's card; a red-packet row opens the packet.
//
// Rows share one layout, drawn for another player's message and mirrored for the player's own.

#include <array>
#include <memory>

#include "app/core/BaseUI.h"
#include "app/views/chat/FacePicker.h"
#include "app/views/common/CommonScroll.h"
#include "platform/ui/EditBox.h"

namespace qorble {

class RichText;

class ChatView : public BaseUI {
    PLATFORM_METHODS(ChatView)
  public:
    static constexpr const char* kRowLayout = "ChatItemLayer.csb";
    static constexpr const char* kPrivateEvent = "global_chat_privte";
    static constexpr float kWrapWidth = 340;
    static constexpr float kMinBubbleWidth = 99;
    static constexpr float kMinBubbleHeight = 40;
    static constexpr float kBubblePadWidth = 36;
    static constexpr float kBubblePadHeight = 40;
    static constexpr float kScrollTime = 1;

    ChatView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    // The refresh for a channel (also run on every tab selection with the tab).
    void AcceptChatMessage(const platform::Args& args);
    // Tab selection: the argument, else the tab selected before, else 1.
    void OnSelectCannel(const platform::Args& args);
    void OnPrivateChat(const platform::Args& args);
    void OnSendClick(const platform::Args& args);
    void OnTabClick(const platform::Args& args);
    void OnCloseClick(const platform::Args& args);
    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    int selectedTab() const { return m_tab; }
    // The list widget of a tab; null until the tab was first shown.
    const std::shared_ptr<CommonScroll>& listOf(int tab) const { return m_lists.at(tab - 1); }
    // The rich text of a drawn row; null for a red-packet row or a row never drawn.
    static std::shared_ptr<RichText> bubbleText(const platform::NodePtr& row);

  private:
    std::shared_ptr<CommonScroll>& listFor(int tab);
    void fillRow(const platform::NodePtr& row, const platform::Value& record);
    void refreshBadges();
    void onHeadClick(const platform::Value& record);

    int m_tab = 0;
    std::array<std::shared_ptr<CommonScroll>, 4> m_lists;
    platform::ui::EditBoxPtr m_msgBox;
    platform::ui::EditBoxPtr m_nameBox;
    std::unique_ptr<FacePicker> m_faces;
};

}  // namespace qorble
