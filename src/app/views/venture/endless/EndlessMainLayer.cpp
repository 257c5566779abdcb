/*
 * Draws the tower view from one record held by BaseUI, and changes that record mainly in
 * OnNetMessage. The button handlers send a request or open another view; they don't touch the
 * record themselves, so what the player sees moves on only when a reply comes in. ABYSS_MAIN
 * replaces the record and most other replies are merged into it, followed by a full redraw or a
 * redraw of the texts alone. The full redraw also decides between the reset and sweep buttons,
 * reports to RedCache and may open LEVEL_TIPS.
 */
#include "app/views/venture/endless/EndlessMainLayer.h"

#include <string>

#include "app/cache/Cache.h"
#include "app/cache/RedCache.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/AbyssService.h"
#include "app/utils/GameUtils.h"
#include "app/views/common/UIFunction.h"

namespace qorble {

using platform::Args;
using platform::Value;

namespace {

// Names the two chapter fields that one fight tier is drawn from: its monster icon and the value
// its recommended power is computed from.
struct Tier {
    const char* icon;
    const char* ability;
};
// The order is that of the widget numbers: entry 0 fills Image_item1 and Text_tuijian1. Each tier
// up to kTiers needs an entry, because refreshAllUI indexes this table with tier - 1.
constexpr Tier kTierFields[] = {{"simpleIcon", "simpleRecommendAbility"},
                                {"commonIcon", "commonRecommendAbility"},
                                {"difficultyIcon", "difficultyRecommendAbility"}};

std::string textOf(const Value& v) { return v.isNil() ? std::string() : v.toText(); }
void setText(const platform::NodePtr& node, const std::string& text) { uifunctions::setLabel(node, text); }
// The fallback stands in for a value that is missing or not numeric, so callers choose what an
// absent field means: 0 lives, but 1 for canResetCount.
double numberOf(const Value& v, double fallback = 0) { return v.toNumber().value_or(fallback); }

}  // namespace

// Only wires buttons and events. Nothing is drawn here; the first drawing comes when OnNetMessage
// handles ABYSS_MAIN.
EndlessMainLayer::EndlessMainLayer(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    for (int tier = 1; tier <= kTiers; ++tier)
        if (auto button = ui("Button_tiaozhan" + std::to_string(tier)))
            addTouchEventListener(button, [this, tier](Widget&, TouchEventType type, const Args&) {
                if (type == TouchEventType::Ended) onBtnChallenge(tier);
            });
    listenGlobalEvent("global_war_end", "eventWarEnd");
    listenGlobalEvent("open_award_ui", "eventOpenAwardUI");
}

void EndlessMainLayer::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    // The base class has seen the message by now; a reply whose flag is not 1 leaves the record
    // and the texts as they were.
    if (msgFlag.toNumber() != 1) return;
    switch (static_cast<int>(msgId.toNumber().value_or(0))) {
        case MsgID::ABYSS_MAIN: {
            setData(msgData);
            refreshAllUI();
            const Value record = getData();
            // Must run before the two fields are cleared, since the dialog takes its awards from
            // this record.
            openAwardUIByGiftSign(record);
            record.set("giftSign", Value());
            record.set("awards", Value());
            break;
        }
        case MsgID::ABYSS_INSPIRE:
            // Inspiring changes no chapter or tier data that is drawn here, so the texts are
            // enough and the buttons are left alone.
            updateData(msgData);
            refreshRunTexts();
            break;
        case MsgID::ABYSS_FIGHT:
        case MsgID::ABYSS_SAO_DANG:
            merge(msgData);
            break;
        case MsgID::ABYSS_SAO_DANG_START:
            doWithDelay(0, [] {
                ViewManager::getInstance().openView(ViewConst::ENDLESS_SANG_DANG(),
                                                    Value::record({{"warType", 5}}));
            }, "openSweep");
            break;
        case MsgID::RESET_ABYSS: {
            // The notice of the difficulty shows again after a reset.
            const Value reply = msgData.isTable() ? Value(msgData.asTable()->shallowCopy()) : Value::table();
            reply.set("firstOpen", false);
            merge(reply);
            break;
        }
        default:
            break;
    }
}

void EndlessMainLayer::merge(const Value& reply) {
    updateData(reply);
    refreshAllUI();
}

