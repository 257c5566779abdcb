/*
 * Holds the player's profile, union data and a few loose values, one PlayerState per runtime. Role
 * fields sit in a tracked record, so each write through the setters or initPlayerData dispatches
 * an event named "global_role_data_" plus the field. Union data and the loose values are plain and
 * change without an event. Server replies enter through initPlayerData, initPlayerUnioinData and
 * updatePlayerUnionGiftState, and the getters read whatever was stored last.
 */
#include "app/cache/Player.h"

#include <array>
#include <string_view>

#include "app/Runtime.h"
#include "app/utils/ToString.h"

namespace qorble::Player {

using platform::Key;

namespace {

constexpr std::string_view kRoleEvent = "global_role_data";

// The order in which a role record is copied in.
constexpr std::array<std::string_view, 26> kCopiedFields = {"id",
                                                            "name",
                                                            "fight",
                                                            "vipLevel",
                                                            "vipExp",
                                                            "exp",
                                                            "money",
                                                            "coin",
                                                            "badge",
                                                            "fatigue",
                                                            "influenceId",
                                                            "lastFatigueUpdateTime",
                                                            "maxArenaPkTime",
                                                            "arenaPkTime",
                                                            "icon",
                                                            "lastPkUpdateTime",
                                                            "userId",
                                                            "level",
                                                            "soul",
                                                            "nowEnergy",
                                                            "chipCount",
                                                            "newPlayerHelp",
                                                            "iconStr",
                                                            "titleStr",
                                                            "title",
                                                            "sex"};

// Taken from the reply's `influence` record, unlike the fields of the next list, which stand in
// the reply itself. initPlayerUnioinData puts both into one flat union record, so a name used in
// both lists would be overwritten by the second.
constexpr std::array<std::string_view, 17> kInfluenceFields = {
    "passId", "id",        "minFight", "leaderName", "roleCount", "leaderId",
    "level",  "icon",      "fullExp",  "fight",      "place",     "notice",
    "exp",    "chapterId", "percent",  "name",       "maxCount"};
constexpr std::array<std::string_view, 6> kUnionReplyFields = {
    "contribution", "pkCount", "needMoney", "canBuyCount", "buyCount", "position"};

// Gives the fields a value to read before the first role record arrives. iconStr, titleStr, title
// and sex are copied later but have no default here, so they start as nil.
Value defaultRole() {
    return Value::record({{"id", 0},
                          {"name", ""},
                          {"fight", 0},
                          {"level", 0},
                          {"vipLevel", 0},
                          {"vipExp", 0},
                          {"exp", 0},
                          {"money", 0},
                          {"coin", 0},
                          {"badge", 0},
                          {"soul", 0},
                          {"fatigue", 0},
                          {"influenceId", 0},
                          {"lastFatigueUpdateTime", ""},
                          {"maxArenaPkTime", ""},
                          {"arenaPkTime", ""},
                          {"icon", ""},
                          {"lastPkUpdateTime", ""},
                          {"userId", 0},
                          {"nowEnergy", 1},
                          {"chipCount", 0},
                          {"newPlayerHelp", 0}});
}

// The default role is wrapped already filled, so creating the state raises no events.
struct PlayerState {
    std::shared_ptr<functions::TrackedRecord> role =
        functions::trackData(defaultRole(), std::string(kRoleEvent));
    Value unionRecord = Value::table();
    Value accname = "";
    Value serverScope = 0;
    Value danLevel = 0;
    Value preDanLevel = 0;
};

PlayerState& state() { return Runtime::current().slot<PlayerState>(); }

Value roleField(std::string_view field) { return state().role->get(Key(field)); }
// The role setters and initPlayerData write through here, which is what makes their changes reach
// listeners. Writing to the inner record directly would skip the event.
void setRoleField(std::string_view field, const Value& value) {
    state().role->set(Key(field), value);
}

// A set is a table whose keys are the members, each with the value true.
Value newSet() { return Value::table(); }

}  // namespace

// Shares the live record: writes made through the returned pointer dispatch events just as the
// setters do.
std::shared_ptr<functions::TrackedRecord> role() { return state().role; }
// The union table is created once and then changed in place, so a handle taken here also shows
// later replies.
Value unionData() { return state().unionRecord; }

// Makes one getter and setter pair for each entry of QORBLE_PLAYER_ROLE_FIELDS. A new plain role
// field belongs in that list; to be filled from the server's role record it must also be in
// kCopiedFields.
#define QORBLE_PLAYER_DEFINE(getter, setter, field) \
    Value getter() { return roleField(field); }     \
    void setter(const Value& value) { setRoleField(field, value); }
QORBLE_PLAYER_ROLE_FIELDS(QORBLE_PLAYER_DEFINE)
#undef QORBLE_PLAYER_DEFINE

Value getOwnedHead() { return roleField("iconStr"); }
Value getOwnedTitle() { return roleField("titleStr"); }
Value getSex() { return roleField("sex"); }

// The union getters give nil until a reply with an `influence` record has been stored.
Value getUnionLevel() { return state().unionRecord.get("level"); }
Value getUnionRoleCount() { return state().unionRecord.get("roleCount"); }
Value getUnionMaxRoleCount() { return state().unionRecord.get("maxCount"); }
Value getUnionName() { return state().unionRecord.get("name"); }
Value getUnionExp() { return state().unionRecord.get("exp"); }
Value getUnionFullExp() { return state().unionRecord.get("fullExp"); }
Value getUnionContribution() { return state().unionRecord.get("contribution"); }
Value getUnionPosition() { return state().unionRecord.get("position"); }

// This value and the three after it live beside the role record, so setting them raises no event
// and initPlayerData leaves them alone.
Value getAccName() { return state().accname; }
void setAccName(const Value& value) { state().accname = value; }
Value getServerScope() { return state().serverScope; }
void setServerScope(const Value& value) { state().serverScope = value; }
Value getDanLevel() { return state().danLevel; }
void setDanLevel(const Value& value) { state().danLevel = value; }
Value getPreDanLevel() { return state().preDanLevel; }
void setPreDanLevel(const Value& value) { state().preDanLevel = value; }

void initPlayerData(const Value& data) {
    const Value record = data.get("role");
    if (!record.isTable()) return;
    // Every listed field is written, so one missing from the record becomes nil instead of keeping
    // its old value, and each write fires its event even if nothing changed. Events follow the
    // list's order: a listener on `fight` still reads the old `level`, which is copied later.
    for (std::string_view field : kCopiedFields) setRoleField(field, record.get(Key(field)));
}

// Maps a currency id to its role field: with fatigue at 120, id 4 gives 120. Unlisted ids give 0,
// as does a field that is nil or holds no number. A new currency needs its own case here.
double getMoneyByBaseId(const Value& moneyId) {
    std::string_view field;
    switch (moneyId.toInt().value_or(0)) {
        case 1:
            field = "money";
            break;
        case 2:
            field = "coin";
            break;
        case 3:
            field = "badge";
            break;
        case 4:
            field = "fatigue";
            break;
        case 12:
            field = "chipCount";
            break;
        default:
            return 0;
    }
    return roleField(field).toNumber().value_or(0);
}

void initPlayerUnioinData(const Value& data) {
    const Value influence = data.get("influence");
    // Without an `influence` record nothing is written, not even the fields that stand in the
    // reply itself.
    if (!influence.isTable()) return;
    const Value& record = state().unionRecord;
    // Fields absent from the reply are overwritten with nil. The chapter and pass sets are not in
    // either list and so survive this update.
    for (std::string_view field : kInfluenceFields)
        record.set(Key(field), influence.get(Key(field)));
    for (std::string_view field : kUnionReplyFields) record.set(Key(field), data.get(Key(field)));
}

// Turns the two id lists into sets, so a membership test is a single lookup and repeated ids
// collapse into one entry. A list missing from the reply gives an empty set, which clears the
// earlier one.
void updatePlayerUnionGiftState(const Value& data) {
    Value chapters = newSet();
    if (const auto list = data.get("roleChapterIdList").asTable()) {
        list->forEach([&](const Key&, const Value& id) {
            // Chapter ids keep their own kind as key, while pass ids below are turned into text. A
            // chapter sent as the number 3 is found under 3, a pass sent as 3 under its text.
            if (auto key = id.toKey()) chapters.set(*key, true);
        });
    }
    Value passes = newSet();
    if (const auto list = data.get("rolePassIdList").asTable()) {
        list->forEach([&](const Key&, const Value& id) {
            if (auto text = idText(id)) passes.set(Key(*text), true);
        });
    }
    // New tables replace the old sets, so a set fetched before this call does not change; read it
    // again from the union record.
    state().unionRecord.set("chapterIdList", chapters);
    state().unionRecord.set("passIdList", passes);
}

}  // namespace qorble::Player
