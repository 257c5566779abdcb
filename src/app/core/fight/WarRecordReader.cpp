/*
 * Walks a battle record once, depth first, and checks each field by the rule table of the map it
 * stands in. checkTable and checkList call each other through checkEntry, and a field without a
 * rule goes to checkAny. Two outcomes are kept apart: a refusal ends the walk and drops the
 * record, while a skipped entry only disappears from its list. Changes travel upwards as return
 * values, where nil means that the part below stands as it was, so copies are made only along the
 * path to a changed list.
 */
#include "app/core/fight/WarRecordReader.h"

#include <array>
#include <cmath>
#include <string_view>

#include "app/core/fight/WarConfig.h"
#include "app/utils/Misc.h"

namespace qorble {

using platform::Key;
using platform::Table;
using platform::TablePtr;
using platform::Value;

namespace {

// Up to this size a double holds every whole number exactly. The bound also keeps the cast to a
// 64-bit integer in checkedWhole within range.
constexpr double kExact = 9007199254740992.0;  // 2^53

// How a known field is read.
enum class Field {
    Number,       // a checked number
    AnyOrNumber,  // anything, but a number must be a checked one (a buff's value)
    Units,        // a list of unit entries
    Processes,    // warRecordList
    Targets,      // a targetList
    Buffs,        // a buffList or nextBuffList
};

// The rules apply only to fields that are present, because checkTable visits the keys of the map
// and not the rows of these arrays. An absent field is never an error here.
struct FieldRule {
    std::string_view name;
    Field field;
};

// The fields playback reads, per kind of table. Slots (`index`) are checked apart.
constexpr std::array kRecordFields{
    FieldRule{"fightType", Field::Number},     FieldRule{"ret_result", Field::Number},
    FieldRule{"ret_star", Field::Number},      FieldRule{"jump", Field::Number},
    FieldRule{"baseChapterId", Field::Number}, FieldRule{"offerLevel", Field::Number},
    FieldRule{"__guide_id__", Field::Number},  FieldRule{"attList", Field::Units},
    FieldRule{"defList", Field::Units},        FieldRule{"endAttList", Field::Units},
    FieldRule{"endDefList", Field::Units},     FieldRule{"warRecordList", Field::Processes},
};
constexpr std::array kUnitFields{
    FieldRule{"monsterStageConfigId", Field::Number},
    FieldRule{"hp", Field::Number},
    FieldRule{"maxHp", Field::Number},
    FieldRule{"anger", Field::Number},
};
// One table serves process records of every type, so a dialogue record whose `targetList` is not a
// list is refused just as an attack would be.
constexpr std::array kProcessFields{
    FieldRule{"type", Field::Number},        FieldRule{"round", Field::Number},
    FieldRule{"skillId", Field::Number},     FieldRule{"hp", Field::Number},
    FieldRule{"nextHp", Field::Number},      FieldRule{"maxHp", Field::Number},
    FieldRule{"anger", Field::Number},       FieldRule{"nextAnger", Field::Number},
    FieldRule{"buffList", Field::Buffs},     FieldRule{"nextBuffList", Field::Buffs},
    FieldRule{"targetList", Field::Targets}, FieldRule{"map", Field::Units},
};
constexpr std::array kTargetFields{
    FieldRule{"preHp", Field::Number},   FieldRule{"descHp", Field::Number},
    FieldRule{"addHp", Field::Number},   FieldRule{"state", Field::Number},
    FieldRule{"anger", Field::Number},   FieldRule{"nextAnger", Field::Number},
    FieldRule{"buffList", Field::Buffs}, FieldRule{"nextBuffList", Field::Buffs},
};
constexpr std::array kBuffFields{
    FieldRule{"buffId", Field::Number},
    FieldRule{"type", Field::Number},
    FieldRule{"value", Field::AnyOrNumber},
};

// Null for a field without a rule, and for number keys. The pointer leads into one of the constant
// arrays above, so it stays valid after the call.
template <std::size_t N>
const FieldRule* ruleOf(const std::array<FieldRule, N>& rules, const Key& key) {
    if (!key.isText()) return nullptr;
    for (const FieldRule& rule : rules)
        if (rule.name == key.text()) return &rule;
    return nullptr;
}

// Entries of a list whose `index` must be a slot.
enum class Entry { Unit, Process, Target, Buff };

const platform::SharedKey& typeKey() {
    static const platform::SharedKey key{"type"};
    return key;
}
const platform::SharedKey& indexKey() {
    static const platform::SharedKey key{"index"};
    return key;
}

// Where the reader is: a chain of frames on the stack, made into a text only for an error line.
struct Where {
    // Both pointers lead to objects of calls that are still running. A Where must not be stored;
    // whoever needs the place later has to turn it into text first, as skip does.
    const Where* parent = nullptr;
    const Key* key = nullptr;  // none: a list position
    std::size_t position = 0;
};

// The chain runs from the innermost frame outwards, so it is gathered first and then read
// backwards. Frames for warRecordList, position 3, targetList and position 2 give
// "warRecordList[3].targetList[2]". A number key is written in brackets like a position.
std::string pathOf(const Where* at) {
    std::vector<const Where*> frames;
    for (; at; at = at->parent) frames.push_back(at);
    std::string text;
    for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
        const Where& w = **it;
        if (!w.key) {
            text += "[" + std::to_string(w.position) + "]";
        } else if (w.key->isText()) {
            if (!text.empty()) text += '.';
            text += w.key->text();
        } else {
            text += "[" + platform::numberToText(w.key->number()) + "]";
        }
    }
    return text.empty() ? "the battle record" : text;
}

// Serves one read only: result_ gathers the outcome during the walk and is moved out at the end,
// so each record needs a new Reader.
class Reader {
  public:
    WarRecordRead read(const Value& data) {
        if (!data.isTable()) {
            refuse("the battle record is not a map");
        } else {
            // The Process argument has no effect at the top, since isRecord selects the record's
            // own rules. The null place is what makes pathOf say "the battle record".
            Value out = checkTable(data, 1, Entry::Process, true, nullptr);
            if (result_.ok()) result_.record = out.isNil() ? data : out;
        }
        if (!result_.ok()) {
            // Lines for skipped entries stay in the result even when the record is refused
            // afterwards.
            result_.record = Value();
            ccerr(result_.refusal);
        }
        return std::move(result_);
    }

