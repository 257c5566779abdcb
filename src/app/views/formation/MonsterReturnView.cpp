/*
 * Previews and requests the refund of a monster's growth. stepOf picks the one step that comes off
 * next, and showInfo, showGoods and the two refund buttons all depend on that choice, so the
 * preview and the requests follow the same order. The shared state is m_record: returnOne and
 * returnAll only send a request and change nothing here. OnNetMessage then reads the record anew,
 * passes it to the open formation and growth screens, and redraws through showInfo.
 */
#include "app/views/formation/MonsterReturnView.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "app/cache/Cache.h"
#include "app/common/FunctionsData.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"
#include "app/const/ImageConst.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/FormationService.h"
#include "app/views/common/UIFunction.h"
#include "app/views/formation/FormationView.h"
#include "app/views/formation/TeamUi.h"
#include "platform/ui/ScrollView.h"

namespace qorble {
namespace {

using platform::NodePtr;
using platform::Value;
using TeamUi::show;

constexpr float kPressScale = 1.1f;
constexpr float kItemGap = 10;
constexpr int kStars = 7;
constexpr int kLastStage = 4;
// Used by both the price and the preview: a refunded stage or rebirth lands on an evolve level of
// ten, so its name ends in "+10".
constexpr int kFullEvolve = 10;
constexpr int kRefundRules = 3;
constexpr int kLevelText = 2000097;
constexpr int kNothingLeftText = 2000099;
constexpr int kConfirmText = 2000100;
constexpr const char* kGoldIcon = "resource/money/money2.png";

std::int64_t field(const Value& monster, const char* name) {
    return rows::toInt(rows::num(monster, name));
}

// Gives an empty Value where the table has no row for that stage, so callers never hold a result
// that is neither a row nor nil.
Value stageRow(const Value& monster, std::int64_t stage) {
    const Value row = SysData::getMonsterStageBaseData(monster.get("baseMonsterId"), Value(stage));
    return row.isTable() ? row : Value();
}

// Evolve level 0 adds nothing: a name with 3 becomes "name+3", with 0 it stays "name". Showing the
// last evolve step therefore ends on the bare name.
std::string withPlus(std::string name, std::int64_t evolve) {
    if (evolve > 0) name += "+" + std::to_string(evolve);
    return name;
}

// Accepts a missing panel, so a layout without it skips the text instead of crashing on the
// lookup.
NodePtr side(const NodePtr& panel, const char* name) {
    return panel ? panel->getChildByName(name) : nullptr;
}

}  // namespace

PLATFORM_DEFINE_METHODS(MonsterReturnView, (BaseUI)) {}

MonsterReturnView::MonsterReturnView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)), m_record(getData()) {
    // The template has to leave the layout before anything is drawn, or it would show as an extra
    // entry. The member keeps hold of it for showGoods to clone.
    if ((m_itemTemplate = ui("img_item"))) m_itemTemplate->removeFromParent();
    TeamUi::bindPress<MonsterReturnView>(*this, ui("img_close"), kPressScale,
                                         [](MonsterReturnView& v) { v.onClose(false); });
    TeamUi::bindPress<MonsterReturnView>(*this, ui("img_rule"), kPressScale, [](MonsterReturnView&) {
        ViewManager::getInstance().openView(ViewConst::RULEINFO_VIEW(), kRefundRules);
    });
    TeamUi::bindPress<MonsterReturnView>(*this, ui("img_refine"), kPressScale,
                                         [](MonsterReturnView& v) { v.returnOne(); });
    TeamUi::bindPress<MonsterReturnView>(*this, ui("img_allRefine"), kPressScale,
                                         [](MonsterReturnView& v) { v.returnAll(); });
    showInfo();
}

// The order of the tests is the order of the refund. Stage 3 with evolve 2 gives Evolve; once
// evolve is 0 the same monster gives Break, and only at stage 1 do rebirths and then levels come
// up. A monster with evolve 0, stage 1, no rebirth and level 1 has nothing left.
MonsterReturnView::Step MonsterReturnView::stepOf(const Value& monster) {
    if (field(monster, "evolveLevel") > 0) return Step::Evolve;
    if (field(monster, "stage") > 1) return Step::Break;
    if (field(monster, "reincarnationNum") > 0) return Step::Rebirth;
    if (field(monster, "level") > 1) return Step::Levels;
    return Step::None;
}

