/*
 * Shows one work plot in one of three states: a guard to challenge, a contract to prepare or work
 * in progress. A plot above `maxNum` starts with the challenge; otherwise the state groups stay
 * hidden until a work info reply chooses one. OnNetMessage makes the later changes of state, while
 * OnSelMonster and OnSelAward take the choices made on other pages through global events. A work
 * reply fills m_detail and m_now, and the working widgets, the countdown and the speed-up prompt
 * are drawn from them. A friend's plot uses the same working state without the owner's controls.
 */
#include "app/views/venture/work/WorkInsideView.h"

#include <algorithm>
#include <cmath>

#include "app/cache/Cache.h"
#include "app/cache/CacheExtend.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/common/FunctionsTime.h"
#include "app/common/RowUtils.h"
#include "app/common/XmlParse.h"
#include "app/common/tables/CampaignTables.h"
#include "app/common/tables/TextTables.h"
#include "app/const/ImageConst.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/WorkService.h"
#include "app/utils/Print.h"
#include "app/views/common/ShowCommonTips.h"
#include "app/views/common/UIFunction.h"
#include "platform/Armature.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;

namespace {

constexpr const char* kAwardTypeKey = "__work_award_type__";
constexpr const char* kLoop = "animation0";
// Indexed by work type minus 1, so the order must follow the types and not the ids that
// currencyOfType returns.
constexpr std::string_view kMoneyIcons[] = {"COIN", "DIAMOND", "BADGE"};

void show(const NodePtr& node, bool visible) {
    if (node) node->setVisible(visible);
}

std::string shortest(double v) { return platform::numberToText(v); }

// An absent argument reads as no number. That is what lets the constructor and the reset button
// clear a choice by calling the handlers with an empty list.
std::optional<double> argNumber(const Args& args, std::size_t i) {
    if (args.size() <= i) return std::nullopt;
    return args[i].toNumber();
}

// The monster record of an owned id; nil when the player has none of that id.
Value ownedMonster(double id) {
    for (const Value& m : rows::rowsOf(Cache::getMonsters()))
        if (rows::num(m, "id") == id) return m;
    return Value();
}

std::string cardOf(const Value& baseId, const Value& stage) {
    return functions::getMonsterCardIcon(rows::text(Cache::getMonsterStageDataBy2Id(baseId, stage), "icon"));
}

}  // namespace

// Types 1 and 2 are swapped against the currency base ids: type 1 is id 2, type 2 is id 1. A type
// must therefore pass through here before it is used as a `baseId`; an unknown type gives 0.
int WorkInsideView::currencyOfType(double type) {
    if (type == 1) return 2;
    if (type == 2) return 1;
    if (type == 3) return 3;
    return 0;
}

WorkInsideView::WorkInsideView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)), m_timing(WorkRules::timing()) {
    const std::pair<const char*, const char*> buttons[] = {
        {"Button_close", "OnCloseClick"},       {"Button_challenge", "OnChallengeClick"},
        {"Button_gold", "OnSelAwardClick"},     {"Button_jewel", "OnSelAwardClick"},
        {"Button_jade", "OnSelAwardClick"},     {"Button_reset", "OnResetClick"},
        {"Image_add", "OnAddMonsterClick"},     {"Button_start", "OnStartWorkClick"},
        {"Button_getaward", "OnGetAwardClick"}, {"Button_speed", "OnSpeedClick"},
        {"Button_invite", "OnInviteClick"},     {"Image_friendhead", "OnInviteAssClick"},
        {"Button_rescue", "OnRescueClick"},
    };
    for (const auto& [name, method] : buttons)
        if (auto node = ui(name)) bindButtonClick(node, method);
    // The types follow the order of this list: gold 1, jewel 2, jade 3. OnSelAwardClick reads the
    // number back from the clicked button.
    int type = 1;
    for (const char* name : {"Button_gold", "Button_jewel", "Button_jade"})
        if (auto node = ui(name)) node->setUserData(kAwardTypeKey, Value(type++));
    listenGlobalEvent("work_select_monster", "OnSelMonster");
    listenGlobalEvent("work_select_award", "OnSelAward");

    setImage(ui("Image_2"), "resource/risk/risk_zi" + shortest(plotIndex()) + ".png");
    m_logTemplate = ui("Panel_logitem");
    // Both choices start out cleared. With empty arguments neither call reaches showPreview, which
    // would need the currency names that are filled in just below.
    OnSelAward({});
    OnSelMonster({});
    for (int t = 1; t <= 3; ++t)
        m_currencyNames[t - 1] = rows::text(Cache::getDataByTypeAndId(Value(1), Value(currencyOfType(t))), "name");
    for (const char* group : {"Node_tiaozhan", "Node_tianjia", "Node_under"}) show(ui(group), false);
    // With `maxNum` 3, plot 4 opens on its guard at once, while plots 1 to 3 wait for their work
    // info.
    if (plotIndex() > rows::num(getData(), "maxNum")) ShowFightState();
}

