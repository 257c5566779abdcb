#include "app/utils/FilterWord.h"

#include <map>
#include <memory>

#include "app/Runtime.h"

namespace qorble {

namespace {

struct FilterState {
    // First character -> the words that begin with it, shared by every filter.
    std::map<std::string, std::vector<std::string>, std::less<>> groups;
    std::map<std::string, std::unique_ptr<FilterMsg>, std::less<>> filters;
};

FilterState& state() { return Runtime::current().slot<FilterState>(); }

std::size_t charWidth(unsigned char first) { return first < 128 ? 1 : 3; }

// The text's characters by the same width rule as the groups.
template <class F>
void eachCharacter(std::string_view text, F&& f) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t width = std::min(charWidth(static_cast<unsigned char>(text[i])), text.size() - i);
        f(text.substr(i, width));
        i += width;
    }
}

void replaceAll(std::string& text, std::string_view word, std::string_view with) {
    if (word.empty()) return;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + with.size())) {
        text.replace(at, word.size(), with);
    }
}

}  // namespace

FilterMsg::FilterMsg(const std::vector<std::string>& words) {
    auto& groups = state().groups;
    for (const auto& word : words) {
        if (word.empty()) continue;
        const std::size_t width = std::min(charWidth(static_cast<unsigned char>(word[0])), word.size());
        groups[word.substr(0, width)].push_back(word);
    }
}

bool FilterMsg::validate(std::string_view text) const {
    const auto& groups = state().groups;
    bool found = false;
    eachCharacter(text, [&](std::string_view c) {
        if (found) return;
        auto group = groups.find(c);
        if (group == groups.end()) return;
        for (const auto& word : group->second) {
            if (text.find(word) != std::string_view::npos) {
                found = true;
                return;
            }
        }
    });
    return found;
}

std::string FilterMsg::getFilterStr(std::string_view text) const {
    const std::size_t start = text.find_first_not_of("\t\r\n");
    std::string out(start == std::string_view::npos ? std::string_view() : text.substr(start));
    const auto& groups = state().groups;
    std::vector<const std::vector<std::string>*> present;
    eachCharacter(out, [&](std::string_view c) {
        auto group = groups.find(c);
        if (group == groups.end()) return;
        for (auto* seen : present)
            if (seen == &group->second) return;
        present.push_back(&group->second);
    });
    for (const auto* words : present)
        for (const auto& word : *words) replaceAll(out, word, "**");
    return out;
}

namespace FilterWord {

void setFilterLib(const std::vector<std::string>& words, std::string_view listName) {
    state().filters[std::string(listName)] = std::make_unique<FilterMsg>(words);
}

bool validate(std::string_view text, std::string_view listName) {
    auto& filters = state().filters;
    auto it = filters.find(listName);
    return it != filters.end() && it->second->validate(text);
}

std::string getFilterStr(std::string_view text, std::string_view listName) {
    auto& filters = state().filters;
    auto it = filters.find(listName);
    return it == filters.end() ? std::string(text) : it->second->getFilterStr(text);
}

}  // namespace FilterWord

}  // namespace qorble
