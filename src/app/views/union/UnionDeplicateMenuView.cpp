/*
 * Draws the dungeon's main panel from the guild record and opens the views around it. drawPanel
 * runs at construction, on the dungeon event and after a purchase reply, and reads the record
 * afresh each time. The countdown runs in a circle: the constructor asks for the server time, the
 * reply starts a timer to midnight, and the timer's end asks for the time again.
 */
#include "app/views/union/UnionDeplicateMenuView.h"

#include <algorithm>
#include <cmath>

#include "app/cache/Cache.h"
#include "app/cache/Player.h"
#include "app/common/FunctionsText.h"
#include "app/common/RowUtils.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/RoleService.h"
#include "app/views/common/NodeSet.h"
#include "app/views/common/UIFunction.h"
#include "app/views/union/UnionDeplicateData.h"
#include "platform/Clock.h"
#include "platform/ui/LoadingBar.h"

namespace qorble {

using platform::Args;
using platform::Value;
namespace data = UnionDeplicateData;

UnionDeplicateMenuView::UnionDeplicateMenuView(const CreateKey& key, ViewEntryPtr entry, Value vData)
    : BaseUI(key, std::move(entry), std::move(vData)) {
    bindButtonClick(ui("btn_gift"), "OnGiftClick");
    bindButtonClick(ui("btn_rank"), "OnRankClick");
    bindButtonClick(ui("btn_score"), "OnScoreClick");
    bindButtonClick(ui("btn_rule"), "OnRuleClick");
    bindButtonClick(ui("btn_buy"), "OnBuyClick");
    bindButtonClick(ui("btn_close"), "OnCloseClick");
    drawPanel();
    // The countdown does not start here but when the reply reaches OnNetMessage.
    RoleService::GetSystemTime();
    listenGlobalEvent("global_union_dep_change", "OnDepChange");
}

void UnionDeplicateMenuView::OnDepChange(const Args&) { drawPanel(); }

void UnionDeplicateMenuView::drawPanel() {
    const NodeSet nodes(*this);
    const Value guild = Player::unionData();
    const std::int64_t current = data::guildNumber("chapterId");
    // A chapterId of 0, which also stands for an absent field, skips the table lookup and leaves
    // the title empty.
    const Value chapter =
        current > 0 ? Cache::getInfluenceChapterDataById(Value(static_cast<double>(current))) : Value();
    nodes.text("Text_chapter", chapter.isTable() ? chapter.get("chapter").toText() : std::string());
    // Only the bar is clamped: a percent of 120 fills it completely, while the text below still
    // prints the record's own value.
    if (auto bar = nodes.as<platform::ui::LoadingBar>("LoadingBar_percent"))
        bar->setPercent(static_cast<float>(std::clamp(rows::num(guild, "percent"), 0.0, 100.0)));
    nodes.text("Text_percent", guild.get("percent").toText() + "%");
    nodes.text("Text_count", guild.get("pkCount").toText());

    // Before the first award sets the badge keeps what it shows.
    if (!data::chapterClaimed(data::kFirstChapter).has_value()) return;
    bool waiting = false;
    // Stopping at current - 1 leaves out the chapter still being fought: at 6003 the walk covers
    // 6001 and 6002. The check above has shown that the claimed set exists, so chapterClaimed
    // holds a value and may be dereferenced. Without a current chapter the walk is empty and the
    // badge is hidden.
    for (const Value& row : data::chapterChain(current - 1))
        waiting = waiting || !*data::chapterClaimed(rows::toInt(rows::num(row, "id")));
    nodes.show("Image_red_gift", waiting);
}

// Takes milliseconds and works in whole seconds. 22:30:15 gives 2 * 3600 - 30 * 60 - 15 = 5385;
// 23:59:59 gives 1 and 00:00:00 a full day, 86400.
std::int64_t UnionDeplicateMenuView::secondsToMidnight(std::int64_t serverMilliseconds) {
    const auto local = platform::Clock::localTime(serverMilliseconds / 1000);
    return (24 - local.hour) * 3600 - local.minute * 60 - local.second;
}

void UnionDeplicateMenuView::startCountdown(const Value& serverTime) {
    const auto ms = serverTime.toNumber();
    // A missing, infinite or NaN time starts no timer. The test must precede the cast, because
    // converting a non-finite double to an integer is undefined.
    if (!ms || !std::isfinite(*ms)) return;
    const std::int64_t left = secondsToMidnight(static_cast<std::int64_t>(*ms));
    uifunctions::creatCoolTimer(
        static_cast<double>(left), 1, ui("Text_time"),
        [](std::int64_t seconds) {
            // A value below zero is shown as 00:00:00 instead of with minus signs.
            seconds = std::max<std::int64_t>(seconds, 0);
            // 5385 seconds become 1 hour, 89 % 60 = 29 minutes and 45 seconds, shown as
            // "01:29:45". A full day reads "24:00:00".
            const std::string clock = functions::formatPrintf(
                "%02d:%02d:%02d", {Value(static_cast<double>(seconds / 3600)),
                                   Value(static_cast<double>(seconds / 60 % 60)),
                                   Value(static_cast<double>(seconds % 60))});
            return functions::getString(kCountdownText, clock);
        },
        [] { RoleService::GetSystemTime(); });
}

void UnionDeplicateMenuView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgFlag.toNumber() != 1.0) return;
    const auto id = msgId.toNumber();
    if (id == MsgID::GET_SYSTEM_TIME) {
        startCountdown(msgData.get("time"));
    } else if (id == MsgID::UNION_BUY_DEP_COUNT) {
        // Fields the reply lacks keep their old value in the record. These three feed the next
        // purchase dialog.
        for (const char* field : {"needMoney", "canBuyCount", "buyCount"})
            if (const Value value = msgData.get(field); !value.isNil()) data::setGuildField(field, value);
        // One purchase adds one challenge, and it is counted here because pkCount is not taken
        // from the reply.
        data::setGuildField("pkCount", static_cast<double>(data::guildNumber("pkCount") + 1));
        // Called directly, since this branch raises no event that would redraw the panel.
        drawPanel();
    }
}

