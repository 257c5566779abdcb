#pragma once

// The notice board (ANNOUNCEMENT_VIEW, "AnnouncementLayer.csb"): the notices of the notice
// table that are current by the device clock, by id, each a title block and an info block
// (period and text) stacked in one scroll view. Leaving it by either button opens the home
// screen and starts the tutorial at the role's step. Notices are shown as plain text.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/core/BaseUI.h"

namespace qorble {

class AnnouncementView : public BaseUI {
    PLATFORM_METHODS(AnnouncementView)
  public:
    // A line break follows the character that takes a line past this many bytes.
    static constexpr int kLineBytes = 80;

    AnnouncementView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    // The notice rows current at `nowSeconds`: started before it and ending after it.
    static std::vector<platform::Value> getList(std::int64_t nowSeconds);
    // The text's characters and their byte lengths, by each character's first byte; a
    // character cut off by the end of the text ends there.
    static std::pair<std::vector<std::string>, std::vector<int>> getTextList(std::string_view text);
    // The text with a line break after each character that takes its line past kLineBytes.
    static std::string wrapText(std::string_view text);

    void showList();
    void removeView() override;

  private:
    void leave();

    platform::NodePtr m_titleTemplate;
    platform::NodePtr m_infoTemplate;
};

}  // namespace qorble
