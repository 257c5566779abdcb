/*
 * Draws one ladder figure from its data record and turns taps on it into arena requests. The
 * constructor and later refreshes both run refreshAllUI, which rewrites labels, picture, effects,
 * touch state and facing, so it has to be safe to repeat on the same nodes. Both tap handlers pass
 * through checkCanFight and then send the figure's ladder index. Attempt and purchase counts are
 * read from `__main_data__`, so they are as fresh as the last record handed to setData.
 */
#include "app/views/venture/ArenaRoleView.h"

#include <string>

#include "app/cache/Cache.h"
#include "app/cache/CacheExtend.h"
#include "app/common/FunctionsText.h"
#include "app/common/FunctionsWord.h"
#include "app/core/EffectManager.h"
#include "app/core/FrameAnimation.h"
#include "app/manager/ViewManager.h"
#include "app/net_service/ArenaService.h"
#include "app/utils/GameUtils.h"
#include "app/views/common/UIFunction.h"
#include "platform/Random.h"

namespace qorble {

using platform::Args;
using platform::Value;

namespace {

// These children are flipped again when the figure is mirrored. Two negative scales cancel out, so
// their text stays readable while the body faces the other way.
constexpr const char* kMirroredBack[] = {"Node_text", "Text_speak", "Text_zhan", "Node_effect"};
constexpr const char* kBoy = "resource/bg/bg_jjc_boy.png";
constexpr const char* kGirl = "resource/bg/bg_jjc_girl.png";
constexpr int kSpeechRow = 1404;

void setText(const platform::NodePtr& node, const Value& value) {
    uifunctions::setLabel(node, value.isNil() ? std::string() : value.toText());
}

// Accepts an empty pointer, and clears the caller's reference so that a removed effect is not
// taken for a running one.
void dropEffect(std::shared_ptr<FrameAnimation>& effect) {
    if (effect) effect->removeFromParent();
    effect.reset();
}

}  // namespace

ArenaRoleView::ArenaRoleView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    hideSpeak();
    refreshAllUI();
}

void ArenaRoleView::refreshAllUI() {
    const Value data = getData();
    setText(ui("Text_name"), data.get("name"));
    setText(ui("Text_ranknum"), data.get("index"));
    setText(ui("Text_frightnum"), data.get("fight"));
    const Value sex = data.get("sex");
    // A missing `sex` counts as 1 and gets the boy picture.
    setButtonImage(ui("Button_role"), sex.isNil() || sex.toNumber() == 1 ? kBoy : kGirl);

    const double index = data.get("index").toNumber().value_or(0);
    const bool isMe = data.get("isMe").truthy();
    auto effectNode = ui("Node_effect");
    // The old effect goes before a new one is made; otherwise each refresh would stack another
    // animation on the same node.
    dropEffect(m_rankEffect);
    if (index <= kMarkedRanks && effectNode) {
        m_rankEffect = EffectManager::getInstance().createEffect(kEffect);
        if (m_rankEffect) {
            effectNode->addChild(m_rankEffect);
            m_rankEffect->playWithoutRemove("jjc2", std::nullopt, 1);
        }
    }
    dropEffect(m_meEffect);
    // The player's own effect is limited to ranks past kMarkedRanks, so the two never play
    // together: own rank 5 shows just "jjc2", own rank 15 just "jjc1".
    if (isMe && index > kMarkedRanks && effectNode) {
        m_meEffect = EffectManager::getInstance().createEffect(kEffect);
        if (m_meEffect) {
            effectNode->addChild(m_meEffect);
            m_meEffect->playWithoutRemove("jjc1", std::nullopt, 1);
        }
    }
    for (const char* name : {"Button_role", "Button_zhan"})
        if (auto widget = ui<Widget>(name)) widget->setTouchEnabled(!isMe);
    if (auto sweep = ui("Button_zhan")) sweep->setVisible(data.get("isRankUnderMe").truthy());
    mirror(data.get("isSingular").truthy());
}

// Flips by negating the current scale, which keeps its size but makes the call a toggle. The early
// return is therefore essential: without it a second refresh with the same `isSingular` would turn
// the figure back.
void ArenaRoleView::mirror(bool mirrored) {
    if (mirrored == m_mirrored) return;
    m_mirrored = mirrored;
    setScaleX(-getScaleX());
    for (const char* name : kMirroredBack)
        if (auto node = ui(name)) node->setScaleX(-node->getScaleX());
}