double MonsterReturnView::oneKeyPrice(const Value& monster) {
    // The closed form of counting the single steps: each stage below the current one holds
    // ten evolve levels and its break-through, each rebirth four stages over again.
    const double evolve = std::max<std::int64_t>(field(monster, "evolveLevel"), 0);
    // Clamped because a stage of 0 would otherwise count as -1 and take 11 off the price.
    const double stages = std::max<std::int64_t>(field(monster, "stage") - 1, 0);
    const double rebirths = std::max<std::int64_t>(field(monster, "reincarnationNum"), 0);
    // All strengthen levels together are a single step, so level 2 and level 90 both add 1. With
    // one rebirth, stage 2, evolve 3 and level 30 the sum is 3 + 11 + 44 + 1 = 59.
    return evolve + (kFullEvolve + 1) * stages + (kFullEvolve + 1) * kLastStage * rebirths +
           (field(monster, "level") > 1 ? 1 : 0);
}

double MonsterReturnView::levelsGold(const Value& monster) {
    // One pass over the table (first row of a level wins, as the level-need lookup reads it):
    // a level from a broken record must not turn into that many lookups.
    const std::int64_t level = field(monster, "level");
    const std::int64_t star = field(monster, "star");
    std::set<std::int64_t> seen;
    double sum = 0;
    for (const Value& row : rows::rowsOf(Cache::getMonsterIntensifyBaseData())) {
        const std::int64_t at = rows::toInt(rows::num(row, "level", -1));
        // The table mixes rows of several stars, so both star and level have to match. A row
        // without a level reads as -1 and drops out here.
        if (at < 1 || at > level || rows::num(row, "starLevel") != static_cast<double>(star)) continue;
        // insert reports true only for a level not seen before, which keeps a repeated row from
        // being added twice. With needs of 100, 200 and 300 for levels 1 to 3, a level 3 monster
        // holding 50 experience gives 650.
        if (seen.insert(at).second) sum += rows::num(row, "needExp");
    }
    return sum + rows::num(monster, "exp");
}

