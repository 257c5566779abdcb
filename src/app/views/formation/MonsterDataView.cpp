/*
 * Fills a monster sheet from one record and the static tables, and offers the actions its mode
 * allows. The constructor moves the panels into the scroll body, binds the presses and calls
 * showInfo, which redraws the sheet from m_record through the other show methods. toggleMonster
 * swaps m_record for a neighbour in m_team and calls showInfo again. The remaining actions lead to
 * other screens or send a request; a withdrawal leaves the sheet open until OnNetMessage sees the
 * successful reply, refreshes the team screens and closes it.
 */
#include "app/views/formation/MonsterDataView.h"

#include <algorithm>
#include <cmath>

#include "app/cache/Cache.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"
#include "app/const/ImageConst.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/FormationService.h"
#include "app/views/formation/FormationView.h"
#include "app/views/formation/PartnersView.h"
#include "app/views/formation/TeamUi.h"
#include "app/utils/ToString.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace qorble {
namespace {

using platform::NodePtr;
using platform::Value;
using TeamUi::setText;
using TeamUi::show;

constexpr float kPressed = 1.1f;
constexpr int kStars = 7;
constexpr int kLastStage = 4;
constexpr int kPlaces = 4;
constexpr float kPanelGap = 10;
// Slots from 7 on hold partners, lower ones fighters; change() picks the selection screen by this.
constexpr int kFirstPartnerSlot = 7;
constexpr int kRebirthText = 2000069;
constexpr int kTeamUpText = 2000070;
constexpr int kComingSoonText = 2000116;
constexpr int kStageCaptionText = 2000061;  // stage 2; 3 and 4 follow

// Listed from top to bottom as they are stacked. The flags in showPanels follow the same order, so
// a panel added or moved here must be added or moved there too.
constexpr const char* kPanels[] = {"img_specialPanel", "img_baseInfoPanel", "img_skillPanel",
                                   "img_talentPanel",  "img_newTalentPanel", "img_intimatePanel"};
// The position in this list gives the label number: "att" fills text_baseName1 and
// text_baseValue1, "hard" the tenth pair.
constexpr const char* kBaseFields[] = {"att",     "hitting", "hp",    "dodge", "penetration",
                                       "critHarm", "defense", "block", "crit",  "hard"};

// A talent label: the id of its text, and the stage and evolve level that identify its talent and
// light it up.
struct TalentLine {
    int text;
    int stage;
    int evolve;
};
// The n-th entry belongs to the label Text_talent n, so the order matters.
constexpr TalentLine kTalentLines[] = {{2000085, 1, 2}, {2000086, 1, 5}, {2000087, 2, 0},
                                       {2000088, 2, 5}, {2000089, 3, 0}, {2000090, 3, 5},
                                       {2000091, 4, 0}};
// Labels Text_newTalent1 to 3. The evolve level is not compared for these.
constexpr TalentLine kNewTalentLines[] = {{2000092, 2, 0}, {2000093, 3, 0}, {2000094, 4, 0}};

std::int64_t field(const Value& record, const char* name) {
    return rows::toInt(rows::num(record, name));
}

// Passes a null parent on as null, so a panel missing from the layout needs no check at the call.
NodePtr child(const NodePtr& parent, const char* name) {
    return parent ? parent->getChildByName(name) : nullptr;
}

void colour(const NodePtr& label, bool active) {
    if (auto text = std::dynamic_pointer_cast<platform::ui::Text>(label))
        text->setTextColor(active ? functions::getQualityColorByStar(6) : functions::getColorByIndex(1));
}

// The talents a rebirth row names, in its order; ids without a row are left out.
std::vector<Value> talentsOf(const Value& rebirthRow) {
    std::vector<Value> list;
    for (std::int64_t id : rows::integerList(rows::text(rebirthRow, "monsterGift"))) {
        const Value gift = SysData::getMonsterGiftBaseData(Value(id));
        if (gift.isTable()) list.push_back(gift);
    }
    return list;
}

// Checks just that the row names talents, not that their ids have rows; talentsOf does that.
bool hasTalents(const Value& rebirthRow) {
    return rebirthRow.isTable() && !rows::text(rebirthRow, "monsterGift").empty();
}

// One line per bonus of the buff: "name +value\n", fractions up to 1 as percent.
std::string effectText(const Value& buffId) {
    const Value buff = SysData::getBuffConfigBaseData(buffId);
    if (!buff.isTable()) return {};
    const auto pairs = SysData::parseBuffkeyValue(rows::text(buff, "keyValues"));
    std::string text;
    // ids and values run in parallel: the i-th value belongs to the i-th attribute type.
    for (std::size_t i = 0; i < pairs.ids.size(); ++i) {
        const Value type = SysData::getAttributeTypeBaseData(Value(pairs.ids[i]));
        if (!type.isTable()) continue;
        const double v = pairs.values[i];
        // A value of 0.5 is shown as +50%, 1 as +100% and 120 as +120, so the value itself decides
        // between percent and points.
        text += rows::text(type, "name") + " +" +
                (v <= 1 ? Value(v * 100).toText() + "%" : Value(v).toText()) + "\n";
    }
    // Ends with a line break unless empty, so showImtimateParam can append its next line directly.
    return text;
}

// Compares as text, so an id matches whether it is kept as a number or as a string. A list that is
// not a table holds nothing.
bool holds(const Value& list, const Value& id) {
    if (const auto& t = list.asTable())
        for (const Value& v : t->array())
            if (v.toText() == id.toText()) return true;
    return false;
}

}  // namespace