double WorkInsideView::plotIndex() const { return rows::num(getData(), "index"); }

// The view data carries a `roleId` just for a friend's plot, so its presence is the test.
bool WorkInsideView::friendsPlot() const { return !getData().get("roleId").isNil(); }

std::string WorkInsideView::currencyName(double type) const {
    const int t = static_cast<int>(type);
    // Comparing t with type turns away fractions: 1.5 is cut to 1, differs from it and gives an
    // empty name.
    return t >= 1 && t <= 3 && t == type ? m_currencyNames[t - 1] : std::string();
}

void WorkInsideView::showOnly(State state) {
    m_state = state;
    show(ui("Node_tiaozhan"), state == State::Challenge);
    show(ui("Node_tianjia"), state == State::Preparation);
    show(ui("Node_under"), state == State::Working);
}

void WorkInsideView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgFlag.toNumber() != 1) return;
    const double index = plotIndex();
    switch (static_cast<int>(msgId.toNumber().value_or(0))) {
        case MsgID::WORK_WORKINFO:
            m_myData = msgData;
            // A running contract comes as a `cindervale` table; without one the plot is free and
            // the player can prepare the next.
            if (msgData.get("cindervale").isTable()) {
                ShowWorkingState(msgData, true);
            } else {
                ShowPreWorkState();
            }
            break;
        case MsgID::WORK_STARTWORK:
            m_myData = msgData;
            ShowWorkingState(msgData, true);
            WorkService::getMainInfo();
            break;
        case MsgID::WORK_FIRENDWORKINFO:
            m_firendData = msgData;
            ShowWorkingState(msgData, false);
            break;
        case MsgID::WORK_CHALLENGE:
            if (rows::num(msgData, "ret_result") != 1) break;  // the result panel tells the loss
            WorkService::getMainInfo();
            ShowPreWorkState();
            break;
        case MsgID::WORK_GETAWARD:
            // Both the collect and the speed-up button send the same request, and this reply tells
            // them apart. With `needMoney` nothing has been paid out: it is an offer to finish
            // early, limited by `leftSpeedTime`. Without it, `profit` has been collected.
            if (!msgData.get("needMoney").isNil()) {
                if (rows::num(msgData, "leftSpeedTime") <= 0) {
                    uifunctions::showBuyCountLack();
                } else {
                    ShowSpeedView(msgData);
                }
                break;
            }
            // The reply gives just the amount. The currency comes from m_detail, which still
            // describes the collected contract because the fresh work info is not asked for until
            // afterwards.
            uifunctions::showGetItems(Value::list({Value::record(
                {{"type", 1}, {"baseId", currencyOfType(rows::num(m_detail, "cindervaleType"))}, {"count", msgData.get("profit")}})}));
            WorkService::getMainInfo();
            WorkService::getWorkInfo(index);
            break;
        case MsgID::WORK_SPEEDGET: {
            const int currency = currencyOfType(rows::num(m_detail, "cindervaleType"));
            ShowPreWorkState();
            uifunctions::showGetItems(Value::list(
                {Value::record({{"type", 1}, {"baseId", currency}, {"count", msgData.get("profit")}})}));
            WorkService::getMainInfo();
            break;
        }
        case MsgID::WORK_INVITEASS:
            show(ui("Button_invite"), false);
            functions::showCommonTips(Value(functions::getString(kInvitedText)));
            break;
        case MsgID::WORK_RESCUE:
            // A draw (`res` 2) leaves the card game running and changes nothing on the plot, so
            // the friend's info is loaded again just for a win or a loss.
            if (friendsPlot() && rows::num(msgData, "res") != 2)
                WorkService::getFirendWorkInfo(getData().get("roleId"), index);
            break;
        default:
            break;
    }
}

