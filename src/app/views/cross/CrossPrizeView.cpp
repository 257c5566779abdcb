/*
 * Lists the prize bands in a scroll list built once, in the constructor. bands() walks the config
 * by rank, and fillRow() draws each band with its range and rewards. A tap on a reward looks the
 * item up again from the band stored with the cell, so it does not depend on values kept from
 * drawing.
 */
#include "app/views/cross/CrossPrizeView.h"

#include <string>

#include "app/cache/Cache.h"
#include "app/cache/Player.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsView.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"
#include "app/const/ImageConst.h"
#include "app/manager/ViewManager.h"
#include "app/views/common/CellRecord.h"
#include "app/views/common/NodeSet.h"
#include "app/views/common/UIFunction.h"
#include "platform/ui/ScrollView.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;

namespace {
std::string otherPicture(const std::string& key) {
    const auto path = ImageConst::get("CROSS_OTHER", key);
    return path ? std::string(*path) : std::string();
}
}  // namespace

// Each band's rankMax leads to the next lookup: a band of 3-4 found at rank 3 makes the next rank
// 5. After 9-16 the walk asks for 17 and stops if no band is there.
std::vector<Value> CrossPrizeView::bands() {
    std::vector<Value> found;
    std::int64_t rank = 1;
    for (;;) {
        const Value band = SysData::getKingWarAwardBaseData(rank);
        if (!band.isTable()) break;
        found.push_back(band);
        // A band without rankMax counts as covering its starting rank alone, so the walk goes on
        // with the next rank.
        const std::int64_t next = rows::toInt(rows::num(band, "rankMax", static_cast<double>(rank))) + 1;
        // Guards against an endless loop: a band found at rank 5 with a rankMax of 4 gives 5
        // again. The band itself is already in the list by then.
        if (next <= rank) break;
        rank = next;
    }
    return found;
}

CrossPrizeView::CrossPrizeView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    bindButtonClick(ui("btn_close"), "OnCloseClick");
    NodeSet(*this).picture("Image_head", otherPicture(Player::getSex().toNumber() == 1.0 ? "boy_head" : "girl_head"));
    if (auto scroll = ui<platform::ui::ScrollView>("ScrollView_list")) {
        m_list = CommonScroll::create(scroll, std::string(kRowLayout),
                                      [this](const NodePtr& cell, const Value& band, int index) { fillRow(cell, band, index); });
        m_list->setDataList(rows::toList(bands()));
    }
}

void CrossPrizeView::fillRow(const NodePtr& cell, const Value& band, int index) {
    const NodeSet nodes(cell);
    const bool pictured = index <= 2;
    nodes.show("Image_rank", pictured);
    if (pictured) nodes.picture("Image_rank", otherPicture("RANK" + std::to_string(index)));
    const std::string low = rows::text(band, "rankMin"), high = rows::text(band, "rankMax");
    // A band of one rank shows a single number: 2 and 2 give "2", while 3 and 4 give "3-4". A
    // missing rankMax also shows the lower rank alone.
    nodes.text("Text_rank", high.empty() || low == high ? low : low + "-" + high);

    const Value awards = uifunctions::toAwardRecords(band.get("award"));
    for (int slot = 1; slot <= kSlots; ++slot) {
        const std::string s = std::to_string(slot);
        const Value award = awards.get(slot);
        // Set both ways, so that a cell filled again for a band with fewer rewards hides the slot
        // it no longer needs.
        nodes.show("Panel_item" + s, award.isTable());
        if (!award.isTable()) continue;
        const Value type = award.get("type"), id = award.get("baseId");
        const Value row = Cache::getDataByTypeAndId(type, id);
        nodes.picture("Image_frame" + s, functions::getQualityIconByStar(row.get("star")));
        nodes.picture("Image_icon" + s, functions::getItemIconByTypeAnID(type, id));
        nodes.text("Text_item" + s, rows::text(row, "name") + "×" + award.get("count").toText());
        nodes.qualityName("Text_item" + s, row.get("star"));
        // Captures the slot alone and gets the band as an argument, so the tap follows the record
        // set on the cell at the end of this method.
        CellRecord::wire(*this, cell, "Image_frame" + s, [slot](const Value& shownBand) {
            const Value entry = uifunctions::toAwardRecords(shownBand.get("award")).get(slot);
            const Value item = Cache::getDataByTypeAndId(entry.get("type"), entry.get("baseId"));
            // An entry with no item data behind it opens nothing.
            if (item.isTable()) functions::showItemInfo(item, entry.get("type"));
        });
    }
    CellRecord::set(cell, band);
}

void CrossPrizeView::OnCloseClick(const Args&) {
    auto& views = ViewManager::getInstance();
    views.openView(ViewConst::CROSSSBATTLE_VIEW());
    views.closeView(ViewConst::CROSSSPRIZE_VIEW());
}

PLATFORM_DEFINE_METHODS(CrossPrizeView, (BaseUI)) { t.add("OnCloseClick", &CrossPrizeView::OnCloseClick); }

}  // namespace qorble
