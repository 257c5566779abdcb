/*
 * Shows the fruit cells of one team place, one row for each configured level, for the kind chosen
 * with two tabs. The constructor requests the records; their reply stores them in m_records and
 * calls showList, which rebuilds the rows and a summary panel from two templates. Switching tabs
 * redraws from the same records without a new request. Touching a cell opens the compose screen
 * with flags for the cell's state, and closing returns to the team screen.
 */
#include "app/views/formation/FruitView.h"

#include <algorithm>
#include <cmath>

#include "app/cache/Cache.h"
#include "app/cache/CacheExtend.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"
#include "app/const/ImageConst.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/EquipService.h"
#include "app/views/formation/TeamUi.h"
#include "platform/ui/ScrollView.h"

namespace qorble {
namespace {

using platform::NodePtr;
using platform::Value;

constexpr float kGap = 10;
constexpr float kBlinkHalf = 0.5f;
constexpr int kTierText = 2000003;
constexpr int kAttackText = 2000001;
constexpr int kLifeText = 2000002;

// Passes a null parent through as null, so lookups can be nested without a test at each level.
NodePtr child(const NodePtr& parent, const std::string& name) {
    return parent ? parent->getChildByName(name) : nullptr;
}

// Gives nil both for a level without a fruitId and for an id without a row, so callers need a
// single isTable test.
Value fruitRow(const Value& levelRow) {
    const Value id = levelRow.get("fruitId");
    if (id.isNil()) return {};
    const Value row = Cache::getFruitBaseData().get(id.toText());
    return row.isTable() ? row : Value();
}


}  // namespace

PLATFORM_DEFINE_METHODS(FruitView, (BaseUI)) {}

// The base class gets a copy of data, not a moved value, because m_place is read from it
// afterwards.
FruitView::FruitView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), data),
      m_place(rows::num(data, "index")),
      m_records(Value::table()) {
    // The members keep the two templates after they are taken out of the layout, so showList can
    // clone them on each redraw while the originals stay off the screen.
    m_rowTemplate = ui("panel_item");
    m_infoTemplate = ui("img_info");
    for (const NodePtr& t : {m_rowTemplate, m_infoTemplate})
        if (t) t->removeFromParent();
    if (auto scroll = ui<platform::ui::ScrollView>("scroll_view"))
        scroll->getInnerContainer()->removeAllChildren();
    TeamUi::bindPress<FruitView>(*this, ui("img_close"), 1.2f, [](FruitView& v) { v.close(); });
    TeamUi::bindRelease<FruitView>(*this, ui("img_power"), [](FruitView& v) { v.selectKind(1); });
    TeamUi::bindRelease<FruitView>(*this, ui("img_defend"), [](FruitView& v) { v.selectKind(2); });
    // The list stays empty until the reply arrives. A tab touched before then changes the kind,
    // but showList finds no record to draw.
    EquipService::getFruitConfig();
}

void FruitView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    const auto id = msgId.asInt();
    if (id == MsgID::GET_FRUITCONFIG) {
        const Value list = msgData.get("roleFruitInfo");
        // A reply without a list empties the records, and showList then clears the rows. The
        // material list below is treated differently: without a table the cached one is kept.
        m_records = list.isTable() ? list : Value::table();
        showList();
    } else if (id == MsgID::GET_FRUITSTUFF) {
        const Value list = msgData.get("FruitMaterialList");
        if (list.isTable()) Cache::setFruitStuff(list);
    }
}

// Replaces the stored record that has the same id and ignores an unknown one. It does not redraw,
// so the change appears at the next showList.
void FruitView::updateFruitInfo(const Value& fruit) {
    if (!fruit.isTable()) return;
    const std::string id = fruit.get("id").toText();
    for (std::size_t i = 1; i <= m_records.length(); ++i) {
        if (m_records.get(static_cast<double>(i)).get("id").toText() == id) {
            m_records.set(static_cast<double>(i), fruit);
            return;
        }
    }
}

void FruitView::requestFruitStuff() { EquipService::getFruitStuff(); }

void FruitView::selectKind(int kind) {
    m_kind = kind;
    showList();
}

