#pragma once

// The rule text of a feature by its index 1-10 (RULEINFO_VIEW, layer 6); any other index shows
// an empty text. The picture img_close is its close button: it swells while pressed and a
// release on it closes the view.

#include <optional>
#include <string_view>

#include "app/core/BaseUI.h"

namespace qorble {

class RuleInfoView : public BaseUI {
    PLATFORM_METHODS(RuleInfoView)
  public:
    static constexpr float kPressedScale = 1.1f;

    RuleInfoView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    // The message-table id of a rule index; nothing outside 1-10.
    static std::optional<int> ruleTextId(const platform::Value& index);
};

}  // namespace qorble
