#pragma once

// A filter of forbidden words, kept by list name ("CHAT", the default, and "NAME").
//
// Words are grouped by their first character: one byte when the word's first byte is below
// 128, else three bytes (the width of a common Chinese character in UTF-8). The groups form one
// word list that every filter shares, so words given to one list are found by every list that
// has a filter; a list without a filter finds nothing.

#include <string>
#include <string_view>
#include <vector>

namespace qorble {

class FilterMsg {
  public:
    // Adds the words to the shared groups.
    explicit FilterMsg(const std::vector<std::string>& words);
    // True as soon as a word of the group of one of the text's characters occurs anywhere in
    // the text.
    bool validate(std::string_view text) const;
    // The text with leading tabs and line breaks stripped, and every occurrence of every word
    // of each group whose first character occurs in it replaced by "**".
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
