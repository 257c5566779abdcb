/*
 * Plays a recorded battle with card images. The constructor stores where the layout put each card,
 * shows the cards that have a unit and queues the records. Once the view is created, playNext
 * takes one record, builds a single action sequence on the acting card and ends it with a callback
 * that calls playNext again, so records play strictly one after another. The queue and the stored
 * places are the state shared between these steps.
 */
#include "app/views/test/BattleTestView.h"

#include "app/common/SysData.h"
#include "app/utils/FunctionsObjects.h"
#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"

namespace qorble {

using platform::NodePtr;
using platform::Value;

namespace {
std::string cardName(bool attacker, int index) {
    return std::string(attacker ? "Image_att" : "Image_def") + std::to_string(index);
}
// Attackers take slots 0-5 and defenders 6-11, so defender 2 is 6 + 2 - 1 = 7. The index must
// already be within 1-6, as nothing is checked here.
int slotOf(bool attacker, int index) { return (attacker ? 0 : BattleTestView::kCards) + index - 1; }
}  // namespace

BattleTestView::BattleTestView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    for (bool attacker : {true, false}) {
        for (int index = 1; index <= kCards; ++index) {
            auto image = ui(cardName(attacker, index));
            if (!image) continue;
            // Stored before any card moves: playback uses these places both as targets and as the
            // way home.
            m_places[slotOf(attacker, index)] = image->getPosition();
            image->setVisible(false);
        }
    }
    const Value record = getData();
    for (bool attacker : {true, false}) {
        if (auto units = record.get(attacker ? "attList" : "defList").asTable()) {
            for (const Value& unit : units->array()) {
                auto image = card(attacker, unit.get("index"));
                if (!image) continue;
                image->setVisible(true);
                const Value stage = SysData::getMonsterStageBaseData(unit.get("baseMonsterId"), unit.get("stage"));
                setImage(image, stage.get("icon").toText());
            }
        }
    }
    if (auto list = record.get("warRecordList").asTable())
        for (const Value& entry : list->array()) m_records.push_back(entry);
    if (auto close = ui("img_close"))
        addTouchEventListener(close, [this](Widget& sender, TouchEventType type, const auto&) {
            initateButtonClick(sender, type, 1.1f);
            if (type == TouchEventType::Ended) onClose(false);
        });
}

void BattleTestView::OnCreate() { playNext(); }

NodePtr BattleTestView::card(bool attacker, const Value& index) const {
    const auto n = index.toNumber();
    // A fraction such as 2.5 is refused too, so it can't be cut down to card 2.
    if (!n || *n < 1 || *n > kCards || *n != static_cast<int>(*n)) return nullptr;
    return ui(cardName(attacker, static_cast<int>(*n)));
}

void BattleTestView::playNext() {
    if (m_records.empty()) return;
    const Value record = m_records.front();
    m_records.pop_front();
    const bool attacker = record.get("attacker").truthy();
    NodePtr acting = card(attacker, record.get("index"));
    if (!acting) {
        m_records.clear();  // playback stops here
        return;
    }
    std::vector<platform::ActionPtr> steps;
    if (auto targets = record.get("targetList").asTable()) {
        for (const Value& target : targets->array()) {
            NodePtr hit = card(!attacker, target.get("index"));
            if (!hit) continue;
            // The index is in range here because card() has just accepted it; the same holds for
            // the acting card's own slot below.
            const int slot = slotOf(!attacker, static_cast<int>(target.get("index").asInt()));
            steps.push_back(platform::MoveTo::create(kMoveTime, m_places[slot]));
            steps.push_back(platform::DelayTime::create(kHitWait));
            if (target.get("deaded").truthy()) {
                // The callback runs later in the sequence and holds the card weakly, so it neither
                // keeps the card alive nor touches one that is gone.
                std::weak_ptr<platform::Node> weakHit = hit;
                steps.push_back(platform::CallFunc::create([weakHit] {
                    if (auto h = weakHit.lock()) h->setVisible(false);
                }));
            }
        }
    }
    const int own = slotOf(attacker, static_cast<int>(record.get("index").asInt()));
    steps.push_back(platform::MoveTo::create(kMoveTime, m_places[own]));
    // With one target the whole sequence takes 0.1 + 0.1 + 0.1 + 0.5 = 0.8 s; each further target
    // adds 0.2 s.
    steps.push_back(platform::DelayTime::create(kBackWait));
    // The callback looks the view up by id instead of capturing it, so playback ends quietly if
    // the view no longer exists.
    const ObjectId self = getObjectID();
    steps.push_back(platform::CallFunc::create([self] {
        if (auto view = functions::getObjectByIDAs<BattleTestView>(self)) view->playNext();
    }));
    acting->runAction(platform::Sequence::create(std::move(steps)));
}

PLATFORM_DEFINE_METHODS(BattleTestView, (BaseUI)) {}

}  // namespace qorble
