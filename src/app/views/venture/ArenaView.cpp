/*
 * Keeps the last ladder reply as the view's data and derives the whole screen from it. A GET_ARENA
 * reply stores the record and runs refreshAllUI, which sorts the entries into slots, creates or
 * reuses a figure for each and scrolls to the player. Other replies either open the sweep list or
 * request the ladder again, so counts are not adjusted locally. The figures are shared state:
 * scrolling and speech both look them up by slot and skip hidden ones.
 */
#include "app/views/venture/ArenaView.h"

#include <algorithm>
#include <string>

#include "app/cache/Player.h"
#include "app/cache/RedCache.h"
#include "app/common/FunctionsTime.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/ArenaService.h"
#include "app/views/common/UIFunction.h"
#include "app/views/venture/ArenaRoleView.h"
#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"
#include "platform/Director.h"
#include "platform/Random.h"
#include "platform/ui/ScrollView.h"

namespace qorble {

using platform::Args;
using platform::Value;

namespace {

std::string slotName(int slot) { return "Node_role" + std::to_string(slot); }

void setText(const platform::NodePtr& node, const std::string& text) { uifunctions::setLabel(node, text); }

std::string textOf(const Value& value) { return value.isNil() ? std::string() : value.toText(); }

}  // namespace

// m_figures gets its full size here, so later code can index it with slot - 1 and needs just a
// null check for slots not used yet.
ArenaView::ArenaView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)), m_figures(kSlots) {
    runActionByName("speak", platform::RepeatForever::create(platform::Sequence::create(
                                 {platform::DelayTime::create(kSpeechInterval),
                                  platform::CallFunc::create([this] { showRoleSpeak(); })})));
}

void ArenaView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    // A reply with another flag leaves the stored ladder and the figures as they are.
    if (msgFlag.toNumber() != 1) return;
    switch (static_cast<int>(msgId.toNumber().value_or(0))) {
        case MsgID::GET_ARENA:
            setData(msgData);
            refreshAllUI();
            break;
        case MsgID::GET_ARENA_SAO_DANG_START: {
            const double left = getData().get("nowPKCount").toNumber().value_or(0);
            // The series is capped by the attempts in the stored ladder: 3 left gives 3 sweeps, 8
            // left gives 5.
            const double maxCount = std::min(left, kMaxSweeps);
            // maxCount is captured by value, so the delayed call does not depend on this handler's
            // locals or on a ladder reply that arrives in between.
            doWithDelay(0, [maxCount] {
                ViewManager::getInstance().openView(
                    ViewConst::ARENA_SAO_DANG(), Value::record({{"warType", 3}, {"maxCount", maxCount}}));
            }, "openSweep");
            break;
        }
        case MsgID::BAG_USEITEMS:
        case MsgID::ARENA_BUY_ITEM:
            ArenaService::getArenaData();
            break;
        case MsgID::GET_ARENA_FIGHT:
            if (msgData.get("matchWait").toNumber() == 1) ArenaService::getArenaData();
            break;
        default:
            break;
    }
}

// Compares role ids as numbers over the list, which counts from 1. A nil own id is ruled out
// first, because an entry without `roleid` would otherwise match it.
double ArenaView::playerRank() const {
    const Value me = Player::getRoleId();
    double rank = -1;
    const Value list = getData().get("arenaList");
    for (std::size_t i = 1; i <= list.length(); ++i) {
        const Value entry = list.get(static_cast<double>(i));
        if (!me.isNil() && entry.get("roleid").toNumber() == me.toNumber())
            rank = entry.get("index").toNumber().value_or(-1);
    }
    return rank;
}

void ArenaView::refreshAllUI() {
    const Value data = getData();
    setVisible(true);
    setText(ui("Text_rank"), Value(playerRank()).toText());
    startCoolDown();
    setText(ui("Text_reward"), textOf(data.get("award")));
    setText(ui("Text_cishu"), textOf(data.get("nowPKCount")) + "/" + textOf(data.get("maxPKCount")));
    // This has to come before jumpToMe, which finds the player through the visible figures and
    // their `isMe` flags.
    refreshAwardRankingPlayer();
    // The opening animation plays on the first refresh alone; later ladder replies redraw without
    // it.
    if (!m_banged) {
        m_banged = true;
        playUIAnimation("bang");
    }
    jumpToMe();
    RedCache::getInstance().setArenaVaue(data.get("nowPKCount"));
}

