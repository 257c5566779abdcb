#pragma once

// The world boss's panel: damage dealt in short form, gold and soul jade won; a lost battle shows nothing.

#include "app/core/fight/WarResult/WarResultBase.h"

namespace qorble {

class WarResultWorldBoss : public WarResultBase {
    PLATFORM_METHODS(WarResultWorldBoss)
  public:
    using WarResultBase::WarResultBase;

    void initWinUI() override;
};

}  // namespace qorble
