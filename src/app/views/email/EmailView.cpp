/*
 * Keeps the received mails in one table, m_mails, and draws everything from it. Buttons only send
 * requests or open views; when a successful reply arrives, OnNetMessage replaces or merges the
 * stored records, relists the current tab and recounts the badges. Each tab's list is created when
 * the tab is first shown, and its rows can be filled again with other mails, so every fill sets
 * both states of a mark or button, and tap handlers take the mail the row shows now instead of
 * capturing one.
 */
#include "app/views/email/EmailView.h"

#include <cmath>
#include <map>

#include "app/cache/Cache.h"
#include "app/cache/RedCache.h"
#include "app/common/FunctionsData.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/common/FunctionsTime.h"
#include "app/common/FunctionsView.h"
#include "app/common/RowUtils.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/EmailService.h"
#include "app/utils/Misc.h"
#include "app/views/common/CellRecord.h"
#include "app/views/common/RichText.h"
#include "app/views/common/UIFunction.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;
using platform::ui::TouchEventType;

namespace {

// The two 1s are unrelated: kSystem is compared with a tab number, kNew, kAccepted and kRefused
// with a mail's `state`, and kLetter and kRevengeSubType with its `subType`.
constexpr double kSystem = 1;
constexpr double kNew = 1;
constexpr double kAccepted = 3;
constexpr double kRefused = 4;
constexpr double kLetter = 7;
constexpr double kRevengeSubType = 3;
// Keys of the row's user data: the rich text made for the row, and the width its label had before.
constexpr const char* kRichKey = "__email_rich__";
constexpr const char* kWrapKey = "__email_wrap__";

NodePtr bound(const platform::Node& holder, std::string_view name) {
    return functions::getBoundNode(holder, name);
}

bool isNew(const Value& mail) { return mail.get("state").toNumber() == kNew; }

// The rich text that took the row's label over, made on the row's first fill.
std::shared_ptr<RichText> richOf(const NodePtr& row, std::string_view labelName) {
    // A row filled before returns the rich text it already keeps, so the label is taken over once
    // per row.
    if (auto rich = row->getUserData(kRichKey).asObjectOf<RichText>()) return rich;
    auto label = std::dynamic_pointer_cast<platform::ui::Text>(bound(*row, labelName));
    // Read before RichText::create gets the label; fillSystemRow needs this width again on later
    // fills. A missing label counts as width 0.
    row->setUserData(kWrapKey, label ? label->getContentSize().width : 0.0f);
    auto rich = RichText::create(label);
    row->setUserData(kRichKey, Value(rich));
    return rich;
}

// A role id written in decimal digits, above 0.
std::optional<double> roleIdOf(const Value& value) {
    if (value.isNumber()) {
        const double n = value.asNumber();
        // Below 2^53 a double holds every whole number exactly. Fractions, zero and negative
        // numbers give no id.
        return n > 0 && n == std::floor(n) && n < 9007199254740992.0 ? std::optional(n) : std::nullopt;
    }
    const std::string_view text = rows::trim(value.textView());
    // At most 15 digits stay below 2^53, so the conversion is exact. The digit test also turns
    // away signs, points and exponents: "80002" passes, while "-5", "8.0" and "1e3" give nothing.
    if (text.empty() || text.size() > 15 ||
        text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    const auto n = rows::number(text);
    return n && *n > 0 ? n : std::nullopt;
}

}  // namespace

EmailView::EmailView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    if (auto close = ui("btn_close")) bindButtonClick(close, "OnCloseClick");
    if (auto all = ui("btn_all")) bindButtonClick(all, "OnAllClick");
    for (int tab = 1; tab <= kTabs; ++tab)
        if (auto button = ui("btn_tab" + std::to_string(tab))) bindButtonClick(button, "OnTabClick");
    // Draws the first tab and the badges from the still empty m_mails; the reply to getEmails
    // below brings the mails and draws both again.
    listTab(1);
    recountBadges();
    EmailService::getEmails();
}

