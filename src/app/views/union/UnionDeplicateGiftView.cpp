/*
 * Lists the chapters with their rewards and sends the claim for a cleared one. redraw builds one
 * record per chapter, sorts them and hands them to a CommonScroll, whose callback fillChapter
 * fills a row; each row carries a second CommonScroll for its reward entries. A claim changes
 * nothing on screen until its reply arrives, which updates the guild record first and then redraws
 * from it.
 */
#include "app/views/union/UnionDeplicateGiftView.h"

#include <algorithm>

#include "app/cache/Cache.h"
#include "app/common/FunctionsView.h"
#include "app/common/RowUtils.h"
#include "app/net/MsgID.h"
#include "app/net_service/UnionService.h"
#include "app/utils/FunctionsEvents.h"
#include "app/views/common/NodeSet.h"
#include "app/views/common/UIFunction.h"
#include "app/views/union/UnionDeplicateData.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;
using platform::ui::TouchEventType;
using platform::ui::Widget;
namespace data = UnionDeplicateData;

namespace {

constexpr const char* kRowLayout = "UnionDeplicateGiftItemLayer.csb";
constexpr const char* kEntryLayout = "GiftItemLayer.csb";
constexpr const char* kEntryList = "__award_list__";  // a row's own list of its entries

}  // namespace

UnionDeplicateGiftView::UnionDeplicateGiftView(const CreateKey& key, ViewEntryPtr entry, Value vData)
    : BaseUI(key, std::move(entry), std::move(vData)) {
    bindButtonClick(ui("btn_close"), "OnCloseClick");
    redraw();
}

void UnionDeplicateGiftView::redraw() {
    // The list is made on the first redraw and kept; later calls only replace its data. If the
    // scroll node is not found, nothing is drawn and the next call tries again.
    if (!m_list) {
        auto scroll = ui<platform::ui::ScrollView>("ScrollView_gift");
        if (!scroll) return;
        m_list = CommonScroll::create(scroll, std::string(kRowLayout),
                                      [this](const NodePtr& row, const Value& chapter, int) {
                                          fillChapter(row, chapter);
                                      });
    }
    // Keeps the two sort keys as plain values beside the record, so the comparator need not read
    // them back out of it.
    struct Row {
        std::int64_t id;
        bool claimed;
        Value record;
    };
    std::vector<Row> rowsShown;
    for (const Value& chapter : data::chapterChain()) {
        const std::int64_t id = rows::toInt(rows::num(chapter, "id"));
        // While the claimed set is absent, chapters count as unclaimed.
        const bool claimed = data::chapterClaimed(id).value_or(false);
        rowsShown.push_back({id, claimed,
                             Value::record({{"id", static_cast<double>(id)},
                                            {"name", chapter.get("name")},
                                            {"award", chapter.get("award")},
                                            {"claimed", claimed}})});
    }
    // With 6001 claimed and 6002 and 6003 not, the order is 6002, 6003, 6001. Ids in the chain
    // rise strictly, so no two rows tie and the order is the same on each redraw.
    std::sort(rowsShown.begin(), rowsShown.end(), [](const Row& a, const Row& b) {
        return a.claimed != b.claimed ? !a.claimed : a.id < b.id;
    });
    Value list = Value::table();
    for (const Row& row : rowsShown) list.asTable()->push(row.record);
    m_list->setDataList(list);
}

void UnionDeplicateGiftView::fillChapter(const NodePtr& row, const Value& chapter) {
    const NodeSet cell(row);
    const std::int64_t id = rows::toInt(rows::num(chapter, "id"));
    const bool claimed = chapter.get("claimed").truthy();
    // Chapters below the guild's current one are cleared: at chapterId 6003 that is 6001 and 6002,
    // but not 6003 itself. A record without the field reads 0, and no chapter counts as cleared.
    const bool cleared = id < data::guildNumber("chapterId");
    cell.text("Text_name", rows::text(chapter, "name"));

    // Either the mark or the button shows, never both: claimed gives a dimmed mark, unclaimed and
    // not cleared a bright mark, unclaimed and cleared the button.
    cell.show("Image_state", claimed || !cleared);
    if (auto mark = cell.as<Widget>("Image_state")) mark->setBright(!claimed);
    cell.show("btn_get", !claimed && cleared);
    if (auto claim = cell("btn_get"))
        addTouchEventListener(claim, [id](Widget&, TouchEventType type, const Args&) {
            if (type == TouchEventType::Ended) UnionService::getDeplicateChapterAward(static_cast<double>(id));
        });

    auto strip = cell.as<platform::ui::ScrollView>("ScrollView_award");
    if (!strip) return;
    // The outer list scrolls through the strip.
    strip->setSwallowTouches(false);
    // The entry list is stored on the row itself, so a row that is filled again reuses it instead
    // of laying a second list over the same strip.
    auto entries = row->getUserData(kEntryList).asObjectOf<CommonScroll>();
    if (!entries) {
        entries = CommonScroll::create(strip, std::string(kEntryLayout),
                                       [](const NodePtr& item, const Value& entry, int) {
                                           const NodeSet slot(item);
                                           data::showAwardEntry(entry.textView(), slot("Image_icon"),
                                                                slot("Image_frame"), slot("Text_name"));
                                       });
        row->setUserData(kEntryList, Value(entries));
    }
    Value list = Value::table();
    const std::string award = rows::text(chapter, "award");
    // Empty pieces are dropped, so a trailing semicolon makes no blank slot: "1&5&10;2&7&1;" gives
    // two entries.
    for (std::string_view entry : rows::split(award, ';'))
        if (!rows::trim(entry).empty()) list.asTable()->push(Value(std::string(rows::trim(entry))));
    // Position 1 starts the strip at its first entry, so a reused row does not keep the place of
    // the rewards it showed before.
    entries->setDataList(list, 1);
}

void UnionDeplicateGiftView::OnCloseClick(const Args&) { onClose(false); }

void UnionDeplicateGiftView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgId.toNumber() != MsgID::UNION_GET_DEP_GIFT || msgFlag.toNumber() != 1.0) return;
    const auto chapterId = rows::optNum(msgData, "chapterId");
    // A reply without a chapterId marks nothing and shows no reward pop-up, but its contribution
    // is still taken, the list redrawn and the events raised.
    if (chapterId) data::markChapterClaimed(rows::toInt(*chapterId));
    if (const Value contribution = msgData.get("contribution"); !contribution.isNil())
        data::setGuildField("contribution", contribution);
    // The record must be up to date before this point: the rows are drawn from it, and so is the
    // menu panel when it hears the dungeon event.
    redraw();
    functions::dispatchGlobalEvent("global_union_info_change");
    functions::dispatchGlobalEvent("global_union_dep_change");
    if (chapterId)
        uifunctions::showGetItems(Cache::getInfluenceChapterDataById(Value(*chapterId)).get("award"));
}

PLATFORM_DEFINE_METHODS(UnionDeplicateGiftView, (BaseUI)) {
    t.add("OnCloseClick", &UnionDeplicateGiftView::OnCloseClick);
}

}  // namespace qorble
