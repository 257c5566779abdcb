#include "app/utils/FilterWord.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "app/Runtime.h"
#include "app/utils/WordAutomaton.h"
#include "platform/Utf8.h"

namespace qorble {

namespace {

std::vector<std::string> foldAll(const std::vector<std::string>& words);

struct FilterState {
    std::vector<std::string> words;          // shared by every filter
    std::optional<WordAutomaton> automaton;  // built on first use after the words change
    std::map<std::string, std::unique_ptr<FilterMsg>, std::less<>> filters;

    const WordAutomaton& matcher() {
        if (!automaton) automaton.emplace(foldAll(words));
        return *automaton;
    }
};

FilterState& state() { return Runtime::current().slot<FilterState>(); }

// Characters that show nothing, so that a word split by one reads as the word: soft hyphen,
// joiners and zero-width spaces, direction marks and embeddings, invisible operators, fillers,
// variation selectors, the byte-order mark and tags.
bool isInvisible(char32_t c) {
    return c == 0x00AD || c == 0x034F || c == 0x061C || c == 0x115F || c == 0x1160 ||
           c == 0x17B4 || c == 0x17B5 || (c >= 0x180B && c <= 0x180F) ||
           (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x206F) || c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) ||
           c == 0xFEFF || c == 0xFFA0 || (c >= 0x1D173 && c <= 0x1D17A) ||
           (c >= 0xE0000 && c <= 0xE0FFF);
}

// A text as the filter compares it: ASCII letters in lower case, invisible characters left out.
// For every byte of the result, the bytes of the text it stands for: [from, to).
struct Folded {
    std::string text;
    std::vector<std::uint32_t> from, to;
};

Folded fold(std::string_view text, bool withOrigins) {
    Folded out;
    out.text.reserve(text.size());
    if (withOrigins) {
        out.from.reserve(text.size());
        out.to.reserve(text.size());
    }
    platform::forEachUtf8(text, [&](const platform::Utf8Char& c, std::size_t offset) {
        if (isInvisible(c.codepoint)) return;
        for (std::size_t k = 0; k < c.length; ++k) {
            char byte = text[offset + k];
            if (byte >= 'A' && byte <= 'Z') byte = static_cast<char>(byte - 'A' + 'a');
            out.text.push_back(byte);
            if (withOrigins) {
                out.from.push_back(static_cast<std::uint32_t>(offset));
                out.to.push_back(static_cast<std::uint32_t>(offset + c.length));
            }
        }
    });
    return out;
}

std::vector<std::string> foldAll(const std::vector<std::string>& words) {
    std::vector<std::string> out;
    out.reserve(words.size());
    for (const auto& word : words) out.push_back(fold(word, false).text);
    return out;
}

}  // namespace

FilterMsg::FilterMsg(const std::vector<std::string>& words) {
    auto& s = state();
    s.words.insert(s.words.end(), words.begin(), words.end());
    s.automaton.reset();
}

bool FilterMsg::validate(std::string_view text) const {
    return state().matcher().containsAny(fold(text, false).text);
}

std::string FilterMsg::getFilterStr(std::string_view text) const {
    const std::size_t start = text.find_first_not_of("\t\r\n");
    text = start == std::string_view::npos ? std::string_view() : text.substr(start);
    const Folded folded = fold(text, true);
    std::vector<std::uint32_t> longest;
    state().matcher().longestAt(folded.text, longest);
    // The words found in the folded text are masked where they stand in the text itself.
    std::string out;
    out.reserve(text.size());
    std::size_t copied = 0;
    for (std::size_t i = 0; i < folded.text.size();) {
        if (!longest[i]) {
            ++i;
            continue;
        }
        out.append(text.substr(copied, folded.from[i] - copied));
        out += "**";
        copied = folded.to[i + longest[i] - 1];
        i += longest[i];
    }
    out.append(text.substr(copied));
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