void FruitView::showList() {
    const auto up = ImageConst::get("BUTTON_SHOP", "UP");
    const auto down = ImageConst::get("BUTTON_SHOP", "DOWN");
    if (up && down) {
        setImage(ui("img_power"), m_kind == 1 ? *up : *down);
        setImage(ui("img_defend"), m_kind == 2 ? *up : *down);
    }
    auto scroll = ui<platform::ui::ScrollView>("scroll_view");
    if (!scroll) return;
    const auto inner = scroll->getInnerContainer();
    inner->removeAllChildren();
    // The summary panel is attached to the scroll view's parent, out of reach of
    // removeAllChildren, so it is found by name and removed. This comes before the early returns,
    // so a kind without a record leaves no old summary behind.
    if (auto parent = scroll->getParent())
        if (auto old = parent->getChildByName("img_info_shown")) old->removeFromParent();
    if (!m_rowTemplate || !m_infoTemplate) return;

    const auto levels = SysData::getFruitConfig(m_kind);
    Value record;
    for (std::size_t i = 1; i <= m_records.length(); ++i) {
        const Value r = m_records.get(static_cast<double>(i));
        // The loop does not stop at a match, so if two records share place and kind, the later one
        // is used.
        if (rows::num(r, "place") == m_place && rows::num(r, "type") == m_kind) record = r;
    }
    if (!record.isTable() || levels.empty()) return;
    const Value counts = record.get("fruitStrList");

    const platform::Size area = scroll->getContentSize();
    const platform::Size rowSize = m_rowTemplate->getContentSize();
    // With rows 90 high and the gap of 10, six rows need 600. In an area 500 high the content
    // becomes 600 and scrolls; three rows need 300, so it stays at 500.
    const float height =
        std::max(area.height, levels.size() * (rowSize.height + kGap));
    scroll->setInnerContainerSize({area.width, height});
    const auto anchor = m_rowTemplate->getAnchorPoint();

    double maxCells = 0, composed = 0, value = 0;
    double previousFilled = 0;
    for (std::size_t k = 0; k < levels.size(); ++k) {
        const Value& level = levels[k];
        const Value fruit = fruitRow(level);
        // Counts are keyed from 1 while k starts at 0. Without a count table each row is drawn as
        // having nothing composed.
        const double filled = counts.isTable() ? rows::num(counts, static_cast<double>(k + 1)) : 0;
        const int cells = static_cast<int>(std::min<double>(kMaxCells, std::max(0.0, rows::num(level, "num"))));
        NodePtr row = m_rowTemplate->clone();
        row->setName("panel_item" + std::to_string(k + 1));
        // Rows hang from the top of the content. With height 600, rows of 90 and an anchor of 0.5,
        // the first row's centre is at 555 and the second's at 455.
        row->setPosition({rowSize.width * anchor.x,
                          height - k * (rowSize.height + kGap) - rowSize.height * (1 - anchor.y)});
        inner->addChild(row);
        TeamUi::setText(child(row, "l_level"),
                        TeamUi::numberText(level, "level") + functions::getString(kTierText));
        // A row is begun if it is the first, has a fruit of its own, or follows a row with at
        // least one. With counts 3, 0, 0 the second row offers its first cell and the third does
        // not.
        const bool begun = filled >= 1 || k == 0 || previousFilled >= 1;
        for (int i = 1; i <= kMaxCells; ++i) {
            const NodePtr icon = child(row, "img_icon" + std::to_string(i));
            if (i > cells) {
                if (icon) icon->removeFromParent();
                continue;
            }
            const NodePtr frame = child(icon, "img_quality" + std::to_string(i));
            // In a begun row of 4 cells with 2 filled, cells 1 and 2 open as composed, cell 3
            // blinks and can be composed, and cell 4 opens with neither flag.
            if (i <= filled) {
                composed += 1;
                if (fruit.isTable()) {
                    value += rows::num(fruit, "attributeValue");
                    setImage(icon, functions::getItemIcon(rows::text(fruit, "icon")));
                    setImage(frame, functions::getQualityIconByStar(fruit.get("star")));
                    // The level row is captured by value because the levels list ends with this
                    // method, while the handler stays with the cell.
                    TeamUi::bindRelease<FruitView>(*this, frame, [level](FruitView& v) {
                        v.openCompose(level, false, true);
                    });
                }
            } else if (i == filled + 1 && begun) {
                TeamUi::blink(icon, kBlinkHalf);
                TeamUi::bindRelease<FruitView>(*this, icon, [level](FruitView& v) {
                    v.openCompose(level, true, false);
                });
            } else {
                TeamUi::bindRelease<FruitView>(*this, frame, [level](FruitView& v) {
                    v.openCompose(level, false, false);
                });
            }
        }
        maxCells += cells;
        // Updated at the end of the pass, after the begun test has used the count of the row
        // above.
        previousFilled = filled;
    }

    NodePtr info = m_infoTemplate->clone();
    info->setName("img_info_shown");
    const platform::Size infoSize = info->getContentSize();
    const auto infoAnchor = info->getAnchorPoint();
    const platform::Vec2 origin = scroll->getPosition();
    // Puts the panel's right edge on the list's right edge and its bottom edge on the list's top,
    // taking the scroll view's position as its lower-left corner.
    info->setPosition({origin.x + area.width - infoSize.width * (1 - infoAnchor.x),
                       origin.y + area.height + infoSize.height * infoAnchor.y});
    if (auto parent = scroll->getParent()) parent->addChild(info);
    const NodePtr first = child(info, "l_img_panel1");
    const NodePtr second = child(info, "l_img_panel2");
    TeamUi::setText(child(first, "l_text_left"), functions::getString(m_kind == 1 ? kAttackText : kLifeText));
    // The total adds one attributeValue for each composed cell whose fruit row was found. The
    // percentage counts composed cells even without that row: 6 of 24 gives 25%.
    TeamUi::setText(child(first, "l_text_right"), TeamUi::floorText(value));
    // Rows without cells have no percent to speak of: 0%.
    TeamUi::setText(child(second, "l_text_right"),
                    TeamUi::floorText(maxCells > 0 ? composed * 100 / maxCells : 0) + "%");
}

void FruitView::openCompose(const Value& levelRow, bool canCompose, bool composed) {
    Value data = Value::record({{"canCompose", canCompose},
                                {"type", m_kind},
                                {"index", m_place},
                                {"level", levelRow.get("level")}});
    const Value fruit = fruitRow(levelRow);
    // The fruit row and isComposed are left out of the data when they do not apply, so their
    // absence carries meaning for the compose screen.
    if (fruit.isTable()) data.set("iFruitData", fruit);
    if (composed) data.set("isComposed", true);
    ViewManager::getInstance().openView(ViewConst::COMPOSEFRUIT_VIEW(), data);
}

void FruitView::close() {
    onClose(false);
    ViewManager::getInstance().openView(ViewConst::FORMATION_VIEW());
}

}  // namespace qorble
