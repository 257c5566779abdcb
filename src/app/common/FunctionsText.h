#pragma once

// The function library's texts and numbers: message texts by id, printf-style formatting that
// never trusts its values, and the short forms of large numbers.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Value.h"

namespace qorble::functions {

// Formats printf-style with dynamic values, safely: conversions are %d %i %u %c %o %x %X
// %e %E %f %F %g %G %s with flags "-+ #0", a width and a precision of at most two digits each,
// and "%%". Values fill the conversions in order; a number given as text fills a number
// conversion. A value that cannot fill its conversion (a text that is no number under %d, a
// number out of the integer range) is shown as its text instead; a conversion without a value
// and anything that is not a valid conversion stay as written; surplus values are ignored.
std::string formatPrintf(std::string_view format, const platform::Args& values);
// The letters of a format's conversions in order ("%02d:%s" gives "ds"); nothing when the
// format holds a "%" that is neither a valid conversion nor "%%".
std::optional<std::string> conversionLetters(std::string_view format);

// The message text of an id (a number or its decimal text) formatted with the values; the id's
// own text, values ignored, when the table lacks it. Values that the table marks as outside
// text are escaped for rich text before they are filled in.
std::string getString(const platform::Value& id, const platform::Args& values = {});
template <class... V>
requires(sizeof...(V) > 0 &&
         (!std::is_same_v<std::remove_cvref_t<V>, platform::Args> && ...)) std::string
    getString(const platform::Value& id, V&&... values) {
    return getString(id, platform::Args{platform::Value(std::forward<V>(values))...});
}
// The message text unformatted, conversions untouched; the id's own text when absent.
std::string getRawString(const platform::Value& id);

// Fills a configuration word text: "&1" takes the first value's text, "&2" the second, and so
// on, for the values up to the first absent one; one list as the only (or first) value gives
// the values instead. Inserted values are never scanned again, so a value holding "&2" stays
// as it is.
std::string fillWordContent(std::string_view content, const platform::Args& values);

// Outside text (chat, horn, mail, notices, names, kick and error messages) is cut to what a
// screen can show before it is laid out: at most maxChars UTF-8 characters, the cut marked by
// an ellipsis. kOutsideNameChars for names, kOutsideTextChars for everything longer.
inline constexpr std::size_t kOutsideTextChars = 1000;
inline constexpr std::size_t kOutsideNameChars = 32;
inline constexpr std::string_view kOutsideTextCut = "…";
std::string boundOutsideText(std::string_view text, std::size_t maxChars = kOutsideTextChars);
// Bounded as above, then escaped to go into rich-text markup as text.
std::string outsideMarkup(std::string_view text, std::size_t maxChars = kOutsideTextChars);

// "零" .. "九" for the numbers 0 to 9; nothing for any other value.
std::optional<std::string> getChineseNum(const platform::Value& digit);

// The UTF-8 characters of a text (a lead byte of 192-223 starts two bytes, 224-239 three,
// 240-247 four, anything else one; the last may be cut short) and its length in bytes.
struct TextList {
    std::vector<std::string> chars;
    std::size_t length = 0;
};
TextList getTextList(std::string_view text);

// Short texts of large numbers: below 10000 the number; then tenths of 万 and of 亿, cut
// toward zero and without a zero decimal (12.3万, 1万, 1.2亿). A value that is no number
// counts as 0.
std::string getFightAbility(const platform::Value& number);
// The number below 1000000; then "%.1f" of 万 below 100000000; then "%.1f" of 亿.
std::string getFormatStr1(const platform::Value& number);
// The number below 10000; then "%.1f" of 万, without a further step.
std::string getFormatStr2(const platform::Value& number);

// The decimal digits of a number, least significant first (empty for 0 and below); nothing
// for a value that is not a finite number.
std::optional<std::vector<int>> getNumList(const platform::Value& number);

}  // namespace qorble::functions
