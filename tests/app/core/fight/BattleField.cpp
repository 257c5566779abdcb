/*
 * Plays a battle past its opening and records the attribute changes of its units as lines of text.
 * The constructor sends a fight record through the war fixture, steps one frame so the units'
 * records exist, hooks a probe to them, and plays the two-second start. It then sets the clock to
 * zero and empties the journal, so tests see only what follows. The journal is one list for the
 * whole file, so fields are meant to live one at a time, and reading it empties it. The free
 * functions build record entries and read back what nodes show.
 */
#include "BattleField.h"

#include <cstdio>
#include <map>

#include "app/cache/Cache.h"
#include "app/core/fight/WarMapData.h"
#include "platform/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextAtlas.h"

namespace testsupport {

using platform::Args;
using platform::Value;

namespace {

// One probe serves the units of both sides and uses the event's object ID to tell them apart.
// `lines` and `now` must be set before it listens, as onChange uses both unchecked.
class RecordProbe : public qorble::ClientMessage {
    PLATFORM_METHODS(RecordProbe)
  public:
    std::map<qorble::ObjectId, std::string> names;
    std::vector<std::string>* lines = nullptr;
    std::function<double()> now;
    void onChange(const Args& args) {
        const Value change = args.at(0);
        auto name = names.find(change.get("objectID").asInt());
        // A change from an object that was not registered in `names` is dropped without a line.
        if (name == names.end()) return;
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "%.2f", now());
        lines->push_back(std::string(stamp) + " " + name->second + " " +
                         change.get("attributeName").toText() + "=" +
                         change.get("newValue").toText());
    }
};

}  // namespace

PLATFORM_DEFINE_METHODS(RecordProbe, (qorble::ClientMessage)) {
    t.add("onChange", &RecordProbe::onChange);
}

Value unit(int index, double hp, double maxHp, double anger, int stage) {
    return Value::record({{"index", index},
                          {"monsterStageConfigId", stage},
                          {"hp", hp},
                          {"maxHp", maxHp},
                          {"anger", anger}});
}

// The targets are pushed one by one, so the list keeps the caller's order. Type and round are
// fixed; a test that needs others has to set them on the result.
Value attackOf(bool attacker, int index, std::vector<Value> targets, Value skillId) {
    Value list = Value::table();
    for (auto& t : targets) list.asTable()->push(t);
    return Value::record({{"type", 0},
                          {"round", 1},
                          {"attacker", attacker},
                          {"index", index},
                          {"skillId", skillId},
                          {"targetList", list}});
}

Value target(int index, bool isFriend, double preHp, double descHp, int state) {
    return Value::record({{"index", index},
                          {"friend", isFriend},
                          {"preHp", preHp},
                          {"descHp", descHp},
                          {"addHp", 0},
                          {"state", state}});
}

namespace {
std::vector<std::string> journalLines;  // the probe's sink while a field lives
}

BattleField::BattleField(std::vector<Value> attackers, std::vector<Value> defenders,
                         std::vector<Value> records, int speed,
                         std::vector<std::pair<std::string, Value>> tables,
                         const Value& fields) {
    // The rows go into the cache before the fight record arrives, so the battle built from it can
    // find them.
    for (const auto& [name, table] : tables) qorble::Cache::storeTable(name, table);
    f.pushMaxSpeed(speed);
    Value att = Value::table(), def = Value::table(), list = Value::table();
    for (auto& u : attackers) att.asTable()->push(u);
    for (auto& u : defenders) def.asTable()->push(u);
    for (auto& r : records) list.asTable()->push(r);
    Value record = Value::record({{"fightType", 1},
                                  {"attList", att},
                                  {"defList", def},
                                  {"warRecordList", list},
                                  {"ret_result", 1},
                                  {"ret_star", 3}});
    // Applied over the defaults, so a test can replace an entry, for example {"ret_star", 1}
    // instead of 3. Without a table nothing is changed.
    if (const auto& extra = fields.asTable())
        for (const auto& [key, value] : extra->entries()) record.set(key, value);
    f.reply("FIGHT_CHAPTER", 1, record);
    // Gives the battle a frame to take in the reply; the units' records are looked up right after
    // it.
    f.h.stepFrames(1);
    journalLines.clear();
    auto probe = std::make_shared<RecordProbe>();
    probe->lines = &journalLines;
    // The clock calls back into this field, so the probe depends on the field staying where it is.
    probe->now = [this] { return now(); };
    probe_ = probe;
    // Without war data no unit is watched and the journal stays empty; the constructor does not
    // report it.
    if (auto state = f.war().getCurrentWarData()) {
        for (bool isAttack : {true, false})
            if (const auto side = state->getWarriors(isAttack).asTable())
                side->forEach([&](const platform::Key&, const Value& record) {
                    if (auto r = record.asObjectOf<qorble::WarriorData>()) watch(r);
                });
    }
    // The battle's start: 0.5, the units shown, 1.5 more.
    f.h.stepSeconds(2.0);
    // Until here start_ was 0, so lines written during the opening carry the director's total
    // time. They are thrown away next.
    start_ = platform::Director::getInstance().getTotalTime();
    journalLines.clear();
}