void EmailView::OnTabClick(const Args& args) {
    auto sender = args.empty() ? nullptr : args[0].asObjectOf<platform::Node>();
    // The node's tag is the tab number. Other tags are dropped here because listTab uses the
    // number as an index into m_lists and kRowLayouts without checking it.
    if (sender && sender->getTag() >= 1 && sender->getTag() <= kTabs) listTab(sender->getTag());
}

void EmailView::OnAllClick(const Args&) { EmailService::emailAllOperation(m_tab); }

void EmailView::OnCloseClick(const Args&) {
    ViewManager::getInstance().openView(ViewConst::MAIN_VIEW());
}

// Makes `tab` the current one and rebuilds its data from m_mails. It also serves as the refresh
// after a reply, called with the unchanged m_tab.
void EmailView::listTab(int tab) {
    m_tab = tab;
    for (int other = 1; other <= kTabs; ++other)
        if (auto button = ui<Widget>("btn_tab" + std::to_string(other)))
            button->setBright(other != tab);
    uifunctions::setLabel(ui("btn_all"), functions::getString(tab == kSystem ? 3000050 : 3000051));

    Value list = Value::table();
    for (const Value& mail : m_mails.asTable()->array()) {
        if (mail.get("type").toNumber() != tab) continue;
        // The sort works on named fields, so newness is stored as one. It is worked out anew on
        // each listing because a merge may have changed `state`.
        mail.set("isNewEmail", isNew(mail));
        list.asTable()->push(mail);
    }
    // New mails lead and time decides within each group: new at 5, read at 9 and new at 7 are
    // listed as 7, 5, 9.
    functions::sortData(list, {{"isNewEmail", true}, {"time", true}});

    auto& widget = m_lists[tab - 1];
    // Created on the first visit and kept, one per tab since the row layouts differ. Without the
    // scroll node the method ends here, with m_tab and the tab buttons already changed.
    if (!widget) {
        auto scroll = ui<platform::ui::ScrollView>("ScrollView_list");
        if (!scroll) return;
        // The lists live and die with this view.
        widget = CommonScroll::create(scroll, std::string(kRowLayouts[tab - 1]),
                                      [this, tab](const NodePtr& row, const Value& mail, int) {
                                          // Stored before the fill, because the handlers wired by
                                          // the fill functions are handed the row's record, not
                                          // this `mail`.
                                          CellRecord::set(row, mail);
                                          if (tab == 1) fillSystemRow(row, mail);
                                          if (tab == 2) fillFightRow(row, mail);
                                          if (tab == 3) fillSocialRow(row, mail);
                                      });
    }
    widget->setDataList(list);
}

void EmailView::recountBadges() {
    std::array<int, kTabs> counts{};
    for (const Value& mail : m_mails.asTable()->array()) {
        const auto type = mail.get("type").toNumber();
        // The range is tested before the cast to an index: a mail without a type, or with type 4,
        // is counted nowhere.
        if (isNew(mail) && type && *type >= 1 && *type <= kTabs) ++counts[static_cast<int>(*type) - 1];
    }
    int total = 0;
    for (int tab = 1; tab <= kTabs; ++tab) {
        const int count = counts[tab - 1];
        total += count;
        const std::string n = std::to_string(tab);
        if (auto badge = ui("Image_red" + n)) badge->setVisible(count > 0);
        uifunctions::setLabel(ui("Text_red" + n), std::to_string(count));  // no cap here
    }
    // Sent even when it is 0, so the shared count drops once no new mail is left. New mails of 2,
    // 0 and 1 in the tabs give 3.
    RedCache::getInstance().setEmailValue(Value(total));
}

// Copies the record's fields over the stored mail with the same id; fields the record lacks keep
// their values. If {id 31, state 3} arrives for a stored mail of state 1, the state changes and
// its name and time stay. A record whose id is not stored is dropped, so this never adds a mail.
void EmailView::merge(const Value& record) {
    if (!record.isTable()) return;
    for (const Value& mail : m_mails.asTable()->array()) {
        if (!functions::sameId(mail.get("id"), record.get("id"))) continue;
        record.asTable()->forEach(
            [&](const platform::Key& key, const Value& value) { mail.set(key, value); });
        return;
    }
}

