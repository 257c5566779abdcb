/*
 * Shows one monster of a line-up in detail, with a strip of heads and a page view of cards as two
 * ways to choose it. Everything comes from the view data and the cached config rows; no request is
 * sent. Strip clicks, page turns and the first fill of the strip all end in selectPosition, which
 * moves the effect, scrolls the pages and calls showMonster. Positions count from 1 while pages
 * count from 0, and m_page holds the page last handled so that the strip and the pages do not keep
 * triggering each other.
 */
#include "app/views/friends/PlayerTeamView.h"

#include "app/cache/Cache.h"
#include "app/common/FunctionsData.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/common/FunctionsView.h"
#include "app/core/EffectManager.h"
#include "app/core/FrameAnimation.h"
#include "app/utils/FunctionsObjects.h"
#include "app/views/common/CellRecord.h"
#include "app/views/common/UIFunction.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/PageView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;

namespace {

// Positions count from 1, as the table's keys do. A position below 1 gives nil, and callers test
// the result with isTable before they use it.
Value monsterAt(const Value& list, int position) {
    return position >= 1 ? list.get(static_cast<double>(position)) : Value();
}

}  // namespace

PlayerTeamView::PlayerTeamView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    bindButtonClick(ui("btn_switch"), "OnSwitchClick");
    bindButtonClick(ui("btn_chip_close"), "OnChipCloseClick");
    bindButtonClick(ui("btn_close"), "OnCloseClick");
    showPanel(true);
    const Value view = getData();
    m_selection = view.get("checked").isNil() ? Value(1) : view.get("checked");
    uifunctions::setLabel(ui("Text_owner"), view.get("roleInfo").get("name").toText());
    // The fallback to an empty table keeps the asTable() dereference below valid when no list was
    // given.
    const Value monsters = view.get("monsterList").isTable() ? view.get("monsterList") : Value::table();

    if (auto pages = ui<platform::ui::PageView>("PageView_card")) {
        // Clears pages that are already there, so that page n always belongs to monster n + 1.
        pages->removeAllPages();
        // Each entry gets a page, even one whose card picture cannot be found; skipping one would
        // shift every later page against the strip.
        for (const Value& monster : monsters.asTable()->array()) {
            auto page = platform::ui::Layout::create();
            page->setContentSize(pages->getContentSize());
            auto card = platform::ui::ImageView::create();
            card->setName("Image_card");
            setImage(card, functions::getMonsterCardIcon(
                               Cache::getMonsterDataById(monster.get("baseMonsterId")).get("icon").toText()));
            card->setPosition(page->getContentSize().width / 2, page->getContentSize().height / 2);
            page->addChild(card);
            pages->addPage(page);
        }
        // The listener holds the object id, not `this`, and looks the view up on each event, so an
        // event that arrives after the view has gone does nothing.
        const ObjectId self = getObjectID();
        pages->addPageEventListener([self](platform::ui::PageView&, auto) {
            if (auto view = functions::getObjectByIDAs<PlayerTeamView>(self)) view->onPageTurned();
        });
    }
    if (auto scroll = ui<platform::ui::ScrollView>("ScrollView_strip")) {
        m_strip = CommonScroll::create(  // lives and dies with this view
            scroll, std::string(kStripLayout),
            [this](const NodePtr& item, const Value& monster, int position) {
                fillStripItem(item, monster, position);
            });
        // Items are not reused for other monsters, because the selection effect is a child of its
        // item and would move along with it. This is set before the data arrives.
        m_strip->setRepeatUseItemView(false);
        // Comes last because filling an item may call selectPosition, which needs m_strip assigned
        // and the pages already in place.
        m_strip->setDataList(monsters);
    }
}

void PlayerTeamView::fillStripItem(const NodePtr& item, const Value& monster, int position) {
    // Stores the position, not the monster: the click handler needs it for selectPosition and can
    // find the monster from it in the view data.
    CellRecord::set(item, Value(position));
    const Value row = Cache::getMonsterDataById(monster.get("baseMonsterId"));
    setImage(functions::getBoundNode(*item, "Image_frame"), functions::getQualityIconByStar(row.get("star")));
    setImage(functions::getBoundNode(*item, "Image_head"),
             functions::getMonsterHeadIcon(row.get("headIcon").toText()));
    CellRecord::wire(*this, item, "", [this](const Value& shown) {
        const Value monster = monsterAt(getData().get("monsterList"), static_cast<int>(shown.asInt()));
        m_selection = monster.get("baseMonsterId");
        selectPosition(static_cast<int>(shown.asInt()));
    });
    // Selects in two cases: the item of the current position is filled again and needs its effect
    // back, or nothing is chosen yet and this is the wanted monster. If the wanted id stands at
    // positions 2 and 4 and the strip fills in order, 2 is chosen, m_selected becomes 2 and
    // position 4 no longer matches.
    if (position == m_selected || (m_selected == 0 && functions::sameId(monster.get("baseMonsterId"), m_selection)))
        selectPosition(position);
}

