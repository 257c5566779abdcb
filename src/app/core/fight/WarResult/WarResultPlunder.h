#pragma once

// The plunder's panel: the loot's icon by its kind and its amount.

#include "app/core/fight/WarResult/WarResultBase.h"

namespace qorble {

class WarResultPlunder : public WarResultBase {
    PLATFORM_METHODS(WarResultPlunder)
  public:
    using WarResultBase::WarResultBase;

    void initWinUI() override;
    void initLostUI() override;
};

}  // namespace qorble