void MonsterReturnView::showInfo() {
    if (!m_record.isTable()) return;
    const Value star = m_record.get("star");
    const std::int64_t stage = field(m_record, "stage");
    const std::int64_t evolve = field(m_record, "evolveLevel");
    const std::int64_t level = field(m_record, "level");
    const bool reborn = field(m_record, "reincarnationNum") > 0;
    const Value current = stageRow(m_record, stage);
    const Step step = stepOf(m_record);

    show(ui("img_equip"), false);
    show(ui("img_monsterCard"), true);
    setImage(ui("img_monsterCard"), functions::getMonsterCardIcon(rows::text(current, "icon")));
    for (int i = 1; i <= kStars; ++i)
        show(ui("img_star" + std::to_string(i)), i <= rows::num(m_record, "star"));
    for (const char* mark : {"img_zhuang1", "text_zhuang1"}) show(ui(mark), reborn);
    // The second pair of marks is hidden while the step shown is the rebirth itself; evolve, break
    // and level steps leave the rebirth in place and keep it.
    for (const char* mark : {"img_zhuang2", "text_zhuang2"}) show(ui(mark), reborn && step != Step::Rebirth);

    // Names, before and after the step.
    const std::string name = rows::text(current, "name");
    std::string after = name;
    switch (step) {
        case Step::Evolve: after = withPlus(name, evolve - 1); break;
        // Undoing a break-through leads to the stage below at full evolve: stage 3 is followed by
        // the name of stage 2 with "+10".
        case Step::Break: after = withPlus(rows::text(stageRow(m_record, stage - 1), "name"), kFullEvolve); break;
        // Undoing a rebirth leads back to the last stage at full evolve, so the name comes from
        // stage 4 whatever the present stage is.
        case Step::Rebirth: after = withPlus(rows::text(stageRow(m_record, kLastStage), "name"), kFullEvolve); break;
        case Step::Levels:
        case Step::None: break;
    }
    const NodePtr names = ui("img_panel1");
    // The left name needs a plus only for Evolve, since stepOf picks the other steps only when no
    // evolve level is left.
    TeamUi::setText(side(names, "l_text_left"), step == Step::Evolve ? withPlus(name, evolve) : name);
    TeamUi::setText(side(names, "l_text_right"), after);
    functions::setTextQualityColor(side(names, "l_text_left"), star);
    functions::setTextQualityColor(side(names, "l_text_right"), star);

    // Only the strengthen step changes the level, and it goes straight to 1. Evolve, break and
    // rebirth show the same level on both sides.
    const bool levelsGo = step == Step::Levels || step == Step::None;
    const NodePtr levels = ui("img_panel2");
    TeamUi::setText(side(levels, "l_text_left"), functions::getString(kLevelText, Value(level)));
    TeamUi::setText(side(levels, "l_text_right"), functions::getString(kLevelText, Value(levelsGo ? 1 : level)));

    // Attack and life: the first shown takes the first panel.
    const Value base = SysData::getMonsterBaseData(m_record.get("baseMonsterId"));
    const char* panels[] = {"img_panel3", "img_panel4"};
    // Both panels are hidden first because a stat of zero is skipped below and must not leave an
    // old panel standing. With no attack but some life, life moves up into img_panel3.
    for (const char* p : panels) show(ui(p), false);
    int next = 0;
    for (const auto& [stat, refine, breakField, grow] :
         {std::tuple{"att", "attRefine", "attBreak", "attGrow"},
          std::tuple{"hp", "hpRefine", "hpBreak", "hpGrow"}}) {
        const double now = std::floor(rows::num(m_record, stat));
        if (now <= 0) continue;
        double later = now;
        // Each step takes its loss from another place: evolve and levels from the monster's base
        // row, a break-through from the row of the present stage. For a rebirth no branch applies,
        // so both sides show the same number.
        if (step == Step::Evolve) later = now - std::floor(rows::num(base, refine));
        if (step == Step::Break) later = now - std::floor(rows::num(current, breakField));
        // The growth per level is floored before it is multiplied: 4.6 at level 30 takes off 4 ×
        // 29 = 116, not 133.
        if (step == Step::Levels)
            later = now - std::floor(rows::num(base, grow)) * static_cast<double>(level - 1);
        const std::string label = SysData::getMonsterAttriNameByField(stat) + ":";
        const NodePtr panel = ui(panels[next++]);
        show(panel, true);
        TeamUi::setText(side(panel, "l_text_left"), label + TeamUi::floorText(now));
        TeamUi::setText(side(panel, "l_text_right"), label + TeamUi::floorText(later));
    }
    showGoods(step);
}