// Splits on ';' and then on '&', and skips an entry that is not three numbers instead of failing
// the whole list: "1&20&5;3&7;2&x&1" gives just {1, 20, 5}. Because entries are skipped, positions
// in the result need not match positions in the text.
std::vector<std::array<double, 3>> EmailView::rewardEntries(std::string_view awards) {
    std::vector<std::array<double, 3>> entries;
    for (std::string_view entry : rows::split(awards, ';')) {
        const auto parts = rows::split(entry, '&');
        if (parts.size() != 3) continue;
        std::array<double, 3> numbers{};
        bool ok = true;
        for (std::size_t i = 0; i < 3 && ok; ++i) {
            const auto n = rows::number(parts[i]);
            ok = n.has_value();
            if (ok) numbers[i] = *n;
        }
        if (ok) entries.push_back(numbers);
    }
    return entries;
}

// Adds up equal rewards over all records and shows them in one popup: "1&20&5;3&7&1" and "1&20&2"
// become 7 of (1, 20) followed by 1 of (3, 7).
void EmailView::showRewards(const std::vector<Value>& records) {
    // The map sorts by key, so the order of first appearance is kept separately.
    std::vector<std::pair<double, double>> order;  // (type, id) as first seen
    std::map<std::pair<double, double>, double> counts;
    for (const Value& record : records) {
        const std::string awards = record.get("awards").toText();
        if (!record.get("awards").isText() || awards.empty()) continue;
        for (const auto& [type, id, count] : rewardEntries(awards)) {
            const auto key = std::pair{type, id};
            // Must come before the addition, which creates the key with a count of 0.
            if (!counts.count(key)) order.push_back(key);
            counts[key] += count;
        }
    }
    // Replies without a readable reward, such as a refused request, open no popup.
    if (order.empty()) return;
    Value items = Value::table();
    for (const auto& key : order)
        items.asTable()->push(Value::record(
            {{"type", key.first}, {"baseId", key.second}, {"count", counts[key]}}));
    uifunctions::showGetItems(items);
}

void EmailView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    // With any other flag the mails, the list and the badges stay as they are.
    if (msgFlag.toNumber() != 1.0) return;
    const auto id = msgId.toNumber();
    if (id == MsgID::GET_EMAILS) {
        // The full list replaces the old one, so a mail absent from the reply disappears, and a
        // reply without `emailInfo` empties the mailbox.
        m_mails = Value::table();
        if (auto list = msgData.get("emailInfo").asTable())
            for (const Value& mail : list->array())
                if (mail.isTable()) m_mails.asTable()->push(mail);
    } else if (id == MsgID::EMAIL_OPERATION || id == MsgID::EMAIL_PRIVATEEMAIL) {
        const Value record = msgData.get("roleEmail");
        // Rewards are read from the reply's record, not from the stored mail. A reply to a private
        // letter is only merged; for letters `awards` holds the sender's name, as onAccept uses
        // it.
        if (id == MsgID::EMAIL_OPERATION) showRewards({record});
        merge(record);
    } else if (id == MsgID::EMAIL_ALLOPERATION) {
        std::vector<Value> records;
        if (auto list = msgData.get("emailList").asTable())
            for (const Value& record : list->array()) records.push_back(record);
        showRewards(records);
        for (const Value& record : records) merge(record);
    } else {
        return;
    }
    // A full relist, because a mail that is no longer new also moves down in the order.
    listTab(m_tab);
    recountBadges();
}

// --- rows -----------------------------------------------------------------------------------

void EmailView::fillCommon(const NodePtr& row, const Value& mail) {
    if (auto mark = bound(*row, "Image_new")) mark->setVisible(isNew(mail));
    uifunctions::setLabel(bound(*row, "Text_title"), mail.get("name").toText());
    const auto time = mail.get("time").toNumber();
    uifunctions::setLabel(bound(*row, "Text_time"), functions::getShowTimeString(std::nullopt, time.value_or(0)));
}