// The strip item that bears the selection effect, or null while there is no effect or it hangs on
// nothing.
NodePtr PlayerTeamView::effectHolder() const {
    if (!m_effect || !m_effect->getParent()) return nullptr;
    return m_effect->getParent()->sharedNode();
}

void PlayerTeamView::selectPosition(int position) {
    const Value monster = monsterAt(getData().get("monsterList"), position);
    // A position without a monster changes nothing, so the former selection stays whole.
    if (!monster.isTable()) return;
    m_selected = position;
    if (m_strip) {
        // The item may not exist yet. The effect then stays where it is, and fillStripItem calls
        // back here when the item for m_selected is filled.
        if (NodePtr item = m_strip->getItemViewByIndex(position)) {
            // One effect is created on first use and then moved from item to item.
            if (!m_effect) {
                m_effect = EffectManager::getInstance().createEffect(kSelectEffect);
                if (m_effect) m_effect->playWithoutRemove(kSelectMovement);
            }
            if (m_effect && m_effect->getParent() != item.get()) {
                // A node can have only one parent, so the effect leaves its old item before it is
                // added to the new one.
                if (m_effect->getParent()) m_effect->removeFromParent(false);
                m_effect->setPosition(item->getContentSize().width / 2, item->getContentSize().height / 2);
                item->addChild(m_effect, 10);
            }
        }
    }
    if (auto pages = ui<platform::ui::PageView>("PageView_card"); pages && m_page != position - 1) {
        // Set before scrolling, so the page event this causes finds its page equal to m_page and
        // returns. Position 3 gives page 2.
        m_page = position - 1;
        pages->scrollToPage(m_page);
    }
    showMonster(monster);
}

void PlayerTeamView::onPageTurned() {
    auto pages = ui<platform::ui::PageView>("PageView_card");
    if (!pages) return;
    const long page = pages->getCurrentPageIndex();
    if (page == m_page) return;
    // Recorded before selectPosition, which then sees that the pages already stand right and does
    // not scroll again. Turning to page 2 selects position 3, and 3 - 1 equals m_page.
    m_page = page;
    const Value monster = monsterAt(getData().get("monsterList"), static_cast<int>(page) + 1);
    if (!monster.isTable()) return;
    m_selection = monster.get("baseMonsterId");
    selectPosition(static_cast<int>(page) + 1);
}

void PlayerTeamView::showMonster(const Value& monster) {
    const Value row = Cache::getMonsterDataById(monster.get("baseMonsterId"));
    const Value star = row.get("star");
    auto name = ui("Text_name");
    const auto evolve = monster.get("evolveLevel").toNumber().value_or(0);
    // The evolve level follows the name directly and only when above 0, so level 2 adds "2" and
    // level 0 adds nothing.
    uifunctions::setLabel(name, row.get("name").toText() + (evolve > 0 ? Value(evolve).toText() : ""));
    functions::setTextQualityColor(name, star);
    // Limited to 0 to kStars, the number of star images the loop below handles; a missing star
    // counts as 0.
    const int stars = static_cast<int>(std::clamp(star.toNumber().value_or(0), 0.0, double(kStars)));
    if (auto first = ui("Image_star1"); first && name) {
        const float width = first->getContentSize().width;
        // Centres the visible stars on the name's x. With a width of 20, 3 stars and the name at
        // 100, left is 100 - 20 * 2 / 2 = 80, and the stars stand at 80, 100 and 120.
        const float left = name->getPositionX() - width * static_cast<float>(stars - 1) / 2;
        for (int i = 1; i <= kStars; ++i) {
            auto image = ui("Image_star" + std::to_string(i));
            if (!image) continue;
            image->setVisible(i <= stars);
            image->setPositionX(left + width * static_cast<float>(i - 1));
        }
    }
    uifunctions::setLabel(ui("Text_fight"), monster.get("fight").toText());
    uifunctions::setLabel(ui("Text_atk"), monster.get("atk").toText());
    uifunctions::setLabel(ui("Text_hp"), monster.get("hp").toText());
    // Equips and chips are matched by `monsterId`, whereas the config row above is found by
    // `baseMonsterId`.
    showEquips(monster.get("monsterId"));
    showChips(monster.get("monsterId"));
}

