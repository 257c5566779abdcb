/*
 * Draws the ladder home from server replies and runs a local countdown between them. A home reply
 * goes through onHome(), which shares the server scope and grade through Player, keeps the
 * purchase numbers and match count for OnMatchClick, and lets drawGrade() choose the grade state.
 * A match push fills in the opponent and adds its points to m_result, which the home reply had
 * started afresh. The countdown lives as a tagged action on the count label and changes the
 * display only; the next home reply replaces its numbers.
 */
#include "app/views/cross/CrossServerView.h"

#include <cmath>
#include <vector>

#include "app/cache/Cache.h"
#include "app/cache/Player.h"
#include "app/common/FunctionsText.h"
#include "app/common/FunctionsTime.h"
#include "app/common/SysData.h"
#include "app/const/ImageConst.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/CrossService.h"
#include "app/utils/FunctionsObjects.h"
#include "app/views/common/NodeSet.h"
#include "app/views/common/UIFunction.h"
#include "app/views/cross/CrossNames.h"
#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"

namespace qorble {

using platform::Args;
using platform::Value;

namespace {

constexpr int kPromotionText = 2000066, kPlacementText = 2000068, kBuyText = 2000119;
constexpr const char* kUnknown = "???";
constexpr const char* kUnknownServer = "???.";

// A whole number of a server value; 0 for anything that is none (or too large to count).
long long whole(const Value& value) {
    const double n = value.toNumber().value_or(0);
    return std::isfinite(n) && std::fabs(n) < 9.0e15 ? static_cast<long long>(n) : 0;
}

std::string plain(const Value& value) { return crossPlainName(value); }

// The entries of a list in order, up to the first gap.
std::vector<Value> entries(const Value& list) {
    // Keys start at 1 and the first nil ends the list: with entries 1, 2 and 4 only two are
    // returned. A value that is no table gives an empty list.
    std::vector<Value> items;
    if (!list.isTable()) return items;
    for (int i = 1;; ++i) {
        Value item = list.get(i);
        if (item.isNil()) break;
        items.push_back(std::move(item));
    }
    return items;
}

std::string pair(long long a, long long b) { return std::to_string(a) + "/" + std::to_string(b); }

// √ for a won game, × for a lost one, - for one not played yet.
std::string seriesMarks(const Value& played, long long length) {
    const auto games = entries(played);
    std::string marks;
    // Length 5 with results 1 and 0 gives "√×---". The length comes from data, so the cap of 1000
    // keeps a wild value from building a huge string.
    for (long long i = 0; i < length && i < 1000; ++i) {
        if (i >= static_cast<long long>(games.size())) marks += "-";
        else marks += whole(games[i]) == 1 ? "√" : "×";
    }
    return marks;
}

}  // namespace

CrossServerView::CrossServerView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    bindButtonClick(ui("btn_close"), "OnCloseClick");
    bindButtonClick(ui("btn_worship"), "OnWorshipClick");
    bindButtonClick(ui("btn_rank"), "OnRankClick");
    bindButtonClick(ui("btn_battle"), "OnBattleClick");
    bindButtonClick(ui("btn_achieve"), "OnAchieveClick");
    bindButtonClick(ui("btn_rule"), "OnRuleClick");
    bindButtonClick(ui("btn_chip"), "OnChipClick");
    bindButtonClick(ui("btn_match"), "OnMatchClick");
    CrossService::getCrossHomeData();
}

// Lets other code have the page refreshed; the result arrives later through OnNetMessage.
void CrossServerView::getCrossHomeData() { CrossService::getCrossHomeData(); }

// A purchase of any outcome asks for the home again, so the counts shown are the server's. The
// home itself is drawn from a success only: a refused one carries no record, and drawing it
// would blank the page and the player's rank.
bool CrossServerView::actsOnFlag(const Value& msgId, const Value& msgFlag) const {
    return BaseUI::actsOnFlag(msgId, msgFlag) || msgId.toNumber() == MsgID::CROSS_BUYNUM;
}

