/*
 * Builds the strings and lists that toasts, notices, help pages, avatar pickers and logs display.
 * Table-backed functions filter rows from Cache and sort them by id; the others work purely on
 * their arguments. A work log line passes through parseWorkLog, then workLogValues replaces
 * numbers with names, and workLogText hands the result to the word lookup. Randomness and name
 * lookups are supplied by the caller, so no state is kept here.
 */
#include "app/common/tables/TextTables.h"

#include <algorithm>

#include "app/cache/Cache.h"
#include "app/common/FunctionsWord.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"

namespace qorble::TextTables {

using platform::Value;

namespace {

// Returns the byte count announced by a UTF-8 lead byte. Continuation and invalid bytes count as
// 1, so a caller stepping by this length always moves forward.
std::size_t utf8Length(unsigned char lead) {
    if (lead >= 192 && lead <= 223) return 2;
    if (lead >= 224 && lead <= 239) return 3;
    if (lead >= 240 && lead <= 247) return 4;
    return 1;
}

// The pool must not be empty, because the upper bound would become -1. The result refers into the
// pool, which has to outlive its use.
template <class T>
const T& pick(const std::vector<T>& pool, platform::Random& random) {
    return pool[static_cast<std::size_t>(
        random.nextInt(0, static_cast<std::int64_t>(pool.size()) - 1))];
}

}  // namespace

std::string errorToast(const Value& errorId, const Value& serverMessage, std::int64_t messageId) {
    const Value row = Cache::getErrorMsgById(errorId);
    // A text content wins even over a server message, and is shown without the message id.
    if (row.get("content").isText()) return row.get("content").asText();
    const std::string message =
        serverMessage.isText() || serverMessage.isNumber() ? serverMessage.toText() : "未知错误";
    return message + "(" + std::to_string(messageId) + ")";
}

std::vector<Value> noticesShown(double nowSeconds) {
    std::vector<Value> notices =
        rows::filterRows(Cache::getNoticeBaseData(), [&](const Value& row) {
            const auto start = rows::optNum(row, "starttime");
            const auto end = rows::optNum(row, "endtime");
            // The table's times are divided by 1000 to compare with a clock in seconds. A row
            // missing either bound is never shown.
            return start && end && *start / 1000 < nowSeconds && nowSeconds < *end / 1000;
        });
    rows::sortByField(notices, "id");
    return notices;
}

std::string breakNoticeLines(std::string_view info) {
    std::string out;
    std::size_t width = 0;
    std::size_t at = 0;
    while (at < info.size()) {
        // The cap by the remaining bytes keeps a character cut off at the end of the text from
        // pushing the position past it.
        const std::size_t length =
            std::min(utf8Length(static_cast<unsigned char>(info[at])), info.size() - at);
        out.append(info.substr(at, length));
        at += length;
        width += length;
        // Width is counted in bytes, and breaks fall between characters: 27 three-byte characters
        // reach 81 and break after the 27th, while ASCII text breaks after the 81st letter.
        if (width > 80) {
            out += '\n';
            width = 0;
        }
    }
    return out;
}

std::int64_t randomSex(platform::Random& random) { return random.nextInt(1, 2); }

std::string randomRoleName(std::int64_t sex, platform::Random& random) {
    std::string name;
    const std::vector<std::string> family = SysData::getAllFirstName();
    // An empty pool is skipped without drawing a number, so a seeded sequence depends on which
    // pools have entries.
    if (!family.empty()) name += pick(family, random);
    const std::vector<std::string> given = SysData::getAllLastNameBySex(sex);
    if (!given.empty()) name += pick(given, random);
    return name;
}

HelpPage helpPage(std::int64_t pageId) {
    HelpPage page;
    page.entries = rows::filterRows(Cache::getHelpConfig(), [&](const Value& row) {
        return rows::fieldIs(row, "pageId", static_cast<double>(pageId));
    });
    rows::sortByField(page.entries, "id");
    if (!page.entries.empty()) page.heading = rows::text(page.entries.front(), "title");
    return page;
}

HelpTap helpTap(const Value& entry) {
    HelpTap tap;
    const std::int64_t page = rows::toInt(rows::num(entry, "gotoPage"));
    // A page link takes precedence: an entry with both fields opens the page and its gotoId is
    // ignored. Zero means no target, and with neither set the returned tap does nothing.
    if (page != 0) {
        tap.page = page;
        return tap;
    }
    const std::int64_t jump = rows::toInt(rows::num(entry, "gotoId"));
    if (jump != 0) {
        tap.jump = jump;
        tap.closesView = jump != kJumpKeepingHelpOpen;
    }
    return tap;
}

bool countsAsTap(double dragDistance) { return dragDistance <= 15; }

std::vector<Value> avatarsOfSex(std::int64_t sex) {
    std::vector<Value> avatars = rows::filterRows(Cache::GetAvatarConfig(), [&](const Value& row) {
        return rows::fieldIs(row, "sex", static_cast<double>(sex));
    });
    rows::sortByField(avatars, "id");
    return avatars;
}

int wearStateText(std::int64_t id, std::int64_t wornId, std::string_view ownedList) {
    // Checked before ownership, so the worn item shows as worn even if the owned list lacks it.
    if (id == wornId) return kWornText;
    const auto owned = rows::integerList(ownedList);
    return std::find(owned.begin(), owned.end(), id) != owned.end() ? kWearText : kNotObtainedText;
}

// For example, "10:30|5&7|5003" gives time "10:30", values "5" and "7", and word id 5003. The
// pieces are copied into strings, so the result doesn't depend on the input's lifetime.
std::optional<WorkLogLine> parseWorkLog(std::string_view line) {
    const auto parts = rows::split(line, '|');
    if (parts.size() != 3) return std::nullopt;
    const auto wordId = rows::integer(parts[2]);
    if (!wordId) return std::nullopt;
    WorkLogLine log;
    log.time = std::string(parts[0]);
    // An empty middle part leaves the value list empty rather than holding one blank value.
    if (!parts[1].empty()) {
        for (const std::string_view value : rows::split(parts[1], '&'))
            log.values.emplace_back(value);
    }
    log.wordId = *wordId;
    return log;
}

std::vector<std::string> workLogValues(
    const WorkLogLine& line, const std::function<std::string(std::int64_t)>& currencyName,
    const std::function<std::string(std::int64_t)>& troubleMakerName) {
    std::vector<std::string> values = line.values;
    // Only the second value is ever replaced, so shorter lists are returned as they came. The same
    // happens when that value isn't a number, and a missing callback leaves the number in place.
    if (values.size() < 2) return values;
    const auto number = rows::integer(values[1]);
    if (!number) return values;
    if (line.wordId == 5003 && currencyName) values[1] = currencyName(*number);
    if ((line.wordId == 5005 || line.wordId == 5006) && troubleMakerName) {
        values[1] = troubleMakerName(*number);
    }
    return values;
}

std::string workLogText(const WorkLogLine& line,
                        const std::function<std::string(std::int64_t)>& currencyName,
                        const std::function<std::string(std::int64_t)>& troubleMakerName) {
    platform::Args values;
    for (const std::string& value : workLogValues(line, currencyName, troubleMakerName)) {
        values.emplace_back(value);
    }
    return functions::getWordContent(line.wordId, values);
}

std::vector<std::string> recordParams(const Value& record) {
    std::vector<std::string> params;
    const std::string text = rows::text(record, "params");
    // An absent or empty params gives no values at all, not a single blank one.
    if (text.empty()) return params;
    for (const std::string_view piece : rows::split(text, ';')) params.emplace_back(piece);
    return params;
}

}  // namespace qorble::TextTables
