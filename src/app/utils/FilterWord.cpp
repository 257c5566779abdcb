#include "app/utils/FilterWord.h"

#include <map>
#include <memory>
#include <optional>

#include "app/Runtime.h"
#include "app/utils/WordAutomaton.h"

namespace qorble {

namespace {

struct FilterState {
    std::vector<std::string> words;          // shared by every filter
    std::optional<WordAutomaton> automaton;  // built on first use after the words change
    std::map<std::string, std::unique_ptr<FilterMsg>, std::less<>> filters;

    const WordAutomaton& matcher() {
        if (!automaton) automaton.emplace(words);
        return *automaton;
    }
};

FilterState& state() { return Runtime::current().slot<FilterState>(); }

}  // namespace

FilterMsg::FilterMsg(const std::vector<std::string>& words) {
    auto& s = state();
    s.words.insert(s.words.end(), words.begin(), words.end());
    s.automaton.reset();
}

bool FilterMsg::validate(std::string_view text) const {
    return state().matcher().containsAny(text);
}

std::string FilterMsg::getFilterStr(std::string_view text) const {
    const std::size_t start = text.find_first_not_of("\t\r\n");
    text = start == std::string_view::npos ? std::string_view() : text.substr(start);
    std::vector<std::uint32_t> longest;
    state().matcher().longestAt(text, longest);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (longest[i]) {
            out += "**";
            i += longest[i];
        } else {
            out.push_back(text[i++]);
        }
    }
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