// Redraws everything from the record. It can be called repeatedly: the one step that opens a view
// marks itself as done in the record first.
void EndlessMainLayer::refreshAllUI() {
    const Value record = getData();
    // Without a numeric level and pass no chapter can be looked up; the tier icons and powers then
    // keep their last state while the texts and buttons below are still updated.
    const bool placed = record.get("nowLevel").isNumber() && record.get("nowPass").isNumber();
    const Value chapter = placed ? Cache::getAbyssChapter(record.get("nowLevel"), record.get("nowPass")) : Value();
    if (chapter.isTable()) {
        for (int tier = 1; tier <= kTiers; ++tier) {
            const Tier& t = kTierFields[tier - 1];
            setImage(ui("Image_item" + std::to_string(tier)),
                     functions::getMonsterHeadIcon(chapter.get(t.icon).toText()));
            setText(ui("Text_tuijian" + std::to_string(tier)),
                    functions::getString(kRecommendText, {functions::getFightAbility(chapter.get(t.ability))}));
        }
    }
    refreshRunTexts();
    const double lift = numberOf(record.get("lift"));
    const bool cleared = numberOf(record.get("nowPass")) > kMaxPass;
    // Reset and sweep exclude each other. With lift 2 and nowPass 40 the sweep shows; with lift 0,
    // or with nowPass 101 (past kMaxPass), the reset does. A missing lift counts as 0 and so shows
    // the reset.
    const bool resetShown = lift <= 0 || cleared;
    if (auto reset = ui("Button_chongzhi")) reset->setVisible(resetShown);
    if (auto sweep = ui("Button_yijian")) sweep->setVisible(!resetShown);
    // A record without canResetCount counts as having one reset left. OnClick_ui_Button_chongzhi
    // uses the same default, so the two must change together.
    const bool canGoOn = lift > 0 || numberOf(record.get("canResetCount"), 1) > 0;
    RedCache::getInstance().setEndLess(canGoOn ? 1 : 0);
    const Value firstOpen = record.get("firstOpen");
    // Only an explicit false opens the notice; a missing field does not.
    if (firstOpen.isBool() && !firstOpen.truthy()) {
        // Set before the view opens, so that the next redraw of the same record does not open the
        // notice again.
        record.set("firstOpen", true);
        ViewManager::getInstance().openView(ViewConst::LEVEL_TIPS(), record);
    }
}

void EndlessMainLayer::refreshRunTexts() {
    const Value record = getData();
    setText(ui("Text_zuigao"), textOf(record.get("maxStar")));
    // nowPass goes one beyond the last pass once the tower is cleared, so 101 is still written as
    // 100.
    const double pass = std::min<double>(numberOf(record.get("nowPass")), kMaxPass);
    setText(ui("Text_guanka"), functions::getString(kPassText, {pass}));
    setText(ui("Text_nandu"), functions::getString(
                                  kDifficultyText, {functions::getChineseNum(record.get("nowLevel")).value_or("")}));
    setText(ui("Text_benci"), textOf(record.get("nowStar")));
    setText(ui("Text_shengming"), textOf(record.get("lift")));
    setText(ui("Text_yongqi"), textOf(record.get("nerve")));
    setText(ui("Text_gongji"), textOf(record.get("addAtk")));
    setText(ui("Text_xueliang"), textOf(record.get("addHp")));
}

// A missing or non-numeric giftSign fails the comparison and opens nothing. The awards are wrapped
// in a one-entry list because the dialog reads them from the first record of its view data.
void EndlessMainLayer::openAwardUIByGiftSign(const Value& record) {
    if (record.get("giftSign").toNumber() != 1) return;
    ViewManager::getInstance().openView(ViewConst::STAR_TIPS(),
                                        Value::list({Value::record({{"awards", record.get("awards")}})}));
}

// With the prices "10;20;50", a resetCount of 0 gives 10, 2 gives 50 and 7 still gives 50.
Value EndlessMainLayer::nextResetPrice() const {
    const auto prices = GameUtils::split(Cache::getGameConfigDataById(kResetPricesRow).get("content").toText(), ";");
    // An empty text may split into one empty piece, which counts as no prices. The check also
    // keeps prices.size() - 1 below from wrapping around on an empty list.
    if (prices.empty() || (prices.size() == 1 && prices[0].empty())) return Value();
    // A negative count is raised to 0 before the cast, as it has no valid unsigned value.
    const auto done = static_cast<std::size_t>(std::max(0.0, numberOf(getData().get("resetCount"))));
    return Value(prices[std::min(done, prices.size() - 1)]);
}

