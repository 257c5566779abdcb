/*
 * Leads the player through claim, chest and further purchases, one panel at a time. A button only
 * sends its request; the successful reply is stored in the view data under the number of the next
 * step, and showStep then draws from that record. Because m_step is also the index of the record,
 * the reply must be stored before showStep is called.
 */
#include "app/views/venture/endless/LessPonyLayer.h"

#include <string>
#include <vector>

#include "app/cache/Player.h"
#include "app/net/MsgID.h"
#include "app/net_service/AbyssService.h"
#include "app/views/common/UIFunction.h"

namespace qorble {

using platform::Args;
using platform::Value;

namespace {
std::string n(const char* name, int i) { return name + std::to_string(i); }
std::string textOf(const Value& v) { return v.isNil() ? std::string() : v.toText(); }
}  // namespace

LessPonyLayer::LessPonyLayer(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    // The claim panel uses the widgets numbered 1 to 3; step 3 draws its goods in 4 to 6.
    place(uifunctions::toAwardRecords(getData().get(1).get("awards")), 1);
    showStep(1);
}

void LessPonyLayer::showStep(int step) {
    m_step = step;
    for (int i = 1; i <= 3; ++i)
        if (auto panel = ui(n("Panel_", i))) panel->setVisible(i == step);
    // The same condition is tested again in OnClick_ui_Button_close, so keep both in step.
    if (auto close = ui("Button_close")) close->setVisible(step > 1 || m_claimSent);
    // Each price is written as cost/owned: a cost of 20 with 150 in hand reads "20/150". The
    // amount owned is read anew at every step change.
    const std::string money = "/" + textOf(Player::getMoney());
    const Value record = getData().get(step);
    if (step == 2) uifunctions::setLabel(ui("Text_zuanshi1"), textOf(record.get("costMoney")) + money);
    if (step == 3) {
        uifunctions::setLabel(ui("Text_zuanshi2"), textOf(record.get("oneCostMoney")) + money);
        uifunctions::setLabel(ui("Text_zuanshi3"), textOf(record.get("allCostMoney")) + money);
        place(uifunctions::toAwardRecords(record.get("baseGoods")), 4);
    }
}

void LessPonyLayer::place(const Value& rewards, int first) {
    std::vector<Value> list;
    if (const auto& table = rewards.asTable())
        for (const Value& r : table->array()) list.push_back(r);
    // Which reward stands in each of the three places (none: hidden).
    std::vector<int> shown(kPlaces, 0);
    // The entries are reward numbers counted from 1, with 0 for an empty place. Two rewards drawn
    // from first = 4 put reward 1 in Image_di4, hide Image_di5 and put reward 2 in Image_di6.
    if (list.size() == 1) shown = {0, 1, 0};
    else if (list.size() == 2) shown = {1, 0, 2};
    else if (list.size() >= 3) shown = {1, 2, 3};
    for (int p = 0; p < kPlaces; ++p) {
        const int number = first + p;
        auto holder = ui(n("Image_di", number));
        if (holder) holder->setVisible(shown[p] > 0);
        if (shown[p] > 0)
            uifunctions::loadItemByData(list[shown[p] - 1], ui(n("Image_item", number)),
                                        ui(n("Image_kuang", number)), ui(n("Text_name", number)));
    }
}

void LessPonyLayer::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgFlag.toNumber() != 1) return;
    // The step check drops a second claim reply, which would otherwise throw the player back from
    // step 3 to step 2.
    if (msgId.toNumber() == MsgID::ABYSS_GET_AWARD && m_step == 1) {
        getData().set(2, msgData);
        showStep(2);
    } else if (msgId.toNumber() == MsgID::ABYSS_BUY_AWARD && m_step >= 2) {
        // Further purchases arrive here too: each reply overwrites record 3 and step 3 is drawn
        // again with the new goods and prices.
        getData().set(3, msgData);
        showStep(3);
    }
}

void LessPonyLayer::OnClick_ui_Button_lingqu1(const Args& args) {
    if (!uifunctions::touchEnded(args)) return;
    AbyssService::sendGetAward();
    // Set on sending, not on the reply, so the way out exists even if no answer comes.
    m_claimSent = true;
    if (auto close = ui("Button_close")) close->setVisible(true);
}

void LessPonyLayer::OnClick_ui_Button_kaiqi(const Args& args) {
    if (uifunctions::touchEnded(args)) AbyssService::sendBuyAward(1);
}

void LessPonyLayer::OnClick_ui_Button_gm1(const Args& args) {
    if (uifunctions::touchEnded(args)) AbyssService::sendBuyAward(1);
}

void LessPonyLayer::OnClick_ui_Button_gm2(const Args& args) {
    // The argument is the number of openings to buy, ten here against one for the other two
    // buttons.
    if (uifunctions::touchEnded(args)) AbyssService::sendBuyAward(10);
}

void LessPonyLayer::OnClick_ui_Button_close(const Args& args) {
    if (!uifunctions::touchEnded(args)) return;
    if (m_step > 1 || m_claimSent) onClose(false);
}

PLATFORM_DEFINE_METHODS(LessPonyLayer, (BaseUI)) {
    t.add("OnClick_ui_Button_lingqu1", &LessPonyLayer::OnClick_ui_Button_lingqu1);
    t.add("OnClick_ui_Button_kaiqi", &LessPonyLayer::OnClick_ui_Button_kaiqi);
    t.add("OnClick_ui_Button_gm1", &LessPonyLayer::OnClick_ui_Button_gm1);
    t.add("OnClick_ui_Button_gm2", &LessPonyLayer::OnClick_ui_Button_gm2);
    t.add("OnClick_ui_Button_close", &LessPonyLayer::OnClick_ui_Button_close);
}

}  // namespace qorble
