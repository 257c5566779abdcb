/*
 * Shows one type's chests, the chain of monsters each chest asks for, and the attribute totals.
 * The detail reply fills the shared state: ids put in, ids claimed, totals and counts of fresh
 * monsters. Later replies change that state in place, and the list and the selected chain are then
 * redrawn from it. Taps send requests or open other views and leave the state alone, so the screen
 * changes only once a reply has succeeded. Controls carry the id they act for as user data, which
 * the click methods read back.
 */
#include "app/views/formation/tech/MonsterTechSwallowView.h"

#include <algorithm>

#include "app/cache/Cache.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/common/FunctionsView.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"
#include "app/core/CCSLoader.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/MonsterTechService.h"
#include "app/views/common/UIFunction.h"
#include "app/views/formation/TeamUi.h"
#include "app/views/formation/tech/TechData.h"
#include "platform/Armature.h"
#include "platform/ui/Button.h"
#include "platform/ui/LoadingBar.h"

namespace qorble {
namespace {

using platform::NodePtr;
using platform::Value;
using TeamUi::setText;
using TeamUi::show;

constexpr int kDescText = 3000102;
constexpr int kTakeOutText = 3000103;
constexpr int kTipText = 3000104;
constexpr const char* kEntryLayout = "MonsterTechMonItem1Layer.csb";
constexpr const char* kIdField = "__tech_id__";  // the chest or entry a control acts for
// Marks an add sign whose blink is running, so that a redraw does not start it over.
constexpr const char* kBlinking = "__tech_blink__";
constexpr std::uint8_t kHalfOpacity = 128;
// The sixteen totals shown, by position.
constexpr int kAttributeIds[] = {104, 105, 106, 111, 108, 117, 119, 112,
                                 110, 113, 107, 109, 116, 118, 120, 115};

std::string idText(std::int64_t id) { return Value(id).toText(); }

// Only the four types have rows: opened without a type, the screen shows nothing.
Value typeRow(int type) {
    return type >= 1 && type <= TechData::kTypes ? Cache::getTechnologyById(Value(type)) : Value();
}

NodePtr bound(const NodePtr& holder, const char* name) {
    return holder ? functions::getBoundNode(*holder, name) : nullptr;
}

// The id stored on the tapped control, or 0 when there is no sender or no number on it. The click
// methods treat 0 as nothing to act on.
std::int64_t idOf(const platform::Args& args) {
    const NodePtr sender = args.empty() ? nullptr : args[0].asObjectOf<platform::Node>();
    return sender ? rows::toInt(sender->getUserData(kIdField).toNumber().value_or(0)) : 0;
}

// A wire map's value under the key's text (or, from a local table, under the number).
Value mapValue(const Value& map, std::int64_t key) {
    const Value v = map.get(idText(key));
    return v.isNil() ? map.get(static_cast<double>(key)) : v;
}

// Ids are kept as text, so 7 and "7" from the wire are the same member and both match idText(7).
std::set<std::string> idSet(const Value& list) {
    std::set<std::string> ids;
    if (const auto& t = list.asTable())
        for (const Value& id : t->array()) ids.insert(id.toText());
    return ids;
}

}  // namespace

PLATFORM_DEFINE_METHODS(MonsterTechSwallowView, (BaseUI)) {
    t.add("OnMonsterItemClick", &MonsterTechSwallowView::OnMonsterItemClick);
    t.add("OnMonsterAddClick", &MonsterTechSwallowView::OnMonsterAddClick);
    t.add("OnMonsterTakeOutClick", &MonsterTechSwallowView::OnMonsterTakeOutClick);
    t.add("OnAwardClick", &MonsterTechSwallowView::OnAwardClick);
    t.add("OnCloseClick", &MonsterTechSwallowView::OnCloseClick);
}

MonsterTechSwallowView::MonsterTechSwallowView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), data),
      m_type(static_cast<int>(rows::num(data, "techId"))),
      m_locked(data.get("isLock").truthy()),
      m_typeName(rows::text(typeRow(m_type), "name")) {
    if (NodePtr close = ui("Button_close")) bindButtonClick(close, "OnCloseClick");
    if (NodePtr award = ui("Button_award")) bindButtonClick(award, "OnAwardClick");
    TechData::setAwardBoxImages(ui("Button_award"), m_type);
    // This only attaches the row filler; the rows come with showList, once the detail reply is in.
    m_list.attach<MonsterTechSwallowView>(
        *this, "ScrollView_list", "MonsterTechMonItem2Layer.csb",
        [](MonsterTechSwallowView& v, const NodePtr& item, int row) { v.fillChest(item, row); });
    show(ui("Image_finish"), false);
    show(ui("ArmatureNode_light"), false);
    showAttributes();
}

