/*
 * Turns the login bonus reply into a scrolling list of day cells and keeps it in step with the
 * claim. SetNetData stores the reply and walks the award chain, RefreshAwardList hands the rows to
 * the list, and the list's callback draws a cell through fillDay and fillRewards. The claim state
 * in m_reply is shared: fillDay draws from it and the claim button reads it again at the touch. A
 * successful claim therefore only changes that state and refills the list, without walking the
 * chain again.
 */
#include "app/views/login/LoginBonusView.h"

#include <array>
#include <string>

#include "app/cache/Cache.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsView.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/LoginAwardService.h"
#include "app/views/common/CommonScroll.h"
#include "app/views/common/UIFunction.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;
using platform::ui::TouchEventType;
using platform::ui::Widget;
using uifunctions::setLabel;

namespace {

constexpr const char* kItemLayout = "BonusItemLayer.csb";
constexpr float kPressedScale = 1.1f;
// Indexed by offset minus 1, as today has no label here: offset 1 is tomorrow, offset 2 the day
// after, offset 3 the entry "3日". The six entries match kDays - 1, so the two have to change
// together.
const std::array<const char*, 6> kDayLabels{"明日", "后天", "3日", "4日", "5日", "6日"};

}  // namespace

LoginBonusView::LoginBonusView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    if (auto close = ui("img_close")) bindButtonClick(close, "OnCloseClick");
}

LoginBonusView::~LoginBonusView() = default;

std::vector<Value> LoginBonusView::getAwardList(const Value& dailyLoginId) {
    std::vector<Value> list;
    Value id = dailyLoginId;
    // The count bounds the walk, so a chain that leads back to itself also ends: a row whose
    // nextId is its own id would fill all seven places, with offsets 0 to 6.
    for (int offset = 0; offset < kDays; ++offset) {
        Value row = Cache::__getBaseDataById__("LoginAwardConfig", id);
        if (!row.isTable()) break;
        // Builds a new record for the day, so that the offset is not written into the
        // configuration row.
        Value entry = Value::record({{"offset", offset}});
        row.asTable()->forEach([&entry](const platform::Key& key, const Value& value) { entry.set(key, value); });
        list.push_back(entry);
        id = row.get("nextId");
    }
    return list;
}

void LoginBonusView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    // Replies with another flag end here, after the base class has had them; the shown state and
    // the awards stay as they are.
    if (msgFlag.toNumber() != 1) return;
    const auto id = msgId.toNumber();
    if (id == MsgID::GET_LOGINBONUSLIST) {
        SetNetData(msgData);
    } else if (id == MsgID::GET_LOGINBONUS) {
        uifunctions::showGetItems(msgData.get("awardList"));
        // Set locally instead of asking for the list again; the refresh below then swaps today's
        // hint for the claimed mark.
        m_reply.set("state", 1);
        RefreshAwardList();
    }
}

void LoginBonusView::SetNetData(const Value& reply) {
    m_reply = Value::record({{"dailyLoginId", reply.get("dailyLoginId")}, {"state", reply.get("state")}});
    m_awards = getAwardList(m_reply.get("dailyLoginId"));
    RefreshAwardList();
}

void LoginBonusView::RefreshAwardList() {
    // The list is created at the first refresh and reused by later ones. Without the scroll node
    // nothing is kept, and the next refresh tries again.
    if (!m_list) {
        auto scroll = ui<platform::ui::ScrollView>("ScrollView_bonus");
        if (!scroll) return;
        m_list = CommonScroll::create(scroll, std::string(kItemLayout),
                                      [this](const NodePtr& item, const Value& row, int) { fillDay(item, row); });
    }
    Value list = Value::table();
    for (const Value& row : m_awards) list.asTable()->push(row);
    m_list->setDataList(list);
}

