#pragma once

// A filter of forbidden words, kept by list name ("CHAT", the default, and "NAME").
//
// The words form one list that every filter shares, so words given to one list are found by
// every list that has a filter; a list without a filter finds nothing. Matching walks the
// text once, whatever the number of words (WordAutomaton), and finds a word behind characters
// of any UTF-8 width, in any case of its ASCII letters ("BAD" for "bad") and with characters
// that show nothing inside it (a zero-width space, a soft hyphen, a joiner).

#include <string>
#include <string_view>
#include <vector>

namespace qorble {

class FilterMsg {
  public:
    // Adds the words to the shared list.
    explicit FilterMsg(const std::vector<std::string>& words);
    // True when a word of the shared list occurs anywhere in the text.
    bool validate(std::string_view text) const;
    // The text with leading tabs and line breaks stripped and every occurrence of a word
    // replaced by "**". Where words overlap, the leftmost wins, and of those starting at one
    // place the longest.
    std::string getFilterStr(std::string_view text) const;
};

namespace FilterWord {

inline constexpr std::string_view kChat = "CHAT";
inline constexpr std::string_view kName = "NAME";

// Builds the filter of a list.
void setFilterLib(const std::vector<std::string>& words, std::string_view listName = kChat);
// False, and the text unchanged, while the list has no filter.
bool validate(std::string_view text, std::string_view listName = kChat);
std::string getFilterStr(std::string_view text, std::string_view listName = kChat);

}  // namespace FilterWord

}  // namespace qorble