// Searches rather than indexes, so asking for a species and stage that has no count adds no entry
// to the map.
int MonsterTechSwallowView::freshCount(const Value& species, const Value& stage) const {
    auto it = m_counts.find(TechData::countKey(species, stage));
    return it == m_counts.end() ? 0 : it->second;
}

// Counts the entries of the chain that are put in, wherever they stand. fillChest uses the result
// as the index of the next entry to fill, which holds as long as a chain is filled from its front.
int MonsterTechSwallowView::completedOf(const std::vector<std::int64_t>& chain) const {
    return static_cast<int>(
        std::count_if(chain.begin(), chain.end(), [&](std::int64_t id) { return m_putIn.count(idText(id)) > 0; }));
}

// Replaces all the shared state before drawing, because the rows and the chain read the sets and
// counts as they are filled. The selection survives, so a repeated reply redraws the chest the
// player was looking at.
void MonsterTechSwallowView::onDetail(const Value& reply) {
    const Value record = reply.get("record");
    m_putIn = idSet(record.get("attributeStrList"));
    m_claimed = idSet(record.get("chestIdStrList"));
    m_attMap = reply.get("attMap");
    m_counts = TechData::freshCounts();
    showList();
    if (m_selected != 0) selectChest(m_selected);
}

void MonsterTechSwallowView::showList() {
    std::vector<Value> chests;
    for (std::int64_t id : rows::integerList(rows::text(typeRow(m_type), "technologyChest")))
        chests.emplace_back(id);
    // The first chest is selected only while none is, so redraws after a change keep the player's
    // choice. 0 means no selection.
    if (m_selected == 0 && !chests.empty()) m_selected = rows::toInt(chests.front().toNumber().value_or(0));
    m_list.show(std::move(chests));
    setText(ui("Text_desc"), functions::getString(kDescText, Value(m_typeName)));
    setText(ui("Text_name"), m_typeName);
    showAttributes();
}

void MonsterTechSwallowView::fillChest(const NodePtr& item, int row) {
    const std::int64_t chestId = rows::toInt(m_list.at(row).toNumber().value_or(0));
    const Value chest = Cache::getTechnologyChestById(Value(chestId));
    const auto chain = TechData::chainOf(chest);
    const int done = completedOf(chain);
    const int length = static_cast<int>(chain.size());
    // Two of five entries put in give 40; the test on length keeps a chain without entries from
    // dividing by 0.
    if (auto bar = std::dynamic_pointer_cast<platform::ui::LoadingBar>(bound(item, "LoadingBar_jd")))
        bar->setPercent(length > 0 ? 100.0f * static_cast<float>(done) / static_cast<float>(length) : 0.0f);
    show(bound(item, "Image_line"), length > 1);
    // The dot means there is something to do. In an unfinished chain that is a fresh monster of
    // the species and stage the next entry wants, unless the type is locked; in a finished one it
    // is a reward not yet claimed.
    bool dot = false;
    if (done < length) {
        const Value current = Cache::getTechnologyAttributeById(Value(chain[done]));
        dot = !m_locked && freshCount(current.get("monsterId"), current.get("stage")) > 0;
    } else {
        dot = m_claimed.count(idText(chestId)) == 0;
    }
    show(bound(item, "Image_red"), dot);
    const Value species = SysData::getMonsterBaseData(Value(TechData::speciesOf(chest)));
    setImage(bound(item, "Image_head"), functions::getMonsterHeadIcon(rows::text(species, "headIcon")));
    setImage(bound(item, "Image_frame"), functions::getQualityIconByStar(species.get("star")));
    if (NodePtr tap = bound(item, "Image_item")) {
        // Written at each fill, so a tap acts for the chest the row shows now.
        tap->setUserData(kIdField, Value(chestId));
        bindButtonClick(tap, "OnMonsterItemClick");
    }
}

// Makes the chest current and works out its award state, which the award dialog later receives.
// m_selected is set first because showChain reads it to learn whether the reward is claimed.
void MonsterTechSwallowView::selectChest(std::int64_t chestId) {
    m_selected = chestId;
    const Value chest = Cache::getTechnologyChestById(Value(chestId));
    const auto chain = TechData::chainOf(chest);
    setText(ui("Text_awardName"), rows::text(chest, "chestName"));
    const bool claimed = m_claimed.count(idText(chestId)) > 0;
    // 2 is claimed, 1 is complete and unclaimed, 0 is anything else. With three of four entries
    // put in the state is 0, with all four it is 1, and the claim reply turns it into 2.
    m_awardState = claimed ? 2 : (!chain.empty() && completedOf(chain) == static_cast<int>(chain.size())) ? 1 : 0;
    if (auto box = ui<platform::ui::Widget>("Button_award")) box->setBright(m_awardState != 2);
    show(ui("Image_finish"), m_awardState == 2);
    show(ui("ArmatureNode_light"), m_awardState == 1);
    showChain(chain);
}