// No handlers are registered by name: the presses are bound as lambdas in the constructor.
PLATFORM_DEFINE_METHODS(MonsterDataView, (BaseUI)) {}

// data is copied into the base, not moved, because the two initialisers after it still read from
// it. Without a mode the sheet only shows.
MonsterDataView::MonsterDataView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), data),
      m_record(data.get("data")),
      m_mode(static_cast<int>(rows::num(data, "mode", ViewOnly))) {
    // Hidden here as well as in showInfo, because showInfo returns early without a record and the
    // stars would then stay as laid out.
    for (int i = 1; i <= kStars; ++i) show(ui("img_star" + std::to_string(i)), false);
    if (auto body = ui<platform::ui::ScrollView>("scroll_view")) {
        for (const char* name : kPanels) {
            NodePtr panel = ui(name);
            if (!panel) continue;
            // The local pointer keeps the panel alive between leaving its old parent and joining
            // the scroll body. Only x is set here; showPanels works out the height at which each
            // shown panel sits.
            panel->removeFromParent();
            panel->setPositionX(0);
            body->addChild(panel);
        }
    }
    // Lets the title take the size of its image, as showGiftParam switches between two.
    if (auto title = ui<platform::ui::Widget>("img_giftName")) title->ignoreContentAdaptWithSize(true);
    m_team = SysData::getAllBattleMonsters();

    TeamUi::bindPress<MonsterDataView>(*this, ui("img_close"), kPressed, [](MonsterDataView& v) { v.onClose(false); });
    TeamUi::bindPress<MonsterDataView>(*this, ui("img_left"), kPressed, [](MonsterDataView& v) { v.toggleMonster(-1); });
    TeamUi::bindPress<MonsterDataView>(*this, ui("img_right"), kPressed, [](MonsterDataView& v) { v.toggleMonster(1); });
    TeamUi::bindPress<MonsterDataView>(*this, ui("img_change"), kPressed, [](MonsterDataView& v) { v.change(); });
    TeamUi::bindPress<MonsterDataView>(*this, ui("img_off"), kPressed, [](MonsterDataView& v) { v.withdraw(); });
    TeamUi::bindPress<MonsterDataView>(*this, ui("img_shengji"), kPressed, [](MonsterDataView& v) {
        v.openGrowth(ViewConst::MONSTERUPGRADE_VIEW());
    });
    TeamUi::bindPress<MonsterDataView>(*this, ui("img_jinhua"), kPressed, [](MonsterDataView& v) {
        v.openGrowth(ViewConst::MONSTEREVOLUTION_VIEW());
    });
    showInfo();
}

