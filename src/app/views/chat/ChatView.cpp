/*
 * Shows the chat by tab and sends what the player types. Opening, a tab click and a private chat
 * event all go through OnSelectCannel, which ends in AcceptChatMessage, the same handler that new
 * messages trigger. That handler reloads the visible list from ChatCache, clears the unread
 * counters of what is shown and redraws the badges. Rows are filled by fillRow, which has to cope
 * with a row that showed another record before.
 */
#include "app/views/chat/ChatView.h"

#include "app/cache/ChatCache.h"
#include "app/cache/Player.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/common/FunctionsView.h"
#include "app/common/RowUtils.h"
#include "app/const/EventConfig.h"
#include "app/manager/RedBagManager.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/ChatService.h"
#include "app/utils/FunctionsObjects.h"
#include "app/views/chat/ClientTestOrder.h"
#include "app/views/common/CellRecord.h"
#include "app/views/common/RichText.h"
#include "app/views/common/UIFunction.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;

namespace {

// Tab numbers are also channel numbers, except kAll, which is only a way of viewing: where a
// channel is needed it becomes kWorld.
constexpr int kWorld = 1;
constexpr int kPrivate = 3;
constexpr int kAll = 4;
constexpr int kTabs = 4;

// Keys under which a row and its nodes keep their own state between fills.
constexpr const char* kRichKey = "__chat_rich__";
constexpr const char* kOtherX = "__other_x__";
constexpr const char* kOtherAnchorX = "__other_ax__";
// The nodes of a row that change sides.
constexpr const char* kSided[] = {"btn_head", "Image_vip", "Text_name",
                                  "Image_rank", "Image_bubble", "Image_redbag"};

NodePtr bound(const NodePtr& row, std::string_view name) {
    return functions::getBoundNode(*row, name);
}

// A tab number 1-4 from a value; nothing for anything else.
std::optional<int> tabOf(const Value& value) {
    const auto number = value.toNumber();
    // The range is tested before the cast, so a huge number is refused without being converted.
    // 2.5 fails the last test, as it differs from 2.
    if (!number || *number < 1 || *number > kTabs || *number != static_cast<int>(*number))
        return std::nullopt;
    return static_cast<int>(*number);
}

void setText(const NodePtr& node, const std::string& text) {
    if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(node)) label->setString(text);
}

// Puts the node on the player's own side (mirrored) or back on the other side.
void placeSide(const NodePtr& node, float rowWidth, bool mine) {
    if (!node) return;
    // The layout's position and anchor are saved once, at first use. Mirroring the current values
    // instead would flip a reused row back and forth.
    if (!node->hasUserData(kOtherX)) {
        node->setUserData(kOtherX, node->getPositionX());
        node->setUserData(kOtherAnchorX, node->getAnchorPoint().x);
    }
    const auto x = static_cast<float>(node->getUserData(kOtherX).toNumber().value_or(0));
    const auto ax = static_cast<float>(node->getUserData(kOtherAnchorX).toNumber().value_or(0));
    // In a row 600 wide, a node at x 40 with anchor 0 moves to x 560 with anchor 1, so it keeps
    // its distance from the edge.
    node->setPositionX(mine ? rowWidth - x : x);
    node->setAnchorPoint({mine ? 1 - ax : ax, node->getAnchorPoint().y});
}

}  // namespace

ChatView::ChatView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    m_msgBox = editBoxFor("TextField_msg");
    m_nameBox = editBoxFor("TextField_name");
    const Value viewData = getData();
    if (m_nameBox && viewData.get("name").isText()) m_nameBox->setText(viewData.get("name").asText());
    listenGlobalEvent(EVENT_DEFINE::ACCEPT_CHAT_MESSAGE, "AcceptChatMessage");
    listenGlobalEvent(kPrivateEvent, "OnPrivateChat");
    // All tab buttons share one handler, which tells them apart by node tag, so the tags in the
    // layout have to be the tab numbers.
    for (int tab = 1; tab <= kTabs; ++tab)
        if (auto button = ui("btn_tab" + std::to_string(tab))) bindButtonClick(button, "OnTabClick");
    if (auto send = ui("btn_send")) bindButtonClick(send, "OnSendClick");
    if (auto close = ui("btn_close")) bindButtonClick(close, "OnCloseClick");
    // A missing or invalid channel opens the world tab. This call also does the first drawing of
    // list and badges.
    OnSelectCannel({Value(tabOf(viewData.get("channel")).value_or(kWorld))});
    // The picker is given the message box, so it can only be made once m_msgBox is set.
    m_faces = std::make_unique<FacePicker>(*this, ui("btn_face"), ui("Panel_face"), m_msgBox);
}