void CrossServerView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    switch (whole(msgId)) {
        case MsgID::CROSS_HOME:
            onHome(msgData);
            break;
        case MsgID::CROSS_BUYNUM:
            CrossService::getCrossHomeData();
            break;
        case MsgID::CROSS_BATTLEPUSH:
            // A push without a table would overwrite the opponent with blanks, so it is dropped.
            if (msgData.isTable()) onMatchPush(msgData);
            break;
        case MsgID::PUSH_ROLEINFO_CHANGE:
            NodeSet(*this).text("Text_soul", Player::getSoul().toText());
            break;
        default:
            break;
    }
}

void CrossServerView::onHome(const Value& home) {
    const NodeSet nodes(*this);
    const Value record = home.get("record");
    // The rank and betting pages read this scope to recognise the player's own rows, so it is set
    // here before they can be opened from a drawn page.
    Player::setServerScope(home.get("serverid"));
    // Kept for the purchase dialog, which OnMatchClick may open long after this reply.
    for (const char* field : {"needMoney", "addTimes", "boughtTimes", "canBuyTimes"})
        m_purchase.set(field, home.get(field));
    Player::setDanLevel(record.get("level"));
    Player::setPreDanLevel(record.get("preLevel"));

    const Value soul = Player::getSoul();
    nodes.text("Text_soul", soul.isNil() ? "0" : soul.toText());
    nodes.text("Text_winPercent", plain(record.get("winPercent")) + "%");
    const long long count = whole(record.get("pkCount")), most = whole(home.get("maxPkCount"));
    // Written before the countdown starts: startCountdown() replaces it with a text that includes
    // the time, but returns early when the count is full, and then this plain one stays.
    nodes.text("Text_pkCount", pair(count, most));

    // The config value is in minutes and the cooldown in seconds. With a value of 30 the cycle is
    // 1800, and a cooldown of 4000 leaves 4000 % 1800 = 400 seconds until the next count.
    const long long cycle = whole(Cache::getGameConfigDataById(Value(kCycleRow)).get("value")) * 60;
    const long long coolTime = whole(home.get("pkCountCoolTime"));
    if (coolTime > 0 && cycle > 0)
        startCountdown(static_cast<int>(count), static_cast<int>(most), coolTime % cycle);
    else
        stopCountdown();

    // The countdown counts in m_shownCount instead, so OnMatchClick goes by the count of the last
    // home reply.
    m_pkCount = static_cast<double>(count);
    // Must come before drawGrade(), which switches isShow on for the normal and top grades.
    // Replacing the whole record also drops the points of the previous match.
    m_result = Value::record({{"isShow", false}});
    drawGrade(record);

    nodes.text("Text_season", plain(home.get("season")));
    nodes.text("Text_myServer", crossServerTag(home.get("serverid")));
    nodes.text("Text_myName", plain(home.get("name")));
    nodes.text("Text_myFight", functions::getFormatStr2(Value(static_cast<double>(whole(home.get("fight"))))));
    // A new home reply ends the showing of the last opponent.
    resetOpponent();
}

void CrossServerView::drawGrade(const Value& record) {
    const NodeSet nodes(*this);
    const long long level = whole(record.get("level"));
    // Counts results up to the first gap, the same way seriesMarks() reads them, so the marks and
    // the progress agree.
    const long long played = static_cast<long long>(entries(record.get("upStrList")).size());
    const Value row = SysData::getHostBattleBaseData(Value(static_cast<double>(level)));
    const long long games = whole(row.get("games"));
    const long long winPoint = whole(record.get("winPoint"));
    const long long promoted = whole(row.get("promotedWinPoint"));

    // Placement and promotion look alike and differ only in label and length: two games played out
    // of five show "2/5" with two marks and three dashes.
    auto series = [&](int label, long long length) {
        nodes.text("Text_grade", functions::getString(label));
        nodes.text("Text_seriesLabel", functions::getString(label));
        nodes.show("Panel_series", true);
        nodes.text("Text_marks", seriesMarks(record.get("upStrList"), length));
        nodes.text("Text_progress", pair(played, length));
    };
    // Tested before the row is used: level 0 takes its series length from the kPlacementGrade row
    // and has no prize to show, hence the early return.
    if (level == 0) {
        m_grade = Grade::Placement;
        series(kPlacementText, whole(SysData::getHostBattleBaseData(Value(kPlacementGrade)).get("games")));
        nodes.text("Text_diamond", "0");
        return;
    }
    // A row without a series to play has nothing to be promoted to, so the points are shown alone,
    // with no target.
    if (games == 0) {
        m_grade = Grade::Top;
        nodes.text("Text_grade", plain(row.get("gradeName")));
        nodes.show("Panel_series", false);
        nodes.text("Text_progress", std::to_string(winPoint));
        m_result.set("isShow", true);
        m_result.set("fullLevel", true);
    } else if (winPoint >= promoted) {
        // Reaching the target is enough: with 100 needed, 100 points start the series, while 99
        // stay in the normal grade and show "99/100".
        m_grade = Grade::Promotion;
        series(kPromotionText, games);
    } else {
        m_grade = Grade::Normal;
        nodes.text("Text_grade", plain(row.get("gradeName")));
        nodes.show("Panel_series", false);
        nodes.text("Text_progress", pair(winPoint, promoted));
        m_result.set("isShow", true);
    }
    // Shared by the three states above; placement has already returned with 0.
    nodes.text("Text_diamond", std::to_string(whole(row.get("awardMoney"))));
}

