/*
 * Builds a trie in the constructor, adds failure links to it, and afterwards only reads it. Both
 * queries feed the text's bytes from last to first through step and look at the reached node's
 * longest length. Index 0 is the root and also means "no edge", which is unambiguous because no
 * edge leads back to the root.
 */
#include "app/utils/WordAutomaton.h"

#include <algorithm>
#include <deque>

namespace qorble {

WordAutomaton::WordAutomaton(const std::vector<std::string>& words) : nodes_(1) {
    // The trie of the reversed words.
    for (const std::string& word : words) {
        if (word.empty()) continue;
        std::uint32_t node = 0;
        for (auto it = word.rbegin(); it != word.rend(); ++it) {
            const auto byte = static_cast<unsigned char>(*it);
            std::uint32_t next = child(node, byte);
            if (next == 0) {
                next = static_cast<std::uint32_t>(nodes_.size());
                nodes_.emplace_back();
                // Taken only after emplace_back, which may move the nodes and would leave an
                // earlier reference dangling.
                auto& edges = nodes_[node].next;
                edges.insert(std::lower_bound(edges.begin(), edges.end(),
                                              std::make_pair(byte, std::uint32_t{0})),
                             {byte, next});
                if (node == 0) rootNext_[byte] = next;
            }
            node = next;
        }
        nodes_[node].longest =
            std::max(nodes_[node].longest, static_cast<std::uint32_t>(word.size()));
    }
    // Failure links, breadth first, so that a node's link is final before its children need it.
    std::deque<std::uint32_t> queue;
    // The root's children keep fail at 0; computed like the deeper ones, step from the root would
    // return the node itself.
    for (const auto& [byte, node] : nodes_[0].next) queue.push_back(node);
    while (!queue.empty()) {
        const std::uint32_t node = queue.front();
        queue.pop_front();
        for (const auto& [byte, next] : nodes_[node].next) {
            const std::uint32_t fail = step(nodes_[node].fail, byte);
            nodes_[next].fail = fail;
            // Takes over shorter words ending here. With "abc" and "b", the path "cb" gets 1 from
            // "b", so longestAt on "abc" gives {3, 1, 0}.
            nodes_[next].longest = std::max(nodes_[next].longest, nodes_[fail].longest);
            queue.push_back(next);
        }
    }
}

std::uint32_t WordAutomaton::child(std::uint32_t node, unsigned char byte) const {
    if (node == 0) return rootNext_[byte];
    const auto& edges = nodes_[node].next;
    auto it = std::lower_bound(edges.begin(), edges.end(), std::make_pair(byte, std::uint32_t{0}));
    return it != edges.end() && it->first == byte ? it->second : 0;
}

std::uint32_t WordAutomaton::step(std::uint32_t node, unsigned char byte) const {
    for (;;) {
        if (std::uint32_t next = child(node, byte)) return next;
        if (node == 0) return 0;
        // A failure link leads to a strictly shorter path, so the loop reaches the root at the
        // latest.
        node = nodes_[node].fail;
    }
}

bool WordAutomaton::containsAny(std::string_view text) const {
    if (empty()) return false;
    std::uint32_t node = 0;
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        node = step(node, static_cast<unsigned char>(*it));
        if (nodes_[node].longest) return true;
    }
    return false;
}

void WordAutomaton::longestAt(std::string_view text, std::vector<std::uint32_t>& longest) const {
    // Old contents are dropped, and the size matches the text even when there are no words.
    longest.assign(text.size(), 0);
    if (empty()) return;
    std::uint32_t node = 0;
    for (std::size_t i = text.size(); i-- > 0;) {
        node = step(node, static_cast<unsigned char>(text[i]));
        longest[i] = nodes_[node].longest;
    }
}

}  // namespace qorble
