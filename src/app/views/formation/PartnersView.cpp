/*
 * Draws the partner page from cached data and opens the next view for a tapped place. The
 * constructor binds the handlers, writes the power text and calls updateView, which redraws the
 * monster cards and then the partner places. The view keeps no copy of the records: showPartners
 * and onPlace each read the level and the partners anew, so a tap acts on the current data and not
 * on what was last drawn.
 */
#include "app/views/formation/PartnersView.h"

#include <cmath>

#include "app/cache/Cache.h"
#include "app/cache/CacheExtend.h"
#include "app/cache/Player.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"
#include "app/const/ImageConst.h"
#include "app/manager/ViewManager.h"
#include "app/utils/FunctionsEvents.h"
#include "app/views/formation/TeamUi.h"

namespace qorble {
namespace {

using platform::NodePtr;
using platform::Value;

// Place k holds the partner whose index is k + 6, so places 1 to 6 match indexes 7 to 12.
constexpr int kFirstPartnerSlot = 7;
// Place k reads its opening level from config row 907 + k, which gives rows 908 to 913.
constexpr int kOpenLevelRowBase = 907;
constexpr int kOpensText = 2000071;
constexpr float kBlinkHalf = 0.5f;

// Passes a null parent through as null, so nested lookups need no check at each step.
NodePtr child(const NodePtr& parent, const char* name) {
    return parent ? parent->getChildByName(name) : nullptr;
}

// Turns a result that is not a table into an empty Value, so callers need one test, isTable, for a
// missing stage.
Value stageOf(const Value& monster) {
    const Value row =
        SysData::getMonsterStageBaseData(monster.get("baseMonsterId"), monster.get("stage"));
    return row.isTable() ? row : Value();
}

}  // namespace

std::string monsterDisplayName(const Value& monster, const Value& stageRow) {
    std::string name = rows::text(stageRow, "name");
    const double evolve = rows::num(monster, "evolveLevel");
    if (evolve > 0) name += "+" + Value(evolve).toText();
    return name;
}

PLATFORM_DEFINE_METHODS(PartnersView, (BaseUI)) {
    // Registers updateView by name; updateViewFromArgs ignores the arguments it receives.
    t.add("updateView", &PartnersView::updateViewFromArgs);
}

PartnersView::PartnersView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    TeamUi::bindPress<PartnersView>(*this, ui("img_close"), 1.1f, [](PartnersView& v) {
        v.onClose(false);
        functions::dispatchGlobalEvent("global_formation_info_change");
    });
    // The place number is captured by value, because k is gone when the handler runs. The handler
    // sits on the icon, which showPartners hides while the place is locked.
    for (int k = 1; k <= kPlaces; ++k)
        TeamUi::bindRelease<PartnersView>(*this, child(ui("img_partner" + std::to_string(k)), "l_img_icon"),
                                          [k](PartnersView& v) { v.onPlace(k); });
    // Written once at opening; updateView leaves this text as it is.
    TeamUi::setText(ui("text_power"),
                    TeamUi::floorText(Player::getFight().toNumber().value_or(0)));
    updateView();
}

double PartnersView::openLevel(int place) {
    return rows::num(Cache::getGameConfigDataById(Value(kOpenLevelRowBase + place)), "value");
}

void PartnersView::updateView() {
    showMonsters();
    showPartners();
}