void EmailView::fillSystemRow(const NodePtr& row, const Value& mail) {
    fillCommon(row, mail);
    const std::string awards = mail.get("awards").toText();
    const bool hasAwards = mail.get("awards").isText() && !awards.empty();
    const bool hasText = mail.get("content").isText() && !mail.get("content").asText().empty();
    auto rich = richOf(row, "Text_intro");
    // Set on every fill, since the row may have shown a mail of the other kind. Without rewards
    // the text gets back the label width that richOf stored, so richOf has to run first.
    rich->setBRWidth(hasAwards ? 0.0f
                               : static_cast<float>(row->getUserData(kWrapKey).toNumber().value_or(0)));
    rich->setText(functions::outsideMarkup(mail.get("intro").toText()));

    auto button = std::dynamic_pointer_cast<Widget>(bound(*row, "btn_get"));
    uifunctions::setLabel(button, functions::getString(hasAwards ? (isNew(mail) ? 3000052 : 3000053)
                                                    : (isNew(mail) ? 3000054 : 3000055)));
    // Bright as long as a tap has an effect: onSystemButton claims a new mail and opens one with a
    // text. A mail that is neither gets a dim button.
    if (button) button->setBright(isNew(mail) || hasText);
    CellRecord::wire(*this, row, "btn_get", [this](const Value& shown) { onSystemButton(shown); });

    fillSlots(*row, mail.get("awards"), true, this, [](const Value& type, const Value& configRow) {
        const auto kind = type.toNumber().value_or(0);
        if (kind == 3 || kind == 4 || kind == 5) return;  // these slots take no action
        functions::showItemInfo(configRow, type);
    });
}

// Both steps can follow from one tap. The detail opens without waiting for the claim's reply, so
// it is handed the mail as it stands before the merge.
void EmailView::onSystemButton(const Value& mail) {
    if (isNew(mail)) EmailService::emailOperation(mail.get("id"), 1);
    if (mail.get("content").isText() && !mail.get("content").asText().empty())
        ViewManager::getInstance().openView(ViewConst::EMAIL_DETAIL_VIEW(), mail);
}

void EmailView::fillFightRow(const NodePtr& row, const Value& mail) {
    fillCommon(row, mail);
    uifunctions::setLabel(bound(*row, "Text_intro"), mail.get("intro").toText());
    const int caption = mail.get("subType").toNumber() == kRevengeSubType ? 3000056 : 3000057;
    uifunctions::setLabel(bound(*row, "btn_revenge"), functions::getString(caption));
    // The subtype is read again from the mail shown at the tap, so the tip matches the caption
    // even after the row was refilled.
    CellRecord::wire(*this, row, "btn_revenge", [](const Value& shown) {
        showTips(Value(shown.get("subType").toNumber() == kRevengeSubType ? 3000056 : 3000057));
    });
}

void EmailView::fillSocialRow(const NodePtr& row, const Value& mail) {
    fillCommon(row, mail);
    auto rich = richOf(row, "Text_intro");
    rich->setText(functions::outsideMarkup(mail.get("intro").toText()));
    const bool letter = mail.get("subType").toNumber() == kLetter;
    const auto state = mail.get("state").toNumber();
    // A letter never counts as decided and stays answerable whatever its state. A friend request
    // in state 3 or 4 is decided: its accept button goes dim and takes no touches, and the refuse
    // button is hidden.
    const bool decided = !letter && (state == kAccepted || state == kRefused);
    int caption = 3000058;
    if (letter) caption = isNew(mail) ? 3000071 : 3000055;
    else if (state == kRefused) caption = 3000059;
    auto accept = std::dynamic_pointer_cast<Widget>(bound(*row, "btn_accept"));
    uifunctions::setLabel(accept, functions::getString(caption));
    if (accept) {
        accept->setBright(!decided);
        accept->setTouchEnabled(!decided);
    }
    if (auto refuse = bound(*row, "btn_refuse")) refuse->setVisible(!letter && !decided);
    CellRecord::wire(*this, row, "btn_accept", [this](const Value& shown) { onAccept(shown); });
    CellRecord::wire(*this, row, "btn_refuse", [](const Value& shown) {
        EmailService::emailOperation(shown.get("id"), 2);
    });
}

