/*
 * Shows two bonus lines against the player's level and badges, and sends an upgrade request for
 * the line whose button is pressed. A successful reply enters through OnNetMessage, and DoLoad
 * turns its two levels into table rows kept in m_lines. The list then has LoadItem fill its items
 * from m_lines by line number. A press sends the id of the line's current row and changes nothing
 * on screen; the next successful reply brings the new levels.
 */
#include "app/views/formation/LingshuView.h"

#include <cmath>

#include "app/cache/Cache.h"
#include "app/cache/Player.h"
#include "app/common/FunctionsText.h"
#include "app/common/FunctionsView.h"
#include "app/common/RowUtils.h"
#include "app/net/MsgID.h"
#include "app/net_service/FormationService.h"
#include "app/utils/FunctionsEvents.h"
#include "app/views/common/CommonScroll.h"
#include "app/views/common/RichText.h"
#include "app/views/formation/TeamUi.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace qorble {
namespace {

using platform::Args;
using platform::NodePtr;
using platform::Value;

constexpr int kAttack = 104;
constexpr int kHp = 105;
constexpr float kBlinkHalf = 0.5f;
constexpr const char* kGreen = "0,255,0";
constexpr const char* kRed = "255,0,0";
// User data key under which a button carries its line number from LoadItem to OnUpGradeClick.
constexpr const char* kLineKey = "__line__";

// What a point of the bonus is worth in power: attack counts a little more than an attack
// point of equipment does.
double powerFactor(int attributeType) { return attributeType == kAttack ? 0.515 : 0.0625; }
int nameTextId(int attributeType) { return attributeType == kAttack ? 5000062 : 5000063; }

std::string coloured(const char* colour, const std::string& text) {
    return std::string("<font color=\"") + colour + "\">" + text + "</font>";
}

using TeamUi::setText;

// Puts the node's left edge right after the other's right edge (in the node's parent).
void placeAfter(const NodePtr& node, const NodePtr& before, platform::Size beforeSize) {
    // Both parents are needed for the conversion through world space; without them the node stays
    // where it is.
    if (!node || !before || !node->getParent() || !before->getParent()) return;
    // The anchor decides how much of the width lies to the right of the position: at x 100 and
    // width 40, anchor 0 gives 140, anchor 0.5 gives 120.
    const float right = before->getPositionX() + beforeSize.width * (1 - before->getAnchorPoint().x);
    const platform::Vec2 world = before->getParent()->convertToWorldSpace({right, 0});
    const platform::Vec2 local = node->getParent()->convertToNodeSpace(world);
    // setPositionX moves the anchor point, so the part of the width left of the anchor is added to
    // bring the left edge to local.x.
    node->setPositionX(local.x + node->getContentSize().width * node->getAnchorPoint().x);
}

}  // namespace

// Buttons are bound by these names, so they must match the strings given to bindButtonClick.
PLATFORM_DEFINE_METHODS(LingshuView, (BaseUI)) {
    t.add("OnUpGradeClick", &LingshuView::OnUpGradeClick);
    t.add("OnCloseClick", &LingshuView::OnCloseClick);
}

LingshuView::LingshuView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    bindButtonClick(ui("btn_close"), "OnCloseClick");
    if (auto scroll = ui<platform::ui::ScrollView>("scr_item")) {
        // The callback holds the object id instead of this, and does nothing when the id no longer
        // leads to a LingshuView.
        const ObjectId self = getObjectID();
        m_list = CommonScroll::create(
            scroll, std::string("LingshuItemLayer.csb"),
            [self](const NodePtr& item, const Value&, int index) {
                if (auto view = functions::getObjectByIDAs<LingshuView>(self))
                    view->LoadItem(item, index);
            });
        // LoadItem makes a line's rich texts once from the labels of its item, which relies on an
        // item staying with its line.
        m_list->setRepeatUseItemView(false);
    }
}

LingshuView::~LingshuView() = default;

// One pass over the table fills both lines. With atkLevel 3 the attack line gets the row of level
// 3 as current and that of level 4 as next; a row not found stays nil, which LoadItem takes as no
// bonus or no further level.
std::array<LingshuView::Line, 2> LingshuView::GetCfgsInfo(double atkLevel, double hpLevel) {
    std::array<Line, 2> lines{Line{kAttack, atkLevel, {}, {}}, Line{kHp, hpLevel, {}, {}}};
    if (const auto rows = Cache::getTeamAdditionBaseData().asTable()) {
        rows->forEach([&](const platform::Key&, const Value& row) {
            for (Line& line : lines) {
                if (rows::num(row, "attributeType") != line.attributeType) continue;
                // A row without a level counts as -1, so it can't pass for the row of level 0.
                const double level = rows::num(row, "level", -1);
                // The nil checks keep the first matching row if the table holds duplicates.
                if (level == line.level && line.current.isNil()) line.current = row;
                if (level == line.level + 1 && line.next.isNil()) line.next = row;
            }
        });
    }
    return lines;
}