// ---- challenge --------------------------------------------------------------------------

void WorkInsideView::ShowFightState() {
    showOnly(State::Challenge);
    const Value guard = Cache::getCindervalePassDataById(Value(plotIndex()));
    setImage(ui("Image_monster"), functions::getMonsterCardIcon(rows::text(guard, "icon")));
    uifunctions::setLabel(ui("Text_recom"), functions::getString(kRecommendText, {guard.get("recommendAbility")}));
    const auto awards = rows::rowsOf(uifunctions::toAwardRecords(guard.get("award")));
    // Goes through all the slots, not just the awards, so that a slot without an award is hidden.
    // With two awards, slots 1 and 2 are filled and the others disappear; awards beyond
    // kGuardAwards are not shown.
    for (int k = 1; k <= kGuardAwards; ++k) {
        const std::string n = std::to_string(k);
        const bool has = static_cast<std::size_t>(k) <= awards.size();
        show(ui("Image_di" + n), has);
        if (!has) continue;
        const Value& award = awards[k - 1];
        uifunctions::loadItemByData(award, ui("Image_item" + n), ui("Image_quty" + n), nullptr);
        const Value row = Cache::getDataByTypeAndId(award.get("type"), award.get("baseId"));
        uifunctions::setLabel(ui("Text_name" + n), rows::text(row, "name") + "x" + award.get("count").toText());
    }
}

void WorkInsideView::OnChallengeClick(const Args&) { WorkService::challenge(plotIndex()); }

// ---- preparation ------------------------------------------------------------------------

void WorkInsideView::ShowPreWorkState() {
    showOnly(State::Preparation);
    // The blinking picture asks for a monster, so it is started just while none is chosen.
    if (!m_selMonsterId) uifunctions::playBlinkAction(ui("Image_add"));
}

// Takes the id of an owned monster. An id the player does not own is logged and clears the choice,
// just as an empty argument list does, so m_selMonsterId and m_addition are set or empty together.
void WorkInsideView::OnSelMonster(const Args& args) {
    const auto id = argNumber(args, 0);
    const Value monster = id ? ownedMonster(*id) : Value();
    if (id && monster.isNil()) gprint("work: no owned monster " + shortest(*id) + " to put to work");
    if (monster.isTable()) {
        m_selMonsterId = *id;
        if (auto add = ui("Image_add")) {
            add->stopAllActions();  // once chosen, it stays still (the blink mark stays too)
            add->setUserData(uifunctions::kBlinkAction, true);
            // The blink may be stopped halfway through a fade, so full opacity is restored by
            // hand.
            add->setOpacity(255);
            setImage(add, cardOf(monster.get("baseMonsterId"), monster.get("stage")));
        }
        show(ui("Image_zltishi"), false);
        const double percent = WorkRules::bonusPercent(monster.get("fight"));
        uifunctions::setLabel(ui("Text_jiacheng2"), shortest(percent) + "%");
        // The label shows percent, the preview takes a fraction: 25 reads "25%" and is kept as
        // 0.25.
        m_addition = percent / 100;
    } else {
        m_selMonsterId.reset();
        uifunctions::setLabel(ui("Text_jiacheng2"), "");
        m_addition.reset();
    }
    // showPreview dereferences m_selAwardId, so it may run just when an award is chosen.
    if (m_selAwardId) showPreview();
}

// Takes the award's row id and, optionally, the record of the item it uses up. An id without a row
// clears the choice and brings back the panel with the three award buttons.
void WorkInsideView::OnSelAward(const Args& args) {
    const auto id = argNumber(args, 0);
    const Value row = id ? Cache::getCindervaleProfitDataById(Value(*id)) : Value();
    if (!row.isTable()) {
        m_selAwardId.reset();
        m_itemParam = Value();
        show(ui("Panel_reset"), false);
        show(ui("Panel_select"), true);
        uifunctions::setLabel(ui("Text_shouyi1"), "");
        return;
    }
    m_selAwardId = *id;
    // Without an item record one item is assumed to be at hand, so OnStartWorkClick goes ahead
    // without the purchase prompt.
    m_itemParam = args.size() > 1 && args[1].isTable() ? args[1] : Value::record({{"count", 1}});
    show(ui("Panel_reset"), true);
    show(ui("Panel_select"), false);
    uifunctions::setLabel(ui("Text_shouyi1"), row.get("profit").toText());
    uifunctions::loadItemByData(row.get("associatedOutfit"), ui("Image_reitem1"), ui("Image_replty1"), nullptr);
    showPreview();
}

