/*
 * Fills a pop-up from one configuration row and lists the places that yield the item. The
 * constructor writes the fixed part through showPanel, and OnCreate builds the list, whose cells
 * fillGoto fills from the goto ids named in the row. The scroll handler and the cells' touch
 * listeners share m_moved, which tells a tap from a drag. Both find the view by its object id at
 * each call instead of holding a pointer to it.
 */
#include "app/views/bag/ItemInfoView.h"

#include "app/cache/Cache.h"
#include "app/cache/CacheExtend.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/RowUtils.h"
#include "app/core/guide/PlayerGuide.h"
#include "app/utils/FunctionsObjects.h"
#include "app/views/bag/ItemUse.h"
#include "app/views/common/NodeSet.h"
#include "app/views/common/UIFunction.h"
#include "platform/ui/ScrollView.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;

PLATFORM_DEFINE_METHODS(ItemInfoView, (BaseUI)) {
    t.add("OnClick_ui_btn_close", &ItemInfoView::OnClick_ui_btn_close);
    t.add("OnMaskLayerClick", &ItemInfoView::OnMaskLayerClick);
}

ItemInfoView::ItemInfoView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), data) {
    showPanel(data);
}

void ItemInfoView::OnCreate() { showGotoList(getData()); }

void ItemInfoView::showPanel(const Value& row) {
    const NodeSet nodes(*this);
    const Value star = row.get("star");
    nodes.text("Text_name", rows::text(row, "name"));
    nodes.qualityName("Text_name", star);
    std::string intro;
    // A fragment's intro is a pattern that needs the owned and the compound count, so it is
    // formatted. Another row shows its intro as it stands, or its name when the intro is nil.
    if (ItemUse::kindOf(row) == ItemUse::kFragment)
        intro = ItemUse::fragmentIntro(row, Cache::getItemCountByBaseId(row.get("id")));
    else
        intro = row.get("intro").isNil() ? rows::text(row, "name") : rows::text(row, "intro");
    nodes.text("Text_intro", intro);
    nodes.picture("Image_frame", functions::getQualityIconByStar(star));
    nodes.picture("Image_icon", functions::getItemIcon(row.get("icon").textView()));
    nodes.stars(star);
}

void ItemInfoView::showGotoList(const Value& row) {
    auto scroll = ui<platform::ui::ScrollView>("ScrollView_goto");
    if (!scroll) return;
    const ObjectId self = getObjectID();
    m_gotoList = CommonScroll::create(scroll, std::string("GotoItemLayer.csb"),
                                      [self](const NodePtr& item, const Value& id, int) {
                                          if (auto view = functions::getObjectByIDAs<ItemInfoView>(self))
                                              view->fillGoto(item, id);
                                      });
    // A scroll event marks the current touch as a drag whatever the distance; there is no limit as
    // in TabStrip.
    m_gotoList->setScrollHandler([self](platform::ui::ScrollView&) {
        if (auto view = functions::getObjectByIDAs<ItemInfoView>(self)) view->m_moved = true;
    });
    Value ids = Value::table();
    // A text such as "3; 7" gives two ids, "3" and "7", since each piece is trimmed. An empty text
    // is not split and leaves the list empty.
    const std::string list = rows::text(row, "getGotoId");
    if (!list.empty())
        for (std::string_view id : rows::split(list, ';')) ids.asTable()->push(Value(rows::trim(id)));
    m_gotoList->setDataList(ids, 1);
}

void ItemInfoView::fillGoto(const NodePtr& item, const Value& gotoId) {
    const NodeSet cell(item);
    const Value row = Cache::getGotoDataById(gotoId);
    cell.text("Text_heading", rows::text(row, "heading"));
    cell.text("Text_subHeading", rows::text(row, "subHeading"));
    cell.text("Text_mainBody", rows::text(row, "mainBody"));
    const ObjectId self = getObjectID();
    // known is fixed when the cell is filled: an id without a goto row still gets a cell, but a
    // tap on it starts nothing.
    addTouchEventListener(cell("btn_goto"), [self, gotoId, known = row.isTable()](
                                                Widget&, TouchEventType type, const Args&) {
        auto view = functions::getObjectByIDAs<ItemInfoView>(self);
        if (!view) return;
        // Began clears the mark left by earlier scrolling, and Ended then reads it. Without this
        // reset, one drag would block the later taps.
        if (type == TouchEventType::Began) view->m_moved = false;
        if (type != TouchEventType::Ended || view->m_moved || !known) return;
        if (PlayerGuide::getInstance().startGuideByGoto(gotoId)) view->onClose(false);
    });
}

void ItemInfoView::OnClick_ui_btn_close(const Args& args) {
    if (uifunctions::touchEnded(args)) onClose(false);
}

void ItemInfoView::OnMaskLayerClick(const Args&) { onClose(false); }

}  // namespace qorble
