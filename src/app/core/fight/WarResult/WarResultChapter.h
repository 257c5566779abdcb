#pragma once

// The campaign pass's panel: gold, experience and (on a first clear) diamonds won, the other rewards as items; a tap hands the chapter record back to the open pass list and queues the star-award and next-chapter questions.

#include "app/core/fight/WarResult/WarResultBase.h"

namespace qorble {

class WarResultChapter : public WarResultBase {
    PLATFORM_METHODS(WarResultChapter)
  public:
    using WarResultBase::WarResultBase;

    void initWinUI() override;
    void initLostUI() override;
    bool destroyCallback() override;
};

}  // namespace qorble