void MonsterReturnView::showGoods(Step step) {
    auto scroll = ui<platform::ui::ScrollView>("scroll_view");
    if (!scroll || !m_itemTemplate) return;
    // showInfo calls this again after each reply, so the entries of the previous step have to go
    // first.
    scroll->removeAllChildren();
    const NodePtr& tpl = m_itemTemplate;
    float x = tpl->getPositionX();
    auto add = [&](const std::string& icon, const Value& frameStar, const std::string& text,
                   const Value& textStar) {
        NodePtr item = tpl->clone();
        item->setVisible(true);
        item->setPosition(x, tpl->getPositionY());
        // x is captured by reference and moves on with each entry: with a template 90 wide, the
        // second one stands 100 to the right of the first.
        x += tpl->getContentSize().width + kItemGap;
        setImage(item, icon);
        setImage(item->getChildByName("l_img_quality"), functions::getQualityIconByStar(frameStar));
        const NodePtr label = item->getChildByName("l_text_name");
        TeamUi::setText(label, text);
        // A nil star leaves the label in the template's own colour, which is how the gold entry is
        // drawn.
        if (!textStar.isNil()) functions::setTextQualityColor(label, textStar);
        scroll->addChild(item);
    };
    const Value star = m_record.get("star");
    auto gold = [&](double amount) {
        add(kGoldIcon, Value(1), TeamUi::floorText(amount), Value());
    };
    switch (step) {
        case Step::Evolve: {
            // An evolve level gives back one copy of the monster, shown with the picture and name
            // of its first stage whatever stage it has now, plus the evolve coin of its star.
            const Value first = stageRow(m_record, 1);
            add(functions::getMonsterHeadIcon(rows::text(first, "headIcon")), star,
                rows::text(first, "name"), star);
            gold(SysData::getMonsterEvolveConsumeCoin(field(m_record, "star")));
            break;
        }
        case Step::Break: {
            // What was paid to leave the stage below.
            const Value cost = SysData::getBreakCostBaseData(field(m_record, "star"), field(m_record, "stage") - 1,
                                                             field(m_record, "reincarnationNum"));
            for (const functions::AwardEntry& e : functions::parseAwardString(rows::text(cost, "costItem"))) {
                const Value item = Cache::getDataByTypeAndId(Value(e.type), Value(e.baseId));
                add(functions::getItemIcon(rows::text(item, "icon")), item.get("star"),
                    rows::text(item, "name") + "×" + std::to_string(e.count), item.get("star"));
            }
            break;
        }
        case Step::Levels: gold(levelsGold(m_record)); break;
        // These two add no entry, so the list stays empty after the clearing above.
        case Step::Rebirth:
        case Step::None: break;
    }
}

void MonsterReturnView::returnOne() {
    if (stepOf(m_record) == Step::None) {
        showTips(Value(kNothingLeftText));
        return;
    }
    // oneKey 0 asks for the single step shown, 1 in returnAll for the full refund. Which step
    // comes off is not sent.
    FormationService::returnMonster(Value::record({{"monsterId", m_record.get("id")}, {"oneKey", 0}}));
}

void MonsterReturnView::returnAll() {
    if (stepOf(m_record) == Step::None) {
        showTips(Value(kNothingLeftText));
        return;
    }
    // The confirmation may be answered later, so the callback holds its own copy of the id and
    // depends neither on this view still being open nor on m_record staying the same.
    const Value id = m_record.get("id");
    const std::string diamond(ImageConst::get("MONEY", "DIAMOND").value_or(""));
    uifunctions::showConfirmTip(
        Value(functions::getString(kConfirmText, {Value(diamond), Value(oneKeyPrice(m_record))})),
        Value(platform::Function([id](const platform::Args&) {
            FormationService::returnMonster(Value::record({{"monsterId", id}, {"oneKey", 1}}));
            return Value();
        })));
}

void MonsterReturnView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgId.asInt() != MsgID::MONSTER_RETURN || msgFlag.asInt() != 1) return;
    // If the monster can't be found in the bag any more, the earlier record stays and the steps
    // below still have an id to work with.
    const Value fresh = SysData::getMonsterByBagId(m_record.get("id"));
    if (fresh.isTable()) m_record = fresh;
    auto& views = ViewManager::getInstance();
    if (auto team = views.getViewAs<FormationView>(ViewConst::FORMATION_VIEW())) {
        team->updateSelect(m_record.get("id"));
        team->showFightMonsterList();
    }
    // The growth screens take the record through their method tables.
    for (const ViewEntryPtr& growth : {ViewConst::MONSTERUPGRADE_VIEW(), ViewConst::MONSTEREVOLUTION_VIEW()}) {
        const BaseUIPtr screen = views.getView(growth);
        if (!screen) continue;
        // setMonsterData comes before showInfo because, in the upgrade screen, it only stores the
        // record; the other order would draw the old values. The hasMethod tests let a screen
        // leave out either one.
        if (screen->hasMethod("setMonsterData")) screen->callMethod("setMonsterData", {m_record});
        if (screen->hasMethod("showInfo")) screen->callMethod("showInfo");
    }
    uifunctions::showGetItems(msgData.get("BaseGoods"));
    showInfo();
}

}  // namespace qorble