std::shared_ptr<CommonScroll>& ChatView::listFor(int tab) {
    // Each tab gets its own list at first use, kept at index tab - 1. The reference lets the new
    // list be stored in place; it stays null, to be tried again next time, if the scroll node is
    // not found.
    auto& list = m_lists[tab - 1];
    if (list) return list;
    // Tabs 1, 2 and 4 put their lists on the same scroll node; only the private tab has its own.
    auto scroll = ui<platform::ui::ScrollView>(tab == kPrivate ? "ScrollView_private"
                                                              : "ScrollView_main");
    if (!scroll) return list;
    // The list lives and dies with this view.
    list = CommonScroll::create(scroll, std::string(kRowLayout),
                                [this](const NodePtr& row, const Value& record, int) {
                                    fillRow(row, record);
                                });
    return list;
}

void ChatView::OnSelectCannel(const Args& args) {
    // An invalid argument keeps the present tab, or picks the world tab if none has been chosen.
    const int tab = tabOf(args.empty() ? Value() : args[0]).value_or(m_tab > 0 ? m_tab : kWorld);
    m_tab = tab;
    for (int other = 1; other <= kTabs; ++other) {
        auto button = ui<Widget>("btn_tab" + std::to_string(other));
        if (!button) continue;
        button->setBright(other != tab);
        // The open tab's button takes no touches, so it cannot be chosen again.
        button->setTouchEnabled(other != tab);
    }
    if (auto panel = ui("Panel_name")) panel->setVisible(tab == kPrivate);
    // m_tab has to be set by now, because AcceptChatMessage compares the channel with it to decide
    // whether to redraw.
    AcceptChatMessage({Value(tab)});
}

void ChatView::AcceptChatMessage(const Args& args) {
    // A call without a usable channel gives 0, which equals no tab: only the all tab then reloads,
    // and the badges are refreshed in any case.
    int channel = static_cast<int>(args.empty() ? 0 : args[0].toNumber().value_or(0));
    if (channel == kAll) channel = kWorld;
    // A message of channel 2 arriving on tab 1 skips the list and only raises its badge.
    if (m_tab == kAll || m_tab == channel) {
        if (auto& list = listFor(m_tab)) {
            if (auto main = ui("ScrollView_main")) main->setVisible(m_tab != kPrivate);
            if (auto own = ui("ScrollView_private")) own->setVisible(m_tab == kPrivate);
            list->setDataList(ChatCache::getMessageList(Value(m_tab)));
            list->scrollToBottom(kScrollTime);
        }
        // Only the counters of what this tab shows: a private message that arrives while the
        // all tab is open stays unread.
        if (m_tab == channel) ChatCache::clearNewMsgCountBy(Value(channel));
        if (m_tab == kAll) {
            ChatCache::clearNewMsgCountBy(Value(kWorld));
            ChatCache::clearNewMsgCountBy(Value(2));
        }
    }
    // Runs after the counters are cleared, so the tab being read loses its badge in the same call.
    refreshBadges();
}

void ChatView::refreshBadges() {
    for (int tab = 1; tab <= kTabs; ++tab) {
        const std::string n = std::to_string(tab);
        uifunctions::refreshRedPoint(ui("Image_red" + n), ui("Text_red" + n),
                                     Value(ChatCache::getNewMsgCountBy(Value(tab))));
    }
}

void ChatView::OnPrivateChat(const Args& args) {
    const Value name = args.empty() ? Value() : args[0];
    // The box is filled before the tab is switched. A name that is neither text nor number empties
    // it, so the previous partner's name does not stay.
    if (m_nameBox) m_nameBox->setText(name.isText() || name.isNumber() ? name.toText() : "");
    OnSelectCannel({Value(kPrivate)});
}

void ChatView::OnTabClick(const Args& args) {
    auto sender = args.empty() ? nullptr : args[0].asObjectOf<platform::Node>();
    if (!sender) return;
    OnSelectCannel({Value(sender->getTag())});
}

void ChatView::OnSendClick(const Args&) {
    const std::string message = m_msgBox ? m_msgBox->getText() : std::string();
    // Comes before all other checks: a text that analysis accepts is not sent as chat, whatever
    // the tab.
    if (ClientTestOrder::getInstance().analysis(message)) return;
    const int channel = m_tab == kAll ? kWorld : m_tab;
    // Stays nil on every tab but the private one, where an empty name stops the sending.
    Value roleName;
    if (m_tab == kPrivate) {
        const std::string name = m_nameBox ? m_nameBox->getText() : std::string();
        if (name.empty()) {
            showTips(Value(3000001));
            return;
        }
        roleName = Value(name);
    }
    // Trimming serves only this test: a text of blanks is refused, but the message goes out with
    // its blanks as typed.
    if (rows::trim(message).empty()) {
        showTips(Value(3000002));
        return;
    }
    ChatService::sendMessage(channel, message, roleName);
}

