#pragma once

// What the refund screens (equipment and monster, one layout) show, read back for their tests:
// a before | after panel, and the texts of the goods row from left to right.

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/ViewHarness.h"

namespace qorble::refundtest {

// "left | right", "hidden" for a hidden panel.
inline std::string sides(testsupport::ViewHarness& h, std::string_view view, const char* panel) {
    auto p = h.node(view, panel);
    if (!p) return "<no panel>";
    if (!p->isVisible()) return "hidden";
    return testsupport::ViewHarness::textOf(p->getChildByName("l_text_left"), "left") + " | " +
           testsupport::ViewHarness::textOf(p->getChildByName("l_text_right"), "right");
}

inline std::vector<std::string> goods(testsupport::ViewHarness& h, std::string_view view) {
    std::vector<std::pair<float, std::string>> shown;
    for (const auto& item : h.node(view, "scroll_view")->getChildren())
        if (item->isVisible() && item->getName() == "img_item")
            shown.emplace_back(item->getPositionX(), testsupport::ViewHarness::textOf(
                                                         item->getChildByName("l_text_name"), "name"));
    std::sort(shown.begin(), shown.end());
    std::vector<std::string> texts;
    for (auto& [x, t] : shown) texts.push_back(t);
    return texts;
}

}  // namespace qorble::refundtest