void WorkInsideView::showPreview() {
    const Value row = Cache::getCindervaleProfitDataById(Value(*m_selAwardId));
    const double type = rows::num(row, "type");
    uifunctions::loadItemByData(Value::record({{"type", 1}, {"baseId", currencyOfType(type)}, {"count", 0}}),
                                ui("Image_reitem2"), ui("Image_replty2"), nullptr);
    // Until a monster is chosen the preview uses kNoMonsterBonus, and OnSelMonster draws it again
    // with the real bonus.
    const auto preview = CampaignTables::workProfitPreview(rows::num(row, "profit"), m_addition.value_or(kNoMonsterBonus));
    uifunctions::setLabel(ui("Text_rename2"), currencyName(type) + "x" + std::to_string(preview));
}

void WorkInsideView::OnSelAwardClick(const Args& args) {
    auto node = args.empty() ? nullptr : args[0].asObjectOf<platform::Node>();
    if (!node) return;
    ViewManager::getInstance().openView(ViewConst::WORKREWARD_VIEW(), node->getUserData(kAwardTypeKey));
}

void WorkInsideView::OnResetClick(const Args&) { OnSelAward({}); }

void WorkInsideView::OnAddMonsterClick(const Args&) {
    ViewManager::getInstance().openView(ViewConst::WORKSELMONSTER_VIEW(), getData().get("workList"));
}

// Checks in a fixed order and shows one message at a time: first the contract, then the monster,
// then the item. With an item count below 1 the player has to accept the price before the request
// is sent.
void WorkInsideView::OnStartWorkClick(const Args&) {
    if (!m_selAwardId) {
        functions::showCommonTips(Value(functions::getString(kNoContractText)));
        return;
    }
    if (!m_selMonsterId) {
        functions::showCommonTips(Value(functions::getString(kNoMonsterText)));
        return;
    }
    if (rows::num(m_itemParam, "count") < 1) {
        // The name is escaped so that its characters are not read as markup in the prompt.
        const std::string text = functions::getString(
            kPriceConfirmText, {m_itemParam.get("price"), Value(XmlParse::escapeText(rows::text(m_itemParam, "name")))});
        // The prompt keeps the page's id and not a pointer: if the page is gone when the player
        // confirms, the lookup finds nothing and no request is sent.
        const auto self = getObjectID();
        uifunctions::showConfirmTip(Value(text), Value(platform::Function([self](const Args&) {
                                        if (auto v = functions::getObjectByIDAs<WorkInsideView>(self)) v->sendStart();
                                        return Value();
                                    })));
        return;
    }
    sendStart();
}

void WorkInsideView::sendStart() {
    // Checked again because the choices can change while the purchase prompt is open.
    if (m_selAwardId && m_selMonsterId) WorkService::startWork(plotIndex(), *m_selAwardId, *m_selMonsterId);
}

// ---- working ----------------------------------------------------------------------------

