/*
 * Turns a battle record into the attribute container that the battle screen shows and the battle's
 * orders change. The record's fields are read once, at construction, and each usable warrior entry
 * becomes a WarriorData stored by slot. Later summons add records the same way and pass them to
 * the agent view as a SummonWarrior order. The state owns all the warrior records it creates,
 * including replaced ones, and releases them together in myRelease.
 */
#include "app/core/fight/WarMapData.h"

#include "app/cache/Cache.h"
#include "app/core/fight/WarConfig.h"
#include "app/core/fight/WarRecordReader.h"
#include "app/core/fight/WarriorData.h"
#include "app/order/Order.h"

namespace qorble {

using platform::Value;

namespace {

constexpr const char* kMapFolder = "res/ui/resource/bg/map/";
constexpr const char* kDefaultMap = "res/ui/resource/bg/map/bg_map2.png";
constexpr const char* kGuideMap = "ui/resource/bg/map/bg_map5.png";
constexpr const char* kDefaultChapterMap = "resource/bg/map/bg_map2.png";

// The chapter's background, or the chapter default.
std::string chapterBackground(const Value& chapterId) {
    // A chapter without a background, or with an empty or non-text one, gets the chapter default.
    const Value background = Cache::getChapterDataByID(chapterId).get("background");
    return background.isText() && !background.textView().empty() ? background.asText()
                                                                 : kDefaultChapterMap;
}

std::string mapImageOf(const Value& warData, const Value& mapId) {
    // The fight type decides before the map id: chapter fights and the guide battle ignore mapId.
    // For other types mapId 7 gives "res/ui/resource/bg/map/7.png", while -1 or a missing id gives
    // the default map.
    const auto type = checkedWhole(warData.get("fightType"));
    if (type == WAR_TYPE::CHAPTER) return chapterBackground(warData.get("baseChapterId"));
    if (type == WAR_TYPE::GUIDE_WAR) return kGuideMap;
    // The id becomes part of a path: only a whole number can.
    const auto id = checkedWhole(mapId);
    if (!id || *id < 0) return kDefaultMap;
    return kMapFolder + std::to_string(*id) + ".png";
}

}  // namespace

// Carries the results of one pass over the record to two places: the base class needs the
// declarations when it is constructed, the member takes the owning pointers afterwards.
struct WarMapData::Built {
    Declarations declarations;
    std::vector<std::shared_ptr<WarriorData>> owned;
};

PLATFORM_DEFINE_METHODS(WarMapData, (DataContainer)) {
    // These names match the keys declared in the constructor; a new attribute belongs in both
    // lists.
    DataContainer::addAttributeAccessors(
        t, {"Round", "AttackWarriors", "DefendWarriors", "Result", "Star", "RoleChapter",
            "ShowNextChapter", "AwardData", "EndDefendWarriros", "EndAttackWarriors", "FightType",
            "OfferLevel", "HadNewPass", "IsFirstPass", "MapImage", "IsCanPass"});
}

std::shared_ptr<WarMapData> WarMapData::create(const Value& warData) {
    auto state = std::make_shared<WarMapData>(warData);
    // Order handling is switched on here and not in the constructor. summonWarrior runs orders
    // from this object, so states should be made through create.
    state->turnOnOrder();
    return state;
}

WarMapData::WarMapData(const Value& warData)
    : WarMapData(warData, [&warData] {
          Built built;
          // A later entry of a slot replaces an earlier one.
          auto side = [&](const char* list, bool isAttack) {
              Value warriors = Value::table();
              if (const auto entries = warData.get(list).asTable()) {
                  for (const Value& entry : entries->array()) {
                      const auto slot = checkedWhole(entry.get("index"));
                      // Entries that are no table or have no whole slot number are skipped without
                      // ending the loop.
                      if (!entry.isTable() || !slot) continue;
                      auto record = WarriorData::create(isAttack, entry);
                      // Ownership is recorded for replaced entries too. Two entries with index 3
                      // leave the second in the slot table and both in the owned list, so both get
                      // released.
                      built.owned.push_back(record);
                      warriors.set(*slot, Value(record));
                  }
              }
              return warriors;
          };
          // Skipping is forbidden by a numeric 0 alone: a jump of 0 gives IsCanPass false, while 1
          // or an absent field gives true.
          const auto jump = checkedNumber(warData.get("jump"));
          built.declarations = {
              {"Round", 0},
              {"AttackWarriors", side("attList", true)},
              {"DefendWarriors", side("defList", false)},
              {"Result", warData.get("ret_result")},
              {"Star", warData.get("ret_star")},
              {"RoleChapter", warData.get("roleChapter")},
              {"ShowNextChapter", warData.get("show")},
              {"AwardData", warData.get("baseGoods")},
              {"EndDefendWarriros", warData.get("endDefList")},
              {"EndAttackWarriors", warData.get("endAttList")},
              {"FightType", warData.get("fightType")},
              {"OfferLevel", warData.get("offerLevel")},
              {"HadNewPass", warData.get("show2")},
              {"IsFirstPass", warData.get("show3")},
              {"MapImage", mapImageOf(warData, warData.get("mapId"))},
              {"IsCanPass", !(jump && *jump == 0)},
          };
          return built;
      }()) {}

WarMapData::WarMapData(const Value& warData, Built built)
    : DataContainer(std::move(built.declarations)),
      m_WarData(warData),
      m_OwnedWarriors(std::move(built.owned)) {}

std::string WarMapData::getMapImage(const Value& mapId) const {
    return mapImageOf(m_WarData, mapId);
}

Value WarMapData::getWarriors(bool isAttack) const {
    return getBaseAttribute(isAttack ? "AttackWarriors" : "DefendWarriors");
}

std::shared_ptr<WarriorData> WarMapData::getWarriorData(bool isAttack, int index) const {
    // The result is null for an empty slot, which warriorDie relies on.
    return getWarriors(isAttack).get(index).asObjectOf<WarriorData>();
}

std::shared_ptr<WarriorData> WarMapData::makeRecord(bool isAttack, const Value& warriorData) {
    auto record = WarriorData::create(isAttack, warriorData);
    // Records must be made through here after construction, or myRelease would not reach them.
    m_OwnedWarriors.push_back(record);
    return record;
}

std::shared_ptr<WarriorData> WarMapData::addWarriorData(bool isAttack, const Value& warriorData) {
    const auto slot = checkedWhole(warriorData.get("index"));
    // After release nothing may be added, since the owned records have already been let go.
    if (!warriorData.isTable() || !slot || isRelease()) return nullptr;
    auto record = makeRecord(isAttack, warriorData);
    Value warriors = getWarriors(isAttack);
    if (!warriors.isTable()) {
        warriors = Value::table();
        setBaseAttribute(isAttack ? "AttackWarriors" : "DefendWarriors", warriors);
    }
    // Writes into the table the attribute already holds, so a record for an occupied slot takes
    // the place of the earlier one there.
    warriors.set(*slot, Value(record));
    return record;
}

void WarMapData::summonWarrior(const Value& event) {
    // The record joins the state before the screen is checked, so it stays there even when no
    // screen can show the unit.
    auto record = addWarriorData(event.get("isAttack").truthy(), event.get("warriorData"));
    auto screen = getAgentView();
    auto* view = dynamic_cast<ClientObjectID*>(screen.get());
    if (!record || !view) {
        // With no order to run, the event is finished here to let the order tree continue.
        finishEvent(event);
        return;
    }
    auto order = Order::create(view->getObjectID(), getObjectID(), "SummonWarrior",
                               Value::record({{"dataObject", Value(record)}}));
    // Ties the new order to the triggering event, so that the screen's finishEvent at the end of
    // the entrance also settles the event that asked for the summon.
    order->setTriggerOrderByEvent(event);
    runOrder(order);
}

// Takes the summon route unchanged: the new record replaces the one in its slot, and the screen
// destroys the unit standing there before it creates the next.
void WarMapData::warriorBianShen(const Value& event) { summonWarrior(event); }

void WarMapData::warriorDie(bool isAttack, int index) {
    // The record is marked and stays in its slot; an empty slot is ignored.
    if (auto record = getWarriorData(isAttack, index)) record->setBaseAttribute("IsDead", true);
}

void WarMapData::myRelease() {
    // A second release returns here, so the records are released once, and before the container
    // itself.
    if (isRelease()) return;
    for (const auto& record : m_OwnedWarriors) record->myRelease();
    m_OwnedWarriors.clear();
    DataContainer::myRelease();
}

}  // namespace qorble
