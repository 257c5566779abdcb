/*
 * Shows the six battle positions and runs the drag of a monster image from one position to
 * another. The constructor fills the images from the cached monsters and hooks the touch callbacks
 * to the root node. A press takes the lock and records the dragged image, moves carry it along,
 * and a release either slides it back at once or sends a request and waits. The answer, a refusal
 * or a lost connection then passes through movingToNewPos, which ends in endDrag and frees the
 * lock. An image number and the position it stands on are separate things: after a swap image 2
 * may stand on position 5, so lookups go through imageOn.
 */
#include "app/views/formation/EmbattleView.h"

#include "app/cache/CacheExtend.h"
#include "app/cache/Player.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"
#include "app/net/MsgID.h"
#include "app/net/NetEvent.h"
#include "app/net_service/FormationService.h"
#include "app/utils/FunctionsObjects.h"
#include "app/views/formation/TeamUi.h"
#include "platform/ActionInterval.h"
#include "platform/Touch.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"

namespace qorble {
namespace {

using platform::Args;
using platform::NodePtr;
using platform::Value;
using platform::Vec2;

constexpr float kSlideSeconds = 0.1f;
constexpr float kPressScale = 1.2f;
// Offset on both axes from a panel's position to the point where an image rests: a panel at (200,
// 300) puts its image at (300, 400).
constexpr float kAnchorInset = 100;
constexpr int kImageZ = 1;
// Higher than kImageZ, so the held image is drawn over sibling images it passes.
constexpr int kDraggedZ = 10;
// One tag for the slides, so that a new slide of an image replaces the one running.
constexpr int kSlideTag = 0x736c6964;

void makeTransparent(const NodePtr& node) {
    if (auto panel = std::dynamic_pointer_cast<platform::ui::Layout>(node))
        panel->setBackGroundColorOpacity(0);
}

}  // namespace

// The names must match the strings given to listenGlobalEvent in the constructor, which looks the
// handlers up by name.
PLATFORM_DEFINE_METHODS(EmbattleView, (BaseUI)) {
    t.add("onRequestRefused", &EmbattleView::onRequestRefused);
    t.add("onConnectionLost", &EmbattleView::onConnectionLost);
}

EmbattleView::EmbattleView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    m_background = ui("Node_background");
    if (auto power = ui<platform::ui::Text>("text_power"))
        power->setString(TeamUi::floorText(Player::getFight().toNumber().value_or(0)));
    // Positions and images run from 1 to 6; element 0 of both arrays stays unused, so that 0 can
    // mean none in m_dragged, m_target and the lookups.
    for (int i = 1; i <= 6; ++i) {
        m_panels[i] = ui("panel_" + std::to_string(i));
        makeTransparent(m_panels[i]);
        if (m_panels[i]) makeTransparent(m_panels[i]->getChildByName("panel_add"));
        m_images[i].node = ui("img_monster" + std::to_string(i));
        m_images[i].position = i;
        if (m_images[i].node) {
            m_images[i].node->setVisible(false);
            m_images[i].node->setLocalZOrder(kImageZ);
        }
        drawPlate(i);
    }
    if (const auto monsters = Cache::getMonsters().asTable()) {
        monsters->forEach([&](const platform::Key&, const Value& monster) {
            // The state is the battle position and becomes an array index, so anything outside 1
            // to 6 or fractional, such as 0 or 2.5, is skipped first. If two monsters carry the
            // same state, the one visited later stays.
            const double state = rows::num(monster, "state");
            if (state < 1 || state > 6 || state != static_cast<int>(state)) return;
            Image& image = m_images[static_cast<int>(state)];
            image.monster = monster;
            if (!image.node) return;
            image.node->setVisible(true);
            const Value stage = SysData::getMonsterStageBaseData(monster.get("baseMonsterId"),
                                                                 monster.get("stage"));
            if (stage.isTable())
                setImage(image.node, functions::getMonsterCardIcon(rows::text(stage, "icon")));
        });
    }
    // Runs after the monsters are placed, because a plate is shown only when its image is visible
    // and holds a monster record.
    for (int i = 1; i <= 6; ++i) drawPlate(i);

    TeamUi::bindPress<EmbattleView>(*this, ui("img_close"), kPressScale,
                                    [](EmbattleView& v) { v.onClose(false); });

