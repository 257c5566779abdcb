/*
 * Holds one chapter record and rebuilds the page from it. A new record passes through setNetData,
 * which redraws the claim button, rows, background, title and awards. Scrolling the ladder shifts
 * the background through moveBackground. Award and sweep replies change only the parts they
 * concern, without asking for a new record.
 */
#include "app/views/chapter/WarPassSelect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/cache/Cache.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/tables/CampaignTables.h"
#include "app/core/fight/WarConfig.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/ChapterService.h"
#include "app/views/chapter/WarPassLayer.h"
#include "app/views/common/UIFunction.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"

namespace qorble {

using platform::Args;
using platform::Value;

namespace {

constexpr int kAwardSlots = 3;
// The values of awardState that matter here; any other value leaves the button disabled with the
// plain claim label.
constexpr double kClaimable = 1;
constexpr double kClaimed = 2;

// The k-th entry (from 1) of one of the record's lists; 0 when the list is shorter.
Value entryOr0(const Value& list, std::size_t k) {
    const Value entry = list.get(static_cast<double>(k));
    return entry.isNil() ? Value(0) : entry;
}

}  // namespace

WarPassSelect::WarPassSelect(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    if (auto list = ui<platform::ui::ScrollView>("ScrollView_pass")) {
        // The listener keeps the object id, not a pointer, and looks the view up on each event, so
        // a scroll event that outlives the view finds no view to move.
        const ObjectId self = getObjectID();
        list->addEventListener([self](platform::ui::ScrollView&, platform::ui::ScrollView::EventType type) {
            if (type != platform::ui::ScrollView::EventType::ContainerMoved) return;
            if (auto view = std::dynamic_pointer_cast<WarPassSelect>(functions::getObjectByID(self)))
                view->moveBackground();
        });
    }
}

// Comes from the record, so it is nil until the first one arrives, while the type comes from what
// the opener gave.
Value WarPassSelect::chapterId() const { return m_roleChapter.get("baseChapterId"); }

Value WarPassSelect::chapterType() const { return getData().get("type"); }

void WarPassSelect::setNetData(const Value& roleChapter) {
    // Anything but a table becomes an empty one, so the draw steps can go on reading fields from
    // it.
    m_roleChapter = roleChapter.isTable() ? roleChapter : Value::table();
    drawClaimButton();
    drawRows();
    drawBackground();
    drawTitle();
    drawAward();
    drawStarIcon();
}

void WarPassSelect::drawClaimButton() {
    const double state = m_roleChapter.get("awardState").toNumber().value_or(0);
    if (auto button = ui<platform::ui::Widget>("btn_get_reward")) button->setEnabled(state == kClaimable);
    uifunctions::setLabel(ui("Text_getz1"), state == kClaimed ? "已领取" : "领取");
}

void WarPassSelect::drawRows() {
    auto list = ui<platform::ui::ScrollView>("ScrollView_pass");
    if (!list) return;
    // Rows are rebuilt, not updated, so a row pointer taken before a redraw no longer belongs to
    // the list.
    list->removeAllChildren();
    m_rows.clear();

    const Value passes = m_roleChapter.get("passStrList");
    const std::size_t configured =
        CampaignTables::chapterPassIds(Cache::getChapterDataByID(chapterId())).size();
    // The shorter list wins: with 6 passes in the record and 5 configured, 5 rows are made and row
    // 5 is the last.
    const std::size_t n = std::min(passes.length(), configured);
    float height = 0;
    for (std::size_t k = 1; k <= n; ++k) {
        const Value rowData = Value::record({
            {"type", chapterType()},
            {"chapterID", chapterId()},
            {"passID", passes.get(static_cast<double>(k))},
            {"stars", entryOr0(m_roleChapter.get("starStrList"), k)},
            {"restNum", entryOr0(m_roleChapter.get("fightStrList"), k)},
            {"index", static_cast<double>(k)},
            {"isLast", k == n},
            {"hasNewPass", m_roleChapter.get("hasNewPass").asBool()},
        });
        auto row = BaseUI::create<WarPassLayer>(ViewConst::FIGHT_PASS(), rowData);
        row->setUserData("__scroll_index__", static_cast<double>(k));
        row->setAnchorPoint({0, 0});
        // With the anchor at the lower left corner, y is the row's bottom edge. For rows 200 high,
        // row 1 stands at 50 and row 2 at 250.
        row->setPosition(0, kLadderMargin + height);
        height += row->getContentSize().height;
        list->addChild(row);
        m_rows.push_back(row);
    }
    // The inner size has to be set before scrollToPass, whose percentage is taken of it. Two rows
    // of 200 give 400 + 100 = 500.
    list->setInnerContainerSize({list->getContentSize().width, height + 2 * kLadderMargin});
    scrollToPass();
    moveBackground();
}

void WarPassSelect::scrollToPass() {
    const Value data = getData();
    const auto pass = data.get("passIndex").toNumber();
    if (!pass) return;
    // Removed before the range check, so the jump happens at most once: later redraws do not
    // scroll back to it, and an index out of range is dropped as well.
    data.set("passIndex", Value());
    const double n = static_cast<double>(m_rows.size());
    if (*pass < 1 || *pass > n) return;
    // The percentage counts down from the top, where the last pass stands: of 10 passes, pass 4
    // gives 60 and pass 10 gives 0.
    if (auto list = ui<platform::ui::ScrollView>("ScrollView_pass"))
        list->jumpToPercentVertical(static_cast<float>(100 - *pass / n * 100));
}

void WarPassSelect::moveBackground() {
    auto list = ui<platform::ui::ScrollView>("ScrollView_pass");
    // drawRows calls this before the first background exists; drawBackground calls it again once
    // there is one.
    if (!list || !m_background) return;
    const float range = list->getInnerContainerSize().height - kParallaxHeight;
    const float y = list->getInnerContainerPosition().y;
    // Turns the scroll position into a shift of 0 to kParallaxRange. With an inner height of 1520
    // the range is 1000: y = 0, the bottom of the ladder, gives 120, y = -500 gives 60 and y =
    // -1000 gives 0. The test on range avoids dividing by a value near zero when the ladder is
    // about as high as kParallaxHeight.
    const float d = std::abs(range) > 1 ? (range + y) / range * kParallaxRange : 0;
    m_background->setPosition(0, -d);
}

void WarPassSelect::drawBackground() {
    auto holder = ui("Node_background");
    if (!holder) return;
    holder->removeAllChildren();
    m_background = platform::ui::Sprite::create(functions::getChapterBackground(chapterId()));
    holder->addChild(m_background);
    // The new sprite has to be put where the present scroll position wants it, as no scroll event
    // may follow.
    moveBackground();
}

void WarPassSelect::drawTitle() {
    const Value chapter = Cache::getChapterDataByID(chapterId());
    uifunctions::setLabel(ui("Text_chapter_name"), chapter.get("name").toText());
    uifunctions::setLabel(ui("AtlasLabel_chapter_index"), chapter.get("chapterIndex").toText());
}

void WarPassSelect::drawAward() {
    const Value awards = Cache::getChapterAwardData(chapterId());
    for (int j = 1; j <= kAwardSlots; ++j) {
        const std::string n = std::to_string(j);
        auto slot = ui("reward_background_" + n);
        if (!slot) continue;
        // Hidden first, so a chapter with fewer awards does not keep the slots of the one drawn
        // before.
        slot->setVisible(false);
        const Value entry = awards.get(static_cast<double>(j));
        if (entry.isNil()) continue;
        slot->setVisible(true);
        uifunctions::loadItemByData(entry, slot, ui("Image_reward_" + n), ui("Text_reward_text_" + n));
    }
}

void WarPassSelect::drawStarIcon() {
    // Only a total of exactly 15 picks the first icon; every other total shows the second.
    const bool fifteen =
        CampaignTables::chapterChestStars(Cache::getChapterDataByID(chapterId())) == 15;
    if (auto icon = ui("Image_award_star_15")) icon->setVisible(fifteen);
    if (auto icon = ui("Image_award_star_30")) icon->setVisible(!fifteen);
}

std::shared_ptr<WarPassLayer> WarPassSelect::rowOfPass(const Value& passId) const {
    for (const auto& row : m_rows)
        if (row->getData().get("passID").toNumber() == passId.toNumber()) return row;
    // No row is an ordinary result, which callers such as onSweep have to test for.
    return nullptr;
}

void WarPassSelect::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgFlag.toNumber() != 1) return;
    switch (static_cast<int>(msgId.toInt().value_or(0))) {
        case MsgID::GET_ROLE_CHAPTER_INFO:
            setNetData(msgData.get("roleChapter"));
            break;
        case MsgID::GET_CHAPTER_STAR_AWARD:
            // The success reply is taken as the new state, so the button turns to claimed without
            // fetching the record again. The items shown come from the chapter's configured award,
            // not from the reply.
            m_roleChapter.set("awardState", kClaimed);
            drawClaimButton();
            uifunctions::showGetItems(Cache::getChapterAwardData(chapterId()));
            break;
        case MsgID::FIGHT_SAO_DANG:
            onSweep(msgData);
            break;
        default:
            break;
    }
}

