/*
 * Shows the chapter map of one chapter type and opens the pass selection for a tapped chapter. A
 * type button only sends a request; the reply arrives in OnNetMessage and goes to draw, which
 * updates m_type, the buttons and the scroll position. m_type therefore names the type last drawn,
 * and openChapter combines it with the button's index to find the chapter id.
 */
#include "app/views/chapter/WarChaptersSelect.h"

#include <string>

#include "app/cache/Cache.h"
#include "app/cache/Player.h"
#include "app/common/tables/CampaignTables.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/ChapterService.h"
#include "app/views/common/UIFunction.h"
#include "platform/Armature.h"
#include "platform/ui/ScrollView.h"

namespace qorble {

using platform::Args;
using platform::Value;
using Widget = platform::ui::Widget;
using TouchEventType = platform::ui::TouchEventType;

namespace {

std::string chapterButton(int i) { return "Button_chapter_" + std::to_string(i); }

// Where the map is scrolled to show a chapter button: its height plus 200, from the top.
constexpr float kJumpMargin = 200;

}  // namespace

WarChaptersSelect::WarChaptersSelect(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)), m_type(CampaignTables::kNormalChapter) {
    // The number of children serves as the highest button index to try; an index without a node is
    // skipped wherever the buttons are looked up.
    if (auto list = ui("ScrollView_chapters"))
        m_chapterButtons = static_cast<int>(list->getChildrenCount());
    for (int i = 1; i <= m_chapterButtons; ++i) {
        if (auto button = ui(chapterButton(i)))
            addTouchEventListener(button, [this, i](Widget&, TouchEventType type, const Args&) {
                if (type == TouchEventType::Ended) openChapter(i);
            });
    }
    m_jumpChapterID = getData().get("jumpChapterID");
}

void WarChaptersSelect::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    // A reply whose flag is not 1 leaves the map as it was.
    if (msgId.toNumber() == MsgID::GET_ENABLE_CHAPTER_INFO && msgFlag.toNumber() == 1)
        draw(msgData);
}

void WarChaptersSelect::draw(const Value& reply) {
    m_chapterInfo = reply;
    // The first reply has no earlier map to cover, so the cloud is hidden; later replies play the
    // closing and opening clouds.
    if (m_firstDraw) {
        m_firstDraw = false;
        if (auto cloud = ui("ArmatureNode_cloud")) cloud->setVisible(false);
    } else {
        playCloud();
    }

    // A reply without a type falls back to the normal chapters. This comes before the loop below,
    // which turns off the bright state of the current type's button.
    m_type = static_cast<int>(reply.get("type").toInt().value_or(CampaignTables::kNormalChapter));
    setVisible(true);
    for (int i = 1; i <= 3; ++i) {
        if (auto button = ui<Widget>("btn_war_" + std::to_string(i))) {
            button->setTouchEnabled(true);
            button->setBright(i != m_type);
        }
    }

    // A maxNum of 5 enables buttons 1 to 5 and disables the rest; without the field they are all
    // disabled.
    const auto open = reply.get("maxNum").toInt().value_or(0);
    for (int i = 1; i <= m_chapterButtons; ++i)
        if (auto button = ui<Widget>(chapterButton(i))) button->setEnabled(i <= open);

    jumpToChapter();
}

void WarChaptersSelect::playCloud() {
    auto cloud = ui<platform::Armature>("ArmatureNode_cloud");
    if (!cloud) return;
    cloud->setVisible(true);
    cloud->getAnimation().setSpeedScale(kCloudSpeed);
    cloud->getAnimation().play("cloud_close");
    // The armature is looked up again after the delay rather than kept by the callback, and the
    // opening is skipped if it is not there.
    doWithDelay(kCloudOpenDelay, [this] {
        if (auto armature = ui<platform::Armature>("ArmatureNode_cloud")) {
            armature->getAnimation().setSpeedScale(kCloudSpeed);
            armature->getAnimation().play("cloud_open");
        }
    }, "cloud");
}

void WarChaptersSelect::jumpToChapter() {
    if (m_jumpChapterID.isNil()) return;
    const Value chapter = Cache::getChapterDataByID(m_jumpChapterID);
    // Cleared before the checks that can give up, so the jump is tried at one draw only and a
    // later change of type does not scroll the map again.
    m_jumpChapterID = Value();
    const auto index = chapter.get("chapterIndex").toInt();
    auto list = ui<platform::ui::ScrollView>("ScrollView_chapters");
    auto button = index ? ui(chapterButton(static_cast<int>(*index))) : nullptr;
    if (!list || !button) return;
    const float height = list->getInnerContainerSize().height;
    if (height <= 0) return;
    // The button's position is measured from the bottom and the percentage from the top, hence the
    // subtraction. With an inner height of 2000 and a button at 1300, (1300 + 200) / 2000 is 75
    // percent, so the map jumps to 25.
    list->jumpToPercentVertical(100 - (button->getPositionY() + kJumpMargin) / height * 100);
}

// m_type is left alone here and changes in draw when the reply comes, so a locked type or a failed
// request keeps the current map and its buttons in step.
void WarChaptersSelect::selectType(int type) {
    if (type == m_type) return;
    const auto level = Player::getLevel().toNumber().value_or(0);
    if (!CampaignTables::isChapterTypeOpen(type, level)) {
        showTips(kLockedText);
        return;
    }
    ChapterService::getEnableChapters(type);
}

void WarChaptersSelect::openChapter(int index) {
    const Value chapterId = Cache::getChapterID(m_type, index);
    ViewManager::getInstance().openView(
        ViewConst::FIGHT_PASS_SELECT(),
        Value::record({{"type", m_type}, {"chapterIndex", index}}), chapterId);
}

void WarChaptersSelect::OnClick_ui_btn_war_1(const Args& args) {
    if (uifunctions::touchEnded(args)) selectType(1);
}
void WarChaptersSelect::OnClick_ui_btn_war_2(const Args& args) {
    if (uifunctions::touchEnded(args)) selectType(2);
}
void WarChaptersSelect::OnClick_ui_btn_war_3(const Args& args) {
    if (uifunctions::touchEnded(args)) selectType(3);
}

PLATFORM_DEFINE_METHODS(WarChaptersSelect, (BaseUI)) {
    t.add("OnClick_ui_btn_war_1", &WarChaptersSelect::OnClick_ui_btn_war_1);
    t.add("OnClick_ui_btn_war_2", &WarChaptersSelect::OnClick_ui_btn_war_2);
    t.add("OnClick_ui_btn_war_3", &WarChaptersSelect::OnClick_ui_btn_war_3);
}

}  // namespace qorble