void PartnersView::showMonsters() {
    const auto battle = SysData::getAllBattleMonsters();
    double total = 0;
    for (int p = 1; p <= kPlaces; ++p) {
        const NodePtr card = ui("img_monster" + std::to_string(p));
        Value monster;
        // A monster's state is matched against the position, 1 to 6. The loop does not stop at a
        // match, so of two monsters with the same state the later one is drawn.
        for (const Value& m : battle)
            if (rows::num(m, "state") == p) monster = m;
        TeamUi::show(child(card, "l_img_card"), monster.isTable());
        TeamUi::show(child(card, "l_img_bottom"), monster.isTable());
        if (!monster.isTable()) {
            TeamUi::setText(child(card, "l_text_qinmi"), "");
            continue;
        }
        const Value stage = stageOf(monster);
        // Without a stage row the picture and name of the card are left as they were, while the
        // count below is still written.
        if (stage.isTable()) {
            setImage(child(card, "l_img_card"), functions::getMonsterCardIcon(rows::text(stage, "icon")));
            const NodePtr name = card ? card->getChildByName("l_img_bottom") : nullptr;
            const NodePtr label = child(name, "l_text_name");
            TeamUi::setText(label, monsterDisplayName(monster, stage));
            functions::setTextQualityColor(label, monster.get("star"));
        }
        const Value matches = monster.get("matchList");
        // A matchList that is not a table counts as 0. Lists of 2, 0 and 3 entries add up to a
        // total of 5.
        const double count = matches.isTable() ? static_cast<double>(matches.length()) : 0;
        total += count;
        TeamUi::setText(child(card, "l_text_qinmi"), Value(count).toText());
    }
    TeamUi::setText(ui("text_qinmi"), Value(total).toText());
}

void PartnersView::showPartners() {
    const double level = Player::getLevel().toNumber().value_or(0);
    const auto partners = SysData::getAllBattlePartners();
    for (int k = 1; k <= kPlaces; ++k) {
        const NodePtr place = ui("img_partner" + std::to_string(k));
        const NodePtr icon = child(place, "l_img_icon");
        // Ends the blink of an earlier draw first, since the place may have been filled meanwhile;
        // an open empty place starts it again below.
        TeamUi::stopBlink(icon);
        const double opensAt = openLevel(k);
        // Reaching the level exactly opens the place: with opensAt 30, level 29 is locked and
        // level 30 is open.
        const bool locked = level < opensAt;
        Value partner;
        for (const Value& m : partners)
            if (rows::num(m, "index") == k + kFirstPartnerSlot - 1) partner = m;
        // A partner found in a locked place is not drawn; the lock text takes precedence.
        const bool filled = !locked && partner.isTable();
        TeamUi::show(child(place, "l_text_open"), locked);
        TeamUi::show(icon, !locked);
        for (const char* name : {"l_text_level", "l_img_level", "l_text_name", "l_img_name"})
            TeamUi::show(child(place, name), filled);
        if (locked) {
            TeamUi::setText(child(place, "l_text_open"),
                            Value(opensAt).toText() + functions::getString(kOpensText));
        } else if (filled) {
            const Value stage = stageOf(partner);
            // Full opacity is set again because this same icon may have been blinking as the add
            // picture in an earlier draw.
            if (icon) icon->setOpacity(255);
            if (stage.isTable()) {
                setImage(icon, functions::getMonsterHeadIcon(rows::text(stage, "headIcon")));
                TeamUi::setText(child(place, "l_text_name"), monsterDisplayName(partner, stage));
                functions::setTextQualityColor(child(place, "l_text_name"), partner.get("star"));
            }
            TeamUi::setText(child(place, "l_text_level"), TeamUi::numberText(partner, "level"));
            setImage(place, functions::getQualityIconByStar(partner.get("star")));
        } else {
            setImage(place, functions::getQualityIconByStar(Value(1)));
            if (auto add = ImageConst::get("BUTTON_ADD", "OTHERADD")) setImage(icon, *add);
            TeamUi::blink(icon, kBlinkHalf);
        }
    }
}

void PartnersView::onPlace(int place) {
    // The same test as in showPartners, made again at tap time with the current level.
    if (Player::getLevel().toNumber().value_or(0) < openLevel(place)) return;
    const int slot = place + kFirstPartnerSlot - 1;
    for (const Value& m : SysData::getAllBattlePartners()) {
        if (rows::num(m, "index") != slot) continue;
        ViewManager::getInstance().openView(ViewConst::MONSTERDATA_VIEW(),
                                            Value::record({{"data", m}, {"mode", 2}}));
        return;
    }
    // No partner has this index, so the place is empty. The chooser receives the index, 7 to 12,
    // and not the place number.
    ViewManager::getInstance().openView(ViewConst::SELECTPARTNER_VIEW(), slot);
}

}  // namespace qorble
