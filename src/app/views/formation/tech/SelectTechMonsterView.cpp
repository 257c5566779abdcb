/*
 * Lists the owned monsters that fit one tech-core entry and sends the put-in request for that
 * entry. The constructor keeps the entry row, attaches the list and fills it once from the cache;
 * loadItem then draws a row from the record the list holds at that position. The button on a row
 * leads to takeIn, and a successful reply closes the view through OnNetMessage.
 */
#include "app/views/formation/tech/SelectTechMonsterView.h"

#include "app/cache/CacheExtend.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsView.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"
#include "app/net/MsgID.h"
#include "app/net_service/MonsterTechService.h"
#include "app/views/formation/TeamUi.h"
#include "app/views/formation/tech/TechData.h"

namespace qorble {
namespace {

using platform::NodePtr;
using platform::Value;
using TeamUi::setText;

}  // namespace

PLATFORM_DEFINE_METHODS(SelectTechMonsterView, (BaseUI)) {
    t.add("OnSelectClick", &SelectTechMonsterView::OnSelectClick);
    t.add("OnCloseClick", &SelectTechMonsterView::OnCloseClick);
}

// The data is copied to the base, not moved, because m_entry is set from it afterwards.
SelectTechMonsterView::SelectTechMonsterView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), data), m_entry(data) {
    if (NodePtr close = ui("Button_close")) bindButtonClick(close, "OnCloseClick");
    // The list needs its layout and row filler before show hands it records.
    m_list.attach<SelectTechMonsterView>(*this, "scroll_view", "SelectTechMonsterItemLayer.csb",
                                         [](SelectTechMonsterView& v, const NodePtr& item, int row) {
                                             v.loadItem(item, row);
                                         });
    const std::string wanted = TechData::countKey(m_entry.get("monsterId"), m_entry.get("stage"));
    std::vector<Value> matching;
    // An entry names its species monsterId, an owned monster baseMonsterId. Passing both through
    // countKey makes them comparable: species 5002 at stage 1 is "5002_1" on either side.
    for (const Value& m : rows::rowsOf(Cache::getMonsters()))
        if (TechData::isFresh(m) && TechData::countKey(m.get("baseMonsterId"), m.get("stage")) == wanted)
            matching.push_back(m);
    m_list.show(std::move(matching));
}

void SelectTechMonsterView::loadItem(const NodePtr& item, int row) {
    const Value monster = m_list.at(row);
    // A position without a record leaves the row untouched.
    if (!item || !monster.isTable()) return;
    auto node = [&](const char* name) { return functions::getBoundNode(*item, name); };
    const Value star = monster.get("star");
    setImage(node("Image_qlty"), functions::getQualityIconByStar(star));
    const Value stage = SysData::getMonsterStageBaseData(monster.get("baseMonsterId"), monster.get("stage"));
    // Without a table row for this species and stage, the head picture and name are left as they
    // are, while the numbers below are still filled in.
    if (stage.isTable()) {
        setImage(node("Image_head"), functions::getMonsterHeadIcon(rows::text(stage, "headIcon")));
        setText(node("Text_name"), rows::text(stage, "name"));
        functions::setTextQualityColor(node("Text_name"), star);
    }
    setText(node("Text_att"), TeamUi::floorText(rows::num(monster, "att")));
    setText(node("Text_hp"), TeamUi::floorText(rows::num(monster, "hp")));
    setText(node("Text_level"), TeamUi::numberText(monster, "level"));
    if (NodePtr toggle = node("btn_toggle")) bindButtonClick(toggle, "OnSelectClick");
}

void SelectTechMonsterView::OnSelectClick(const platform::Args&) {
    // The rows share this handler and the sender is not looked at, so the same request goes out
    // whichever row was pressed.
    MonsterTechService::takeIn(m_entry.get("id"));
}

void SelectTechMonsterView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    // A failed put-in keeps the chooser open, so the player can try again or close it.
    if (msgFlag.asInt() == 1 && msgId.asInt() == MsgID::MONSTER_TECH_TAKEIN) onClose(false);
}

void SelectTechMonsterView::OnCloseClick(const platform::Args&) { onClose(false); }

}  // namespace qorble
