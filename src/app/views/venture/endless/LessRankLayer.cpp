/*
 * Shows one difficulty's rank list at a time and keeps the lists already received in m_cache. A
 * tap goes to chooseDifficulty, which either shows a cached list or sends a request; OnNetMessage
 * then numbers, pads and stores the reply before showing it. m_current names the list on screen
 * and moves only when a list is there to show, which lets selectShown put the button back after a
 * failed request.
 */
#include "app/views/venture/endless/LessRankLayer.h"

#include <string>

#include "app/cache/Cache.h"
#include "app/cache/Player.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsView.h"
#include "app/net/MsgID.h"
#include "app/net/NetEvent.h"
#include "app/net_service/AbyssService.h"
#include "app/views/common/CommonScroll.h"
#include "app/views/common/UIFunction.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;

namespace {
constexpr const char* kRowLayout = "RewardrankLayer.csb";
constexpr int kRankImages = 3;
}  // namespace

LessRankLayer::LessRankLayer(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    if (auto scroll = ui<platform::ui::ScrollView>("ScrollView_rank"))
        m_list = CommonScroll::create(scroll, std::string(kRowLayout),
                                      [this](const NodePtr& row, const Value& e, int) { fillRow(row, e); });
    for (int d = 1; d <= kDifficulties; ++d) {
        auto button = ui("Button_nandu" + std::to_string(d));
        if (!button) continue;
        setButtonGroup("difficulty", button);
        // The index d is captured by value, so each button keeps its own difficulty.
        addTouchEventListener(button, [this, d](Widget& sender, TouchEventType type, const Args&) {
            if (type != TouchEventType::Ended) return;
            __selectButton__(sender);
            chooseDifficulty(d);
        });
    }
    listenGlobalEvent(NetEvent::kRequestRefused, "OnRankRefused");
    listenGlobalEvent(NetEvent::kConnectionLost, "OnConnectionLost");
    // No list is held yet, so this draws an empty list and clears the player's own texts until the
    // first reply arrives.
    show();
    chooseDifficulty(1);
}

// A tap selects its difficulty's button at once; when that list will not come, the button of
// the list still shown is selected again, so that the refused one takes the next try.
void LessRankLayer::selectShown() {
    if (auto shown = ui<Widget>("Button_nandu" + std::to_string(m_current))) {
        __selectButton__(*shown);
        return;
    }
    // Before the first list m_current is 0 and has no button; all the buttons are then enabled, so
    // that any difficulty can be tried again.
    for (int d = 1; d <= kDifficulties; ++d)
        if (auto button = ui<Widget>("Button_nandu" + std::to_string(d))) button->setEnabled(true);
}

void LessRankLayer::OnNetRefused(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetRefused(msgId, msgFlag, msgData);
    // A refusal can come in as this call or as the kRequestRefused event, so both check for
    // ABYSS_RANK; other requests must not move the selection.
    if (msgId.toNumber() == MsgID::ABYSS_RANK) selectShown();
}

void LessRankLayer::OnRankRefused(const Args& args) {
    if (!args.empty() && args[0].toNumber() == MsgID::ABYSS_RANK) selectShown();
}

// The event names no request, so the selection is put back whatever was under way.
void LessRankLayer::OnConnectionLost(const Args&) { selectShown(); }

void LessRankLayer::chooseDifficulty(int difficulty) {
    // m_current is left alone when the list has to be fetched: the old list stays on screen until
    // the reply comes.
    if (m_cache.count(difficulty)) {
        m_current = difficulty;
        show();
        return;
    }
    AbyssService::sendStarRankData(difficulty);
}

void LessRankLayer::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgId.toNumber() != MsgID::ABYSS_RANK || msgFlag.toNumber() != 1) return;
    // The reply's own level decides where the list is stored, not the last button tapped. Without
    // a level it cannot be filed and is dropped.
    const auto level = msgData.get("level").toInt();
    if (!level) return;
    Value list = Value::list({});
    if (const auto& entries = msgData.get("abyssList").asTable())
        for (const Value& e : entries->array()) {
            if (!e.isTable()) continue;
            // The index is written into a copy, so the entries of the message stay unchanged.
            Value row(e.asTable()->shallowCopy());
            // Numbering follows the rows accepted so far, so a skipped entry leaves no gap in the
            // ranks.
            row.set("index", static_cast<double>(list.length() + 1));
            list.asTable()->push(row);
        }
    // Seven entries get fillers numbered 8, 9 and 10; a list longer than kRows is kept whole. The
    // star of -1 is what fillRow turns into "--".
    while (list.length() < kRows)
        list.asTable()->push(Value::record({{"name", kFillerName}, {"star", -1}, {"roleid", -1},
                                            {"index", static_cast<double>(list.length() + 1)}}));
    m_cache[static_cast<int>(*level)] = list;
    // Must be set before show, because shownList and the reward lookups all read m_current.
    m_current = static_cast<int>(*level);
    show();
}

Value LessRankLayer::shownList() const {
    const auto it = m_cache.find(m_current);
    return it == m_cache.end() ? Value::list({}) : it->second;
}

void LessRankLayer::show() {
    const Value list = shownList();
    if (m_list) m_list->setDataList(list, 1);
    Value mine;
    const Value me = Player::getRoleId();
    // Looks for the player's row by role id. Without a role id, or when the player is not listed,
    // the three texts below are emptied so that nothing remains from the previous difficulty.
    if (const auto& rows = list.asTable())
        for (const Value& row : rows->array())
            if (!me.isNil() && row.get("roleid").toNumber() == me.toNumber()) mine = row;
    const bool has = mine.isTable();
    uifunctions::setLabel(ui("Text_paiming"), has ? mine.get("index").toText() : "");
    uifunctions::setLabel(ui("Text_zhanji"), has ? mine.get("star").toText() : "");
    uifunctions::setLabel(ui("Text_jiangli"),
                          has ? Cache::getAbyssRankAward(m_current, mine.get("index")).toText() : "");
}

void LessRankLayer::fillRow(const NodePtr& row, const Value& entry) {
    const double rank = entry.get("index").toNumber().value_or(0);
    // Rank 3 gets an image and rank 4 a number. Visibility is set both ways for each widget, so a
    // row that is filled again carries nothing over from its former rank.
    const bool image = rank >= 1 && rank <= kRankImages;
    if (auto icon = functions::getBoundNode(*row, "Image_rank1")) {
        icon->setVisible(image);
        if (image) setImage(icon, functions::getRankIcon(rank));
    }
    if (auto number = functions::getBoundNode(*row, "Text_rank")) {
        number->setVisible(!image);
        uifunctions::setLabel(number, entry.get("index").toText());
    }
    uifunctions::setLabel(functions::getBoundNode(*row, "Text_name"), entry.get("name").toText());
    const Value star = entry.get("star");
    uifunctions::setLabel(functions::getBoundNode(*row, "Text_zhanji"),
                          star.toNumber() == -1 ? "--" : star.toText());
    // The reward depends on difficulty and rank, not on the player, so filler rows show theirs as
    // well.
    uifunctions::setLabel(functions::getBoundNode(*row, "Text_jiangli"),
                          Cache::getAbyssRankAward(m_current, entry.get("index")).toText());
}

PLATFORM_DEFINE_METHODS(LessRankLayer, (BaseUI)) {
    t.add("OnRankRefused", &LessRankLayer::OnRankRefused);
    t.add("OnConnectionLost", &LessRankLayer::OnConnectionLost);
}

}  // namespace qorble