  private:
    // Keeps the first reason only. A set refusal is also the stop signal that the loops and visits
    // below test through ok().
    void refuse(const std::string& why) {
        if (result_.ok()) result_.refusal = "battle record refused: " + why;
    }
    void refuseAt(const Where* at, const std::string& why) { refuse(pathOf(at) + " " + why); }
    void skip(const Where* at, const std::string& why) {
        std::string line = "battle record: " + pathOf(at) + " " + why + ", left out";
        ccerr(line);
        result_.skipped.push_back(std::move(line));
    }
    // A true result means that the refusal is already recorded, and the caller must return without
    // going deeper. With a limit of 10, a table at depth 10 passes and one at depth 11 is refused.
    // This also ends the walk through a table that contains itself.
    bool tooDeep(int depth, const Where* at) {
        if (depth <= WarRecordLimits::kDepth) return false;
        refuseAt(at, "nests deeper than " + std::to_string(WarRecordLimits::kDepth));
        return true;
    }

    void checkText(std::string_view text, const Where* at) {
        if (text.size() > WarRecordLimits::kTextBytes)
            refuseAt(at, "is a text of " + std::to_string(text.size()) + " bytes, at most " +
                             std::to_string(WarRecordLimits::kTextBytes));
    }
    // The message names the table and the key's size instead of the key, so an oversized key does
    // not end up in the line.
    void checkKey(const Key& key, const Where* table) {
        if (key.isText() && key.text().size() > WarRecordLimits::kTextBytes)
            refuse(pathOf(table) + " has a key of " + std::to_string(key.text().size()) +
                   " bytes, at most " + std::to_string(WarRecordLimits::kTextBytes));
    }