// Draws the chain from left to right and finds the one entry that can be filled and the one that
// can be taken out. Entry views are kept in m_strip and used again: the strip grows to the longest
// chain shown so far, and views beyond the current chain are hidden.
void MonsterTechSwallowView::showChain(const std::vector<std::int64_t>& chain) {
    const NodePtr strip = ui("Node_monList");
    if (!strip) return;
    while (m_strip.size() < chain.size()) {
        NodePtr view = CCSLoader::loadFile(kEntryLayout);
        // Each view is the holder of its own names, so bound(view, ...) finds the children of that
        // entry although the names repeat in each one.
        functions::bindUIName(*view, view);
        strip->addChild(view);
        m_strip.push_back(view);
    }
    const float width = m_strip.empty() ? 0 : m_strip.front()->getContentSize().width;
    strip->setAnchorPoint({0.5f, 0});
    // Three entries 200 wide make the strip 600 wide, and the anchor at half of that keeps the
    // chain centred.
    strip->setContentSize({width * static_cast<float>(chain.size()), 100});
    const bool claimed = m_claimed.count(idText(m_selected)) > 0;
    // Position, from 1, just after the last entry found put in. With entries 1 and 2 of four put
    // in it goes from 1 to 2 to 3, so the third entry is the next one and the fourth is not.
    std::size_t marker = 1;
    for (std::size_t i = 0; i < m_strip.size(); ++i) {
        const NodePtr& view = m_strip[i];
        view->setVisible(i < chain.size());
        if (i >= chain.size()) continue;
        view->setPosition(width * static_cast<float>(i), 0);
        const std::size_t position = i + 1;
        const Value entry = Cache::getTechnologyAttributeById(Value(chain[i]));
        const auto bonuses = TechData::bonusesOf(entry);
        // There are two labels: a missing bonus blanks its label, which a reused view may still
        // have filled, and bonuses past the second are not shown.
        for (std::size_t b = 0; b < 2; ++b)
            setText(bound(view, b == 0 ? "Text_addVal1" : "Text_addVal2"),
                    b < bonuses.size() ? bonuses[b].name + ":" + Value(bonuses[b].value).toText() : "");
        show(bound(view, "Image_arrow"), position < chain.size());
        const Value stage = SysData::getMonsterStageBaseData(entry.get("monsterId"), entry.get("stage"));
        const Value species = SysData::getMonsterBaseData(entry.get("monsterId"));
        const NodePtr card = bound(view, "Image_card");
        setImage(card, functions::getMonsterCardIcon(rows::text(stage, "icon")));
        setText(bound(view, "Text_name"), rows::text(stage, "name"));
        functions::setTextQualityColor(bound(view, "Text_name"), species.get("star"));
        const NodePtr add = bound(view, "Image_add");
        const bool in = m_putIn.count(idText(chain[i])) > 0;
        // Compares with the marker as the earlier entries left it, so this has to come before the
        // marker moves on. A locked type offers no entry to fill.
        const bool next = !in && position == marker && !m_locked;
        if (card) card->setOpacity(in ? 255 : kHalfOpacity);
        setText(bound(view, "Text_tipName"), next ? functions::getString(kTipText, Value(rows::text(stage, "name"))) : "");
        show(add, next);
        // showChain runs again after each change, and another blink call would jump the sign back
        // to full opacity.
        if (next && add && !add->getUserData(kBlinking).truthy()) {
            add->setUserData(kBlinking, Value(true));
            TeamUi::blink(add, 1.0f);
        }
        if (add) {
            add->setUserData(kIdField, Value(chain[i]));
            bindButtonClick(add, "OnMonsterAddClick");
        }
        if (in) marker = position + 1;
        if (NodePtr out = bound(view, "Button_takeout")) {
            out->setUserData(kIdField, Value(chain[i]));
            bindButtonClick(out, "OnMonsterTakeOutClick");
        }
    }
    // A second pass, because the marker is final only after the first. With the marker at 3, i + 2
    // equals it for i = 1, the second entry: only the last one put in can be taken out, and none
    // once the reward is claimed.
    for (std::size_t i = 0; i < chain.size(); ++i)
        show(bound(m_strip[i], "Button_takeout"), marker > 1 && !claimed && i + 2 == marker);
    if (chain.empty()) return;
    // The chest's name takes the colour of the chain's last species, and the star is kept for the
    // award dialog, which colours the name the same way.
    const Value last = Cache::getTechnologyAttributeById(Value(chain.back()));
    m_star = SysData::getMonsterBaseData(last.get("monsterId")).get("star");
    functions::setTextQualityColor(ui("Text_awardName"), m_star);
}