// The checks run in a fixed order: own figure, rank gap, attempts left, potion, purchase. Only an
// attempt in hand returns true. Using a potion or buying does not resume the challenge; the player
// has to tap again.
bool ArenaRoleView::checkCanFight() {
    const Value data = getData();
    if (data.get("isMe").truthy()) return false;
    const Value main = data.get("__main_data__");
    const double playerRank = data.get("playerRank").toNumber().value_or(-1);
    const double index = data.get("index").toNumber().value_or(0);
    // A player ranked 35 who taps rank 7 gets the line-up comparison instead of a fight, while
    // rank 20 may still go ahead. A player without a ladder entry has -1 here and passes.
    if (playerRank > kFarRank && index <= kMarkedRanks) {
        const Value roleId = data.get("roleid");
        uifunctions::showConfirmTip(functions::getString(kCompareText),
                                    Value(platform::Function([roleId](const Args&) {
                                        // The role id is captured by value because the button may
                                        // be pressed after this figure has been given another
                                        // entry.
                                        uifunctions::lookTeam(roleId);
                                        return Value();
                                    })),
                                    Value(kCompareLabel));
        return false;
    }
    if (main.get("nowPKCount").toNumber().value_or(0) > 0) return true;
    const Value potion = Cache::getItemByUseAwardBaseId(kPotionCurrency);
    if (potion.isTable()) {
        ViewManager::getInstance().openView(
            ViewConst::ADDPOWER_VIEW(),
            Value::record({{"itemObj", potion}, {"isUseOpen", true}, {"isReCount", true}}));
        return false;
    }
    const double bought = main.get("buyArenaCount").toNumber().value_or(0);
    const double limit = main.get("maxArenaCount").toNumber().value_or(1);
    // As the server counts them: the last purchase below the limit is never offered.
    if (bought + 1 >= limit) {
        // With a limit of 5, three purchases give 3 + 1 = 4 and the prompt offers number 4 of 5;
        // four purchases give 5 and end here. A missing limit reads as 1, so nothing is offered.
        uifunctions::showBuyCountLack();
        return false;
    }
    uifunctions::showBuyCount(Value(platform::Function([](const Args&) {
                                  ArenaService::buyArenaFightCount();
                                  return Value();
                              })),
                              Value(main.get("costMoney").toNumber().value_or(0)),
                              Cache::getGameConfigDataById(kAttemptsPerPurchaseRow).get("value"),
                              Value(bought + 1), Value(limit));
    return false;
}

void ArenaRoleView::speak() {
    const auto ids = GameUtils::split(
        Cache::getGameConfigDataById(kSpeechRow).get("content").toText(), ";");
    if (auto bubble = ui("Image_speak")) bubble->setVisible(true);
    if (!ids.empty()) {
        // The upper bound is size - 1 because nextInt can return both ends; three ids give an
        // index from 0 to 2. The enclosing check keeps an empty list from producing the range 0 to
        // -1.
        const auto pick = platform::Random::shared().nextInt(0, static_cast<std::int64_t>(ids.size()) - 1);
        setText(ui("Text_speak"), Value(functions::getWordContent(Value(ids[pick]))));
    }
    playUIAnimation("speak");
}

void ArenaRoleView::hideSpeak() {
    if (auto bubble = ui("Image_speak")) bubble->setVisible(false);
}

void ArenaRoleView::OnClick_ui_Button_role(const Args& args) {
    if (!uifunctions::touchEnded(args) || !checkCanFight()) return;
    ArenaService::startArenaWar(getData().get("index"));
}

void ArenaRoleView::OnClick_ui_Button_zhan(const Args& args) {
    if (!uifunctions::touchEnded(args) || !checkCanFight()) return;
    ArenaService::sendSaoDangStart(getData().get("index"));
}

PLATFORM_DEFINE_METHODS(ArenaRoleView, (BaseUI)) {
    t.add("OnClick_ui_Button_role", &ArenaRoleView::OnClick_ui_Button_role);
    t.add("OnClick_ui_Button_zhan", &ArenaRoleView::OnClick_ui_Button_zhan);
}

}  // namespace qorble
