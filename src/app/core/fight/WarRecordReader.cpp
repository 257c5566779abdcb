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

template <std::size_t N>
const FieldRule* ruleOf(const std::array<FieldRule, N>& rules, const Key& key) {
    if (!key.isText()) return nullptr;
    for (const FieldRule& rule : rules)
        if (rule.name == key.text()) return &rule;
    return nullptr;
}

// Entries of a list whose `index` must be a slot.
enum class Entry { Unit, Process, Target, Buff };

class Reader {
  public:
    WarRecordRead read(const Value& data) {
        if (!data.isTable()) {
            refuse("the battle record is not a map");
        } else {
            Value out = checkTable(data, 1, Entry::Process, true);
            if (result_.ok()) result_.record = out.isNil() ? data : out;
        }
        if (!result_.ok()) {
            result_.record = Value();
            ccerr(result_.refusal);
        }
        return std::move(result_);
    }

  private:
    struct Segment {
        std::string_view name;  // empty: an index
        std::size_t index = 0;
    };

    // The path of the field being read, as "warRecordList[3].targetList[1].hp".
    std::string path() const {
        std::string text;
        for (const Segment& s : path_) {
            if (s.name.empty()) {
                text += "[" + std::to_string(s.index) + "]";
            } else {
                if (!text.empty()) text += '.';
                text += s.name;
            }
        }
        return text.empty() ? "the battle record" : text;
    }
    void refuse(const std::string& why) {
        if (result_.ok()) result_.refusal = "battle record refused: " + why;
    }
    void refuseHere(const std::string& why) { refuse(path() + " " + why); }
    void skip(const std::string& why) {
        std::string line = "battle record: " + path() + " " + why + ", left out";
        ccerr(line);
        result_.skipped.push_back(std::move(line));
    }

    void checkText(std::string_view text) {
        if (text.size() > WarRecordLimits::kTextBytes)
            refuseHere("is a text of " + std::to_string(text.size()) + " bytes, at most " +
                       std::to_string(WarRecordLimits::kTextBytes));
    }
    void checkKey(const Key& key) {
        if (key.isText() && key.text().size() > WarRecordLimits::kTextBytes)
            refuse(path() + " has a key of " + std::to_string(key.text().size()) +
                   " bytes, at most " + std::to_string(WarRecordLimits::kTextBytes));
    }

    // Fields playback does not read: only sizes and nesting.
    void checkAny(const Value& value, int depth) {
        if (value.isText()) {
            checkText(value.textView());
        } else if (value.isTable()) {
            if (depth > WarRecordLimits::kDepth) {
                refuseHere("nests deeper than " + std::to_string(WarRecordLimits::kDepth));
                return;
            }
            value.asTable()->forEach([&](const Key& key, const Value& item) {
                if (!result_.ok()) return;
                checkKey(key);
                push(key);
                checkAny(item, depth + 1);
                path_.pop_back();
            });
        }
    }

    void push(const Key& key) {
        if (key.isText())
            path_.push_back({key.text(), 0});
        else
            path_.push_back({{}, static_cast<std::size_t>(key.number())});
    }

    void checkNumber(const Value& value, bool othersAllowed) {
        if (value.isNumber()) {
            if (!checkedNumber(value)) refuseHere("is not a usable number");
        } else if (!othersAllowed) {
            refuseHere("is not a number");
        }
    }