void WorkInsideView::ShowWorkingState(const Value& reply, bool own) {
    showOnly(State::Working);
    // Stored before anything is drawn, since ShowWorkingCDTime takes its values from m_detail and
    // m_now. A reply without a contract leaves an empty table, so nothing of the previous contract
    // remains.
    m_detail = reply.get("cindervale").isTable() ? reply.get("cindervale") : Value::table();
    m_now = WorkRules::seconds(reply.get("systemTime"));
    const Value& d = m_detail;
    ShowLogList(d.get("logStringList"));
    ShowWorkingCDTime();

    const bool assisted = rows::num(d, "assRoleId") > 0;
    auto head = ui<Widget>("Image_friendhead");
    uifunctions::setLabel(ui("Text_friend"), assisted ? rows::text(d, "assName") : std::string());
    if (head) {
        if (assisted) setImage(head, functions::getRoleIcon(d.get("assIcon")));
        // The empty helper picture doubles as the invite button, so it takes touches just on the
        // player's own plot and while nobody helps. On a friend's plot without a helper it is
        // hidden.
        head->setTouchEnabled(!assisted && own);
        head->setVisible(own || assisted);
    }
    uifunctions::setLabel(ui("Text_shouyi3"), shortest(rows::num(d, "baseProfit")));
    // `monsterAdd` comes in hundredths of a percent, so 2500 reads "25%", while `helpAdd` is
    // already in percent.
    uifunctions::setLabel(ui("Text_jiacheng4"), shortest(rows::num(d, "monsterAdd") / 100) + "%");
    uifunctions::setLabel(ui("Text_jiacheng5"), shortest(rows::num(d, "helpAdd")) + "%");
    const bool finished = rows::num(d, "state") == 1;
    show(ui("Button_getaward"), own && finished);
    show(ui("Button_speed"), own && !finished);
    const double loss = rows::num(d, "robLoss");
    uifunctions::setLabel(ui("Text_unloot"), loss > 0 ? functions::getString(kRobLossText, {Value(loss)}) : std::string());
    const double trouble = rows::num(d, "troubleMonsterId");
    // The same trouble offers the owner an invitation for help and a visiting friend the rescue.
    show(ui("Button_invite"), own && trouble > 0);
    show(ui("Button_rescue"), !own && trouble > 0);
    show(ui("Node_effect1"), trouble > 0);
    show(ui("Node_fire"), trouble > 0);
    auto daoluan = ui<platform::Armature>("ArmatureNode_daoluan");
    show(daoluan, trouble > 0);
    if (daoluan && trouble > 0) daoluan->getAnimation().play("donghua" + shortest(trouble));
}

// Draws the time left, the income so far and the state of production from m_detail and m_now. It
// calls itself again at each step through the timer, so it must be able to run repeatedly on the
// same reply.
void WorkInsideView::ShowWorkingCDTime() {
    const Value& d = m_detail;
    const int type = static_cast<int>(rows::num(d, "cindervaleType"));
    const std::string card = cardOf(d.get("baseMonsterId"), d.get("monsterStage"));
    uifunctions::loadItemByData(Value::record({{"type", 1}, {"baseId", currencyOfType(type)}, {"count", 0}}),
                                ui("Image_item4"), ui("Image_quty4"), nullptr);
    const auto format = [](std::int64_t s) { return functions::formatTimeToHourMinSec(s); };
    const char* timers[] = {"Text_ziincome", "Text_income", "Text_explor", "Text_explortime"};
    // Without the timing rules neither times nor income can be worked out, so the timers are
    // hidden and the currency is named without an amount.
    if (!m_timing) {
        for (const char* t : timers) show(ui(t), false);
        uifunctions::setLabel(ui("Text_name4"), currencyName(type));
        return;
    }
    const std::int64_t start = WorkRules::seconds(d.get("plantTime"));
    uifunctions::creatCoolTimer(static_cast<double>(WorkRules::timeLeft(*m_timing, m_now, start)), 1,
                                ui("Text_explortime"), format);
    const auto p = WorkRules::progress(*m_timing, m_now, start);
    if (p.producing()) {
        const auto self = getObjectID();
        const std::int64_t toNext = p.toNext;
        uifunctions::creatCoolTimer(static_cast<double>(toNext), 1, ui("Text_income"), format, [self, toNext] {
            if (auto v = functions::getObjectByIDAs<WorkInsideView>(self)) {
                // The clock is moved on by the time just waited, not asked from the server. If the
                // next step was 600 s away, m_now grows by 600 and the redraw counts the step that
                // has just been completed.
                v->m_now += toNext;
                v->ShowWorkingCDTime();
            }
        });
        setImage(ui("Image_moveIcon"), card);
        show(ui("Node_effect2"), true);
        show(ui("Image_icon"), false);
        playUIAnimation(kLoop, true);
        for (const char* t : timers) show(ui(t), true);
    } else {
        for (const char* t : timers) show(ui(t), false);
        // This timer has no callback, so the chain of redraws ends here until another reply
        // arrives.
        uifunctions::creatCoolTimer(0, 0, ui("Text_income"));
        setImage(ui("Image_icon"), card);
        show(ui("Image_icon"), true);
        show(ui("Node_effect2"), false);
    }
    // Counts just the steps not collected yet: with 5 steps done and a `gotCount` of 2, the income
    // covers 3.
    const auto income = WorkRules::income(d, p.counted - static_cast<std::int64_t>(rows::num(d, "gotCount")), m_timing->steps);
    uifunctions::setLabel(ui("Text_name4"), currencyName(type) + "x" + std::to_string(income));
    show(ui("Image_imgfont3"), p.counted < m_timing->steps);
    show(ui("Image_imgfont4"), p.counted >= m_timing->steps);
}

