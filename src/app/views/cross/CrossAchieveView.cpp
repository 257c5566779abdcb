/*
 * Shows the player's ladder standing above a list of past matches. Opening the view only sends the
 * request; the CROSS_ACHIEVE answer then draws both parts. The header takes its grades from the
 * Player cache and looks their names and rewards up in SysData, while the rows come from the
 * answer itself. The list widget is built at the first answer and given new data at later ones,
 * calling back into the view to fill each row.
 */
#include "app/views/cross/CrossAchieveView.h"

#include "app/cache/Player.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"
#include "app/const/ImageConst.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/CrossService.h"
#include "app/views/common/NodeSet.h"
#include "app/views/cross/CrossNames.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;

namespace {

constexpr int kPromotionText = 2000066, kPointsText = 2000067;
constexpr int kGainStar = 2, kLossStar = 6;
constexpr const char* kNone = "---";
constexpr double kPromotionMatch = 1, kRankedMatch = 2;

// A missing row or a name that isn't text gives an empty string, so the label goes blank.
std::string nameOf(const Value& row) {
    const Value name = row.get("gradeName");
    return name.isText() ? name.asText() : std::string();
}

}  // namespace

CrossAchieveView::CrossAchieveView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    bindButtonClick(ui("btn_close"), "OnCloseClick");
    CrossService::getCrossAchieve();
}

void CrossAchieveView::OnCloseClick(const Args&) {
    ViewManager::getInstance().closeView(ViewConst::CROSSSACHIEVE_VIEW());
}

// Three cases: grade 0 or unreadable means not yet placed, so the next grade is the placement one;
// a row whose promotedWinPoint is 0 or missing has no promotion, so both next fields show dashes;
// otherwise the next grade is the current number plus one, e.g. grade 7 reads row 8.
void CrossAchieveView::drawHeader() {
    const NodeSet nodes(*this);
    const Value grade = Player::getDanLevel(), last = Player::getPreDanLevel();
    const Value row = SysData::getHostBattleBaseData(grade);
    if (grade.toNumber().value_or(0) == 0) {
        const Value placement = SysData::getHostBattleBaseData(Value(kPlacementGrade));
        nodes.text("Text_curGrade", kNone);
        nodes.text("Text_nextGrade", nameOf(placement));
        nodes.text("Text_nextAward", placement.get("awardMoney").toText());
    } else if (row.get("promotedWinPoint").toNumber().value_or(0) == 0) {
        nodes.text("Text_curGrade", nameOf(row));
        nodes.text("Text_nextGrade", kNone);
        nodes.text("Text_nextAward", kNone);
    } else {
        const Value next = SysData::getHostBattleBaseData(Value(grade.toNumber().value_or(0) + 1));
        nodes.text("Text_curGrade", nameOf(row));
        nodes.text("Text_nextGrade", nameOf(next));
        const Value award = next.get("awardMoney");
        nodes.text("Text_nextAward", award.isNil() ? kNone : award.toText());
    }
    nodes.text("Text_lastGrade", last.toNumber().value_or(0) == 0
                                     ? kNone
                                     : nameOf(SysData::getHostBattleBaseData(last)));
}

void CrossAchieveView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgId.toNumber() != MsgID::CROSS_ACHIEVE) return;
    drawHeader();
    auto rows = rows::rowsOf(msgData.get("list"));
    std::vector<Value> newestFirst(rows.rbegin(), rows.rend());
    // If the scroll node is missing, m_list stays null and the next answer tries again; the header
    // is already drawn by then.
    if (!m_list) {
        auto scroll = ui<platform::ui::ScrollView>("ScrollView_list");
        if (!scroll) return;
        m_list = CommonScroll::create(scroll, std::string("CrossAchieveItemLayer.csb"),
                                      [this](const NodePtr& item, const Value& match, int) { fillRow(item, match); });
    }
    m_list->setDataList(rows::toList(newestFirst), 1);
}

// The player is always on the left, so pkResult decides both marks, one being the opposite of the
// other. A virtual list can reuse its cells, so what one match sets must be set or hidden again
// for the next.
void CrossAchieveView::fillRow(const NodePtr& item, const Value& match) {
    const NodeSet cell(item);
    cell.text("Text_leftName", crossDisplayName(Player::getServerScope(), Player::getRoleName()));
    cell.text("Text_rightName", crossDisplayName(match.get("targetServerId"), match.get("targetName")));
    const bool won = match.get("pkResult").truthy();
    const std::string win(ImageConst::get("CROSS_OTHER", "WIN").value_or(""));
    const std::string lose(ImageConst::get("CROSS_OTHER", "LOSE").value_or(""));
    cell.picture("Image_leftMark", won ? win : lose);
    cell.picture("Image_rightMark", won ? lose : win);
    const double type = match.get("type").toNumber().value_or(0);
    const double points = match.get("addPoint").toNumber().value_or(0);
    // Points show for ranked matches that changed the score. A gain gets a plus sign in front; a
    // loss already carries its minus.
    const bool shown = type == kRankedMatch && points != 0;
    cell.show("Text_point", shown);
    if (shown) {
        cell.text("Text_point", points > 0 ? "+" + Value(points).toText() : Value(points).toText());
        if (auto text = cell.as<platform::ui::Text>("Text_point"))
            text->setTextColor(functions::getQualityColorByStar(Value(points > 0 ? kGainStar : kLossStar)));
    }
    // Any type but promotion, a missing one included, gets the points label.
    cell.text("Text_label", functions::getString(type == kPromotionMatch ? kPromotionText : kPointsText));
}

// bindButtonClick finds the handler by this text, so both spellings must agree.
PLATFORM_DEFINE_METHODS(CrossAchieveView, (BaseUI)) {
    t.add("OnCloseClick", &CrossAchieveView::OnCloseClick);
}

}  // namespace qorble
