/*
 * Shows one piece of equipment: a header, a strengthen panel, a refine panel and, for a piece that
 * belongs to a suit, a suit panel. The constructor takes the panel templates out of the layout
 * and, in team mode, builds the list that the arrows walk through. showInfo then redraws
 * everything from m_record by cloning the templates into the scroll view, and ToggleEquip changes
 * m_record and calls it again. The ways to other screens go through lead, which closes this one.
 */
#include "app/views/formation/EquipInfoView.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "app/cache/Cache.h"
#include "app/cache/Player.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"
#include "app/manager/ViewManager.h"
#include "app/views/formation/TeamUi.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace qorble {
namespace {

using platform::NodePtr;
using platform::Value;

constexpr float kPressScale = 1.1f;
constexpr float kGap = 10;
constexpr int kRows = 6;
constexpr int kBonusRows = 3;
// The stats after attack and life, in the order the sheet lists them.
constexpr const char* kFurtherStats[] = {"defense", "crit", "critHarm", "hard", "hitting", "dodge"};

using TeamUi::show;

NodePtr child(const NodePtr& parent, const std::string& name) {
    return parent ? parent->seekByName(name) : nullptr;
}

// A number as the sheet writes it: up to 14 significant digits, no trailing zeros.
std::string plain(double value) { return Value(value).toText(); }

}  // namespace

PLATFORM_DEFINE_METHODS(EquipInfoView, (BaseUI)) {}

EquipInfoView::EquipInfoView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    const Value viewData = getData();
    // Any value other than 1 counts as 2, so a missing mode does too.
    m_mode = viewData.get("mode").asInt() == 1 ? 1 : 2;
    m_record = viewData.get("data");

    if (teamMode()) {
        // The ordered map sorts the groups by the monsters' index. If the monster at index 1 wears
        // types 3 and 1 and the one at index 2 wears type 2, the list runs 1, 3, 2. A piece whose
        // wearer is not among the battle monsters is left out.
        std::map<double, std::vector<Value>> byIndex;
        std::map<std::string, double> indexOf;
        for (const Value& monster : SysData::getAllBattleMonsters())
            indexOf[monster.get("id").toText()] = rows::num(monster, "index");
        for (const Value& piece : SysData::getAllWearEquips()) {
            auto index = indexOf.find(piece.get("monsterId").toText());
            if (index != indexOf.end()) byIndex[index->second].push_back(piece);
        }
        for (auto& [index, pieces] : byIndex) {
            // Stable, so pieces of equal type keep the order in which they were read.
            std::stable_sort(pieces.begin(), pieces.end(), [](const Value& a, const Value& b) {
                return rows::num(a, "type") < rows::num(b, "type");
            });
            m_cycle.insert(m_cycle.end(), pieces.begin(), pieces.end());
        }
    }

    // Takes a template out of the tree while the member pointer keeps it alive; each redraw clones
    // it, so clearing the scroll view cannot destroy it.
    auto takeOut = [](const NodePtr& node) {
        if (node) node->removeFromParent();
        return node;
    };
    m_strengthenTpl = takeOut(ui("img_qh"));
    m_refineTpl = takeOut(ui("img_jl"));
    m_sixTpl = takeOut(ui("img_tz1"));
    m_fourTpl = takeOut(ui("img_tz2"));

    TeamUi::bindPress<EquipInfoView>(*this, ui("img_close"), kPressScale,
                                     [](EquipInfoView& v) { v.onClose(false); });
    for (const char* mode1 : {"img_left", "img_right", "img_change"}) show(ui(mode1), teamMode());
    if (teamMode()) {
        TeamUi::bindPress<EquipInfoView>(*this, ui("img_left"), kPressScale,
                                         [](EquipInfoView& v) { v.ToggleEquip(-1); });
        TeamUi::bindPress<EquipInfoView>(*this, ui("img_right"), kPressScale,
                                         [](EquipInfoView& v) { v.ToggleEquip(1); });
        TeamUi::bindPress<EquipInfoView>(*this, ui("img_change"), kPressScale, [](EquipInfoView& v) {
            // The record is read at the press, so after a step with the arrows the wearer and type
            // are those of the piece now shown.
            v.lead(ViewConst::SELECTEQUIP_VIEW(),
                   Value::record({{"monsterId", v.m_record.get("monsterId")},
                                  {"type", v.m_record.get("type")},
                                  {"mode", 1}}));
        });
    }
    showInfo();
}

