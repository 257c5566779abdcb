/*
 * Turns one WORLDBOSS_RANKINFO reply into the ranking page. OnNetMessage stores the reply in
 * m_data, and the two Show methods then read it, so it has to be in place before either runs. The
 * reply says who stands where and with what damage, while m_awards, taken from GuildTables at
 * construction, says what a rank, the kill line and the death line pay. Rows are drawn through the
 * list's callback, where fillRow joins the two sources. The bonus rate does not come from the
 * reply: it is the value passed to setData.
 */
#include "app/views/venture/worldboss/WorldBossAwardView.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/common/FunctionsData.h"
#include "app/common/FunctionsText.h"
#include "app/common/FunctionsView.h"
#include "app/net/MsgID.h"
#include "app/views/common/UIFunction.h"
#include "platform/ui/ScrollView.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;

namespace {

constexpr const char* kRowLayout = "WorldBossAwardListLayer.csb";
// Slots are counted from 1 in the node names, so a row fills Image_award1 and Image_award2; a
// third award in a list is not drawn.
constexpr int kShownAwards = 2;

// A value without a number counts as 0, so comparisons and divisions below need no check for
// absence.
double numberOf(const Value& v) { return v.toNumber().value_or(0); }
std::string plain(const Value& v) { return v.isNil() ? std::string() : v.toText(); }

// A reward's icon and its count beside it.
void setAwardItem(const NodePtr& image, const NodePtr& text, const Value& award) {
    BaseUI::setImage(image, WorldBossAwardView::awardIcon(award.get("baseId")));
    // A slot beyond the end of the award list gets an empty count, so no text from the layout
    // stays there.
    uifunctions::setLabel(text, award.isTable() ? plain(award.get("count")) : std::string());
}

}  // namespace

WorldBossAwardView::WorldBossAwardView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)), m_awards(GuildTables::worldBossAwards()) {
    bindButtonClick(ui("Button_close"), "OnCloseClick");
    // m_list stays empty if the layout has no such scroll view, which is why ShowRankList tests
    // it.
    if (auto scroll = ui<platform::ui::ScrollView>("ScrollView_rank"))
        m_list = CommonScroll::create(scroll, std::string(kRowLayout),
                                      [this](const NodePtr& row, const Value& e, int) { fillRow(row, e); });
}

void WorldBossAwardView::setData(const Value& vData) {
    BaseUI::setData(vData);
    // The view data is the rate itself, not a table: 15 shows as "15%", and nil as "0%".
    uifunctions::setLabel(ui("Text_addnum"), (vData.isNil() ? std::string("0") : vData.toText()) + "%");
}

Value WorldBossAwardView::awardsOf(const Value& row) {
    // A rank with no entry in the award table ends here; the empty list lets callers ask for any
    // slot without a check.
    if (!row.isTable()) return Value::list({});
    Value list = row.get("awardList");
    if (!list.isTable()) {
        list = functions::parseAwardValue(plain(row.get("award")));
        row.set("awardList", list);
    }
    return list;
}

std::string WorldBossAwardView::rankNumeral(const Value& rank) {
    if (rank.toNumber() == 10) return "十";
    // Rank 0 is kept out of the numerals and falls through to its plain text, as does a rank for
    // which no numeral is found.
    if (auto digit = functions::getChineseNum(rank); digit && rank.toNumber() != 0) return *digit;
    return plain(rank);
}

std::string WorldBossAwardView::awardIcon(const Value& baseId) {
    // Ids and picture numbers do not run in step (1 uses zy2, 2 uses zy3, 3 uses zy1), so the path
    // cannot be built from the id. An absent id counts as 0 and takes the default.
    switch (static_cast<int>(numberOf(baseId))) {
        case 1: return "resource/common/common_zy2.png";
        case 2: return "resource/common/common_zy3.png";
        case 3: return "resource/common/common_zy1.png";
        default: return {};
    }
}

std::string WorldBossAwardView::GetHarmString(const Value& damage, int textId) const {
    // No damage and a damage of 0 differ: nil gives an empty text, while 0 against a positive life
    // gives "<1".
    if (damage.isNil()) return {};
    const double total = numberOf(m_data.get("boss_total_hp"));
    std::string share = "--";
    if (total > 0) {
        // Rounded down: 2500 of 100000 is 2.5 and shows 2, while 500 is 0.5, becomes 0 and shows
        // "<1".
        const double percent = std::floor(numberOf(damage) / total * 100);
        share = percent < 1 ? "<1" : platform::numberToText(percent);
    }
    return functions::getString(textId, {functions::getFightAbility(damage), share});
}