void WarPassSelect::onSweep(const Value& reply) {
    // Sweep replies of another chapter or difficulty must neither open the sweep view nor change a
    // row here.
    if (reply.get("type").toNumber() != chapterType().toNumber() ||
        reply.get("baseChapterId").toNumber() != chapterId().toNumber())
        return;
    if (!ViewManager::getInstance().getView(ViewConst::FIGHT_SAODAO())) {
        // leftCount is already reduced by the sweep just done, so 4 left means 5 rows in total.
        // Both fields are set before opening because the reply becomes the sweep view's data.
        reply.set("maxCount", reply.get("leftCount").toNumber().value_or(0) + 1);
        reply.set("warType", WAR_TYPE::CHAPTER);
        // Opened through a zero delay, not directly in this handler. The new view draws this reply
        // as its first row and adds a row for each sweep message it receives.
        doWithDelay(0, [reply] { ViewManager::getInstance().openView(ViewConst::FIGHT_SAODAO(), reply); },
                    "saodao");
    }
    if (auto row = rowOfPass(reply.get("passId"))) row->setRestNum(reply.get("leftCount"));
}

void WarPassSelect::OnClick_ui_btn_close(const Args& args) {
    if (!uifunctions::touchEnded(args)) return;
    Value type = chapterType();
    // The opener may have left the type out; the chapter's own configuration then names the
    // difficulty to return to.
    if (type.isNil()) type = Cache::getChapterDataByID(chapterId()).get("type");
    ViewManager::getInstance().openView(ViewConst::FIGHT_STAGE(),
                                        Value::record({{"jumpChapterID", chapterId()}}), type);
}

void WarPassSelect::OnClick_ui_btn_get_reward(const Args& args) {
    // Does not check the state itself; drawClaimButton keeps the button enabled only while the
    // award is claimable.
    if (uifunctions::touchEnded(args)) ChapterService::getChapterStarAward(chapterType(), chapterId());
}

PLATFORM_DEFINE_METHODS(WarPassSelect, (BaseUI)) {
    // For callers that reach the list by name: (chapter record).
    t.addThunk("setNetData", [](platform::Object& self, const Args& args) {
        // A call without arguments passes nil, which setNetData turns into an empty record. The
        // reference cast throws if the object is of another class.
        dynamic_cast<WarPassSelect&>(self).setNetData(args.empty() ? Value() : args[0]);
        return Value();
    });
    t.add("OnClick_ui_btn_close", &WarPassSelect::OnClick_ui_btn_close);
    t.add("OnClick_ui_btn_get_reward", &WarPassSelect::OnClick_ui_btn_get_reward);
}

}  // namespace qorble
