#pragma once

// Finds many words in a text in one pass, in time linear in the text whatever the number of
// words: an Aho-Corasick automaton over the words' bytes.
//
//   WordAutomaton words({"坏蛋", "bad"});
//   words.containsAny("é坏蛋");            // true
//   std::vector<std::uint32_t> longest;
//   words.longestAt("a bad", longest);    // longest == {0, 0, 3, 0, 0}
//
// Matching is on bytes. UTF-8 needs nothing more: a character's lead byte never equals a
// continuation byte, so a word of whole characters can only match at a character boundary of
// the text, whatever the widths of the characters before it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qorble {

class WordAutomaton {
  public:
    // Empty words are ignored.
    explicit WordAutomaton(const std::vector<std::string>& words);

    bool empty() const { return nodes_.size() == 1; }
    // True when any word occurs in the text.
    bool containsAny(std::string_view text) const;
    // For every byte position of the text, the length of the longest word that begins there
    // (0 for none).
    void longestAt(std::string_view text, std::vector<std::uint32_t>& longest) const;

  private:
    // The automaton is built over the reversed words and run from the text's end: the longest
    // reversed word ending at a position is then the longest word beginning there.
    struct Node {
        std::vector<std::pair<unsigned char, std::uint32_t>> next;  // sorted by byte
        std::uint32_t fail = 0;
        std::uint32_t longest = 0;  // longest word that is a suffix of this node's path
    };
    std::uint32_t child(std::uint32_t node, unsigned char byte) const;  // 0 when none
    std::uint32_t step(std::uint32_t node, unsigned char byte) const;

    std::vector<Node> nodes_;
    std::uint32_t rootNext_[256] = {};  // the root's transitions, dense: most steps end there
};

}  // namespace qorble