void EquipInfoView::lead(const ViewEntryPtr& entry, const Value& data) {
    // Opens before closing, because data may refer to this view's own m_record.
    ViewManager::getInstance().openView(entry, data);
    onClose(false);
}

void EquipInfoView::ToggleEquip(int step) {
    if (m_cycle.empty()) return;
    const int count = static_cast<int>(m_cycle.size());
    int position = 0;  // 0-based; the first entry when the shown record is not in the list
    for (int i = 0; i < count; ++i) {
        if (m_cycle[i].asTable() == m_record.asTable()) {
            position = i;
            break;
        }
    }
    // Wraps at both ends: with 8 pieces, +1 from 7 gives 8 and then 0, while -1 from 0 gives -1
    // and then 7.
    position = ((position + step) % count + count) % count;
    m_record = m_cycle[static_cast<std::size_t>(position)];
    showInfo();
}

void EquipInfoView::showInfo() {
    if (!m_record.isTable()) return;
    const Value star = m_record.get("star");
    const double stars = rows::num(m_record, "star");
    setImage(ui("img_quality"), functions::getQualityIconByStar(star));
    TeamUi::setText(ui("text_level"), TeamUi::numberText(m_record, "level"));
    for (int i = 1; i <= 7; ++i) show(ui("img_star" + std::to_string(i)), i <= stars);
    const Value row = Cache::getEquipDataById(m_record.get("baseEquipId"));

    auto scroll = ui<platform::ui::ScrollView>("scroll_view");
    if (!scroll) return;
    // Clears the old panels before the base row is tested, so a record without one does not keep
    // the panels of the piece before it.
    scroll->getInnerContainer()->removeAllChildren();
    if (!row.isTable()) return;  // no base row: the header as far as the record goes, no panels
    setImage(ui("img_head"), functions::getItemIcon(rows::text(row, "icon")));
    TeamUi::setText(ui("text_name"), TeamUi::equipName(row, rows::num(m_record, "refineLevel")));
    functions::setTextQualityColor(ui("text_name"), star);

    std::vector<NodePtr> panels{statPanel(m_strengthenTpl, false), statPanel(m_refineTpl, true)};
    if (NodePtr suit = suitPanel(row)) panels.push_back(suit);
    // A missing template gives a null panel, which must go before the heights are added up.
    std::erase(panels, nullptr);

    float total = kGap;
    for (const NodePtr& panel : panels) total += panel->getContentSize().height + kGap;
    const platform::Size view = scroll->getContentSize();
    const platform::Size inner = scroll->getInnerContainerSize();
    // The container is never smaller than the visible area or its present size, so stepping to a
    // piece with fewer panels does not shrink it.
    const float height = std::max({total, inner.height, view.height});
    scroll->setInnerContainerSize({inner.width, height});
    // Panels are stacked downwards from the top edge, as y grows upwards. Two panels 200 and 300
    // high make total 10 + 210 + 310 = 530; if that is the largest height, the first spans 530 to
    // 330 and the second 320 to 20.
    float top = height;
    for (const NodePtr& panel : panels) {
        const platform::Size size = panel->getContentSize();
        const platform::Vec2 anchor = panel->getAnchorPoint();
        // Corrects for the panel's anchor so that it is centred across and its upper edge lies at
        // top. A panel 400 wide with anchor x 0 in a container 600 wide gets x = 300 - 200 = 100
        // and covers 100 to 500.
        panel->setPosition(inner.width / 2 + size.width * (anchor.x - 0.5f),
                           top - size.height * (1 - anchor.y));
        scroll->addChild(panel);
        setUi(panel->getName(), panel);
        top -= size.height + kGap;
    }
    // Comes after the resize and the adding, so that the jump uses the final height.
    scroll->jumpToTop();
}

