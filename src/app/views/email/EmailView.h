#pragma once

// The mailbox (EMAIL_VIEW): three tabs (1 system, 2 fight, 3 social) over the mails the
// server keeps. It asks for the whole list each time it is built; every operation's reply
// brings the changed mails back and they are merged in by id. It also counts the new mails
// for the home screen's badge (RedCache::setEmailValue).
//
//   ViewManager::getInstance().openView(ViewConst::EMAIL_VIEW());   // sends GET_EMAILS
//
// A tab lists its mails new first, then newest first. A system mail claims and, when it has a
// text, opens its detail at once; a fight mail's button only shows its caption; a social mail
// accepts or refuses a friend request, or answers a private letter. Mail texts are outside
// text: escaped before the rich text shows them. The client never changes a mail's state.

#include <array>
#include <memory>

#include "app/core/BaseUI.h"
#include "app/views/common/CommonScroll.h"

namespace qorble {

class EmailView : public BaseUI {
    PLATFORM_METHODS(EmailView)
  public:
    static constexpr int kTabs = 3;
    static constexpr int kSlots = 3;
    static constexpr const char* kRowLayouts[kTabs] = {
        "EmailSysItemLayer.csb", "EmailFightItemLayer.csb", "EmailFriendItemLayer.csb"};

    EmailView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnTabClick(const platform::Args& args);
    void OnAllClick(const platform::Args& args);
    void OnCloseClick(const platform::Args& args);
    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    int selectedTab() const { return m_tab; }
    // The mails as last received and merged.
    const platform::Value& mails() const { return m_mails; }
    const std::shared_ptr<CommonScroll>& listOf(int tab) const { return m_lists.at(tab - 1); }

    // The reward slots "Panel_item1".."Panel_item3" under `holder` from the first three
    // entries of a reward list: quality frame, icon (a monster's head) and "name" "x" count in
    // the quality colour. A slot without an entry, or whose entry names no row, is hidden.
    // With `rowStyle` the name has no outline and a text background (the list's rows);
    // otherwise an outline (the detail). `onTap` (type, row) is wired once per slot.
    using SlotTap = std::function<void(const platform::Value& type, const platform::Value& row)>;
    static void fillSlots(const platform::Node& holder, const platform::Value& awards,
                          bool rowStyle, BaseUI* tapOwner = nullptr, SlotTap onTap = nullptr);
    // The entries of a reward list that have exactly three parts, as numbers {type, id, count}.
    static std::vector<std::array<double, 3>> rewardEntries(std::string_view awards);

  private:
    void listTab(int tab);
    void recountBadges();
    void merge(const platform::Value& record);
    void showRewards(const std::vector<platform::Value>& records);
    void fillSystemRow(const platform::NodePtr& row, const platform::Value& mail);
    void fillFightRow(const platform::NodePtr& row, const platform::Value& mail);
    void fillSocialRow(const platform::NodePtr& row, const platform::Value& mail);
    void fillCommon(const platform::NodePtr& row, const platform::Value& mail);
    void onSystemButton(const platform::Value& mail);
    void onAccept(const platform::Value& mail);

    int m_tab = 1;
    platform::Value m_mails = platform::Value::table();
    std::array<std::shared_ptr<CommonScroll>, kTabs> m_lists;
};

}  // namespace qorble
