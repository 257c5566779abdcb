/*
 * Sends one request while the page is being built and turns the reply into two lists, one for each
 * side. The mode picked from the view data decides which reply id is accepted later and what a
 * Look click does. Each reply fills m_sides, which the rows, the Look clicks and teamOf then read.
 * In this server's mode a click first remembers its entry and asks for more, and the second reply
 * opens the line-up page; otherwise the page opens straight from m_sides.
 */
#include "app/views/friends/LookTeamView.h"

#include "app/cache/Cache.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsView.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/CrossService.h"
#include "app/net_service/FriendsService.h"
#include "app/utils/FunctionsObjects.h"
#include "app/views/common/CellRecord.h"
#include "app/views/common/UIFunction.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAtlas.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;

namespace {

// Gives a fresh empty table for nil or any other value that is not a table, so a side's equips and
// chips stay tables even when the reply leaves them out.
Value listOrEmpty(const Value& value) { return value.isTable() ? value : Value::table(); }

}  // namespace

LookTeamView::LookTeamView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    bindButtonClick(ui("btn_close"), "OnCloseClick");
    // Sides count from 1 and m_sides from 0, so side 2 is m_sides[1]. A side whose scroll view is
    // not found keeps a null list, which showSides checks for.
    for (int side = 1; side <= 2; ++side) {
        auto scroll = ui<platform::ui::ScrollView>(side == 1 ? "ScrollView_left" : "ScrollView_right");
        if (!scroll) continue;
        m_sides[side - 1].list = CommonScroll::create(  // lives and dies with this view
            scroll, std::string(kRowLayout),
            [this](const NodePtr& row, const Value& entry, int) { fillRow(row, entry); });
    }
    const Value view = getData();
    if (view.get("isCross").truthy()) {
        m_mode = Mode::Cross;
        CrossService::LookPlayerTeam(view.get("serverId"), view.get("roleId2"));
    } else if (view.get("isGuess").truthy()) {
        m_mode = Mode::Guess;
        CrossService::getCrossLineup(view.get("id"));
    } else {
        FriendsService::LookPlayerTeam(view.get("roleId1"), view.get("roleId2"));
    }
}

// Takes 1 or 2 only: at() throws std::out_of_range for other values, 0 included. Until a reply has
// filled the side, the table is empty.
Value LookTeamView::teamOf(int side) const { return m_sides.at(side - 1).monsters; }

void LookTeamView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgFlag.toNumber() != 1.0) return;
    const auto id = msgId.toNumber();
    if (m_mode == Mode::ThisServer && id == MsgID::LOOK_PLAYER_TEAM) {
        showSides(msgData, msgData.get("leftIntro").get("monsterTeamIntro"),
                  msgData.get("rightIntro").get("monsterTeamIntro"));
    } else if ((m_mode == Mode::Cross && id == MsgID::CROSS_PLAYERINFO) ||
               (m_mode == Mode::Guess && id == MsgID::CROSS_LINEUP)) {
        // Tested before anything is stored, so a waiting reply cannot mix new equips or chips with
        // the monsters already listed.
        if (msgData.get("wait").toNumber() == 1.0) return;  // the page stays as it is
        m_sides[0].equips = listOrEmpty(msgData.get("leftEquipList"));
        m_sides[1].equips = listOrEmpty(msgData.get("rightEquipList"));
        m_sides[0].chips = listOrEmpty(msgData.get("leftChipList"));
        m_sides[1].chips = listOrEmpty(msgData.get("rightChipList"));
        showSides(msgData, msgData.get("leftMonsterList"), msgData.get("rightMonsterList"));
    } else if (m_mode == Mode::ThisServer && id == MsgID::LOOK_MONSTER_INFO && m_looking.isTable()) {
        const Value entry = m_looking;
        m_looking = Value();
        const int side = entry.get("side").toNumber() == 2.0 ? 2 : 1;
        // The reply itself becomes the view data of the line-up page, which reads the monster to
        // select from `checked` and the owner's name from `roleInfo`.
        msgData.set("checked", entry.get("baseMonsterId"));
        msgData.set("roleInfo", m_sides[side - 1].intro);
        ViewManager::getInstance().openView(ViewConst::PLAYERTEAM_VIEW(), msgData);
    }
}

void LookTeamView::showSides(const Value& reply, const Value& leftMonsters, const Value& rightMonsters) {
    const char* suffix[] = {"_left", "_right"};
    const Value monsters[] = {leftMonsters, rightMonsters};
    for (int side = 1; side <= 2; ++side) {
        Side& s = m_sides[side - 1];
        s.intro = reply.get(side == 1 ? "leftIntro" : "rightIntro");
        const std::string tail = suffix[side - 1];
        uifunctions::setLabel(ui("Text_name" + tail), s.intro.get("name").toText());
        uifunctions::setLabel(ui("Text_fight" + tail), s.intro.get("fight").toText());
        uifunctions::setLabel(ui("AtlasLabel_level" + tail), s.intro.get("level").toText());
        // Starts from a new table, so a repeated reply replaces the side's list instead of adding
        // to it.
        s.monsters = Value::table();
        if (auto list = monsters[side - 1].asTable()) {
            for (const Value& entry : list->array()) {
                if (!entry.isTable()) continue;
                // A row hands only its own entry to onLook, so the entry has to carry its side. A
                // monster on the right gets side 2, and onLook then reads m_sides[1].
                entry.set("side", side);
                entry.set("roleId", s.intro.get("roleId"));
                s.monsters.asTable()->push(entry);
            }
        }
        if (s.list) s.list->setDataList(s.monsters);
    }
}

void LookTeamView::fillRow(const NodePtr& row, const Value& entry) {
    CellRecord::set(row, entry);
    const Value monster = Cache::getMonsterDataById(entry.get("baseMonsterId"));
    const Value star = monster.get("star");
    auto name = functions::getBoundNode(*row, "Text_name");
    uifunctions::setLabel(name, monster.get("name").toText());
    functions::setTextQualityColor(name, star);
    uifunctions::setLabel(functions::getBoundNode(*row, "Text_level"), entry.get("level").toText());
    setImage(functions::getBoundNode(*row, "Image_frame"), functions::getQualityIconByStar(star));
    setImage(functions::getBoundNode(*row, "Image_head"),
             functions::getMonsterHeadIcon(monster.get("headIcon").toText()));
    // The handler uses the entry it is handed, the one CellRecord::set stored on the row above,
    // and not the entry captured when the row was filled.
    CellRecord::wire(*this, row, "btn_look", [this](const Value& shown) { onLook(shown); });
}

void LookTeamView::onLook(const Value& entry) {
    const int side = entry.get("side").toNumber() == 2.0 ? 2 : 1;
    if (m_mode == Mode::ThisServer) {
        // Remembered before the request goes out, because OnNetMessage drops a LOOK_MONSTER_INFO
        // reply while m_looking is not a table.
        m_looking = entry;
        FriendsService::LookMonsterInfo(entry.get("roleId"));
        return;
    }
    const Side& s = m_sides[side - 1];
    ViewManager::getInstance().openView(ViewConst::PLAYERTEAM_VIEW(),
                                        Value::record({{"checked", entry.get("baseMonsterId")},
                                                       {"roleInfo", s.intro},
                                                       {"chipList", s.chips},
                                                       {"equipList", s.equips},
                                                       {"monsterList", s.monsters}}));
}

void LookTeamView::OnCloseClick(const Args&) { onClose(false); }

PLATFORM_DEFINE_METHODS(LookTeamView, (BaseUI)) {
    t.add("OnCloseClick", &LookTeamView::OnCloseClick);
}

}  // namespace qorble
