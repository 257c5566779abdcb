/*
 * Shows a monster before and after rebirth, sends the request and switches to a final state on the
 * reply. The constructor draws through showBefore, the button sends, and OnNetMessage stores the
 * re-read record and calls showAfter. m_reborn divides the controls: the request and the preview
 * act only before it is set, the way back to evolution only after.
 */
#include "app/views/formation/MonsterReincarnationView.h"

#include "app/common/FunctionsText.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/FormationService.h"
#include "app/views/formation/MonsterGrowth.h"
#include "app/views/formation/TeamUi.h"

namespace qorble {
namespace {

using platform::Value;

constexpr int kRebirthCountText = 2000069;
constexpr int kRuleIndex = 10;
constexpr int kSheetReadOnly = 3;
constexpr float kPressed = 1.1f;

std::string rebirths(double count) {
    return functions::getString(Value(kRebirthCountText), {Value(count)});
}

}  // namespace

PLATFORM_DEFINE_METHODS(MonsterReincarnationView, (BaseUI)) {}

MonsterReincarnationView::MonsterReincarnationView(const CreateKey& key, ViewEntryPtr entry,
                                                   Value data)
    : BaseUI(key, std::move(entry), data), m_monster(data.isTable() ? data : Value()) {
    showBefore();
    bind("img_close", [](MonsterReincarnationView& v) { v.onClose(false); });
    // The request carries "0" for the second monster, as a rebirth consumes none. Once the reply
    // has come, m_reborn blocks a second one, which would ask for yet another rebirth or break.
    bind("btn_reincarnation", [](MonsterReincarnationView& v) {
        if (v.m_reborn || !v.m_monster.isTable()) return;
        FormationService::evolveMonster(
            Value::record({{"monsterId1", v.m_monster.get("id")}, {"monsterId2", "0"}}));
    });
    bind("btn_view", [](MonsterReincarnationView& v) {
        if (v.m_reborn || !v.m_monster.isTable()) return;
        ViewManager::getInstance().openView(
            ViewConst::MONSTERDATA_VIEW(),
            Value::record({{"data", previewRecord(v.m_monster)}, {"mode", kSheetReadOnly}}));
    });
    bind("img_rule", [](MonsterReincarnationView&) {
        ViewManager::getInstance().openView(ViewConst::RULEINFO_VIEW(), kRuleIndex);
    });
    // By now m_monster is the re-read record, so the evolution screen derives its state from the
    // new stage and rebirth count.
    bind("btn_evolution", [](MonsterReincarnationView& v) {
        if (!v.m_reborn) return;
        const Value monster = v.m_monster;
        auto& views = ViewManager::getInstance();
        views.openView(ViewConst::MONSTEREVOLUTION_VIEW(), monster);
        views.openView(ViewConst::UPBAR_VIEW());
        v.onClose(false);
    });
}

void MonsterReincarnationView::bind(const std::string& name,
                                    std::function<void(MonsterReincarnationView&)> action) {
    TeamUi::bindPress<MonsterReincarnationView>(*this, ui(name), kPressed, std::move(action));
}

// A monster at stage 5 with one rebirth is previewed at stage 1 with two; all other fields keep
// their present values. The copy is shallow, so nested tables are shared with the original and
// must not be changed through it.
Value MonsterReincarnationView::previewRecord(const Value& monster) {
    if (!monster.isTable()) return {};
    Value copy(monster.asTable()->shallowCopy());
    copy.set("reincarnationNum", rows::num(monster, "reincarnationNum") + 1);
    copy.set("stage", 1);
    return copy;
}

void MonsterReincarnationView::showBefore() {
    TeamUi::setText(ui("text_condition"), "");
    TeamUi::show(ui("btn_evolution"), false);
    if (!m_monster.isTable()) return;
    MonsterGrowth::showCard(ui("img_card1"), ui("text_name1"), m_monster, m_monster.get("stage"),
                            Value(rows::num(m_monster, "evolveLevel")));
    MonsterGrowth::showCard(ui("img_card2"), ui("text_name2"), m_monster, Value(1));
    const double count = rows::num(m_monster, "reincarnationNum");
    TeamUi::show(ui("img_zhuang1"), count > 0);
    TeamUi::show(ui("text_zhuang1"), count > 0);
    TeamUi::setText(ui("text_zhuang1"), rebirths(count));
    // These labels are not redrawn after the reply. From one rebirth they read 1 and 2; running
    // showBefore again on the updated record would read 2 and 3.
    TeamUi::setText(ui("text_zhuang2"), rebirths(count + 1));
}

void MonsterReincarnationView::OnNetMessage(const Value& msgId, const Value& msgFlag,
                                            const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgId.asInt() != MsgID::MONSTER_EVOLVE || !m_monster.isTable()) return;
    m_monster = MonsterGrowth::rereadAndReselect(m_monster);
    showAfter();
}

void MonsterReincarnationView::showAfter() {
    m_reborn = true;
    TeamUi::show(ui("btn_evolution"), true);
    for (const char* name : {"btn_view", "btn_reincarnation", "img_condition", "img_panel1", "img_arrow"})
        TeamUi::show(ui(name), false);
    // The panel of the reborn monster moves to x 0 of its parent, now that the first panel and the
    // arrow are hidden.
    if (auto after = ui("img_panel2")) after->setPositionX(0);
}

}  // namespace qorble