void UnionDeplicateMenuView::OnGiftClick(const Args&) {
    ViewManager::getInstance().openView(ViewConst::UNIONDEPLICATEGIFT_VIEW());
}

void UnionDeplicateMenuView::OnRankClick(const Args&) {
    ViewManager::getInstance().openView(ViewConst::UNIONRANK_VIEW(),
                                        Value::record({{"index", kDungeonRankTab}}));
}

void UnionDeplicateMenuView::OnScoreClick(const Args&) {
    ViewManager::getInstance().openView(ViewConst::UNIONDEPLICATESCORE_VIEW());
}

void UnionDeplicateMenuView::OnRuleClick(const Args&) {
    ViewManager::getInstance().openView(ViewConst::RULETIP_VIEW(), Value(functions::getString(kRulesText)));
}

void UnionDeplicateMenuView::OnBuyClick(const Args&) { data::buyChallenges(); }

void UnionDeplicateMenuView::OnCloseClick(const Args&) {
    auto& views = ViewManager::getInstance();
    auto top = views.getCurrView();
    // With another view on top, such as the gift list, the button closes that one and the panel
    // stays. Only when the panel itself is on top, or no current view with a view constant is
    // found, does it lead on to UNIONMAIN_VIEW.
    if (top && top->getViewConst() && top->getViewConst() != ViewConst::UNIONDEPLICATE_VIEW()) {
        views.closeView(top->getViewConst());
        return;
    }
    views.openView(ViewConst::UNIONMAIN_VIEW());
}

// These names must match the strings given to bindButtonClick and listenGlobalEvent, so a renamed
// handler has to be changed in both places.
PLATFORM_DEFINE_METHODS(UnionDeplicateMenuView, (BaseUI)) {
    t.add("OnDepChange", &UnionDeplicateMenuView::OnDepChange);
    t.add("OnGiftClick", &UnionDeplicateMenuView::OnGiftClick);
    t.add("OnRankClick", &UnionDeplicateMenuView::OnRankClick);
    t.add("OnScoreClick", &UnionDeplicateMenuView::OnScoreClick);
    t.add("OnRuleClick", &UnionDeplicateMenuView::OnRuleClick);
    t.add("OnBuyClick", &UnionDeplicateMenuView::OnBuyClick);
    t.add("OnCloseClick", &UnionDeplicateMenuView::OnCloseClick);
}

}  // namespace qorble