void WorldBossAwardView::fillRow(const NodePtr& row, const Value& entry) const {
    // The lookup uses the rank as a number, whatever form the reply sent it in.
    const Value awards = awardsOf(m_awards.byRank.get(numberOf(entry.get("rank"))));
    for (int i = 1; i <= kShownAwards; ++i)
        setAwardItem(functions::getBoundNode(*row, "Image_award" + std::to_string(i)),
                     functions::getBoundNode(*row, "Text_award" + std::to_string(i)), awards.get(i));
    uifunctions::setLabel(functions::getBoundNode(*row, "Text_harmRank"),
                          functions::getString(kRankText, {rankNumeral(entry.get("rank"))}));
    uifunctions::setLabel(functions::getBoundNode(*row, "Text_playerName"), plain(entry.get("name")));
    uifunctions::setLabel(functions::getBoundNode(*row, "Text_harm"), GetHarmString(entry.get("damage")));
}

void WorldBossAwardView::ShowRankList() {
    std::vector<Value> ranked;
    const Value ranking = m_data.get("ranking");
    if (ranking.isTable())
        for (std::size_t i = 1; i <= ranking.length(); ++i)
            if (Value e = ranking.get(static_cast<double>(i)); e.isTable()) ranked.push_back(e);
    // Equal ranks keep the order of the reply, and an entry without a rank counts as 0 and comes
    // before rank 1.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Value& a, const Value& b) { return numberOf(a.get("rank")) < numberOf(b.get("rank")); });
    Value list = Value::list({});
    // Appending at length + 1 keeps the list gapless from 1, even where entries that are not
    // tables were dropped.
    for (const Value& e : ranked) list.set(static_cast<double>(list.length() + 1), e);
    if (m_list) m_list->setDataList(list, 1);
}

void WorldBossAwardView::ShowOtherInfo() {
    const Value killer = m_data.get("killboss_info"), mine = m_data.get("my_rank");
    uifunctions::setLabel(ui("Text_playerName1"), killer.isTable() ? plain(killer.get("name")) : std::string());
    uifunctions::setLabel(ui("Text_harm1"), killer.isTable() ? GetHarmString(killer.get("damage")) : std::string());
    uifunctions::setLabel(ui("Text_playerName2"), mine.isTable() ? plain(mine.get("name")) : std::string());
    uifunctions::setLabel(ui("Text_harm2"), mine.isTable() ? GetHarmString(mine.get("damage")) : std::string());
    uifunctions::setLabel(ui("Text_myHarm"), mine.isTable() ? GetHarmString(mine.get("damage"), kMyDamageText) : std::string());
    const Value rank = mine.isTable() ? mine.get("rank") : Value();
    // The unranked text stands in both when my_rank is missing and when it carries no rank.
    uifunctions::setLabel(ui("Text_myRank"),
                          functions::getString(kMyRankText, {rank.isNil() ? Value(functions::getString(kUnrankedText)) : rank}));
    // The order here must match the second number in the node names: Image_award2_1 is the second
    // award of the kill line, Image_award2_2 that of the death line.
    const Value lines[] = {awardsOf(m_awards.killAward), awardsOf(m_awards.deathAward)};
    for (int line = 1; line <= 2; ++line)
        for (int i = 1; i <= kShownAwards; ++i) {
            const std::string place = std::to_string(i) + "_" + std::to_string(line);
            setAwardItem(ui("Image_award" + place), ui("Text_award" + place), lines[line - 1].get(i));
        }
}

void WorldBossAwardView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgId.toNumber() != MsgID::WORLDBOSS_RANKINFO || msgFlag.toNumber() != 1) return;
    // A reply without a table becomes an empty one, so the page is redrawn with empty fields
    // instead of keeping old ones.
    m_data = msgData.isTable() ? msgData : Value::table();
    ShowRankList();
    ShowOtherInfo();
}

void WorldBossAwardView::OnCloseClick(const Args&) { onClose(false); }

PLATFORM_DEFINE_METHODS(WorldBossAwardView, (BaseUI)) {
    // The name must equal the string given to bindButtonClick.
    t.add("OnCloseClick", &WorldBossAwardView::OnCloseClick);
}

}  // namespace qorble