    // Fields playback does not read: only sizes and nesting.
    void checkAny(const Value& value, int depth, const Where* at) {
        if (value.isText()) {
            checkText(value.textView(), at);
        } else if (value.isTable()) {
            if (tooDeep(depth, at)) return;
            value.asTable()->forEach([&](const Key& key, const Value& item) {
                // After a refusal the remaining visits return at once, so no further work is done
                // on a dropped record.
                if (!result_.ok()) return;
                checkKey(key, at);
                const Where here{at, &key};
                checkAny(item, depth + 1, &here);
            });
        }
    }

    // othersAllowed lets texts, tables and other kinds pass, but never a bad number: NaN, an
    // infinity or a value beyond 2^53 is refused either way.
    void checkNumber(const Value& value, bool othersAllowed, const Where* at) {
        if (value.isNumber()) {
            if (!checkedNumber(value)) refuseAt(at, "is not a usable number");
        } else if (!othersAllowed) {
            refuseAt(at, "is not a number");
        }
    }

    // Checks a list of entries; returns a new list when entries were left out or changed,
    // nil when the list stands as it is.
    Value checkList(const Value& value, int depth, Entry entry, std::size_t limit,
                    const Where* at) {
        const TablePtr& list = value.asTable();
        // size and length differ when some entries are not part of the run of positions, for
        // example when a named key stands beside the entries. An empty table passes, as both are
        // 0.
        if (!list || list->size() != list->length()) {
            refuseAt(at, "is not a list");
            return {};
        }
        if (tooDeep(depth, at)) return {};
        // Counts the entries as they came in, before any is left out: 13 units are refused even if
        // one has a bad slot and only 12 would remain.
        if (list->length() > limit) {
            refuseAt(at, "has " + std::to_string(list->length()) + " entries, at most " +
                             std::to_string(limit));
            return {};
        }
        const auto& items = list->array();
        TablePtr out;  // made on the first change
        for (std::size_t i = 0; i < items.size() && result_.ok(); ++i) {
            const Where here{at, nullptr, i + 1};
            Value replaced;
            bool keep = true;
            if (!items[i].isTable()) {
                skip(&here, "is not a map");
                keep = false;
            } else {
                replaced = checkEntry(items[i], depth + 1, entry, keep, &here);
            }
            const bool changed = !keep || !replaced.isNil();
            // Everything before the first change is copied over here, and later entries are added
            // one by one. With A, B, C and a bad B, nothing is made at A, B starts the list [A],
            // and C makes it [A, C]. Error lines still count by the old list, so C is reported as
            // position 3.
            if (changed && !out) {
                out = std::make_shared<Table>();
                for (std::size_t j = 0; j < i; ++j) out->push(items[j]);
            }
            if (out && keep) out->push(replaced.isNil() ? items[i] : replaced);
        }
        // A list that lost all its entries comes back as an empty table, not as nil, so the caller
        // still puts it in place of the old one.
        return out ? Value(out) : Value();
    }

    // The slot has to be a number: 3 passes, while 0, 7, 2.5 and the text "3" do not.
    static bool isSlot(const Value& index) {
        const auto slot = checkedWhole(index);
        return slot && *slot >= 1 && *slot <= 6;
    }