void LoginBonusView::fillDay(const NodePtr& item, const Value& row) {
    auto node = [&item](const std::string& name) { return functions::getBoundNode(*item, name); };
    // Both panels are set each time, not just the one needed, because a cell may have shown
    // another kind of day before.
    const bool today = rows::num(row, "offset") == 0;
    if (auto other = node("Panel_other")) other->setVisible(!today);
    if (auto panel = node("Panel_today")) panel->setVisible(today);
    setImage(node("img_double"), functions::getVipDoubleByVip(rows::num(row, "doubleAwardVipLevel") - 1));
    if (today) {
        const bool claimable = rows::num(m_reply, "state") == 0;
        if (auto hint = node("panel_tishi")) hint->setVisible(claimable);
        if (auto mark = node("img_tishi")) mark->setVisible(!claimable);
        // The claim stays bound to a cell the list may reuse: it asks only while claimable.
        if (auto get = node("btn_get"))
            addTouchEventListener(get, [this](Widget&, TouchEventType type, const Args&) {
                if (type == TouchEventType::Ended && rows::num(m_reply, "state") == 0)
                    LoginAwardService::getLoginAward();
            });
        fillRewards(item, row, "t");
    } else {
        // The offset is at least 1 in this branch, so subtracting 1 cannot wrap around; an offset
        // past the labels gives an empty text.
        const auto offset = static_cast<std::size_t>(rows::num(row, "offset"));
        setLabel(node("text_nextday"), offset <= kDayLabels.size() ? kDayLabels[offset - 1] : "");
        fillRewards(item, row, "o");
    }
}

// Today's panel and the other one hold the same set of nodes under different first letters: prefix
// "t", kind "_icon" and slot 2 name the node "t_icon2".
void LoginBonusView::fillRewards(const NodePtr& item, const Value& row, const char* prefix) {
    auto node = [&item, prefix](const char* kind, int i) {
        return functions::getBoundNode(*item, std::string(prefix) + kind + std::to_string(i));
    };
    const std::string award = row.get("award").toText();
    const std::vector<Value> entries = SysData::getShowDataByComposeStr(award);
    for (int i = 1; i <= kRewardsShown; ++i) {
        auto frame = node("_bonus", i);
        if (!frame) continue;
        // Slots count from 1, entries from 0. With two rewards, slots 1 and 2 show entries 0 and 1
        // and slot 3 is hidden; rewards after the third are not shown.
        const bool has = static_cast<std::size_t>(i) <= entries.size();
        frame->setVisible(has);
        if (!has) continue;
        const Value& entry = entries[static_cast<std::size_t>(i - 1)];
        setImage(frame, functions::getQualityIconByStar(entry.get("star")));
        setImage(node("_icon", i), entry.get("icon").toText());
        if (auto name = std::dynamic_pointer_cast<platform::ui::Text>(node("_name", i))) {
            name->setString(entry.get("name").toText() + "x" + entry.get("num").toText());
            name->setTextColor(functions::getQualityColorByStar(entry.get("star")));
        }
        // Copied for the listener, since the entries are local to this call and gone by the time
        // of a touch.
        const Value data = entry.get("data");
        const Value type = entry.get("tableId");
        addTouchEventListener(frame, [data, type](Widget& sender, TouchEventType touch, const Args&) {
            if (touch == TouchEventType::Began) {
                sender.setScale(kPressedScale);
                return;
            }
            // Any event after the press restores the size, so a finger that slides off or a
            // cancelled touch leaves no enlarged frame; only a finished touch opens the item's
            // details.
            sender.setScale(1);
            if (touch == TouchEventType::Ended) functions::showItemInfo(data, type);
        });
    }
}

// The home screen's opening closes the other pages, this one included.
void LoginBonusView::OnCloseClick(const Args&) { ViewManager::getInstance().openView(ViewConst::MAIN_VIEW()); }

// The constructor binds the close button by this name as a string, so both places must agree.
PLATFORM_DEFINE_METHODS(LoginBonusView, (BaseUI)) {
    t.add("OnCloseClick", &LoginBonusView::OnCloseClick);
}

}  // namespace qorble