// Rebuilds the log in two passes, because a row's place depends on the heights of all the rows:
// first the texts are set and measured, then the rows are placed from the top down. The first line
// uses the template itself, and the others use clones of it.
void WorkInsideView::ShowLogList(const Value& lines) {
    auto scroll = ui<platform::ui::ScrollView>("ScrollView_ceng");
    // Just the clones are removed. The template is kept out of m_logRows, as the next call needs
    // it again.
    for (const auto& weak : m_logRows)
        if (auto row = weak.lock()) row->removeFromParent();
    m_logRows.clear();
    if (!scroll || !m_logTemplate) return;
    const auto names = [this](std::int64_t type) {
        const std::string name = currencyName(static_cast<double>(type));
        // A type without a known name appears as its number, so the log line does not lose the
        // word.
        return name.empty() ? std::to_string(type) : name;
    };
    std::vector<NodePtr> rowsShown;
    std::vector<float> heights;
    for (std::size_t i = 1; lines.isTable() && i <= lines.length(); ++i) {
        const Value entry = lines.get(static_cast<double>(i));
        if (!entry.isText()) continue;
        const auto line = TextTables::parseWorkLog(entry.asText());
        if (!line) continue;  // not "time|values|word id": skipped
        NodePtr row = rowsShown.empty() ? m_logTemplate : m_logTemplate->clone();
        if (row != m_logTemplate) scroll->addChild(row);
        auto time = std::dynamic_pointer_cast<platform::ui::Text>(row->seekByName("Text_time"));
        auto content = std::dynamic_pointer_cast<platform::ui::Text>(row->seekByName("Text_content"));
        uifunctions::setLabel(time, line->time);
        float height = m_logTemplate->getContentSize().height;
        if (content) {
            // Lets the label take the size of its text, so the width measured below is that of the
            // unwrapped line. The template needs this as well, since an earlier call may have
            // given it a wrapped area.
            content->ignoreContentAdaptWithSize(true);
            content->setString(TextTables::workLogText(*line, names, &WorkRules::troubleMakerName));
            const auto size = content->getContentSize();
            if (size.width > kLogWrapWidth) {
                // A text 2.3 times as wide as the limit gets three lines' worth of height.
                const float lines = std::ceil(size.width / kLogWrapWidth);
                content->setTextAreaSize({kLogWrapWidth, size.height * lines});
            }
            height = std::max(height, content->getContentSize().height);
        }
        rowsShown.push_back(row);
        heights.push_back(height);
        if (row != m_logTemplate) m_logRows.push_back(row);
    }
    m_logTemplate->setVisible(!rowsShown.empty());
    float total = 0;
    for (float h : heights) total += h;
    // At least as high as the view, so a short log starts at the view's top edge.
    const float inner = std::max(total, scroll->getContentSize().height);
    scroll->setInnerContainerSize({scroll->getContentSize().width, inner});
    float top = inner;
    for (std::size_t i = 0; i < rowsShown.size(); ++i) {
        // Heights count from the bottom: in a view 200 high, rows of 30 and 50 are placed at 170
        // and 120.
        top -= heights[i];
        const auto& row = rowsShown[i];
        row->setContentSize({row->getContentSize().width, heights[i]});
        row->setPosition(0, top);
        for (const char* name : {"Text_time", "Text_content"})
            if (auto t = row->seekByName(name)) t->setPositionY(heights[i] / 2);
    }
    // Comes last because it depends on the new inner size; it brings the final line of the log
    // into view.
    scroll->jumpToBottom();
}

