#pragma once

// Text tables: server error toasts, notices and their line breaks, random role names, help
// pages, titles and avatars, and the value lists that the work log and the guild news give to
// their `Word` lines.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Random.h"
#include "platform/Value.h"

namespace qorble::TextTables {

// ---- ShowTipsConfig ----
// The toast of a failed reply: the row's content, else the server's message (or "未知错误"),
// "(", the message id and ")".
std::string errorToast(const platform::Value& errorId, const platform::Value& serverMessage,
                       std::int64_t messageId);

// ---- NoticeConfig ----
// The notices whose window holds the clock strictly (start / 1000 < now < end / 1000), by id.
std::vector<platform::Value> noticesShown(double nowSeconds);
// A notice body with line breaks: the UTF-8 characters' byte counts add up, and once the width
// passes 80 a line break follows that character and the width starts again.
std::string breakNoticeLines(std::string_view info);

// ---- RandomNameConfig ----
// A sex, 1 or 2 with equal chances.
std::int64_t randomSex(platform::Random& random);
// A family name from the whole pool and a given name of the sex, joined without a separator;
// a part whose pool is empty is left out.
std::string randomRoleName(std::int64_t sex, platform::Random& random);

// ---- HelpConfig ----
struct HelpPage {
    std::string heading;                   // the title of the page's first entry
    std::vector<platform::Value> entries;  // by id ascending
};
HelpPage helpPage(std::int64_t pageId);
// What tapping an entry does: open a page, or start a jump (and close the help view unless the
// jump is 20020).
struct HelpTap {
    std::optional<std::int64_t> page;
    std::optional<std::int64_t> jump;
    bool closesView = false;
};
inline constexpr std::int64_t kJumpKeepingHelpOpen = 20020;
HelpTap helpTap(const platform::Value& entry);
// A tap on an entry counts only when the list moved no more than 15 points since the touch.
bool countsAsTap(double dragDistance);

// ---- TitleConfig, AvatarConfig ----
// The avatars of a sex, by id.
std::vector<platform::Value> avatarsOfSex(std::int64_t sex);
// The state button of a title or head: worn (5000051), wear (5000052) for one whose id is in
// the ";"-joined owned list, not obtained (5000053).
inline constexpr int kWornText = 5000051;
inline constexpr int kWearText = 5000052;
inline constexpr int kNotObtainedText = 5000053;
int wearStateText(std::int64_t id, std::int64_t wornId, std::string_view ownedList);

// ---- Values for Word lines ----
// A work log line from the server: "<time>|<values joined by &>|<word id>"; nothing unless it
// has three parts and a numeric word id.
struct WorkLogLine {
    std::string time;
    std::vector<std::string> values;
    std::int64_t wordId = 0;
};
std::optional<WorkLogLine> parseWorkLog(std::string_view line);
// The values a work log line fills in: value 2 of line 5003 becomes the name of the currency
// it numbers, value 2 of lines 5005 and 5006 the name of the trouble-maker it numbers.
std::vector<std::string> workLogValues(
    const WorkLogLine& line, const std::function<std::string(std::int64_t)>& currencyName,
    const std::function<std::string(std::int64_t)>& troubleMakerName);
// The text of a work log line: its `Word` line filled with workLogValues.
std::string workLogText(const WorkLogLine& line,
                        const std::function<std::string(std::int64_t)>& currencyName,
                        const std::function<std::string(std::int64_t)>& troubleMakerName);
// The values of a guild news or fight log record: its `params` split at ";".
std::vector<std::string> recordParams(const platform::Value& record);

}  // namespace qorble::TextTables
