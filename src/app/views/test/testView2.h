#pragma once

// The name-table dump of the debug tools (TEST_VIEW2, from the markup test screen): rows 378
// to 500 of the random-name table that exist, one a line as "[id][first][last]", in one white
// text the size of the screen.

#include "app/core/BaseUI.h"

namespace qorble {

class testView2 : public BaseUI {
    PLATFORM_METHODS(testView2)
  public:
    static constexpr int kFirstRow = 378;
    static constexpr int kLastRow = 500;

    testView2(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    const std::string& dump() const { return m_dump; }

  private:
    std::string m_dump;
};

}  // namespace qorble