// Labels are numbered by position in kAttributeIds, not by id: 111 stands fourth and fills
// Text_attVal4. Reordering the table moves the totals on screen. A total the map lacks reads 0.
void MonsterTechSwallowView::showAttributes() {
    int position = 1;
    for (int id : kAttributeIds) {
        const Value value = mapValue(m_attMap, id);
        setText(ui("Text_attVal" + std::to_string(position++)), value.isNil() ? "0" : value.toText());
    }
}

// Keeps the fresh counts in step without counting again: putting in one of 3 leaves 2, and taking
// it out gives 3. The count stops at 0, and an entry id without a row changes nothing.
void MonsterTechSwallowView::adjustCount(const Value& entryId, int by) {
    const Value entry = Cache::getTechnologyAttributeById(entryId);
    if (!entry.isTable()) return;
    int& count = m_counts[TechData::countKey(entry.get("monsterId"), entry.get("stage"))];
    count = std::max(0, count + by);
}

// Both parts depend on the changed sets: the rows for their bars and dots, the chain for its
// signs, buttons and award state.
void MonsterTechSwallowView::afterChange() {
    showList();
    if (m_selected != 0) selectChest(m_selected);
}

void MonsterTechSwallowView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgFlag.asInt() != 1) return;
    // The entry's id in the put-in and take-out replies, but the chest's id in the award reply.
    const Value id = msgData.get("configId");
    switch (msgId.asInt()) {
        case MsgID::MONSTER_TECH_DETAIL:
            onDetail(msgData);
            break;
        case MsgID::MONSTER_TECH_TAKEIN:
            m_putIn.insert(id.toText());
            // The totals come whole from the reply and are not worked out here. They have to be
            // stored before afterChange, whose showList draws them.
            m_attMap = msgData.get("attMap");
            adjustCount(id, -1);
            afterChange();
            break;
        case MsgID::MONSTER_TECH_TAKEOUT:
            m_putIn.erase(id.toText());
            m_attMap = msgData.get("attMap");
            adjustCount(id, 1);
            afterChange();
            break;
        // The claim is sent by the award dialog; this screen hears the same reply and marks the
        // chest as claimed.
        case MsgID::MONSTER_TECH_MONAWARD:
            m_claimed.insert(id.toText());
            afterChange();
            break;
        default:
            break;
    }
}

void MonsterTechSwallowView::OnMonsterItemClick(const platform::Args& args) {
    if (const std::int64_t id = idOf(args)) selectChest(id);
}

void MonsterTechSwallowView::OnMonsterAddClick(const platform::Args& args) {
    // The whole entry row goes to the chooser as its data; an id without a row opens nothing.
    const Value entry = Cache::getTechnologyAttributeById(Value(idOf(args)));
    if (entry.isTable()) ViewManager::getInstance().openView(ViewConst::SELECTTECHMONSTER_VIEW(), entry);
}

void MonsterTechSwallowView::OnMonsterTakeOutClick(const platform::Args& args) {
    const std::int64_t id = idOf(args);
    if (id == 0) return;
    // The callback holds the id by value and nothing of the view, so it does not depend on this
    // screen still being open when the player confirms.
    uifunctions::showConfirmTip(Value(functions::getString(kTakeOutText)), Value(platform::Function([id](const platform::Args&) {
                                    MonsterTechService::takeOut(Value(id));
                                    return Value();
                                })));
}

// Opens in any award state, claimed and incomplete included, since the dialog itself decides by
// state whether to claim. Star and state are those of the chest drawn last.
void MonsterTechSwallowView::OnAwardClick(const platform::Args&) {
    ViewManager::getInstance().openView(ViewConst::MONSTERTECHAWARD_VIEW(),
                                        Value::record({{"awardType", 2},
                                                       {"awardId", m_selected},
                                                       {"monStar", m_star},
                                                       {"state", m_awardState},
                                                       {"titleName", m_typeName}}));
}

void MonsterTechSwallowView::OnCloseClick(const platform::Args&) { onClose(false); }

}  // namespace qorble
