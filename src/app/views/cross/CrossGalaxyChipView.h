#pragma once

// The galaxy summon prompt (CROSSSGALAXYCHIP_VIEW), a dialog over the summoning page: sure
// sends the galaxy summon and closes, the cancel image closes without sending. Its mark asks
// not to be prompted again today.
//
//   if (!CrossGalaxyChipView::askedNotToday(platform::Clock::localNow())) open the prompt
//
// The per-day key writes month and day without leading zeros, so 11 January and 1 November
// share one key: the stored value is the full date, and only that date is silenced.

#include <string>

#include "app/core/BaseUI.h"
#include "platform/Clock.h"

namespace qorble {

class CrossGalaxyChipView : public BaseUI {
    PLATFORM_METHODS(CrossGalaxyChipView)
  public:
    static constexpr int kPromptText = 2000118;

    CrossGalaxyChipView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    // "201675callGalaxyChip" for 5 July 2016.
    static std::string dayKey(const platform::LocalDateTime& date);
    // "2016-07-05": the value stored under the day's key.
    static std::string dayStamp(const platform::LocalDateTime& date);
    static bool askedNotToday(const platform::LocalDateTime& date);

    bool marked() const { return m_marked; }

    void OnSureClick(const platform::Args& args);
    void OnCancelClick(const platform::Args& args);
    void OnCheckClick(const platform::Args& args);

  private:
    bool m_marked = false;
};

}  // namespace qorble
