/*
 * Adds up a monster's chip values per attribute type and lays the sums out as text lines in a
 * scroll view. The constructor takes the line and panel templates out of the layout first, because
 * showList clones them, and then passes the sums of getAllParams straight to showList.
 * getAllParams uses no member, so it can be called without an open view.
 */
#include "app/views/formation/ChipParamView.h"

#include <array>

#include "app/common/RowUtils.h"
#include "app/common/SysData.h"
#include "app/views/formation/ChipRules.h"
#include "app/views/formation/TeamUi.h"
#include "platform/ui/ScrollView.h"

namespace qorble {
namespace {

using platform::NodePtr;
using platform::Value;

// The order here is the order on screen: entries 0 and 1 are the left and right of the first row,
// so 104 stands beside 105 and 113 opens the second row. A sum under a type not listed here is
// computed but not drawn.
constexpr std::array<int, 16> kTypes{104, 105, 113, 106, 110, 111, 107, 109,
                                     115, 112, 117, 118, 108, 116, 119, 120};
constexpr float kGap = 10;

}  // namespace

PLATFORM_DEFINE_METHODS(ChipParamView, (BaseUI)) {}

ChipParamView::ChipParamView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), data) {
    TeamUi::bindPress<ChipParamView>(*this, ui("img_close"), 1.1f,
                                     [](ChipParamView& v) { v.onClose(false); });
    // The templates leave the layout and are copied for each line.
    m_lineTemplate = ui("img_param");
    m_panelTemplate = ui("panel_info");
    for (const NodePtr& t : {m_lineTemplate, m_panelTemplate})
        if (t) t->removeFromParent();
    showList(getAllParams(data));
}

std::map<double, double> ChipParamView::getAllParams(const Value& monsterId) {
    std::map<double, double> sums;
    const double wearer = rows::num(Value::record({{"id", monsterId}}), "id");
    const Value chips = SysData::getChipListByMonsterId(rows::toInt(wearer));
    for (const Value& chip : rows::rowsOf(chips)) {
        const Value row = ChipRules::rowOf(chip);
        if (!row.isTable()) continue;
        // A type met for the first time starts at 0. Fractions are kept while adding, so 10.4 and
        // 5.3 of one type make 15.7 before the text is made.
        sums[rows::num(row, "attributeType")] += ChipRules::value(row, rows::num(chip, "level"));
    }
    return sums;
}

void ChipParamView::showList(const std::map<double, double>& sums) {
    auto scroll = ui<platform::ui::ScrollView>("scroll_view");
    if (!scroll || !m_lineTemplate || !m_panelTemplate) return;
    const auto inner = scroll->getInnerContainer();
    const platform::Size area = scroll->getContentSize();
    const platform::Size line = m_lineTemplate->getContentSize();
    const platform::Size panel = m_panelTemplate->getContentSize();
    const float height = std::max(area.height, (line.height + kGap) * kTypes.size() / 2.0f +
                                                    panel.height + kGap);
    scroll->setInnerContainerSize({area.width, height});
    const auto anchor = m_lineTemplate->getAnchorPoint();
    for (std::size_t i = 0; i < kTypes.size(); ++i) {
        NodePtr copy = m_lineTemplate->clone();
        copy->setName("img_param" + std::to_string(i + 1));
        const float row = static_cast<float>(i / 2);
        const float x = (i % 2 == 0 ? 0 : area.width / 2) + line.width * anchor.x;
        // Positions count up from the bottom, so rows are subtracted from the height. With height
        // 510, line height 40 and anchor 0.5, the third entry (row 1) lies at 510 - 50 - 20 = 440.
        const float y = height - row * (line.height + kGap) - line.height * (1 - anchor.y);
        copy->setPosition({x, y});
        const auto sum = sums.find(kTypes[i]);
        TeamUi::setText(copy->getChildByName("l_text_name"), SysData::getAttriNameByType(kTypes[i]) + ":");
        TeamUi::setText(copy->getChildByName("l_text_value"),
                        "+" + TeamUi::floorText(sum == sums.end() ? 0 : sum->second));
        inner->addChild(copy);
    }
    NodePtr info = m_panelTemplate->clone();
    const float top = height - (kTypes.size() / 2.0f) * (line.height + kGap);
    const auto panelAnchor = info->getAnchorPoint();
    info->setPosition({area.width * 0.5f, top - panel.height * (1 - panelAnchor.y)});
    inner->addChild(info);
    scroll->jumpToTop();
}

}  // namespace qorble