void EmailView::onAccept(const Value& mail) {
    if (mail.get("subType").toNumber() != kLetter) {
        EmailService::emailOperation(mail.get("id"), 1);
        return;
    }
    // A letter names its sender by role id in `content`, in decimal digits: anything else names
    // nobody, and no letter goes to role 0.
    const std::optional<double> sender = roleIdOf(mail.get("content"));
    if (!sender) {
        Misc::print(PRINT_ERROR, "email: a letter without its sender's id", mail.get("id"));
        return;
    }
    // In a letter `awards` carries the sender's name, shown there as the receiver, and `emailId`
    // lets the answer name this letter.
    ViewManager::getInstance().openView(
        ViewConst::EMAIL_PRIVATE_VIEW(),
        Value::record({{"id", *sender}, {"name", mail.get("awards")}, {"emailId", mail.get("id")}}));
}

// --- reward slots ---------------------------------------------------------------------------

void EmailView::fillSlots(const platform::Node& holder, const Value& awards, bool rowStyle,
                          BaseUI* tapOwner, SlotTap onTap) {
    // The pieces are views into `text`, which therefore has to outlive them.
    std::vector<std::string_view> pieces;
    const std::string text = awards.toText();
    if (awards.isText())
        for (std::string_view piece : rows::split(text, ';'))
            if (!rows::trim(piece).empty()) pieces.push_back(piece);
    for (int slot = 1; slot <= kSlots; ++slot) {
        auto panel = bound(holder, "Panel_item" + std::to_string(slot));
        if (!panel) continue;
        functions::bindUIName(*panel, panel);
        Value type, configRow;
        std::string count;
        if (static_cast<std::size_t>(slot) <= pieces.size()) {
            // Each piece is parsed alone, so a bad one hides its own slot and does not shift the
            // rest: "1&20&5;;bad;3&7&1" fills slots 1 and 3 and hides slot 2, the empty piece
            // having been dropped above.
            const auto entry = rewardEntries(pieces[slot - 1]);
            if (!entry.empty()) {
                type = Value(entry[0][0]);
                configRow = Cache::getDataByTypeAndId(type, Value(entry[0][1]));
                count = Value(entry[0][2]).toText();
            }
        }
        panel->setVisible(configRow.isTable());
        // Overwritten on every fill, even for a hidden slot. The tap handler reads these values,
        // which is how one listener serves each mail the row shows later.
        panel->setUserData("__slot_type__", type);
        panel->setUserData("__slot_row__", configRow);
        if (!configRow.isTable()) continue;
        const Value star = configRow.get("star");
        BaseUI::setImage(bound(*panel, "Image_frame"), functions::getQualityIconByStar(star));
        const std::string icon = configRow.get("icon").toText();
        BaseUI::setImage(bound(*panel, "Image_icon"), type.toNumber() == 4
                                                          ? functions::getMonsterHeadIcon(icon)
                                                          : functions::getItemIcon(icon));
        auto name = bound(*panel, "Text_item");
        uifunctions::setLabel(name, configRow.get("name").toText() + "x" + count);
        functions::setTextQualityColor(name, star, !rowStyle);
        if (rowStyle) uifunctions::addTextBG(name);
        // The mark on the panel keeps a refilled row from getting a second listener, which would
        // run onTap twice for one tap.
        if (tapOwner && onTap && !panel->hasUserData("__slot_wired__")) {
            panel->setUserData("__slot_wired__", true);
            // The panel's listener must not own the panel, or the two could keep each other alive.
            std::weak_ptr<platform::Node> weakPanel = panel;
            tapOwner->addTouchEventListener(panel, [weakPanel, onTap](auto&, TouchEventType t, const auto&) {
                if (t != TouchEventType::Ended) return;
                if (auto p = weakPanel.lock())
                    onTap(p->getUserData("__slot_type__"), p->getUserData("__slot_row__"));
            });
        }
    }
}

PLATFORM_DEFINE_METHODS(EmailView, (BaseUI)) {
    t.add("OnTabClick", &EmailView::OnTabClick);
    t.add("OnAllClick", &EmailView::OnAllClick);
    t.add("OnCloseClick", &EmailView::OnCloseClick);
}

}  // namespace qorble