    // The callbacks keep the object id instead of a pointer to the view and look it up on each
    // touch, so one that fires after the view is gone finds nothing and does nothing.
    const ObjectId self = getObjectID();
    auto find = [self] { return functions::getObjectByIDAs<EmbattleView>(self); };
    if (NodePtr root = getRootNode()) {
        auto touches = createNodeTouchEvent(
            *root,
            [find](platform::Touch& t) {
                auto v = find();
                return v && v->onTouchBegan(t);
            },
            [find](platform::Touch& t) {
                if (auto v = find()) v->onTouchMoved(t);
            },
            [find](platform::Touch& t) {
                if (auto v = find()) v->onTouchEnded(t);
            });
        touches.listener->onTouchCancelled = [find](platform::Touch& t) {
            if (auto v = find()) v->onTouchCancelled(t);
        };
    }
    listenGlobalEvent(NetEvent::kRequestRefused, "onRequestRefused");
    listenGlobalEvent(NetEvent::kConnectionLost, "onConnectionLost");
}

// --- geometry ---------------------------------------------------------------------------------

Vec2 EmbattleView::relative(const platform::Touch& touch) const {
    // The result is measured from the background's position in its parent's space: a touch at
    // (500, 400) there with the background at (100, 50) gives (400, 350). Both the panel hit test
    // and the dragged image's position use this space. Without a background or a parent the raw
    // touch location is returned.
    if (!m_background || !m_background->getParent()) return touch.getLocation();
    return m_background->getParent()->convertToNodeSpace(touch.getLocation()) -
           m_background->getPosition();
}

int EmbattleView::positionAt(Vec2 point) const {
    for (int p = 1; p <= 6; ++p) {
        if (!m_panels[p]) continue;
        // Takes the panel's position as the rectangle's lower-left corner.
        const platform::Rect rect{m_panels[p]->getPosition(), m_panels[p]->getContentSize()};
        if (rect.containsPoint(point)) return p;
    }
    return 0;
}

Vec2 EmbattleView::anchorOf(int position) const {
    if (!m_panels[position]) return {};
    return m_panels[position]->getPosition() + Vec2{kAnchorInset, kAnchorInset};
}

int EmbattleView::imageOn(int position) const {
    // Hidden images count too, so a position without a monster still yields its image. Each image
    // keeps its own position because exchangeMonster swaps the two numbers.
    for (int i = 1; i <= 6; ++i)
        if (m_images[i].position == position) return i;
    return 0;
}

// Finds the monster through the image now standing on the position, so after a swap it must be
// called only once the positions have been exchanged.
void EmbattleView::drawPlate(int position) {
    NodePtr panel = m_panels[position];
    NodePtr plate = panel ? panel->getChildByName("img_bottom") : nullptr;
    if (!plate) return;
    const int image = imageOn(position);
    const Value monster = image ? m_images[image].monster : Value();
    const bool shown = image && m_images[image].node && m_images[image].node->isVisible() &&
                       monster.isTable();
    plate->setVisible(shown);
    if (!shown) return;
    if (auto level = plate->getChildByName<platform::ui::Text>("text_level"))
        level->setString(TeamUi::numberText(monster, "level"));
    const Value stage =
        SysData::getMonsterStageBaseData(monster.get("baseMonsterId"), monster.get("stage"));
    auto name = plate->getChildByName<platform::ui::Text>("text_name");
    if (!name || !stage.isTable()) return;
    std::string text = rows::text(stage, "name");
    const double evolve = rows::num(monster, "evolveLevel");
    // An evolveLevel of 3 turns the name into name+3; at 0 the plain name stays.
    if (evolve > 0) text += "+" + Value(evolve).toText();
    name->setString(text);
    name->setTextColor(functions::getQualityColorByStar(monster.get("star")));
}

// --- dragging ---------------------------------------------------------------------------------

bool EmbattleView::onTouchBegan(platform::Touch& touch) {
    // Turns down a second finger during a drag and any press while a move is waiting for its
    // answer.
    if (m_lock) return false;
    m_lock = true;
    const int position = positionAt(relative(touch));
    const int image = position ? imageOn(position) : 0;
    if (image && m_images[image].node && m_images[image].node->isVisible()) {
        m_dragged = image;
        // A slide still running would keep moving the image against the finger.
        m_images[image].node->stopAllActionsByTag(kSlideTag);
        m_images[image].node->setLocalZOrder(kDraggedZ);
    } else {
        // Nothing was picked up, so the lock is given back at once; the later callbacks of this
        // touch see no dragged image and return.
        m_lock = false;
    }
    return true;
}