// The shadow and the figure share the opponent's place, so one is shown whenever the other is
// hidden; onMatchPush() swaps them.
void CrossServerView::resetOpponent() {
    const NodeSet nodes(*this);
    nodes.text("Text_targetServer", kUnknownServer);
    nodes.text("Text_targetName", kUnknown);
    nodes.text("Text_targetFight", kUnknown);
    nodes.text("Text_targetGrade", kUnknown);
    nodes.show("Image_myFigure", true);
    nodes.show("Image_targetFigure", false);
    nodes.show("Image_targetShadow", true);
}

void CrossServerView::onMatchPush(const Value& push) {
    // A push may come before any home reply has made the record. Otherwise the points are added to
    // it and the isShow set by drawGrade() is kept.
    if (!m_result.isTable()) m_result = Value::table();
    // Each field is written on every push, a missing one as 0, so no value from an earlier match
    // is left over.
    for (const char* field : {"addPoint", "desPoint", "addSoul", "continueWin", "continueWinAdd"})
        m_result.set(field, static_cast<double>(whole(push.get(field))));

    const NodeSet nodes(*this);
    nodes.text("Text_targetServer", crossServerTag(push.get("targetServerId")));
    nodes.text("Text_targetName", plain(push.get("targetRoleName")));
    nodes.text("Text_targetFight",
               functions::getFormatStr2(Value(static_cast<double>(whole(push.get("targetFight"))))));
    const long long level = whole(push.get("targetLevel"));
    // An opponent still in placement has level 0 and takes the name from the kPlacementGrade row,
    // as the series length does in drawGrade().
    const Value name = SysData::getHostBattleBaseData(Value(static_cast<double>(level == 0 ? kPlacementGrade : level)))
                           .get("gradeName");
    if (name.isText()) nodes.text("Text_targetGrade", name.asText());
    const auto figure = ImageConst::get("ROLE_VIEW", whole(push.get("targetIcon")) == 1 ? "BOY" : "GIRL");
    if (figure) nodes.picture("Image_targetFigure", *figure);
    nodes.show("Image_targetFigure", true);
    nodes.show("Image_targetShadow", false);
}

// --- restore countdown --------------------------------------------------------------------

bool CrossServerView::countdownRunning() const {
    auto text = ui("Text_pkCount");
    // The tagged action itself is the running state; no separate flag has to be kept in step with
    // it.
    return text && text->getActionByTag(kCountdownTag);
}

void CrossServerView::stopCountdown() {
    if (auto text = ui("Text_pkCount")) text->stopAllActionsByTag(kCountdownTag);
}

void CrossServerView::startCountdown(int count, int most, long long firstWait) {
    // Stops the old timer before the checks below, so a full count ends it too and two timers
    // never run on the label at once.
    stopCountdown();
    auto text = ui("Text_pkCount");
    if (!text || count >= most) return;
    m_shownCount = count;
    m_most = most;
    m_left = firstWait;
    // Shown right away, because the first tick comes only after a full second.
    showCountdown();
    // The timer holds the view's id instead of a pointer and looks it up on each tick, so a tick
    // after the view is gone does nothing.
    const ObjectId self = getObjectID();
    auto timer = platform::RepeatForever::create(platform::Sequence::create(
        {platform::DelayTime::create(1), platform::CallFunc::create([self] {
             if (auto view = functions::getObjectByIDAs<CrossServerView>(self)) view->tick();
         })}));
    timer->setTag(kCountdownTag);
    text->runAction(timer);
}

