/*
 * Shows one fight's outcome from its record and closes itself after a short count. setData fills
 * the labels and restarts the count, which runs as a named action with `m_cdAction` telling
 * whether it is active. The count, the playback button and the mask all end the same way, by
 * stopping the count and then closing. Playback also passes the record on to the battle
 * controller.
 */
#include "app/views/venture/ultimafight/UltimaFightResultView.h"

#include <memory>

#include "app/common/FunctionsIcons.h"
#include "app/core/fight/WarController.h"
#include "app/views/common/UIFunction.h"
#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"

namespace qorble {

using platform::Args;
using platform::Value;

namespace {

constexpr const char* kCloseSlot = "closeCD";

// A field the record lacks becomes empty text, so its label is cleared and shows nothing from an
// earlier record.
std::string plain(const Value& v) { return v.isNil() ? std::string() : v.toText(); }

}  // namespace

UltimaFightResultView::UltimaFightResultView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    bindButtonClick(ui("Button_playBack"), "OnPlayBackClick");
}

void UltimaFightResultView::setData(const Value& vData) {
    BaseUI::setData(vData);
    const Value r = getData();
    uifunctions::setLabel(ui("Text_name1"), plain(r.get("objName")));
    uifunctions::setLabel(ui("Text_name2"), plain(r.get("targetObjName")));
    uifunctions::setLabel(ui("Text_power1"), plain(r.get("objFight")));
    uifunctions::setLabel(ui("Text_power2"), plain(r.get("targetObjFight")));
    uifunctions::setLabel(ui("Text_winCount1"), plain(r.get("objContinueWin")));
    uifunctions::setLabel(ui("Text_winCount2"), plain(r.get("targetObjContinueWin")));
    uifunctions::setLabel(ui("Text_hp1"), plain(r.get("objHpPercent")) + "%");
    uifunctions::setLabel(ui("Text_hp2"), plain(r.get("targetObjHpPercent")) + "%");
    setImage(ui("Image_icon1"), functions::getRoleIcon(r.get("objIcon")));
    setImage(ui("Image_icon2"), functions::getRoleIcon(r.get("targetObjIcon")));
    uifunctions::setLabel(ui("Text_jinbi"), plain(r.get("coin")));
    uifunctions::setLabel(ui("Text_huizhang"), plain(r.get("badge")));
    uifunctions::setLabel(ui("AtlasLabel_winCount"), plain(r.get("objContinueWin")));
    // The winner is read from the remaining life: 35 against 0 lights the state button as won. The
    // test is strict, so equal values, including two missing ones, show as not won.
    const bool won = r.get("objHpPercent").toNumber().value_or(0) > r.get("targetObjHpPercent").toNumber().value_or(0);
    if (auto state = ui<platform::ui::Widget>("Button_state")) state->setBright(won);
    // A newer record counts its own five seconds.
    stopCloseCD();
    StartCloseCD();
}

void UltimaFightResultView::OnEnter() {
    BaseUI::OnEnter();
    playUIAnimation("dong");
}

// Counts down from kCloseSeconds and then closes the page. A call during a running count returns
// at once, so a restart needs stopCloseCD first.
void UltimaFightResultView::StartCloseCD() {
    if (m_cdAction) return;
    m_cdAction = true;
    // The number is held by a shared pointer, so it outlives this call and is the same one at each
    // step; a new start gets a fresh number.
    auto left = std::make_shared<int>(kCloseSeconds);
    uifunctions::setLabel(ui("AtlasLabel_closeTime"), std::to_string(*left));
    runActionByName(kCloseSlot, platform::Repeat::create(platform::Sequence::create({
                                                             platform::DelayTime::create(1),
                                                             platform::CallFunc::create([this, left] {
                                                                 // From 5, the first four steps show 4, 3, 2 and 1,
                                                                 // and the fifth reaches 0 and closes. That is also
                                                                 // why the action repeats kCloseSeconds times.
                                                                 if (--*left > 0) {
                                                                     uifunctions::setLabel(ui("AtlasLabel_closeTime"),
                                                                                           std::to_string(*left));
                                                                     return;
                                                                 }
                                                                 stopCloseCD();
                                                                 onClose(false);
                                                             }),
                                                         }),
                                                         kCloseSeconds));
}

void UltimaFightResultView::stopCloseCD() {
    // Clearing the flag together with the action lets StartCloseCD run again.
    m_cdAction = false;
    stopActionByName(kCloseSlot);
}

void UltimaFightResultView::OnPlayBackClick(const Args&) {
    // The record is fetched before the page closes, since it is still needed for the battle
    // afterwards.
    const Value record = getData();
    stopCloseCD();
    onClose(false);
    auto& war = WarController::getInstance();
    // A battle still on is ended first, so that the playback doesn't start on top of it.
    if (war.isWar()) war.destroyWar();
    war.starWar(record);
}

void UltimaFightResultView::OnMaskLayerClick(const Args&) {
    // Ends the count so that it can't go on to call onClose a second time.
    stopCloseCD();
    onClose(false);
}

PLATFORM_DEFINE_METHODS(UltimaFightResultView, (BaseUI)) {
    t.add("OnPlayBackClick", &UltimaFightResultView::OnPlayBackClick);
    t.add("OnMaskLayerClick", &UltimaFightResultView::OnMaskLayerClick);
}

}  // namespace qorble
