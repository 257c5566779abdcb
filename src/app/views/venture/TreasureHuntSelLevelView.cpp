/*
 * Builds a list of difficulty rows from the dungeon config and turns a press on a row's fight
 * button into a hunt request. The constructor collects the config rows in m_rows and hands them to
 * a CommonScroll, which calls fillRow to draw each one. The request carries the difficulty stored
 * on the button, and the successful reply closes the view in OnNetMessage. Parsed rewards are kept
 * on the config rows themselves.
 */
#include "app/views/venture/TreasureHuntSelLevelView.h"

#include <array>
#include <string>

#include "app/cache/Cache.h"
#include "app/cache/Player.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsView.h"
#include "app/net/MsgID.h"
#include "app/net_service/TreasureHuntService.h"
#include "app/views/common/CommonScroll.h"
#include "app/views/common/UIFunction.h"
#include "platform/ui/Text.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;

namespace {
constexpr const char* kRowLayout = "TreasureHuntSelLevelItemLayer.csb";
constexpr const char* kDifficulty = "__difficulty__";
constexpr const char* kWired = "__wired__";
constexpr const char* kRewards = "__rewards__";
// Indexed by difficulty - 1; a difficulty outside 1 to kDifficulties gets an empty name in
// fillRow.
constexpr std::array<const char*, 5> kNames{"简单", "普通", "专家", "苦难", "噩梦"};
constexpr int kDifficulties = 5;
}  // namespace

TreasureHuntSelLevelView::TreasureHuntSelLevelView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    m_rows = Value::list({});
    // The view data is the dungeon's base id itself, not a record holding it.
    const Value byDifficulty = Cache::getDuplicateConfigByBaseId(getData());
    for (int d = 1; d <= kDifficulties; ++d) {
        const Value row = byDifficulty.get(d);
        // A difficulty without a config row is skipped, so a place in the list is no difficulty:
        // with 1, 2 and 4 present, the third row is difficulty 4. That is why fillRow reads the
        // difficulty from the entry.
        if (row.isTable()) m_rows.asTable()->push(row);
    }
    if (auto scroll = ui<platform::ui::ScrollView>("ScrollView_list")) {
        m_list = CommonScroll::create(scroll, std::string(kRowLayout),
                                      [this](const NodePtr& row, const Value& e, int) { fillRow(row, e); });
        m_list->setDataList(m_rows, 1);
    }
}

// Can run again on a row node that already showed another entry, so the listener is wired once and
// whatever it needs is kept on the button and renewed at each fill.
void TreasureHuntSelLevelView::fillRow(const NodePtr& row, const Value& entry) {
    const auto difficulty = entry.get("difficulty").toInt().value_or(0);
    uifunctions::setLabel(functions::getBoundNode(*row, "Text_levelName"),
                          difficulty >= 1 && difficulty <= kDifficulties ? kNames[difficulty - 1] : "");
    // Reaching the power exactly is enough: 5000 against 5000 is open. A missing needFight counts
    // as 0.
    const bool open = Player::getFight().toNumber().value_or(0) >= entry.get("needFight").toNumber().value_or(0);
    auto fight = functions::getBoundNode(*row, "Button_fight");
    if (fight) {
        fight->setVisible(open);
        fight->setUserData(kDifficulty, Value(static_cast<double>(difficulty)));
        if (fight->getUserData(kWired).isNil()) {
            fight->setUserData(kWired, true);
            // Held weakly so that the listener does not keep its own button alive.
            std::weak_ptr<platform::Node> weak = fight;
            addTouchEventListener(fight, [weak](Widget&, TouchEventType type, const Args&) {
                if (type != TouchEventType::Ended) return;
                // The difficulty is read at the press, not captured, so a reused row sends the one
                // it shows now.
                if (auto button = weak.lock()) TreasureHuntService::sendTreasureHunt(button->getUserData(kDifficulty));
            });
        }
    }
    if (auto lock = functions::getBoundNode(*row, "Node_lock")) lock->setVisible(!open);
    uifunctions::setLabel(functions::getBoundNode(*row, "Text_unlockPower"), entry.get("needFight").toText());

    Value rewards = entry.get(kRewards);  // parsed once per row
    if (!rewards.isTable()) {
        rewards = uifunctions::toAwardRecords(entry.get("award").isNil() ? Value("") : entry.get("award"));
        // Kept on the entry, so a later fill of the same row finds a table and skips the parsing.
        entry.set(kRewards, rewards);
    }
    // With two rewards the third cell reads nil: its icon and name are hidden and the rest of the
    // cell is passed over.
    for (int k = 1; k <= kCells; ++k) {
        const std::string n = std::to_string(k);
        auto icon = functions::getBoundNode(*row, "Image_icon" + n);
        const Value reward = rewards.get(k);
        if (icon) icon->setVisible(!reward.isNil());
        auto name = functions::getBoundNode(*row, "Text_name" + n);
        if (name) name->setVisible(!reward.isNil());
        if (reward.isNil()) continue;
        const Value item = Cache::getDataByTypeAndId(reward.get("type"), reward.get("baseId"));
        if (!item.isTable()) continue;
        setImage(functions::getBoundNode(*row, "Button_qlty" + n), functions::getQualityIconByStar(item.get("star")));
        setImage(icon, functions::getItemIconByTypeAnID(reward.get("type"), reward.get("baseId")));
        uifunctions::setLabel(name, item.get("name").toText() + "x" + reward.get("count").toText());
        // Only a Text can take the colour; the cast gives null for another widget or a missing
        // node.
        if (auto text = std::dynamic_pointer_cast<platform::ui::Text>(name))
            text->setTextColor(functions::getQualityColorByStar(item.get("star")));
    }
}

void TreasureHuntSelLevelView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgId.toNumber() == MsgID::TREASURE_HUNT_FIGHT && msgFlag.toNumber() == 1) onClose(false);
}

void TreasureHuntSelLevelView::OnClick_ui_Button_close(const Args& args) {
    if (uifunctions::touchEnded(args)) onClose(false);
}

PLATFORM_DEFINE_METHODS(TreasureHuntSelLevelView, (BaseUI)) {
    t.add("OnClick_ui_Button_close", &TreasureHuntSelLevelView::OnClick_ui_Button_close);
}

}  // namespace qorble