// Also runs when toggleMonster changes the record, so parts that depend on the monster, such as
// stars and rebirth marks, are hidden explicitly and not just shown.
void MonsterDataView::showInfo() {
    if (!m_record.isTable()) return;
    const Value species = m_record.get("baseMonsterId");
    const Value stageRow = SysData::getMonsterStageBaseData(species, m_record.get("stage"));
    if (stageRow.isTable()) {
        setImage(child(ui("img_panel1"), "l_img_card"), functions::getMonsterCardIcon(rows::text(stageRow, "icon")));
        setText(ui("text_name"), monsterDisplayName(m_record, stageRow));
        functions::setTextQualityColor(ui("text_name"), m_record.get("star"));
    }
    showStageMonster();

    const Value base = SysData::getMonsterBaseData(species);
    show(ui("Image_uptianfu"), base.isTable());
    if (base.isTable()) setText(ui("text_tianfu"), rows::text(base, "giftShow"));

    const std::int64_t rebirths = field(m_record, "reincarnationNum");
    show(ui("img_zhuang"), rebirths > 0);
    show(ui("text_zhuang"), rebirths > 0);
    if (rebirths > 0) setText(ui("text_zhuang"), functions::getString(kRebirthText, Value(rebirths)));
    // With 5 stars the first five images show and the last two are hidden.
    for (int i = 1; i <= kStars; ++i) show(ui("img_star" + std::to_string(i)), i <= rows::num(m_record, "star"));

    showPanels();
    showBaseParam();
    showSkillParam();
    showGiftParam();
    showNewGiftParam();
    showImtimateParam();
}

void MonsterDataView::showStageMonster() {
    // The loop below just shows places, so those left from the previous monster are hidden first.
    for (int place = 1; place <= 3; ++place) show(ui("img_panel" + std::to_string(place + 1)), false);
    const std::int64_t stage = field(m_record, "stage");
    int found = 0;
    // Walks the stages after the current one. At stage 2, stage 3 goes to img_panel2 and stage 4
    // to img_panel3; at stage 4 nothing is left and the places stay hidden.
    for (std::int64_t s = std::max<std::int64_t>(stage + 1, 1); s <= kLastStage; ++s) {
        const Value row = SysData::getMonsterStageBaseData(m_record.get("baseMonsterId"), Value(s));
        // A stage without a row leaves its place empty; later stages do not move up.
        if (!row.isTable()) continue;
        ++found;
        const NodePtr place = ui("img_panel" + std::to_string(s - stage + 1));
        show(place, true);
        setImage(child(place, "l_img_card"), functions::getMonsterCardIcon(rows::text(row, "icon")));
        // The text ids start at stage 2, hence the -2: stage 3 gives 2000061 + 3 - 2 = 2000062.
        setText(child(place, "l_text_jingjie"), functions::getString(kStageCaptionText + static_cast<int>(s) - 2));
    }
    // An arrow stands between two cards ahead, so two cards need one arrow and three need both.
    show(ui("img_arrow1"), found >= 2);
    show(ui("img_arrow2"), found == 3);
}

void MonsterDataView::showPanels() {
    const std::int64_t species = field(m_record, "baseMonsterId");
    const Value rebirth0 = SysData::getMonsterReincarnationBaseData(species, 0);
    const Value rebirth1 = SysData::getMonsterReincarnationBaseData(species, 1);
    const Value matches = SysData::getMonsterMatchList(species);
    // In the order of kPanels. The base and skill panels show for every monster; the others depend
    // on its species or rebirths.
    const bool shown[] = {
        SysData::checkCanReincarnation(species).can,
        true,
        true,
        hasTalents(rebirth0),
        field(m_record, "reincarnationNum") == 1 && hasTalents(rebirth1),
        !table::isEmpty(matches),
    };
    auto body = ui<platform::ui::ScrollView>("scroll_view");
    // The first pass sets visibility and adds up the heights, because the inner height must be
    // known before the second pass can place panels from the top down.
    float stacked = 0;
    for (int i = 0; i < 6; ++i) {
        show(ui(kPanels[i]), shown[i]);
        if (shown[i] && ui(kPanels[i])) stacked += ui(kPanels[i])->getContentSize().height + kPanelGap;
    }
    if (!body) return;
    platform::Size inner = body->getInnerContainerSize();
    // Keeps at least the present height, so a short stack still begins at the top edge instead of
    // the bottom.
    inner.height = std::max(inner.height, stacked);
    body->setInnerContainerSize(inner);
    float top = inner.height;
    for (int i = 0; i < 6; ++i) {
        const NodePtr panel = ui(kPanels[i]);
        if (!shown[i] || !panel) continue;
        // y grows upwards and a panel is placed by its lower edge. Panels 300 and 400 high stack
        // to 720 with their gaps; in an inner height of 720 they land at y 420 and y 10.
        top -= panel->getContentSize().height;
        panel->setPosition(0, top);
        top -= kPanelGap;
    }
}