NodePtr EquipInfoView::statPanel(const NodePtr& tpl, bool refine) {
    if (!tpl) return nullptr;
    NodePtr panel = tpl->clone();
    const Value row = Cache::getEquipDataById(m_record.get("baseEquipId"));
    // The rows start hidden and add fills them from the first on without gaps, so the row a stat
    // lands in depends on which stats came before it.
    for (int i = 1; i <= kRows; ++i) show(child(panel, "l_panel" + std::to_string(i)), false);
    int next = 1;
    auto add = [&](const std::string& name, const std::string& value) {
        if (next > kRows) return;  // a panel holds six rows; further stats are dropped
        TeamUi::fillRow(child(panel, "l_panel" + std::to_string(next++)), name + ":", value);
    };
    const double level = rows::num(m_record, "level");
    const double refineLevel = rows::num(m_record, "refineLevel");
    if (refine)
        add(functions::getString(1000034),
            plain(refineLevel) + "/" + plain(rows::num(row, "maxRefineLevel")));
    else
        add(functions::getString(1000033),
            plain(level) + "/" + plain(Player::getLevel().toNumber().value_or(0)));
    // Both panels show the same fight value here, taken from the record's full att and hp and not
    // from the share computed below.
    add(functions::getString(1000035),
        "+" + TeamUi::floorText(SysData::getEquipFight(rows::num(m_record, "att"),
                                                       rows::num(m_record, "hp"))));
    // Each panel shows only its own share of the stat, rounded down. With att 100, attGrow 12.5
    // and level 7 the strengthen panel gives 187.5, shown as 187; with attRefine 8 and refineLevel
    // 3 the refine panel gives 24.
    const double att = std::floor(refine ? rows::num(row, "attRefine") * refineLevel
                                         : rows::num(row, "att") + rows::num(row, "attGrow") * level);
    const double hp = std::floor(refine ? rows::num(row, "hpRefine") * refineLevel
                                        : rows::num(row, "hp") + rows::num(row, "hpGrow") * level);
    if (att > 0) add(SysData::getEquipAttriNameByField("att"), "+" + plain(att));
    if (hp > 0) add(SysData::getEquipAttriNameByField("hp"), "+" + plain(hp));
    for (const char* stat : kFurtherStats) {
        // The base row decides whether a stat is listed, but the number printed comes from the
        // record.
        if (rows::num(row, stat) <= 0) continue;
        add(SysData::getEquipAttriNameByField(stat),
            "+" + TeamUi::floorText(rows::num(m_record, stat)));
    }

    NodePtr button = child(panel, refine ? "l_btn_jl" : "l_btn_qh");
    // The same limit of more than 3 stars as in EquipGrowthView::cycleList, so the screens opened
    // here can find the piece in their own list.
    const bool grows = rows::num(m_record, "star") > 3 && teamMode();
    show(button, grows);
    if (grows) {
        const ViewEntryPtr target =
            refine ? ViewConst::EQUIPREFINE_VIEW() : ViewConst::EQUIPSTRENGTHEN_VIEW();
        // The button belongs to this clone, so it has to be bound again on every redraw.
        TeamUi::bindPress<EquipInfoView>(*this, button, kPressScale, [target](EquipInfoView& v) {
            v.lead(target, v.m_record);
        });
    }
    return panel;
}