    // Checks a list of entries; returns a new list when entries were left out or changed,
    // nil when the list stands as it is.
    Value checkList(const Value& value, int depth, Entry entry, std::size_t limit) {
        if (!value.isTable()) {
            refuseHere("is not a list");
            return {};
        }
        if (depth > WarRecordLimits::kDepth) {
            refuseHere("nests deeper than " + std::to_string(WarRecordLimits::kDepth));
            return {};
        }
        const TablePtr& list = value.asTable();
        if (list->size() != list->length()) {
            refuseHere("is not a list");
            return {};
        }
        if (list->length() > limit) {
            refuseHere("has " + std::to_string(list->length()) + " entries, at most " +
                       std::to_string(limit));
            return {};
        }
        const auto& items = list->array();
        TablePtr out;  // made on the first change
        for (std::size_t i = 0; i < items.size() && result_.ok(); ++i) {
            path_.push_back({{}, i + 1});
            Value replaced;
            bool keep = true;
            if (!items[i].isTable()) {
                skip("is not a map");
                keep = false;
            } else {
                replaced = checkEntry(items[i], depth + 1, entry, keep);
            }
            path_.pop_back();
            const bool changed = !keep || !replaced.isNil();
            if (changed && !out) {
                out = std::make_shared<Table>();
                for (std::size_t j = 0; j < i; ++j) out->push(items[j]);
            }
            if (out && keep) out->push(replaced.isNil() ? items[i] : replaced);
        }
        return out ? Value(out) : Value();
    }

    static bool isSlot(const Value& index) {
        const auto slot = checkedWhole(index);
        return slot && *slot >= 1 && *slot <= 6;
    }

    Value checkEntry(const Value& value, int depth, Entry entry, bool& keep) {
        if (depth > WarRecordLimits::kDepth) {
            refuseHere("nests deeper than " + std::to_string(WarRecordLimits::kDepth));
            return {};
        }
        bool needsSlot = entry == Entry::Unit || entry == Entry::Target;
        if (entry == Entry::Process) {
            const Value type = value.get("type");
            needsSlot =
                type.isNil() || (type.isNumber() && type.asNumber() == WAR_PROCESS_TYPE::ATTACK);
        }
        if (needsSlot && !isSlot(value.get("index"))) {
            skip("has the slot " + value.get("index").toText() + ", not 1-6");
            keep = false;
            return {};
        }
        return checkTable(value, depth, entry, false);
    }

    // The fields of one map; a new map when a list in it changed, nil otherwise.
    Value checkTable(const Value& value, int depth, Entry entry, bool isRecord) {
        TablePtr out;
        value.asTable()->forEach([&](const Key& key, const Value& item) {
            if (!result_.ok()) return;
            checkKey(key);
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
            push(key);
            Value replaced;
            if (!rule) {
                checkAny(item, depth + 1);
            } else {
                switch (rule->field) {
                    case Field::Number:
                        checkNumber(item, false);
                        break;
                    case Field::AnyOrNumber:
                        checkNumber(item, true);
                        checkAny(item, depth + 1);
                        break;
                    case Field::Units:
                        replaced = checkList(item, depth + 1, Entry::Unit, WarRecordLimits::kUnits);
                        break;
                    case Field::Processes:
                        replaced = checkList(item, depth + 1, Entry::Process,
                                             WarRecordLimits::kProcessRecords);
                        break;
                    case Field::Targets:
                        replaced =
                            checkList(item, depth + 1, Entry::Target, WarRecordLimits::kTargets);
                        break;
                    case Field::Buffs:
                        replaced = checkList(item, depth + 1, Entry::Buff, WarRecordLimits::kBuffs);
                        break;
                }
            }
            path_.pop_back();
            if (!replaced.isNil()) {
                if (!out) out = value.asTable()->shallowCopy();
                out->set(key, replaced);
            }
        });
        return out ? Value(out) : Value();
    }

    WarRecordRead result_;
    std::vector<Segment> path_;
};

}  // namespace

std::optional<double> checkedNumber(const Value& value) {
    if (!value.isNumber()) return std::nullopt;
    const double n = value.asNumber();
    if (!std::isfinite(n) || std::fabs(n) > kExact) return std::nullopt;
    return n;
}

std::optional<std::int64_t> checkedWhole(const Value& value) {
    const auto n = checkedNumber(value);
    if (!n || std::floor(*n) != *n) return std::nullopt;
    return static_cast<std::int64_t>(*n);
}

WarRecordRead readWarRecord(const Value& data) { return Reader().read(data); }

}  // namespace qorble