void WorkInsideView::ShowSpeedView(const Value& reply) {
    const double type = rows::num(m_detail, "cindervaleType");
    const int t = static_cast<int>(type);
    const std::string icon =
        t >= 1 && t <= 3 ? std::string(ImageConst::get("MONEY", platform::Key(std::string(kMoneyIcons[t - 1]))).value_or("")) : "";
    // Finishing early pays for all the steps not collected yet, including those still to come:
    // with 12 steps and a `gotCount` of 4 the prompt names the income of 8. Without timing rules
    // it names 0.
    const auto all = m_timing ? WorkRules::income(m_detail, m_timing->steps - static_cast<std::int64_t>(rows::num(m_detail, "gotCount")),
                                                  m_timing->steps)
                              : 0;
    const std::string text = functions::getString(
        kSpeedUpText, {reply.get("needMoney"), reply.get("leftSpeedTime"), Value(icon),
                       Value(XmlParse::escapeText(currencyName(type))), Value(static_cast<double>(all))});
    // Held by id for the same reason as in the purchase prompt: the page may be closed before the
    // player answers.
    const auto self = getObjectID();
    uifunctions::showConfirmTip(Value(text), Value(platform::Function([self](const Args&) {
                                    if (auto v = functions::getObjectByIDAs<WorkInsideView>(self))
                                        WorkService::speedAward(v->plotIndex());
                                    return Value();
                                })));
}

void WorkInsideView::OnGetAwardClick(const Args&) { WorkService::getAward(plotIndex()); }
void WorkInsideView::OnSpeedClick(const Args&) { WorkService::getAward(plotIndex()); }
void WorkInsideView::OnInviteClick(const Args&) { WorkService::InviteAssist(); }

void WorkInsideView::OnInviteAssClick(const Args&) {
    ViewManager::getInstance().openView(ViewConst::WORKINVITE_VIEW(), Value(plotIndex()), Value(plotIndex()));
}

void WorkInsideView::OnRescueClick(const Args&) {
    // With no rescues left the game is not opened at all, since opening it already asks for the
    // first outcome.
    if (rows::num(getData(), "helpCount") <= 0) {
        functions::showCommonTips(Value(functions::getString(kNoRescuesText)));
        return;
    }
    const Value roleId = getData().get("roleId");
    ViewManager::getInstance().openView(
        ViewConst::WORKFINGER_VIEW(),
        Value::record({{"roleId", roleId}, {"index", plotIndex()}, {"troubleMonsterId", m_detail.get("troubleMonsterId")}}),
        Value::list({roleId, Value(plotIndex())}));
}

void WorkInsideView::OnCloseClick(const Args&) { onClose(false); }

// Lets go of the log rows and the template before the base class takes the page down. ShowLogList
// returns early once the template is gone.
void WorkInsideView::removeView() {
    m_logTemplate.reset();
    m_logRows.clear();
    BaseUI::removeView();
}

// The names match the strings given to bindButtonClick and listenGlobalEvent in the constructor,
// so a handler has to be renamed in both places.
PLATFORM_DEFINE_METHODS(WorkInsideView, (BaseUI)) {
    t.add("OnCloseClick", &WorkInsideView::OnCloseClick);
    t.add("OnChallengeClick", &WorkInsideView::OnChallengeClick);
    t.add("OnSelAwardClick", &WorkInsideView::OnSelAwardClick);
    t.add("OnResetClick", &WorkInsideView::OnResetClick);
    t.add("OnAddMonsterClick", &WorkInsideView::OnAddMonsterClick);
    t.add("OnStartWorkClick", &WorkInsideView::OnStartWorkClick);
    t.add("OnGetAwardClick", &WorkInsideView::OnGetAwardClick);
    t.add("OnSpeedClick", &WorkInsideView::OnSpeedClick);
    t.add("OnInviteClick", &WorkInsideView::OnInviteClick);
    t.add("OnInviteAssClick", &WorkInsideView::OnInviteAssClick);
    t.add("OnRescueClick", &WorkInsideView::OnRescueClick);
    t.add("OnSelMonster", &WorkInsideView::OnSelMonster);
    t.add("OnSelAward", &WorkInsideView::OnSelAward);
}

}  // namespace qorble
