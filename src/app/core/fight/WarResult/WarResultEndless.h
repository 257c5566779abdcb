#pragma once

// The endless tower's panel: courage and stars won, the rewards; a tap opens the inspire page unless the battle was won and its no-reminder-today choice holds.

#include "app/core/fight/WarResult/WarResultBase.h"

namespace qorble {

class WarResultEndless : public WarResultBase {
    PLATFORM_METHODS(WarResultEndless)
  public:
    using WarResultBase::WarResultBase;

    void initWinUI() override;
    void initLostUI() override;
    bool destroyCallback() override;
};

}  // namespace qorble