// Lets go of the probe while the field is still whole, before the fixture `f` is torn down.
BattleField::~BattleField() { probe_.reset(); }

// Needs probe_ to be set already. The label is fixed here from the side and the Index, for example
// "def2", and is stored before listening starts so the first change already has a name.
void BattleField::watch(const std::shared_ptr<qorble::WarriorData>& record) {
    auto probe = std::static_pointer_cast<RecordProbe>(probe_);
    probe->names[record->getObjectID()] = std::string(record->isAttack() ? "att" : "def") +
                                          record->getBaseAttribute("Index").toText();
    probe->listenEvent(record->getObjectID(), "warrior_attribute_change", "onChange");
}

// May give null when the slot has no unit; the lookups below pass that on as null, so tests can
// ask about empty slots.
std::shared_ptr<qorble::Warrior> BattleField::unitAt(bool isAttack, int slot) {
    return f.war().getWarriorByIndex(isAttack, slot);
}

std::shared_ptr<qorble::WarriorHitText> BattleField::layerAt(bool isAttack, int slot) {
    auto u = unitAt(isAttack, slot);
    return u ? u->getWarriorLayer() : nullptr;
}

platform::NodePtr BattleField::layerNode(bool isAttack, int slot, std::string_view name) {
    auto layer = layerAt(isAttack, slot);
    return layer ? layer->ui(name) : nullptr;
}

platform::NodePtr BattleField::panelNode(bool isAttack, int slot, std::string_view name) {
    auto u = unitAt(isAttack, slot);
    return u ? u->ui(name) : nullptr;
}

double BattleField::now() const { return platform::Director::getInstance().getTotalTime() - start_; }

void BattleField::step(double seconds) { f.h.stepSeconds(seconds); }

// Hands the lines over and leaves the list empty, so two calls in a row do not return the same
// change twice.
Calls BattleField::journal() { return std::exchange(journalLines, {}); }

// The space before and the "=" after make the match exact: "HP" does not pick up "MaxHP=5". Lines
// of other attributes are lost too, so a test that needs several should take the whole journal
// once.
Calls BattleField::journal(std::string_view attribute) {
    Calls picked;
    for (const auto& line : std::exchange(journalLines, {}))
        if (line.find(" " + std::string(attribute) + "=") != std::string::npos)
            picked.push_back(line);
    return picked;
}

// Climbs from the node to its topmost ancestor, and one hidden link is enough for false. Null
// skips the loop and also gives false.
bool onScreen(const platform::NodePtr& node) {
    for (const platform::Node* n = node.get(); n; n = n->getParent())
        if (!n->isVisible()) return false;
    return node != nullptr;
}

std::string shownText(const platform::NodePtr& node) {
    // Comes first, so a null node also reads as "<hidden>", and the text of a hidden node is not
    // reported.
    if (!onScreen(node)) return "<hidden>";
    if (auto atlas = std::dynamic_pointer_cast<platform::ui::TextAtlas>(node))
        return atlas->getString();
    return "<no text>";
}

// Null and nodes of other types both give an empty string, so a test cannot tell them apart by
// this result.
std::string pictureOf(const platform::NodePtr& node) {
    if (auto sprite = std::dynamic_pointer_cast<platform::ui::Sprite>(node))
        return sprite->getPicture().name;
    if (auto image = std::dynamic_pointer_cast<platform::ui::ImageView>(node))
        return image->getPicture().name;
    return "";
}

std::string childPicture(const platform::NodePtr& node) {
    if (!node || node->getChildren().empty()) return "";
    // Only the first child is looked at; a picture on a later one is not found.
    return pictureOf(node->getChildren().front());
}

}  // namespace testsupport