// Works in two passes: the first sorts the monster's equips into slots, the second draws every
// slot. Drawing the empty ones too removes what the previously shown monster wore.
void PlayerTeamView::showEquips(const Value& monsterId) {
    std::array<Value, kSlots> slots;   // the entry worn in each slot
    std::array<Value, kSlots> configs;
    if (auto list = getData().get("equipList").asTable()) {
        for (const Value& equip : list->array()) {
            if (!functions::sameId(equip.get("monsterId"), monsterId)) continue;
            const Value row = Cache::getEquipDataById(equip.get("baseEquipId"));
            const auto type = row.get("type").toNumber();
            // Checked before the type is used as an index. Type 3 goes to slots[2] and is drawn in
            // Panel_equip3; a type outside 1 to kSlots, or an equip without a config row, is
            // skipped.
            if (!row.isTable() || !type || *type < 1 || *type > kSlots) continue;
            slots[static_cast<int>(*type) - 1] = equip;  // a later one of the type wins
            configs[static_cast<int>(*type) - 1] = row;
        }
    }
    for (int slot = 1; slot <= kSlots; ++slot) {
        auto panel = ui("Panel_equip" + std::to_string(slot));
        if (!panel) continue;
        // The slots use the same part names, so each panel's parts are bound to it before
        // getBoundNode looks them up there.
        functions::bindUIName(*panel, panel);
        const Value& equip = slots[slot - 1];
        const Value& row = configs[slot - 1];
        auto frame = functions::getBoundNode(*panel, "Image_frame");
        // An empty slot hides its icon, level and name and keeps only the frame, which then shows
        // kEmptySlot.
        for (const char* part : {"Image_icon", "Text_level", "Text_name"})
            if (auto node = functions::getBoundNode(*panel, part)) node->setVisible(equip.isTable());
        if (!equip.isTable()) {
            setImage(frame, kEmptySlot);
            continue;
        }
        setImage(frame, functions::getQualityIconByStar(row.get("star")));
        setImage(functions::getBoundNode(*panel, "Image_icon"), functions::getItemIcon(row.get("icon").toText()));
        uifunctions::setLabel(functions::getBoundNode(*panel, "Text_level"), equip.get("level").toText());
        const auto refine = equip.get("refineLevel").toNumber().value_or(0);
        auto name = functions::getBoundNode(*panel, "Text_name");
        // A refine level of 3 adds "+3" to the name; 0 or a missing level adds nothing.
        uifunctions::setLabel(name, row.get("name").toText() + (refine > 0 ? "+" + Value(refine).toText() : ""));
        functions::setTextQualityColor(name, row.get("star"));
    }
}

// Follows the two passes of showEquips, but the slot comes from the chip's own `index`, not from
// its config row. For an empty slot it only hides the three parts and sets no frame picture.
void PlayerTeamView::showChips(const Value& monsterId) {
    std::array<Value, kSlots> slots, configs;
    if (auto list = getData().get("chipList").asTable()) {
        for (const Value& chip : list->array()) {
            if (!functions::sameId(chip.get("monsterId"), monsterId)) continue;
            const Value row = Cache::getChipDataById(chip.get("baseChipId"));
            const auto index = chip.get("index").toNumber();
            if (!row.isTable() || !index || *index < 1 || *index > kSlots) continue;
            slots[static_cast<int>(*index) - 1] = chip;
            configs[static_cast<int>(*index) - 1] = row;
        }
    }
    for (int slot = 1; slot <= kSlots; ++slot) {
        auto panel = ui("Panel_chip" + std::to_string(slot));
        if (!panel) continue;
        functions::bindUIName(*panel, panel);
        const Value& chip = slots[slot - 1];
        for (const char* part : {"Image_icon", "Text_level", "Text_name"})
            if (auto node = functions::getBoundNode(*panel, part)) node->setVisible(chip.isTable());
        if (!chip.isTable()) continue;
        const Value& row = configs[slot - 1];
        setImage(functions::getBoundNode(*panel, "Image_icon"), functions::getItemIcon(row.get("icon").toText()));
        uifunctions::setLabel(functions::getBoundNode(*panel, "Text_level"), chip.get("level").toText());
        auto name = functions::getBoundNode(*panel, "Text_name");
        uifunctions::setLabel(name, row.get("name").toText());
        functions::setTextQualityColor(name, row.get("star"));
    }
}

// Sets both panels from one flag, so they are never shown together, and changes the switch
// button's text to match.
void PlayerTeamView::showPanel(bool equips) {
    if (auto panel = ui("Panel_equip")) panel->setVisible(equips);
    if (auto panel = ui("Panel_chip")) panel->setVisible(!equips);
    uifunctions::setLabel(ui("btn_switch"), functions::getString(equips ? 5000026 : 5000025));
}

void PlayerTeamView::OnSwitchClick(const Args&) {
    // Which panel is open is read from the node itself, not from a member. A missing Panel_equip
    // counts as hidden, so the switch then asks for the equips.
    auto panel = ui("Panel_equip");
    showPanel(!(panel && panel->isVisible()));
}

void PlayerTeamView::OnChipCloseClick(const Args&) { showPanel(true); }

void PlayerTeamView::OnCloseClick(const Args&) { onClose(false); }

PLATFORM_DEFINE_METHODS(PlayerTeamView, (BaseUI)) {
    // The names must equal the strings passed to bindButtonClick in the constructor, which refers
    // to the handlers by name.
    t.add("OnSwitchClick", &PlayerTeamView::OnSwitchClick);
    t.add("OnChipCloseClick", &PlayerTeamView::OnChipCloseClick);
    t.add("OnCloseClick", &PlayerTeamView::OnCloseClick);
}

}  // namespace qorble
