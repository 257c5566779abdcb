/*
 * Offers two paid inspires and sends the chosen one to the server. The constructor fills both
 * options from kOptions, turning configuration strings into rich text through costText. A click
 * goes through inspire, which refuses if the view data says one was already used. Nothing is
 * granted on the click: the gift is shown and the dialog closed when the WORLDBOSS_GUWU reply
 * arrives with flag 1.
 */
#include "app/views/venture/worldboss/WorldBossGuwuView.h"

#include <memory>

#include "app/common/FunctionsText.h"
#include "app/common/GameConfig.h"
#include "app/net/MsgID.h"
#include "app/net_service/WorldBossService.h"
#include "app/utils/GameUtils.h"
#include "app/views/common/RichText.h"
#include "app/views/common/UIFunction.h"
#include "platform/ui/Text.h"

namespace qorble {

using platform::Args;
using platform::Value;

namespace {

// The three numbers are GameConfig keys, not amounts; the amounts are looked up when the dialog is
// built.
struct Option {
    int price, gift, bonus;
    const char* bonusNode;
    const char* costNode;
};
constexpr Option kOptions[] = {
    {GameConfig::kInspireCost, GameConfig::kInspireGoods, GameConfig::kInspireAttack, "Text_att1", "Text_cost1"},
    {GameConfig::kSpecialInspireCost, GameConfig::kSpecialInspireGoods, GameConfig::kSpecialInspireAttack,
     "Text_att2", "Text_cost2"},
};
constexpr const char* kRichKey = "__rich_text__";

}  // namespace

WorldBossGuwuView::WorldBossGuwuView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    bindButtonClick(ui("Button_guwu"), "OnGuwuClick");
    bindButtonClick(ui("Button_highguwu"), "OnHighGuwuClick");
    bindButtonClick(ui("Button_close"), "OnCloseClick");
    for (const Option& o : kOptions) {
        uifunctions::setLabel(ui(o.bonusNode),
                              functions::getString(kBonusText, {GameConfig::value(o.bonus).value_or(0)}));
        auto label = ui<platform::ui::Text>(o.costNode);
        if (!label) continue;
        auto rich = RichText::create(label);
        rich->setText(costText(GameConfig::content(o.price), GameConfig::content(o.gift)));
        // The label holds the rich text from here on, as the local pointer ends with this pass of
        // the loop.
        label->setUserData(kRichKey, Value(rich));
    }
}

std::optional<int> WorldBossGuwuView::iconNumber(const std::string& currencyId) {
    // Ids are compared as text, so "01" finds no icon.
    static const std::pair<const char*, int> kIcons[] = {{"1", 2}, {"2", 3}, {"3", 1}, {"4", 4}};
    for (const auto& [id, icon] : kIcons)
        if (currencyId == id) return icon;
    return std::nullopt;
}

std::string WorldBossGuwuView::costText(const std::string& price, const std::string& gift) {
    std::string out;
    // An entry has parts split by "&", of which the second is the currency and the third the
    // amount: "1&2&500" gives icon 3 and 500.
    const auto priceParts = GameUtils::split(price, "&");
    if (priceParts.size() >= 3)
        if (const auto icon = iconNumber(priceParts[1]))
            out = functions::getString(kPriceText, {*icon, Value(priceParts[2]).toNumber().value_or(0)});
    for (const std::string& entry : GameUtils::split(gift, ";")) {
        const auto parts = GameUtils::split(entry, "&");
        // Empty pieces, as after a closing ";", and entries of fewer than three parts are skipped.
        if (entry.empty() || parts.size() < 3) continue;
        const auto icon = iconNumber(parts[1]);
        if (!icon) continue;
        // The break comes before each gift, which puts it on a line of its own below the price.
        out += "<br/>" + functions::getString(kGiftText, {*icon, Value(parts[2]).toNumber().value_or(0)});
    }
    return out;
}

void WorldBossGuwuView::inspire(int type) {
    // Anything but 0, the absent value included, is an inspire already used.
    if (getData() != Value(0)) {
        showTips(Value(functions::getString(kUsedText)));
        return;
    }
    WorldBossService::inspire(type);
}

void WorldBossGuwuView::OnGuwuClick(const Args&) { inspire(1); }
void WorldBossGuwuView::OnHighGuwuClick(const Args&) { inspire(2); }
void WorldBossGuwuView::OnCloseClick(const Args&) { onClose(false); }

void WorldBossGuwuView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgId.toNumber() != MsgID::WORLDBOSS_GUWU || msgFlag.toNumber() != 1) return;
    // Type 1 is the normal inspire, as sent by OnGuwuClick; any other type shows the special gift.
    const int gift = msgData.get("type").toNumber() == 1 ? GameConfig::kInspireGoods : GameConfig::kSpecialInspireGoods;
    uifunctions::showGetItems(Value(GameConfig::content(gift)));
    onClose(false);
}

PLATFORM_DEFINE_METHODS(WorldBossGuwuView, (BaseUI)) {
    t.add("OnGuwuClick", &WorldBossGuwuView::OnGuwuClick);
    t.add("OnHighGuwuClick", &WorldBossGuwuView::OnHighGuwuClick);
    t.add("OnCloseClick", &WorldBossGuwuView::OnCloseClick);
}

}  // namespace qorble