void EmbattleView::onTouchMoved(platform::Touch& touch) {
    // Once the drop has gone to the server the image stays where it was let go until the answer
    // comes.
    if (m_dragged && !m_waiting) m_images[m_dragged].node->setPosition(relative(touch));
}

void EmbattleView::onTouchEnded(platform::Touch& touch) {
    if (!m_dragged || m_waiting) return;
    const int origin = m_images[m_dragged].position;
    int target = positionAt(relative(touch));
    // A drop outside the panels counts as a drop on the image's own position: it slides back and
    // no request is sent.
    if (!target) target = origin;
    if (target == origin) {
        movingToNewPos(Value());
        return;
    }
    // Target and waiting flag are set before the request goes out, so that a refusal raised during
    // the call already finds the drag waiting and can end it.
    m_target = target;
    m_waiting = true;
    FormationService::embattleMonster(Value::record(
        {{"monsterId", m_images[m_dragged].monster.get("id")}, {"state", target}}));
}

void EmbattleView::onTouchCancelled(platform::Touch&) {
    if (m_dragged && !m_waiting) movingToNewPos(Value());
}

// A move answered with any flag ends the drag: only flag 1 swaps (movingToNewPos), the rest
// slide back and unlock.
bool EmbattleView::actsOnFlag(const Value& msgId, const Value& msgFlag) const {
    return BaseUI::actsOnFlag(msgId, msgFlag) || msgId.toNumber() == MsgID::EMBATTLE_MONSTERS;
}

void EmbattleView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    // Without a waiting drag the answer is ignored, so it cannot swap images.
    if (msgId.asInt() == MsgID::EMBATTLE_MONSTERS && m_waiting) movingToNewPos(msgFlag);
}

void EmbattleView::onRequestRefused(const Args& args) {
    if (m_waiting && !args.empty() && args[0].asInt() == MsgID::EMBATTLE_MONSTERS)
        movingToNewPos(Value());
}

void EmbattleView::onConnectionLost(const Args&) {
    if (m_waiting) movingToNewPos(Value());
}

void EmbattleView::movingToNewPos(const Value& flag) {
    if (!m_dragged) return;
    const int origin = m_images[m_dragged].position;
    // Example: image 2 is dragged from position 2 to 5, where image 5 stands. On flag 1 image 2
    // slides to 5 and image 5 to 2, the numbers are exchanged and both plates are redrawn. The
    // other image must be looked up before the exchange, since afterwards the dragged one is found
    // there. A release on the own position arrives with m_waiting unset and takes the other
    // branch.
    if (m_waiting && flag.asInt() == 1) {
        const int other = imageOn(m_target);
        slide(m_dragged, m_target);
        if (other) slide(other, origin);
        exchangeMonster(m_dragged, other);
        drawPlate(origin);
        drawPlate(m_target);
    } else {
        slide(m_dragged, origin);
    }
    endDrag();
}

void EmbattleView::slide(int image, int position) {
    const NodePtr& node = m_images[image].node;
    if (!node) return;
    node->stopAllActionsByTag(kSlideTag);
    auto move = platform::MoveTo::create(kSlideSeconds, anchorOf(position));
    move->setTag(kSlideTag);
    node->runAction(move);
}

void EmbattleView::exchangeMonster(int dragged, int other) {
    // The old position is saved first, because the next line overwrites it.
    const int from = m_images[dragged].position;
    m_images[dragged].position = m_target;
    if (other) m_images[other].position = from;
}

void EmbattleView::endDrag() {
    // Needs m_dragged, so it comes before the reset. The lock is freed while the slides may still
    // be running, which is why onTouchBegan stops a slide on the image it picks up.
    if (m_dragged && m_images[m_dragged].node) m_images[m_dragged].node->setLocalZOrder(kImageZ);
    m_dragged = 0;
    m_target = 0;
    m_waiting = false;
    m_lock = false;
}

}  // namespace qorble