void LingshuView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    const auto id = msgId.asInt();
    // Both replies are read for the same two levels, so an upgrade refreshes the view just as the
    // first load does. With another flag the lines stay as they were.
    if ((id == MsgID::GET_TEAM_ADDITION_INFO || id == MsgID::UPGRADE_TEAM_ADDITION) &&
        msgFlag.asInt() == 1)
        DoLoad(msgData);
}

void LingshuView::DoLoad(const Value& reply) {
    m_lines = GetCfgsInfo(rows::num(reply, "atkLevel"), rows::num(reply, "hpLevel"));
    // m_lines must be filled first, because LoadItem reads it. The values 1 and 2 merely give the
    // list two items.
    if (m_list) m_list->setDataList(Value::list({1, 2}));
}

void LingshuView::LoadItem(const NodePtr& item, int index) {
    if (index < 1 || index > 2) return;
    const Line& line = m_lines[index - 1];
    auto node = [&](const char* name) { return functions::getBoundNode(*item, name); };
    const double factor = powerFactor(line.attributeType);
    const double playerLevel = Player::getLevel().toNumber().value_or(0);
    const bool hasRow = line.current.isTable();
    const double value = rows::num(line.current, "value");

    auto& level = m_levelTexts[index - 1];
    // Created on the first load of the line and kept; later loads just set its text.
    if (!level) level = RichText::create(std::dynamic_pointer_cast<platform::ui::Text>(node("text_value1")));
    // Green means the bonus is below the player's level; at 10/10 it is already red.
    level->setText(coloured(line.level < playerLevel ? kGreen : kRed, Value(line.level).toText()) +
                   "/" + Value(playerLevel).toText());
    setText(node("text_value2"), hasRow ? "+" + TeamUi::floorText(value * factor) : "");
    setText(node("text_value3"), hasRow ? "+" + Value(value).toText() : "");
    setText(node("text_type3"), functions::getString(nameTextId(line.attributeType)));

    // The next level shows while the bonus may still rise, and only when the table has it.
    NodePtr next = node("Node_next");
    const bool showNext = hasRow && line.next.isTable() && line.level < playerLevel;
    // LoadItem runs again after an upgrade, so a blink started earlier has to be stopped when the
    // node is hidden.
    if (next) {
        next->setVisible(showNext);
        if (showNext)
            TeamUi::blink(next, kBlinkHalf);
        else
            TeamUi::stopBlink(next);
    }
    if (showNext) {
        const double nextValue = rows::num(line.next, "value");
        setText(node("text_next1"), "+1");
        // The gain is worked out before it goes to floorText. HP values 160 and 176 are worth 10
        // and 11 in power, so the gain is 1 here and 16 in the value below.
        setText(node("text_next2"),
                "+" + TeamUi::floorText(nextValue * factor - value * factor));
        setText(node("text_next3"), "+" + Value(nextValue - value).toText());
        // Done after the texts are set, since the positions depend on their widths.
        placeAfter(node("text_next1"), level->getBaseNode(), level->getContentSize());
        for (const char* pair : {"2", "3"}) {
            NodePtr valueText = node((std::string("text_value") + pair).c_str());
            placeAfter(node((std::string("text_next") + pair).c_str()), valueText,
                       valueText ? valueText->getContentSize() : platform::Size());
        }
    }

    auto& price = m_priceTexts[index - 1];
    if (!price) price = RichText::create(std::dynamic_pointer_cast<platform::ui::Text>(node("text_money")));
    const double badge = rows::num(line.current, "badge");
    const double held = Player::getBadge().toNumber().value_or(0);
    // Holding exactly the price is enough, so 50/50 is green.
    price->setText(coloured(held < badge ? kRed : kGreen, Value(held).toText()) + "/" +
                   Value(badge).toText());

    // Without a row for the level there is no bonus to raise.
    NodePtr up = node("btn_up");
    if (up) {
        up->setVisible(hasRow);
        // The line number, counted from 1, lets one handler serve both buttons.
        up->setUserData(kLineKey, index);
        bindButtonClick(up, "OnUpGradeClick");
    }
}

void LingshuView::OnUpGradeClick(const Args& args) {
    auto button = args.empty() ? nullptr : args[0].asObjectOf<platform::Node>();
    if (!button) return;
    const auto index = button->getUserData(kLineKey).asInt();
    if (index < 1 || index > 2) return;
    // The row is looked up at the press, so the id belongs to the level last loaded. Neither the
    // badges nor the player's level are checked here.
    const Value& row = m_lines[static_cast<std::size_t>(index) - 1].current;
    if (row.isTable()) FormationService::UpgradeTeamAddtion(row.get("id"));
}

void LingshuView::OnCloseClick(const Args&) {
    functions::dispatchGlobalEvent("global_formation_info_change");
    onClose(false);
}

std::shared_ptr<RichText> LingshuView::levelText(int line) const {
    return line >= 1 && line <= 2 ? m_levelTexts[line - 1] : nullptr;
}

std::shared_ptr<RichText> LingshuView::priceText(int line) const {
    return line >= 1 && line <= 2 ? m_priceTexts[line - 1] : nullptr;
}

}  // namespace qorble
