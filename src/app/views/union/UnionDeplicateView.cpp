/*
 * Draws the guild's dungeon chapters as a scrolling chain and decides what a tap on one of them
 * does. A successful gift-state reply is stored in Player and announced by a global event, and
 * this page redraws through that same event rather than directly. redraw builds the list once and
 * refills it afterwards, fillChapter dresses each row from the chapter and the guild's record, and
 * openChapter decides whether a tap may go further. The scroll handler and the rows' touch
 * handlers share m_drag, which tells a tap from a scroll.
 */
#include "app/views/union/UnionDeplicateView.h"

#include <algorithm>
#include <array>

#include "app/cache/Cache.h"
#include "app/cache/Player.h"
#include "app/common/RowUtils.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/utils/FunctionsEvents.h"
#include "app/views/common/NodeSet.h"
#include "app/views/common/ShowCommonTips.h"
#include "app/views/union/UnionDeplicateData.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;
using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

constexpr const char* kRowLayout = "UnionDeplicateItemLayer.csb";

// Each of the four backgrounds, picked by the chapter's number modulo 4, has its own places
// for the name and the cleared stamp.
struct Look {
    const char* background;
    platform::Vec2 name, stamp;
};
// The index is the remainder, so the order of the entries matters: chapter 8 gives 0 and takes the
// first entry, chapter 5 gives 1 and takes the second.
constexpr std::array<Look, 4> kLooks = {{
    {"resource/bg/bg_union2_4.png", {300, 180}, {500, 110}},  // remainder 0
    {"resource/bg/bg_union2_1.png", {160, 180}, {500, 110}},
    {"resource/bg/bg_union2_2.png", {440, 180}, {100, 110}},
    {"resource/bg/bg_union2_3.png", {160, 40}, {500, 150}},
}};

}  // namespace

UnionDeplicateView::UnionDeplicateView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    listenGlobalEvent("global_union_dep_change", "OnDepChange");
}

void UnionDeplicateView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgId.toNumber() != MsgID::UNION_DEP_GIFT_STATE || msgFlag.toNumber() != 1.0) return;
    // The reply is stored before the event goes out, because the listeners redraw at once and must
    // find the new gift state.
    Player::updatePlayerUnionGiftState(msgData);
    functions::dispatchGlobalEvent("global_union_dep_change");
}

void UnionDeplicateView::OnDepChange(const Args&) { redraw(); }

void UnionDeplicateView::redraw() {
    if (!m_list) {
        auto scroll = ui<platform::ui::ScrollView>("ScrollView_chapter");
        if (!scroll) return;
        m_list = CommonScroll::create(scroll, std::string(kRowLayout),
                                      [this](const NodePtr& row, const Value& chapter, int) {
                                          fillChapter(row, chapter);
                                      });
        m_list->setTopToBottomAdd(false);
        // Feeds the list's vertical position to the drag guard, which the rows' touch handlers
        // question on release.
        m_list->setScrollHandler([this](platform::ui::ScrollView& view) {
            m_drag.onScroll(view.getInnerContainerPosition().y);
        });
    }
    // Asks for one chapter beyond the current one, so the next, still locked chapter is in view as
    // well: current chapter 5 asks up to 6. The maximum keeps the request from falling below the
    // first chapter.
    const auto chain =
        UnionDeplicateData::chapterChain(std::max(UnionDeplicateData::guildNumber("chapterId") + 1,
                                                  UnionDeplicateData::kFirstChapter));
    const int count = static_cast<int>(chain.size());
    // Starts at the second-to-last row: six chapters start at 5. With one chapter or none the
    // maximum holds the position at 1.
    m_list->setDataList(rows::toList(chain), std::max(1, count - 1));
}

void UnionDeplicateView::fillChapter(const NodePtr& row, const Value& chapter) {
    const NodeSet cell(row);
    const std::int64_t id = rows::toInt(rows::num(chapter, "id"));
    const std::int64_t current = UnionDeplicateData::guildNumber("chapterId");
    // The remainder of a negative number is negative in C++, so 4 is added and the remainder taken
    // again to stay within 0 to 3: -1 gives -1, then 3, while 7 gives 3, then 7, then 3. Without
    // this the array index could be out of range.
    const auto remainder = ((rows::toInt(rows::num(chapter, "chapter")) % 4) + 4) % 4;
    const Look& look = kLooks[static_cast<std::size_t>(remainder)];
    cell.picture("Image_bg", look.background);
    if (auto name = cell("Text_name")) name->setPosition(look.name);
    if (auto stamp = cell("Image_clear")) stamp->setPosition(look.stamp);
    cell.text("Text_name", rows::text(chapter, "name"));
    cell.show("Image_clear", id < current);

    // The bar and the percentage belong to the current chapter alone; they are switched off
    // explicitly on the other rows, so that a row filled again does not keep them.
    const bool isCurrent = id == current;
    cell.show("LoadingBar_progress", isCurrent);
    cell.show("Text_percent", isCurrent);
    if (isCurrent) {
        // The bar is held within 0 and 100, while the label prints the value as it came.
        const double percent = rows::num(Player::unionData(), "percent");
        if (auto bar = cell.as<platform::ui::LoadingBar>("LoadingBar_progress"))
            bar->setPercent(static_cast<float>(std::clamp(percent, 0.0, 100.0)));
        cell.text("Text_percent", Player::unionData().get("percent").toText() + "%");
    }
    const int waiting = UnionDeplicateData::claimablePasses(chapter);
    cell.show("Image_red", waiting > 0);
    cell.text("Text_red", std::to_string(waiting));

    if (auto touch = cell("Image_bg")) {
        // The handler runs long after this call, so it keeps the id by value and not the chapter
        // reference. The start of a touch resets the guard, and the release opens the chapter only
        // if the list has not moved meanwhile.
        addTouchEventListener(touch, [this, id](Widget&, TouchEventType type, const Args&) {
            if (type == TouchEventType::Began) m_drag.begin();
            else if (type == TouchEventType::Ended && !m_drag.moved()) openChapter(id);
        });
        // The list scrolls under its rows.
        if (auto widget = std::dynamic_pointer_cast<Widget>(touch)) widget->setSwallowTouches(false);
    }
}

void UnionDeplicateView::openChapter(std::int64_t chapterId) {
    const std::int64_t current = UnionDeplicateData::guildNumber("chapterId");
    // With current chapter 5, chapter 6 shows the locked text, chapter 5 opens whatever its
    // rewards, and chapter 4 opens only while it has passes to claim.
    if (chapterId > current) {
        functions::showCommonTips(Value(kLockedText));
        return;
    }
    const Value chapter = Cache::getInfluenceChapterDataById(Value(static_cast<double>(chapterId)));
    if (chapterId < current && UnionDeplicateData::claimablePasses(chapter) == 0) {
        functions::showCommonTips(Value(kAllClaimedText));
        return;
    }
    ViewManager::getInstance().openView(ViewConst::UNIONDEPLICATELIST_VIEW(),
                                        Value::record({{"chapterId", static_cast<double>(chapterId)}}));
}

PLATFORM_DEFINE_METHODS(UnionDeplicateView, (BaseUI)) {
    t.add("OnDepChange", &UnionDeplicateView::OnDepChange);
}

}  // namespace qorble
