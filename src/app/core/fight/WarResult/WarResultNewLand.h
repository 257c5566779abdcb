#pragma once

// The treasure hunt's panel: the award list of the dungeon row `cid` (row 1 without one).

#include "app/core/fight/WarResult/WarResultBase.h"

namespace qorble {

class WarResultNewLand : public WarResultBase {
    PLATFORM_METHODS(WarResultNewLand)
  public:
    using WarResultBase::WarResultBase;

    void initWinUI() override;
    void initLostUI() override;
};

}  // namespace qorble