    Value checkEntry(const Value& value, int depth, Entry entry, bool& keep, const Where* at) {
        if (tooDeep(depth, at)) return {};
        const TablePtr& table = value.asTable();
        bool needsSlot = entry == Entry::Unit || entry == Entry::Target;
        if (entry == Entry::Process) {
            const Value type = table->get(typeKey());
            // A missing type counts as an attack, as in WarOrderAnalysis::createWarProcessOrder;
            // the two must agree, or an attack could be played without a checked slot. A type that
            // is not a number needs no slot here, because checkTable then refuses the record for
            // it.
            needsSlot =
                type.isNil() || (type.isNumber() && type.asNumber() == WAR_PROCESS_TYPE::ATTACK);
        }
        if (needsSlot) {
            const Value index = table->get(indexKey());
            if (!isSlot(index)) {
                skip(at, "has the slot " + index.toText() + ", not 1-6");
                // Leaves before checkTable, so the other fields of a skipped entry are not looked
                // at and a bad number in one of them does not refuse the record.
                keep = false;
                return {};
            }
        }
        return checkTable(value, depth, entry, false, at);
    }

    // The fields of one map; a new map when a list in it changed, nil otherwise.
    Value checkTable(const Value& value, int depth, Entry entry, bool isRecord, const Where* at) {
        TablePtr out;
        value.asTable()->forEach([&](const Key& key, const Value& item) {
            if (!result_.ok()) return;
            checkKey(key, at);
            const FieldRule* rule = nullptr;
            if (isRecord) {
                rule = ruleOf(kRecordFields, key);
            } else {
                switch (entry) {
                    case Entry::Unit:
                        rule = ruleOf(kUnitFields, key);
                        break;
                    case Entry::Process:
                        rule = ruleOf(kProcessFields, key);
                        break;
                    case Entry::Target:
                        rule = ruleOf(kTargetFields, key);
                        break;
                    case Entry::Buff:
                        rule = ruleOf(kBuffFields, key);
                        break;
                }
            }
            // Lives only for this visit; the checks below take its address and use it before the
            // visit ends.
            const Where here{at, &key};
            Value replaced;
            if (!rule) {
                checkAny(item, depth + 1, &here);
            } else {
                switch (rule->field) {
                    case Field::Number:
                        checkNumber(item, false, &here);
                        break;
                    case Field::AnyOrNumber:
                        // Both checks are needed: the first looks only at numbers, the second at
                        // the size of a text or the nesting of a table.
                        checkNumber(item, true, &here);
                        checkAny(item, depth + 1, &here);
                        break;
                    case Field::Units:
                        replaced =
                            checkList(item, depth + 1, Entry::Unit, WarRecordLimits::kUnits, &here);
                        break;
                    case Field::Processes:
                        replaced = checkList(item, depth + 1, Entry::Process,
                                             WarRecordLimits::kProcessRecords, &here);
                        break;
                    case Field::Targets:
                        replaced = checkList(item, depth + 1, Entry::Target,
                                             WarRecordLimits::kTargets, &here);
                        break;
                    case Field::Buffs:
                        replaced =
                            checkList(item, depth + 1, Entry::Buff, WarRecordLimits::kBuffs, &here);
                        break;
                }
            }
            if (!replaced.isNil()) {
                // The copy is made at the first changed list and later ones are set in the same
                // copy. Writing goes to the copy while the visit runs over the source, so the
                // visit is not disturbed. A target left out of one attack thus renews its
                // targetList, that process record, warRecordList and the record itself.
                if (!out) out = value.asTable()->shallowCopy();
                out->set(key, replaced);
            }
        });
        return out ? Value(out) : Value();
    }

    WarRecordRead result_;
};

}  // namespace

// The bound itself passes: 2^53 and -2^53 are accepted, anything beyond is not.
std::optional<double> checkedNumber(const Value& value) {
    if (!value.isNumber()) return std::nullopt;
    const double n = value.asNumber();
    if (!std::isfinite(n) || std::fabs(n) > kExact) return std::nullopt;
    return n;
}

std::optional<std::int64_t> checkedWhole(const Value& value) {
    const auto n = checkedNumber(value);
    // 3.0 gives 3 and 3.5 gives nothing; no value is rounded.
    if (!n || std::floor(*n) != *n) return std::nullopt;
    return static_cast<std::int64_t>(*n);
}

WarRecordRead readWarRecord(const Value& data) { return Reader().read(data); }

}  // namespace qorble