void MonsterDataView::showBaseParam() {
    const bool team = m_mode == Team;
    // Upgrade and evolution need both team mode and at least four stars; a partner's sheet doesn't
    // offer them.
    const bool growth = team && rows::num(m_record, "star") > 3;
    show(ui("img_shengji"), growth);
    show(ui("img_jinhua"), growth);
    // Changing and withdrawing work for team and partners alike, while the arrows below need the
    // team list and so show in team mode alone.
    show(ui("img_change"), team || m_mode == Partner);
    show(ui("img_off"), team || m_mode == Partner);
    show(ui("img_left"), team);
    show(ui("img_right"), team);
    setText(ui("text_baseLv"), TeamUi::numberText(m_record, "level"));
    setText(ui("text_basePower"), TeamUi::floorText(rows::num(m_record, "fight")));
    int row = 1;
    for (const char* name : kBaseFields) {
        setText(ui("text_baseName" + std::to_string(row)), SysData::getMonsterAttriNameByField(name) + ":");
        setText(ui("text_baseValue" + std::to_string(row)), TeamUi::floorText(rows::num(m_record, name)));
        ++row;
    }
}

void MonsterDataView::showSkillParam() {
    // The row of the current rebirth count, so the skills follow each rebirth. The talent methods
    // read the fixed rows 0 and 1 instead.
    const Value row = SysData::getMonsterReincarnationBaseData(field(m_record, "baseMonsterId"),
                                                               field(m_record, "reincarnationNum"));
    if (!row.isTable()) return;
    setText(ui("text_skill1"), rows::text(Cache::getSkillConfig(row.get("skill")), "intro"));
    setText(ui("text_skill2"), rows::text(Cache::getSkillConfig(row.get("bigSkill")), "intro"));
}

void MonsterDataView::showGiftParam() {
    // Row 0 whatever the rebirth count: these are the talents from before any rebirth.
    const Value row = SysData::getMonsterReincarnationBaseData(field(m_record, "baseMonsterId"), 0);
    const auto talents = talentsOf(row);
    const std::int64_t stage = field(m_record, "stage");
    const std::int64_t evolve = field(m_record, "evolveLevel");
    const bool reborn = field(m_record, "reincarnationNum") > 0;
    int n = 1;
    for (const TalentLine& line : kTalentLines) {
        const NodePtr label = ui("Text_talent" + std::to_string(n++));
        // Talents are found by stage and level, not by their place in the list, so the row may
        // name them in any order.
        auto talent = std::find_if(talents.begin(), talents.end(), [&](const Value& t) {
            return rows::num(t, "stage") == line.stage && rows::num(t, "level") == line.evolve;
        });
        if (talent == talents.end()) {
            // Emptied and not skipped, or the text of the monster shown before would remain.
            setText(label, "");
            continue;
        }
        setText(label, functions::getString(line.text, Value(rows::text(*talent, "intro"))));
        // A rebirth lights all of them. Otherwise a higher stage is enough, or the same stage with
        // the evolve level reached: at stage 2 with evolve level 3, the lines {1, 5} and {2, 0}
        // are lit and {2, 5} is not.
        colour(label, reborn || stage > line.stage || (stage >= line.stage && evolve >= line.evolve));
    }
    setImage(ui("img_giftName"), std::string(ImageConst::get("FORMATION_OTHER", reborn ? "ORIGINGIFT" : "GIFT").value_or("")));
}

void MonsterDataView::showNewGiftParam() {
    const Value row = SysData::getMonsterReincarnationBaseData(field(m_record, "baseMonsterId"), 1);
    const auto talents = talentsOf(row);
    const std::int64_t stage = field(m_record, "stage");
    int n = 1;
    for (const TalentLine& line : kNewTalentLines) {
        const NodePtr label = ui("Text_newTalent" + std::to_string(n++));
        // The stage alone identifies a new talent, so the first one named for a stage is taken.
        auto talent = std::find_if(talents.begin(), talents.end(),
                                   [&](const Value& t) { return rows::num(t, "stage") == line.stage; });
        if (talent == talents.end()) {
            setText(label, "");
            continue;
        }
        setText(label, functions::getString(line.text, Value(rows::text(*talent, "intro"))));
        // Reaching the stage is enough here: at stage 3 the lines for stages 2 and 3 are lit.
        colour(label, stage >= line.stage);
    }
}

