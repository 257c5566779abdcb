#pragma once

// The work mode's panel against a non-player team: the award list of the work pass row `num`.

#include "app/core/fight/WarResult/WarResultBase.h"

namespace qorble {

class WarResultWork : public WarResultBase {
    PLATFORM_METHODS(WarResultWork)
  public:
    using WarResultBase::WarResultBase;

    void initWinUI() override;
    void initLostUI() override;
};

}  // namespace qorble