// At 8 of 10 with one second left, the tick moves the count to 9 and starts a wait of kLaterWait;
// when that ends the count reaches 10, the timer stops and "10/10" stays without a time.
void CrossServerView::tick() {
    if (--m_left > 0) return showCountdown();
    if (++m_shownCount < m_most) {
        // Only the first wait comes from the server's cooldown; the later ones have this fixed
        // length.
        m_left = kLaterWait;
        return showCountdown();
    }
    stopCountdown();
    NodeSet(*this).text("Text_pkCount", pair(m_most, m_most));
}

void CrossServerView::showCountdown() {
    NodeSet(*this).text("Text_pkCount", pair(m_shownCount, m_most) + "(" +
                                            functions::formatTimeToMinSec(m_left) + ")");
}

// --- buttons --------------------------------------------------------------------------------

void CrossServerView::OnCloseClick(const Args&) {
    ViewManager::getInstance().closeView(ViewConst::CROSSSERVER_VIEW());
}
void CrossServerView::OnWorshipClick(const Args&) {
    ViewManager::getInstance().openView(ViewConst::CROSSSWORSHIP_VIEW());
}
void CrossServerView::OnRankClick(const Args&) { ViewManager::getInstance().openView(ViewConst::CROSSSRANK_VIEW()); }
void CrossServerView::OnBattleClick(const Args&) {
    ViewManager::getInstance().openView(ViewConst::CROSSSBATTLE_VIEW());
}
void CrossServerView::OnAchieveClick(const Args&) {
    ViewManager::getInstance().openView(ViewConst::CROSSSACHIEVE_VIEW());
}
void CrossServerView::OnRuleClick(const Args&) {
    ViewManager::getInstance().openView(ViewConst::RULEINFO_VIEW(), Value(kRulesPage));
}
void CrossServerView::OnChipClick(const Args&) { ViewManager::getInstance().openView(ViewConst::CROSSSCHIP_VIEW()); }

void CrossServerView::OnMatchClick(const Args&) {
    // Placement and promotion games go ahead whatever the count is; the normal and top grades need
    // at least one left.
    const bool checksCount = m_grade == Grade::Normal || m_grade == Grade::Top;
    if (!checksCount || m_pkCount > 0) {
        CrossService::toCrossMatch();
        return;
    }
    // Numbers only: the dialog is rich text.
    auto number = [this](const char* field) { return Value(static_cast<double>(whole(m_purchase.get(field)))); };
    // Confirming buys attempts but starts no match. The reply makes OnNetMessage ask for the home
    // again, and the player then presses the button with the new count. The function captures
    // nothing, so it does not need this view to be alive.
    const Value sure = Value(platform::Function([](const Args&) {
        CrossService::buyCrossBattleNUM();
        return Value();
    }));
    uifunctions::showConfirmTip(
        functions::getString(kBuyText, {number("needMoney"), number("addTimes"), number("boughtTimes"),
                                        number("canBuyTimes")}),
        sure);
}

// Every name bound in the constructor needs its entry here with the same spelling.
PLATFORM_DEFINE_METHODS(CrossServerView, (BaseUI)) {
    t.add("OnCloseClick", &CrossServerView::OnCloseClick);
    t.add("OnWorshipClick", &CrossServerView::OnWorshipClick);
    t.add("OnRankClick", &CrossServerView::OnRankClick);
    t.add("OnBattleClick", &CrossServerView::OnBattleClick);
    t.add("OnAchieveClick", &CrossServerView::OnAchieveClick);
    t.add("OnRuleClick", &CrossServerView::OnRuleClick);
    t.add("OnChipClick", &CrossServerView::OnChipClick);
    t.add("OnMatchClick", &CrossServerView::OnMatchClick);
}

}  // namespace qorble
