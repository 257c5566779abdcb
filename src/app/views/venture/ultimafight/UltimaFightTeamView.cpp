/*
 * Lists the members of both camps side by side, under the camps' points and head counts. The
 * totals come from the data the page is opened with, while the lists stay unfilled until the team
 * list reply arrives in OnNetMessage. ShowTeamList then has sortedCamp mark and order the entries,
 * and the scroll lists draw them through fillRow, which relies on those marks for the colours.
 */
#include "app/views/venture/ultimafight/UltimaFightTeamView.h"

#include <algorithm>
#include <vector>

#include "app/cache/Player.h"
#include "app/common/FunctionsView.h"
#include "app/net/MsgID.h"
#include "app/views/common/UIFunction.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;

namespace {

constexpr const char* kRowLayout = "UltimaFightTeamItemLayer.csb";

double numberOf(const Value& v) { return v.toNumber().value_or(0); }
std::string plain(const Value& v) { return v.isNil() ? std::string() : v.toText(); }

// Fills one row of either list; a layout without the name text still gets its fight power.
void fillRow(const NodePtr& row, const Value& entry) {
    const auto name = std::dynamic_pointer_cast<platform::ui::Text>(functions::getBoundNode(*row, "Text_name"));
    if (name) {
        name->setString(plain(entry.get("name")));
        // The own colour is tested first and so wins over the camp's. An entry that is neither the
        // player's nor of camp 1 gets the colour of camp 2.
        const platform::Color3B c = numberOf(entry.get("isSelf")) == 1 ? UltimaFightTeamView::kOwnColor
                                    : numberOf(entry.get("camp")) == 1 ? UltimaFightTeamView::kCamp1Color
                                                                       : UltimaFightTeamView::kCamp2Color;
        name->setTextColor({c.r, c.g, c.b, 255});
    }
    uifunctions::setLabel(functions::getBoundNode(*row, "Text_power"), plain(entry.get("fight")));
}

}  // namespace

UltimaFightTeamView::UltimaFightTeamView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    bindButtonClick(ui("Button_close"), "OnCloseClick");
    // Array index 0 belongs to ScrollView_team1 and index 1 to ScrollView_team2. Where a scroll
    // view is missing, no list is made for that side, and ShowTeamList checks for this.
    for (int side = 0; side < 2; ++side)
        if (auto scroll = ui<platform::ui::ScrollView>("ScrollView_team" + std::to_string(side + 1)))
            m_lists[side] = CommonScroll::create(scroll, std::string(kRowLayout),
                                                 [](const NodePtr& row, const Value& e, int) { fillRow(row, e); });
}

void UltimaFightTeamView::setData(const Value& vData) {
    BaseUI::setData(vData);
    const Value data = getData();
    uifunctions::setLabel(ui("Text_jifen1"), plain(data.get("justicePoint")));
    uifunctions::setLabel(ui("Text_renshu1"), plain(data.get("justiceNum")));
    uifunctions::setLabel(ui("Text_jifen2"), plain(data.get("evilPoint")));
    uifunctions::setLabel(ui("Text_renshu2"), plain(data.get("evilNum")));
}

// Returns a new list, indexed from 1, with the player first and the others by falling fight power.
// The marks `camp` and `isSelf` are set on the entries for fillRow and the sort to read. A list
// that isn't a table gives an empty result.
Value UltimaFightTeamView::sortedCamp(const Value& list, int camp) {
    std::vector<Value> entries;
    const Value me = Player::getRoleId();
    if (list.isTable())
        for (std::size_t i = 1; i <= list.length(); ++i) {
            Value entry = list.get(static_cast<double>(i));
            if (!entry.isTable()) continue;
            entry.set("camp", camp);
            // The nil check matters because without it an unknown own id would match an entry that
            // has no `roleId`.
            entry.set("isSelf", !me.isNil() && entry.get("roleId") == me ? 1 : 0);
            entries.push_back(entry);
        }
    // A stable sort keeps the server's order among equals. Others with 500, 400 and 500 and the
    // player with 300 come out as 300, 500, 500, 400, the two 500s in the order they were sent.
    std::stable_sort(entries.begin(), entries.end(), [](const Value& a, const Value& b) {
        const double selfA = numberOf(a.get("isSelf")), selfB = numberOf(b.get("isSelf"));
        if (selfA != selfB) return selfA > selfB;
        return numberOf(a.get("fight")) > numberOf(b.get("fight"));
    });
    Value out = Value::list({});
    // Appends at length plus 1, which keeps the list free of gaps even where entries were skipped
    // above.
    for (const Value& e : entries) out.set(static_cast<double>(out.length() + 1), e);
    return out;
}

void UltimaFightTeamView::ShowTeamList(const Value& reply) {
    // The camp number is given by which list an entry came in: 1 for `justiceList`, 2 for
    // `evilList`.
    const Value camps[2] = {sortedCamp(reply.get("justiceList"), 1), sortedCamp(reply.get("evilList"), 2)};
    for (int side = 0; side < 2; ++side)
        if (m_lists[side]) m_lists[side]->setDataList(camps[side], 1);
}

void UltimaFightTeamView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    // Other messages, and a team list reply whose flag isn't 1, leave the lists as they are.
    if (msgId.toNumber() == MsgID::ULTIMAFIGHT_TEAMLIST && msgFlag.toNumber() == 1) ShowTeamList(msgData);
}

void UltimaFightTeamView::OnCloseClick(const Args&) { onClose(false); }

PLATFORM_DEFINE_METHODS(UltimaFightTeamView, (BaseUI)) {
    t.add("OnCloseClick", &UltimaFightTeamView::OnCloseClick);
}

}  // namespace qorble