void MonsterDataView::showImtimateParam() {
    const Value matches = SysData::getMonsterMatchList(field(m_record, "baseMonsterId"));
    // The frame follows the star of the monster shown, not of the partner species, so it is the
    // same in all places.
    const Value frame = Value(functions::getQualityIconByStar(m_record.get("star")));
    for (int order = 1; order <= kPlaces; ++order) {
        const NodePtr place = ui("img_intimate" + std::to_string(order));
        // The matches are keyed by their order as text, "1" to "4"; an order without a match hides
        // its place.
        const Value match = matches.get(std::to_string(order));
        show(place, match.isTable());
        if (!match.isTable()) continue;
        setImage(child(place, "l_img_quality"), frame.asText());
        const std::string effect = effectText(match.get("buffid"));
        // The other species is shown by its stage 1 row, which gives both head icon and name.
        const Value target = SysData::getMonsterStageBaseData(match.get("targetMonsterId"), Value(1));
        const NodePtr info = child(place, "l_text_info");
        if (target.isTable()) {
            setImage(place, functions::getMonsterHeadIcon(rows::text(target, "headIcon")));
            setText(info, rows::text(match, "name") + "\n" + effect +
                              functions::getString(kTeamUpText, Value(rows::text(target, "name"))));
            // Lit when the record's own matchList names this match; the sheet doesn't work out who
            // is in the team.
            colour(info, holds(m_record.get("matchList"), match.get("id")));
        } else {
            setImage(place, std::string(ImageConst::get("BUTTON_ADD", "WENHAO").value_or("")));
            setText(info, functions::getString(kComingSoonText) + "\n" + effect +
                              functions::getString(kTeamUpText, Value("???")));
            colour(info, false);
        }
    }
}

void MonsterDataView::toggleMonster(int direction) {
    // The check for an empty team also keeps the remainder below from dividing by zero.
    if (m_mode != Team || m_team.empty()) return;
    const std::string shown = m_record.get("id").toText();
    std::size_t at = 0;  // not found: the first
    for (std::size_t i = 0; i < m_team.size(); ++i)
        if (m_team[i].get("id").toText() == shown) at = i;
    const auto n = static_cast<std::ptrdiff_t>(m_team.size());
    // Adding n before the remainder keeps it from going negative: in a team of five, a step left
    // from place 0 gives (0 - 1 + 5) % 5 = 4, the last one. The signed type is needed for the -1.
    m_record = m_team[static_cast<std::size_t>((static_cast<std::ptrdiff_t>(at) + direction + n) % n)];
    showInfo();
}

// Hands the slot to the selection screen and closes; the choice itself is made there.
void MonsterDataView::change() {
    const double slot = rows::num(m_record, "index");
    ViewManager::getInstance().openView(
        slot >= kFirstPartnerSlot ? ViewConst::SELECTPARTNER_VIEW() : ViewConst::SELECTFIGHTMONSTER_VIEW(),
        m_record.get("index"));
    onClose(false);
}

void MonsterDataView::withdraw() {
    // Index 0 takes the monster off its slot. The sheet stays open until the reply arrives in
    // OnNetMessage.
    FormationService::deployMonster(Value::record({{"monsterId", m_record.get("id")}, {"index", 0}}));
}

void MonsterDataView::openGrowth(const ViewEntryPtr& screen) {
    auto& views = ViewManager::getInstance();
    views.openView(screen, m_record);
    // Opened after the growth screen, and both before this sheet closes.
    views.openView(ViewConst::UPBAR_VIEW());
    onClose(false);
}

void MonsterDataView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    // Reacts to any successful deployment, not just one sent from this sheet; with another flag
    // the sheet stays open and unchanged.
    if (msgId.asInt() != MsgID::DEPLOY_MONSTER || msgFlag.asInt() != 1) return;
    auto& views = ViewManager::getInstance();
    // Either screen may be absent, so each is refreshed only if the view manager returns it.
    if (auto team = views.getViewAs<FormationView>(ViewConst::FORMATION_VIEW())) team->showFightMonsterList();
    if (auto partners = views.getViewAs<PartnersView>(ViewConst::PARTNERS_VIEW())) partners->updateView();
    onClose(false);
}

}  // namespace qorble
