/*
 * Shows one fruit with its figures and a cell for each material its composition takes, and sends
 * the compose request. The opening record carries the fruit, the two flags that set the button,
 * and the index, level and type that compose sends. draw fills the texts and lets showStuffList
 * rebuild the cells from a template. The FRUIT_COMPOSE reply refreshes the fruit page if it is
 * open, raises the team event and draws again.
 */
#include "app/views/formation/ComposeFruitView.h"

#include <cmath>

#include "app/cache/CacheExtend.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/common/FunctionsView.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/EquipService.h"
#include "app/utils/FunctionsEvents.h"
#include "app/views/formation/FruitView.h"
#include "app/views/formation/TeamUi.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"

namespace qorble {
namespace {

using platform::NodePtr;
using platform::Value;

constexpr int kPowerText = 1000035;
constexpr int kAttackText = 2000001;
constexpr int kLifeText = 2000002;
constexpr int kDoneText = 2000122;
constexpr int kCurrencyType = 1;
constexpr int kAttackType = 104;
constexpr float kGap = 10;

// A missing parent gives null, so lookups inside a panel can be chained without a test at each
// call.
NodePtr child(const NodePtr& parent, const char* name) {
    return parent ? parent->getChildByName(name) : nullptr;
}

void enable(const NodePtr& node, bool on) {
    if (auto w = std::dynamic_pointer_cast<platform::ui::Widget>(node)) w->setEnabled(on);
}

}  // namespace

PLATFORM_DEFINE_METHODS(ComposeFruitView, (BaseUI)) {}

ComposeFruitView::ComposeFruitView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), data), m_data(data), m_fruit(data.get("iFruitData")) {
    m_cellTemplate = ui("img_smallIcon");
    // Taken out before the first draw, which empties the scroll container; the member keeps the
    // template alive for cloning.
    if (m_cellTemplate) m_cellTemplate->removeFromParent();
    TeamUi::bindPress<ComposeFruitView>(*this, ui("img_close"), 1.2f,
                                        [](ComposeFruitView& v) { v.onClose(false); });
    const NodePtr button = ui("btn_compose");
    // Only a real boolean true enables the button; a missing flag or another type leaves it
    // disabled. For isComposed a missing flag means the button is shown.
    enable(button, m_data.get("canCompose").isBool() && m_data.get("canCompose").asBool());
    TeamUi::show(button, !(m_data.get("isComposed").isBool() && m_data.get("isComposed").asBool()));
    TeamUi::bindPress<ComposeFruitView>(*this, button, 1.2f,
                                        [](ComposeFruitView& v) { v.compose(); });
    draw();
}

void ComposeFruitView::draw() {
    if (!m_fruit.isTable()) return;
    setImage(ui("img_bigQuality"), functions::getQualityIconByStar(m_fruit.get("star")));
    setImage(ui("img_bigIcon"), functions::getMonsterHeadIcon(rows::text(m_fruit, "icon")));
    TeamUi::setText(ui("text_name"), rows::text(m_fruit, "name"));
    TeamUi::setText(child(ui("img_panel1"), "l_text_left"), functions::getString(kPowerText));
    TeamUi::setText(child(ui("img_panel1"), "l_text_right"),
                    "+" + TeamUi::floorText(rows::num(m_fruit, "fight")));
    // Any type other than 104 gets the life text.
    const bool attack = rows::num(m_fruit, "attributeType") == kAttackType;
    TeamUi::setText(child(ui("img_panel2"), "l_text_left"),
                    functions::getString(attack ? kAttackText : kLifeText));
    TeamUi::setText(child(ui("img_panel2"), "l_text_right"),
                    "+" + TeamUi::floorText(rows::num(m_fruit, "attributeValue")));
    showStuffList();
}

void ComposeFruitView::showStuffList() {
    auto scroll = ui<platform::ui::ScrollView>("scroll_view");
    if (!scroll || !m_cellTemplate) return;
    const auto inner = scroll->getInnerContainer();
    // draw runs again after a reply, so the cells of the previous run have to go first.
    inner->removeAllChildren();
    std::vector<Value> stuff;
    for (const Value& entry : SysData::getComposeDataById(m_fruit.get("composeId"))) {
        // The currency entry goes to the coin line and gets no cell, so it must stay out of the
        // count that sets the width.
        if (rows::num(entry, "tableId") == kCurrencyType)
            TeamUi::setText(ui("text_consumeCoin"), TeamUi::floorText(rows::num(entry, "num")));
        else
            stuff.push_back(entry);
    }
    const platform::Size area = scroll->getContentSize();
    const float w = m_cellTemplate->getContentSize().width;
    // Each cell takes its width plus the gap. Three cells of 90 need 300; in an area of 500 they
    // start at 100, with positions 150, 250 and 350. Six need 600, so the container widens and
    // they start at 0.
    const float need = (w + kGap) * static_cast<float>(stuff.size());
    float start = 0;
    if (need > area.width)
        scroll->setInnerContainerSize({need, area.height});
    else {
        scroll->setInnerContainerSize(area);
        start = (area.width - need) / 2;
    }
    const float y = m_cellTemplate->getPositionY();
    for (std::size_t i = 0; i < stuff.size(); ++i) {
        const Value& entry = stuff[i];
        NodePtr cell = m_cellTemplate->clone();
        cell->setName("img_smallIcon" + std::to_string(i + 1));
        cell->setPosition({start + (static_cast<float>(i) + 0.5f) * (w + kGap), y});
        setImage(cell, rows::text(entry, "icon"));
        const NodePtr frame = cell->getChildByName("img_smallQuality");
        setImage(frame, functions::getQualityIconByStar(entry.get("star")));
        // Reads as owned over needed, such as 3/5; the owned count comes from the cache on each
        // draw.
        TeamUi::setText(cell->getChildByName("text_smallNum"),
                        TeamUi::floorText(Cache::getFruitMaterialCountByBaseId(entry.get("id"))) +
                            "/" + TeamUi::floorText(rows::num(entry, "num")));
        const Value row = entry.get("data");
        const Value type = entry.get("tableId");
        // The row and type are captured by value, because the local list they come from is gone by
        // the time of a tap.
        TeamUi::bindPress<ComposeFruitView>(*this, frame, 1.1f, [row, type](ComposeFruitView&) {
            functions::showItemInfo(row, type);
        });
        inner->addChild(cell);
    }
}

void ComposeFruitView::compose() {
    EquipService::composeFruit(Value::record({{"index", rows::num(m_data, "index")},
                                              {"level", rows::num(m_data, "level")},
                                              {"type", rows::num(m_data, "type")}}));
}

void ComposeFruitView::OnNetMessage(const Value& msgId, const Value& msgFlag,
                                    const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgId.asInt() != MsgID::FRUIT_COMPOSE) return;
    if (auto page = ViewManager::getInstance().getViewAs<FruitView>(ViewConst::FRUIT_VIEW())) {
        // The page gets the new fruit data before its list is shown again, so the list is built
        // from the updated state.
        page->updateFruitInfo(msgData.get("fruitData"));
        page->showList();
        page->requestFruitStuff();
    }
    functions::dispatchGlobalEvent("global_formation_info_change");
    showTips(Value(kDoneText));
    draw();
    // draw does not touch the button, and m_data still holds the flags from opening, so the button
    // is switched off here.
    enable(ui("btn_compose"), false);
}

}  // namespace qorble