void EndlessMainLayer::onBtnChallenge(int tier) { AbyssService::sendAbyssFight(tier); }

// The record comes with the event and is not this view's own; an event without arguments is
// ignored.
void EndlessMainLayer::eventWarEnd(const Args& args) {
    if (!args.empty()) openAwardUIByGiftSign(args[0]);
}

void EndlessMainLayer::eventOpenAwardUI(const Args& args) {
    if (!args.empty()) openAwardUIByGiftSign(args[0]);
}

void EndlessMainLayer::OnClick_ui_Button_guwu(const Args& args) {
    if (!uifunctions::touchEnded(args)) return;
    // The dialog gets a new record holding just the courage. Its later changes therefore don't
    // reach this view's record, which follows the ABYSS_INSPIRE reply on its own.
    ViewManager::getInstance().openView(ViewConst::INSPIRE_VIEW(),
                                        Value::record({{"nerve", getData().get("nerve")}}));
}

void EndlessMainLayer::OnClick_ui_Button_jiangli(const Args& args) {
    if (uifunctions::touchEnded(args))
        ViewManager::getInstance().openView(ViewConst::LESS_RANK_MIAN_VIEW(), getData());
}

void EndlessMainLayer::OnClick_ui_Button_guize(const Args& args) {
    if (uifunctions::touchEnded(args))
        ViewManager::getInstance().openView(ViewConst::RULETIP_VIEW(), Value(functions::getString(kRulesText)));
}

void EndlessMainLayer::OnClick_ui_Button_yijian(const Args& args) {
    // The sweep view is not opened here but when ABYSS_SAO_DANG_START is answered.
    if (uifunctions::touchEnded(args)) AbyssService::sendSaoDangStart();
}

void EndlessMainLayer::OnClick_ui_Button_chongzhi(const Args& args) {
    if (!uifunctions::touchEnded(args)) return;
    if (numberOf(getData().get("canResetCount"), 1) <= 0) {
        uifunctions::showBuyCountLack();
        return;
    }
    // Nothing is sent until the player confirms, and the record changes only with the RESET_ABYSS
    // reply.
    uifunctions::showConfirmTip(functions::getString(kResetText, {nextResetPrice()}),
                                Value(platform::Function([](const Args&) {
                                    AbyssService::sendSetAbyss();
                                    return Value();
                                })));
}

void EndlessMainLayer::OnClick_ui_Button_close(const Args& args) {
    if (uifunctions::touchEnded(args)) onClose(false);
}

void EndlessMainLayer::removeView() {
    // refreshAllUI may have opened this notice on top of the tower, so it is closed along with it.
    ViewManager::getInstance().closeView(ViewConst::LEVEL_TIPS());
    BaseUI::removeView();
}

// The constructor passes the two event handlers to listenGlobalEvent by these names, so a rename
// has to be made in both places.
PLATFORM_DEFINE_METHODS(EndlessMainLayer, (BaseUI)) {
    t.add("eventWarEnd", &EndlessMainLayer::eventWarEnd);
    t.add("eventOpenAwardUI", &EndlessMainLayer::eventOpenAwardUI);
    t.add("OnClick_ui_Button_guwu", &EndlessMainLayer::OnClick_ui_Button_guwu);
    t.add("OnClick_ui_Button_jiangli", &EndlessMainLayer::OnClick_ui_Button_jiangli);
    t.add("OnClick_ui_Button_guize", &EndlessMainLayer::OnClick_ui_Button_guize);
    t.add("OnClick_ui_Button_yijian", &EndlessMainLayer::OnClick_ui_Button_yijian);
    t.add("OnClick_ui_Button_chongzhi", &EndlessMainLayer::OnClick_ui_Button_chongzhi);
    t.add("OnClick_ui_Button_close", &EndlessMainLayer::OnClick_ui_Button_close);
}

}  // namespace qorble