NodePtr EquipInfoView::suitPanel(const Value& row) {
    const auto group = rows::toInt(rows::num(row, "baseGroupId"));
    const std::vector<Value> pieces = SysData::getEquipSuitByGroupId(group);
    // A group of fewer than two pieces is no suit and gets no panel.
    if (pieces.size() < 2) return nullptr;
    // Five pieces already use the six-slot template: slots 1 to 5 are filled and the sixth stays
    // hidden. Groups of two to four use the four-slot one.
    const bool six = pieces.size() >= 5;
    const NodePtr& tpl = six ? m_sixTpl : m_fourTpl;
    if (!tpl) return nullptr;
    NodePtr panel = tpl->clone();
    const int slots = six ? 6 : 4;
    for (int i = 1; i <= slots; ++i) show(child(panel, "l_img_equip" + std::to_string(i)), false);

    const auto wearer = rows::toInt(rows::num(m_record, "monsterId"));
    int worn = 0;
    for (int i = 1; i <= slots && i <= static_cast<int>(pieces.size()); ++i) {
        const Value& piece = pieces[static_cast<std::size_t>(i) - 1];
        NodePtr slot = child(panel, "l_img_equip" + std::to_string(i));
        if (!slot) continue;
        slot->setVisible(true);
        setImage(slot, functions::getItemIcon(rows::text(piece, "icon")));
        setImage(slot->getChildByName("l_img_quality"), functions::getQualityIconByStar(piece.get("star")));
        NodePtr name = slot->getChildByName("l_text_name");
        TeamUi::setText(name, rows::text(piece, "name"));
        // A piece counts as worn when the wearer of the shown record has equipment with that base
        // id; a wearer of 0 means nobody wears it, so nothing is looked up.
        const bool wears = teamMode() && wearer != 0 &&
                           SysData::getEquipByBaseEquipMonsterId(
                               rows::toInt(rows::num(piece, "id")), wearer)
                               .isTable();
        if (wears) {
            // Counts suit pieces and not owned copies, since each slot adds at most one; the bonus
            // lines below compare against this number.
            ++worn;
            functions::setTextQualityColor(name, piece.get("star"));
        } else {
            functions::setTextQualityColor(name, 1, false);
        }
    }

    for (int i = 1; i <= kBonusRows; ++i) show(child(panel, "l_panel_param" + std::to_string(i)), false);
    const std::vector<Value> bonuses = SysData::getEquipGroupByGroupId(group);
    for (int i = 1; i <= kBonusRows && i <= static_cast<int>(bonuses.size()); ++i) {
        const Value& bonus = bonuses[static_cast<std::size_t>(i) - 1];
        NodePtr line = child(panel, "l_panel_param" + std::to_string(i));
        if (!line) continue;
        line->setVisible(true);
        const double num = rows::num(bonus, "num");
        // With 3 pieces worn, a bonus that needs 2 gets colour 3 and one that needs 4 gets colour
        // 1. Outside team mode every line gets colour 1.
        const auto colour =
            functions::getColorByIndex(teamMode() && worn >= num ? 3 : 1);
        NodePtr left = line->getChildByName("l_text_left");
        NodePtr right = line->getChildByName("l_text_right");
        TeamUi::setText(left, plain(num) + "件效果：");
        // Without a buff row the right label keeps the text it has in the template.
        if (auto text = bonusText(bonus.get("buffStr"))) TeamUi::setText(right, *text);
        for (const NodePtr& label : {left, right})
            if (auto t = std::dynamic_pointer_cast<platform::ui::Text>(label)) t->setTextColor(colour);
    }
    return panel;
}

std::optional<std::string> EquipInfoView::bonusText(const Value& buffId) {
    const Value buff = SysData::getBuffConfigBaseData(buffId);
    // No value means that the buff is unknown, while an empty text means that none of its
    // attributes could be named.
    if (!buff.isTable()) return std::nullopt;
    const auto parsed = SysData::parseBuffkeyValue(rows::text(buff, "keyValues"));
    std::string text;
    for (std::size_t i = 0; i < parsed.ids.size(); ++i) {
        const Value attribute = SysData::getAttributeTypeBaseData(parsed.ids[i]);
        if (!attribute.isTable()) continue;
        // Ids and values are parallel lists, so the value is taken at the id's index even after
        // earlier ids were skipped. Values up to 1 are printed as percentages: 0.15 becomes +15%,
        // 1 becomes +100% and 120 becomes +120. The space after each entry separates it from the
        // next.
        const double value = parsed.values[i];
        text += rows::text(attribute, "name") + " +" +
                (value <= 1 ? plain(value * 100) + "%" : plain(value)) + " ";
    }
    return text;
}

}  // namespace qorble
