/*
 * Builds a scrolling list of reward rows from one template cell and keeps it in step with the
 * server. The constructor takes the template out of the layout, starts the countdown and sends the
 * info request. A successful info or claim reply is stored whole and then all rows are rebuilt
 * from it, with the subclass hooks reading it through reply(). A tap goes back to the subclass's
 * claim(), whose reply comes round the same way.
 */
#include "app/views/activity/DailyRewardPage.h"

#include <algorithm>

#include "app/common/FunctionsText.h"
#include "app/common/FunctionsTime.h"
#include "app/common/FunctionsView.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"
#include "app/utils/FunctionsObjects.h"
#include "app/views/activity/RewardSlot.h"
#include "app/views/common/CommonScroll.h"
#include "app/views/common/NodeSet.h"
#include "app/views/common/UIFunction.h"
#include "platform/ui/ScrollView.h"

namespace qorble {

using platform::NodePtr;
using platform::Value;

namespace {
constexpr int kClaimText = 2000044;    // 领取
constexpr int kClaimedText = 2000045;  // 已领取
}  // namespace

DailyRewardPage::DailyRewardPage(const CreateKey& key, ViewEntryPtr entry, Value data, Kind kind)
    : ActivityBase(key, std::move(entry), std::move(data)), m_kind(kind) {
    if (auto scroll = ui<platform::ui::ScrollView>("ScrollView_list")) {
        m_template = ui("Panel_item");
        // The template leaves the list before the list is emptied, and m_template keeps it for
        // cloning.
        if (m_template) m_template->removeFromParent();
        // The layout's own height is remembered because rebuild() overwrites the inner size.
        // Taking the current size as the minimum would keep a once longer list from shrinking
        // again.
        m_innerHeight = scroll->getInnerContainerSize().height;
        scroll->removeAllChildren();
    }
    uifunctions::creatCoolTimer(static_cast<double>(functions::getTodayLeftSec()), 1, ui("Text_time"),
                                functions::formatTime2ToHourMinSec);
    // Asked last, when the template is in place; without it rebuild() stops after the header.
    if (m_kind.ask) m_kind.ask();
}

void DailyRewardPage::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    ActivityBase::OnNetMessage(msgId, msgFlag, msgData);
    // A failed reply leaves the stored reply and the rows as they were.
    if (msgFlag.toNumber() != 1.0) return;
    const auto id = msgId.toNumber();
    if (id != m_kind.infoId && id != m_kind.claimId) return;
    // Stored before rebuild(), whose hooks read it. Anything that isn't a table becomes an empty
    // one, so the hooks fall back to their defaults.
    m_reply = msgData.isTable() ? msgData : Value::table();
    rebuild();
    if (id == m_kind.claimId) uifunctions::showGetItems(m_reply.get("baseGoods"));
}

void DailyRewardPage::removeView() {
    // With the template gone, a rebuild after this point lays out no rows.
    m_template.reset();
    ActivityBase::removeView();
}

void DailyRewardPage::decorate(const NodePtr&, const Value&, int) const {}

void DailyRewardPage::rebuild() {
    showHeader();
    auto scroll = ui<platform::ui::ScrollView>("ScrollView_list");
    if (!scroll || !m_template) return;
    scroll->removeAllChildren();
    const std::vector<Value> rows = ordered(m_kind.rows ? m_kind.rows() : std::vector<Value>{});
    if (rows.empty()) return;
    const platform::Size size = m_template->getContentSize();
    const float pitch = size.height + kRowGap;
    // With cells 100 high the pitch is 110: three rows need 330, so a layout height of 500 stands,
    // while five rows raise it to 550.
    const float inner = std::max(pitch * static_cast<float>(rows.size()), m_innerHeight);
    scroll->setInnerContainerSize({scroll->getInnerContainerSize().width, inner});
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Value& row = rows[i];
        NodePtr cell = m_template->clone();
        functions::bindUIName(*cell, cell);
        cell->setUserData(CommonScroll::kScrollIndex, Value(static_cast<double>(i + 1)));
        cell->setAnchorPoint({0, 0});
        // Y grows upward and the cell is anchored at its bottom left, so rows are placed down from
        // the top. At an inner height of 500 and a cell height of 100, the first row sits at 400
        // and the second at 290.
        cell->setPosition({0, inner - pitch * static_cast<float>(i) - size.height});
        scroll->addChild(cell);

        NodeSet nodes(cell);
        nodes.text("Text_title", rows::text(row, "subtitle"));
        const auto entries = SysData::getShowDataByComposeStr(rows::text(row, "award"));
        // All slots are passed on, because a clone starts with the template's contents. With two
        // rewards, slots 3 and 4 receive null.
        for (int k = 1; k <= kSlots; ++k)
            RewardSlot::show(*this, nodes, k,
                             static_cast<std::size_t>(k) <= entries.size() ? &entries[static_cast<std::size_t>(k - 1)] : nullptr,
                             "×");
        // The position is the place after ordered(), counted from 1, not the row's id.
        const int position = static_cast<int>(i + 1);
        decorate(cell, row, position);
        const Button button = buttonOf(row, position);
        nodes.enable("Button_get", button.enabled);
        nodes.text("Button_get", functions::getString(button.claimed ? kClaimedText : kClaimText));
        if (auto get = nodes("Button_get")) {
            const ObjectId self = getObjectID();
            // The row is captured by value since `rows` ends with this call, and the page by id
            // since it may be gone by the time of the tap.
            addTouchEventListener(get, [self, row](Widget&, TouchEventType kind, const platform::Args&) {
                if (kind != TouchEventType::Ended) return;
                if (auto page = functions::getObjectByIDAs<DailyRewardPage>(self)) page->claim(row);
            });
        }
    }
}

PLATFORM_DEFINE_METHODS(DailyRewardPage, (ActivityBase)) {}

}  // namespace qorble
