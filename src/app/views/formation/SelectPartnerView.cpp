/*
 * Fills a partner slot, putting first the monsters whose species the battle monsters ask for. At
 * opening it takes two snapshots: the species asked for, which drive the order and the count on a
 * row, and the matches already active. A row's button sends the deploy request. The reply
 * refreshes the partner page, and the active matches are then compared with the snapshot to
 * announce the new ones before the view closes.
 */
#include "app/views/formation/SelectPartnerView.h"

#include <algorithm>
#include <set>

#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/common/FunctionsView.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/FormationService.h"
#include "app/utils/FunctionsEvents.h"
#include "app/views/formation/PartnersView.h"
#include "app/views/formation/TeamUi.h"

namespace qorble {
namespace {

using platform::NodePtr;
using platform::Value;

constexpr int kCountText = 2000098;
constexpr int kActivatedText = 2000120;

// Turns a list counted from 1 into a set of id texts for quick lookup. Anything but a table gives
// an empty set, so a species with no earlier matches counts as having had none active.
std::set<std::string> idsOf(const Value& list) {
    std::set<std::string> ids;
    if (!list.isTable()) return ids;
    for (std::size_t i = 1; i <= list.length(); ++i)
        ids.insert(list.get(static_cast<double>(i)).toText());
    return ids;
}

}  // namespace

PLATFORM_DEFINE_METHODS(SelectPartnerView, (BaseUI)) {}

// m_activeBefore has to be taken before a deploy request can go out, otherwise afterSelectPartner
// would find no difference to announce.
SelectPartnerView::SelectPartnerView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), data),
      m_slot(data.toNumber().value_or(0)),
      m_targets(SysData::getAllFightMonsterMatchList()),
      m_activeBefore(SysData::getAllFightMonsterActiveMatch()) {
    TeamUi::bindPress<SelectPartnerView>(*this, ui("img_close"), 1.1f,
                                         [](SelectPartnerView& v) { v.onClose(false); });
    m_list.attach<SelectPartnerView>(*this, "scr_list", "SelectPartnerItemLayer.csb",
                                     [](SelectPartnerView& v, const NodePtr& item, int row) {
                                         v.loadItem(item, row);
                                     });
    showMonsterList();
}

// Duplicates in m_targets count separately: with targets 12, 15, 12 a monster of species 12 gets
// 2, one of species 15 gets 1 and one of species 20 gets 0.
int SelectPartnerView::countFor(const Value& monster) const {
    const auto species = rows::toInt(rows::num(monster, "baseMonsterId"));
    return static_cast<int>(std::count(m_targets.begin(), m_targets.end(), species));
}

void SelectPartnerView::showMonsterList() {
    std::vector<Value> candidates = SysData::getAllCanBattleMonsters();
    std::vector<std::pair<int, Value>> keyed;
    // The count is worked out once per monster and kept beside it, so the comparisons below need
    // not scan the targets again.
    for (const Value& m : candidates) keyed.emplace_back(countFor(m), m);
    // Wanted monsters come before unwanted ones, whatever their star. Wanted ones go by count
    // alone, the rest by star: count 0 star 6, count 1 star 5, count 2 star 3 and count 0 star 4
    // end as count 2, count 1, star 6, star 4. The stable sort keeps equal entries in the order
    // SysData gave them.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if ((a.first > 0) != (b.first > 0)) return a.first > 0;
        if (a.first > 0) return a.first > b.first;
        return rows::num(a.second, "star") > rows::num(b.second, "star");
    });
    std::vector<Value> listed;
    for (auto& [count, m] : keyed) listed.push_back(m);
    m_list.show(std::move(listed));
}

void SelectPartnerView::loadItem(const NodePtr& item, int row) {
    const Value monster = m_list.at(row);
    if (!item || !monster.isTable()) return;
    auto node = [&](const char* name) { return functions::getBoundNode(*item, name); };
    const Value stage =
        SysData::getMonsterStageBaseData(monster.get("baseMonsterId"), monster.get("stage"));
    const std::string name = monsterDisplayName(monster, stage);
    ChooserList::showBasics(node("img_quality"), node("text_level"), node("text_name"),
                            monster.get("star"), Value(rows::num(monster, "level")),
                            stage.isTable() ? &name : nullptr);
    // Without a stage row the head image is left as it is.
    if (stage.isTable())
        setImage(node("img_head"), functions::getMonsterHeadIcon(rows::text(stage, "headIcon")));
    TeamUi::setText(node("text_qinmi"), functions::getString(kCountText, countFor(monster)));
    // The handler holds the id and slot by value, so the request does not depend on the row
    // number.
    const Value id = monster.get("id");
    const double slot = m_slot;
    TeamUi::bindRelease<SelectPartnerView>(*this, node("btn_fight"), [id, slot](SelectPartnerView&) {
        FormationService::deployMonster(Value::record({{"monsterId", id}, {"index", slot}}));
    });
}

void SelectPartnerView::OnNetMessage(const Value& msgId, const Value& msgFlag,
                                     const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgId.asInt() != MsgID::DEPLOY_MONSTER) return;
    if (auto page = ViewManager::getInstance().getViewAs<PartnersView>(ViewConst::PARTNERS_VIEW()))
        page->updateView();
    // Sent whether or not the partner page is open.
    functions::dispatchGlobalEvent("global_formation_info_change");
    afterSelectPartner();
    onClose(false);
}

// Goes through the battle monsters and announces match ids that are active now but were not at
// opening. If a species had match 3 before and has 3 and 5 now, only 5 gives a toast.
void SelectPartnerView::afterSelectPartner() {
    const Value now = SysData::getAllFightMonsterActiveMatch();
    const auto battle = SysData::getAllBattleMonsters();
    for (const Value& monster : battle) {
        const Value species = monster.get("baseMonsterId");
        const auto key = rows::optNum(monster, "baseMonsterId");
        if (!key) continue;
        const Value list = now.get(*key);
        if (!list.isTable()) continue;
        const std::set<std::string> before = idsOf(m_activeBefore.get(*key));
        const Value stage = SysData::getMonsterStageBaseData(species, monster.get("stage"));
        // The match rows are needed only for the names; an id without a row is still announced,
        // with an empty match name.
        const Value matches = SysData::getMonsterMatchList(rows::toInt(*key));
        for (std::size_t i = 1; i <= list.length(); ++i) {
            const Value id = list.get(static_cast<double>(i));
            if (before.count(id.toText())) continue;
            std::string matchName;
            for (const Value& match : rows::rowsOf(matches))
                if (match.get("id").toText() == id.toText()) matchName = rows::text(match, "name");
            showTips(Value(functions::getString(kActivatedText, rows::text(stage, "name"), matchName)));
        }
    }
}

}  // namespace qorble