// Places the entries by rank from the high slots downward and reuses figures that already exist.
// The flags are worked out again for each entry because the player's own rank may have changed
// since the last reply.
void ArenaView::refreshAwardRankingPlayer() {
    const Value data = getData();
    std::vector<Value> entries;
    const Value list = data.get("arenaList");
    for (std::size_t i = 1; i <= list.length(); ++i)
        if (Value e = list.get(static_cast<double>(i)); e.isTable()) entries.push_back(e);
    // Sorting makes the position depend on `index` rather than on the order of the reply; a stable
    // sort keeps entries with equal indexes in the order they came.
    std::stable_sort(entries.begin(), entries.end(), [](const Value& a, const Value& b) {
        return a.get("index").toNumber().value_or(0) < b.get("index").toNumber().value_or(0);
    });
    const double rank = playerRank();
    std::vector<bool> filled(kSlots, false);
    for (std::size_t n = 0; n < entries.size(); ++n) {
        const int i = static_cast<int>(n) + 1;
        // The best entry (i = 1) goes to slot 22 and the 22nd to slot 1. The 23rd would get slot
        // 0, so the loop stops there and further entries are not shown.
        const int slot = kSlots - 1 - i;
        if (slot < 1) break;
        // A copy: the entry itself must not hold the record that holds it.
        const Value e(entries[n].asTable()->shallowCopy());
        const double index = e.get("index").toNumber().value_or(0);
        e.set("isMe", index == rank);
        // Marks the entries that may be swept: a player at rank 8 gets true for rank 12 and false
        // for rank 5. Without an own entry (-1) each figure is marked.
        e.set("isRankUnderMe", rank == -1 || index > rank);
        // Alternates with the position, so neighbouring figures face opposite ways.
        e.set("isSingular", i % 2 == 1);
        e.set("__main_data__", data);
        e.set("playerRank", rank);
        auto holder = ui(slotName(slot));
        if (!holder) continue;
        filled[slot - 1] = true;
        auto& figure = m_figures[slot - 1];
        if (!figure) {
            figure = BaseUI::create<ArenaRoleView>(ViewConst::ARENA_ROLE(), e);
            holder->addChild(figure);
        } else {
            // The data must be set before the refresh, since refreshAllUI reads it back through
            // getData.
            figure->setData(e);
            figure->refreshAllUI();
        }
        figure->setVisible(true);
    }
    // Slots not filled in this pass keep their figure for reuse but hide it, which also takes it
    // out of jumpToMe and figureInSlot.
    for (int slot = 1; slot <= kSlots; ++slot)
        if (!filled[slot - 1] && m_figures[slot - 1]) m_figures[slot - 1]->setVisible(false);
}

void ArenaView::startCoolDown() {
    // Stopped before the early return too, so an old countdown cannot overwrite the zero written
    // below.
    stopActionByName("coolTime");
    const auto coolTime = static_cast<std::int64_t>(getData().get("coolTime").toNumber().value_or(0));
    if (coolTime <= 0) {
        setText(ui("Text_CDtime"), functions::formatTimeToHourMinSec(0));
        return;
    }
    // The counter lives on the heap because the callback is const and cannot change a captured
    // copy; the shared pointer lets it count across repeats.
    auto calls = std::make_shared<std::int64_t>(0);
    runActionByName("coolTime",
                    platform::Repeat::create(
                        platform::Sequence::create(
                            {platform::DelayTime::create(1), platform::CallFunc::create([this, calls, coolTime] {
                                 ++*calls;
                                 // Each tick comes after a one-second delay and shows coolTime -
                                 // (calls - 1). A coolTime of 3 shows 3, 2, 1, 0, which takes four
                                 // ticks and is why the repeat count is coolTime + 1.
                                 setText(ui("Text_CDtime"), functions::formatTimeToHourMinSec(
                                                                std::max<std::int64_t>(coolTime - (*calls - 1), 0)));
                             })}),
                        static_cast<unsigned>(coolTime + 1)));
}

void ArenaView::jumpToMe() {
    auto list = ui<platform::ui::ScrollView>("ScrollView_arena");
    if (!list) return;
    list->setVisible(false);
    int mine = 0;
    for (int slot = 1; slot <= kSlots; ++slot) {
        const auto& figure = m_figures[slot - 1];
        if (figure && figure->isVisible() && figure->getData().get("isMe").truthy()) mine = slot;
    }
    // Higher slots lie nearer the start of the list: slot 22 gives (24 - 22) / 24 * 100, about 8.3
    // percent, and slot 1 about 95.8. Without a figure of the player the list goes to 0.
    list->jumpToPercentVertical(mine ? static_cast<float>(kSlots - mine) / kSlots * 100 : 0);
    list->setVisible(true);
}

std::shared_ptr<ArenaRoleView> ArenaView::figureInSlot(int slot) const {
    if (slot < 1 || slot > kSlots) return nullptr;
    const auto& figure = m_figures[slot - 1];
    return figure && figure->isVisible() ? figure : nullptr;
}

// First silences the previous speaker, then picks at random among the slots inside the height
// band. The choice looks at the slot's position and not at its figure, so a round can pass in
// silence when the chosen slot is empty.
void ArenaView::showRoleSpeak() {
    if (auto last = m_lastSpeaker.lock()) last->hideSpeak();
    // With a visible height of 1280 the upper edge is 880, so a slot speaks when its origin lies
    // strictly between 100 and 880.
    const float top = platform::Director::getInstance().getVisibleSize().height - kSpeechTopMargin;
    std::vector<int> candidates;
    for (int slot = 1; slot <= kSlots; ++slot) {
        auto holder = ui(slotName(slot));
        if (!holder) continue;
        const float y = holder->convertToWorldSpace({0, 0}).y;
        if (y > kSpeechLow && y < top) candidates.push_back(slot);
    }
    if (candidates.empty()) return;
    const int slot = candidates[platform::Random::shared().nextInt(
        0, static_cast<std::int64_t>(candidates.size()) - 1)];
    if (auto figure = figureInSlot(slot)) {
        figure->speak();
        // Held weakly, so remembering the speaker does not keep a figure alive after the view has
        // let go of it.
        m_lastSpeaker = figure;
    }
}

void ArenaView::OnClick_ui_Button_close(const Args& args) {
    if (uifunctions::touchEnded(args)) onClose(false);
}

void ArenaView::OnClick_ui_Button_shop(const Args& args) {
    if (!uifunctions::touchEnded(args)) return;
    ViewManager::getInstance().openView(ViewConst::MAIN_VIEW());
    ViewManager::getInstance().openView(ViewConst::SHOP_VIEW());
}

PLATFORM_DEFINE_METHODS(ArenaView, (BaseUI)) {
    t.add("OnClick_ui_Button_close", &ArenaView::OnClick_ui_Button_close);
    t.add("OnClick_ui_Button_shop", &ArenaView::OnClick_ui_Button_shop);
}

}  // namespace qorble
