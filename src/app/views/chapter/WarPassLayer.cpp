/*
 * Draws one row of the ladder from the record handed to it, and passes its taps on as requests.
 * The constructor fixes the side first and then runs each draw step once. After that only the
 * sweep button changes, when the pass list hands over a new number of attempts. The fight and
 * sweep handlers send what the record holds and do not touch the row.
 */
#include "app/views/chapter/WarPassLayer.h"

#include <string>

#include "app/Config.h"
#include "app/action/WarActions.h"
#include "app/cache/Cache.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/common/tables/CampaignTables.h"
#include "app/core/fight/WarController.h"
#include "app/manager/ViewManager.h"
#include "app/net_service/ChapterService.h"
#include "app/views/common/UIFunction.h"
#include "platform/Armature.h"
#include "platform/ui/Layout.h"

namespace qorble {

using platform::Args;
using platform::Value;

namespace {

// The number of star icons and also the count that unlocks the sweep button.
constexpr int kFullStars = 3;

void show(const platform::NodePtr& node, bool visible) {
    if (node) node->setVisible(visible);
}

// A missing or non-numeric field reads as 0, so a record without stars is drawn as a pass not
// cleared yet.
int intOf(const Value& value) { return static_cast<int>(value.toInt().value_or(0)); }

}  // namespace

WarPassLayer::WarPassLayer(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    // The pass list stacks rows by their content height right after creating them, so the size has
    // to be set here.
    if (auto panel = ui("Panel_background")) setContentSize(panel->getContentSize());
    // Has to precede the draw calls, which pick their nodes through side() and otherSide(). The
    // list counts from 1, so row 1 stands on the right and row 2 on the left.
    m_left = intOf(getData().get("index")) % 2 == 0;
    drawMonster();
    drawPath();
    drawEntrance();
    drawStars();
    drawBossLine();
    drawSweepButton();
    if (!config().showPanelBackground)
        if (auto panel = ui<platform::ui::Layout>("Panel_3"))
            panel->setBackGroundColorType(platform::ui::Layout::BackGroundColorType::None);
}

void WarPassLayer::showPair(const std::string& name, const char* shownSide) {
    // The string_view makes this compare the text; comparing the char pointers would depend on
    // where the literals are stored.
    show(ui(name + "_left"), std::string_view(shownSide) == "left");
    show(ui(name + "_right"), std::string_view(shownSide) == "right");
}

void WarPassLayer::hidePair(const std::string& name) {
    show(ui(name + "_left"), false);
    show(ui(name + "_right"), false);
}

void WarPassLayer::drawMonster() {
    const Value pass = Cache::getPassData(getData().get("passID"));
    const Value stage = Cache::getMonsterStageDataByID(pass.get("monsterStageId"));
    setButtonImage(ui("btn_pass_monster"), functions::getMonsterCardIcon(stage.get("icon").toText()));
    showPair("Node_pass", side());
    auto panel = ui("Panel_3");
    auto place = ui(std::string("Node_pass_") + side());
    // Panel_3 exists once for both sides, so it is moved to the place node of the side in use.
    if (panel && place) panel->setPosition(place->getPosition());
    setButtonImage(ui("Button_baoxiang"), pass.get("chestIcon").toText());
    uifunctions::setLabel(ui("Text_pass_name"), pass.get("name").toText());
}

void WarPassLayer::drawPath() {
    // The top row has no pass above it to lead to, so neither path image is shown.
    if (getData().get("isLast").asBool()) {
        show(ui("Image_left"), false);
        show(ui("Image_right"), false);
        return;
    }
    show(ui(std::string("Image_") + otherSide()), true);
    show(ui(std::string("Image_") + side()), false);
}

void WarPassLayer::drawEntrance() {
    // Each row of the list gets the same hasNewPass, so isLast is what limits the animation to the
    // newest pass.
    if (!getData().get("isLast").asBool() || !getData().get("hasNewPass").asBool()) return;
    // Hidden at once, so the row does not stand in its final place before its entrance animation
    // starts.
    setVisible(false);
    doWithDelay(kEntranceDelay, [this] {
        setVisible(true);
        playUIAnimation(m_left ? "move1" : "move2");
    }, "entrance");
}

void WarPassLayer::drawStars() {
    const int stars = intOf(getData().get("stars"));
    // Sets every icon both ways: with 2 stars, icons 1 and 2 show and icon 3 is hidden.
    for (int i = 1; i <= kFullStars; ++i) show(ui("star_icon_" + std::to_string(i)), i <= stars);
}

void WarPassLayer::drawBossLine() {
    auto fight = ui<platform::Armature>("ArmatureNode_fight");
    if (intOf(getData().get("stars")) != 0) {
        hidePair("speak_bg");
        hidePair("Text_speak");
        show(fight, false);
        return;
    }
    showPair("speak_bg", otherSide());
    showPair("Text_speak", otherSide());
    const Value pass = Cache::getPassData(getData().get("passID"));
    uifunctions::setLabel(ui(std::string("Text_speak_") + otherSide()),
                          CampaignTables::bossDialogue(pass));
    if (auto bubble = ui(std::string("speak_bg_") + otherSide())) {
        // Clears what the bubble is running, so that two speak actions never work on it together.
        bubble->stopAllActions();
        bubble->runAction(mma::getPassSpeakAction(*bubble));
    }
    if (fight) {
        fight->setVisible(true);
        fight->getAnimation().play("Animation2");
    }
}

void WarPassLayer::setRestNum(const Value& restNum) {
    // Written into the row's data because drawSweepButton reads it there, and the chest view is
    // opened with that same data.
    getData().set("restNum", restNum);
    drawSweepButton();
}

void WarPassLayer::drawSweepButton() {
    auto sweep = ui("btn_sao_dang");
    if (!sweep) return;
    const bool full = intOf(getData().get("stars")) >= kFullStars;
    sweep->setVisible(full);
    if (!full) return;
    // A missing count is treated as 0 and gives the used-up label; a count of 3 is put into the
    // text kSweepLeftText.
    const double rest = getData().get("restNum").toNumber().value_or(0);
    uifunctions::setLabel(ui("Text_sdang1"), rest <= 0 ? std::string(kSweepUsedUp)
                                                       : functions::getString(kSweepLeftText, rest));
}

void WarPassLayer::OnClick_ui_btn_pass_monster(const Args& args) {
    if (!uifunctions::touchEnded(args)) return;
    const Value data = getData();
    WarController::getInstance().sendForRelevantFightStart(
        intOf(data.get("type")), intOf(data.get("chapterID")), intOf(data.get("passID")));
}

void WarPassLayer::OnClick_ui_btn_sao_dang(const Args& args) {
    if (!uifunctions::touchEnded(args)) return;
    const Value data = getData();
    // Nothing is counted down here. The pass list receives the reply and calls setRestNum with the
    // attempts left.
    ChapterService::getPassSaoDang(data.get("type"), data.get("chapterID"), data.get("passID"));
}

void WarPassLayer::OnClick_ui_Button_baoxiang(const Args& args) {
    if (uifunctions::touchEnded(args))
        ViewManager::getInstance().openView(ViewConst::CHEST_REWARD(), getData());
}

PLATFORM_DEFINE_METHODS(WarPassLayer, (BaseUI)) {
    t.add("OnClick_ui_btn_pass_monster", &WarPassLayer::OnClick_ui_btn_pass_monster);
    t.add("OnClick_ui_btn_sao_dang", &WarPassLayer::OnClick_ui_btn_sao_dang);
    t.add("OnClick_ui_Button_baoxiang", &WarPassLayer::OnClick_ui_Button_baoxiang);
}

}  // namespace qorble