void ChatView::OnCloseClick(const Args&) {
    ViewManager::getInstance().openView(ViewConst::MAIN_VIEW());
}

void ChatView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    // The box is emptied on the success reply, not on sending, so a message that fails is still
    // there to send again.
    if (msgId.toNumber() == MsgID::SEND_CHATMSG && msgFlag.toNumber() == 1.0 && m_msgBox)
        m_msgBox->setText("");
}

std::shared_ptr<RichText> ChatView::bubbleText(const NodePtr& row) {
    return row ? row->getUserData(kRichKey).asObjectOf<RichText>() : nullptr;
}

void ChatView::fillRow(const NodePtr& row, const Value& record) {
    // Set first, so the click handlers wired below get the record the row shows at the time of the
    // click.
    CellRecord::set(row, record);
    const bool mine = record.get("roleid").toNumber() == Player::getRoleId().toNumber() &&
                      !record.get("roleid").isNil();
    const float width = row->getContentSize().width;
    for (const char* name : kSided) placeSide(bound(row, name), width, mine);

    CellRecord::wire(*this, row, "btn_head", [this](const Value& shown) { onHeadClick(shown); });
    setImage(bound(row, "Image_head"), functions::getRoleIcon(record.get("icon")));
    setImage(bound(row, "Image_vip"), functions::getVipIconbyVip(record.get("vipLevel")));
    setText(bound(row, "Text_name"), functions::boundOutsideText(record.get("senderName").toText(),
                                                                 functions::kOutsideNameChars));
    if (auto rank = bound(row, "Image_rank")) rank->setVisible(false);

    // A record with a hongBaoInfoId is drawn as a red packet. Both images are set each time, since
    // the row may have shown the other kind before.
    const bool packet = !record.get("hongBaoInfoId").isNil();
    auto bubble = bound(row, "Image_bubble");
    auto packetImage = bound(row, "Image_redbag");
    if (bubble) bubble->setVisible(!packet);
    if (packetImage) packetImage->setVisible(packet);
    const std::string content = record.get("content").toText();
    if (packet) {
        setText(bound(row, "Text_redbag"), functions::boundOutsideText(content));
        CellRecord::wire(*this, row, "Image_redbag", [](const Value& shown) {
            RedBagManager::getInstance().openFromChat(shown.get("hongBaoInfoId"));
        });
        // A packet has no bubble text, so the rich text and the bubble size are left alone.
        return;
    }
    if (!bubble) return;
    auto rich = bubbleText(row);
    if (!rich) {
        rich = RichText::create(std::dynamic_pointer_cast<platform::ui::Text>(bound(row, "Text_content")),
                                kWrapWidth);
        // Kept on the row, so that a reused row gets new text in the same RichText and does not
        // create another.
        row->setUserData(kRichKey, Value(rich));
    }
    rich->setText(functions::outsideMarkup(content));
    // Measured after setText, as the bubble is sized from the wrapped text; the minimum sizes keep
    // a very short message in a full bubble.
    const platform::Size text = rich->getContentSize();
    const platform::Size size{std::max(text.width, kMinBubbleWidth) + kBubblePadWidth,
                              std::max(text.height, kMinBubbleHeight) + kBubblePadHeight};
    bubble->setContentSize(size);
    // Half the padding goes to the left and half above: y is counted down from the bubble's top
    // edge and so has to follow its new height.
    rich->setPosition({kBubblePadWidth / 2, size.height - kBubblePadHeight / 2});
}

void ChatView::onHeadClick(const Value& record) {
    const Value roleId = record.get("roleid");
    // A tap on one's own head shows a tip and does not open the player view.
    if (!roleId.isNil() && roleId.toNumber() == Player::getRoleId().toNumber()) {
        showTips(Value(3000070));
        return;
    }
    ViewManager::getInstance().openView(ViewConst::PLAYERINFO_VIEW(), roleId);
}

// The events and buttons above are bound to these methods by name, so a renamed handler has to be
// changed in both places.
PLATFORM_DEFINE_METHODS(ChatView, (BaseUI)) {
    t.add("AcceptChatMessage", &ChatView::AcceptChatMessage);
    t.add("OnSelectCannel", &ChatView::OnSelectCannel);
    t.add("OnPrivateChat", &ChatView::OnPrivateChat);
    t.add("OnSendClick", &ChatView::OnSendClick);
    t.add("OnTabClick", &ChatView::OnTabClick);
    t.add("OnCloseClick", &ChatView::OnCloseClick);
}

}  // namespace qorble
