#pragma once

// The guild dungeon's panel: contribution won and damage dealt in short form; a lost battle shows nothing.

#include "app/core/fight/WarResult/WarResultBase.h"

namespace qorble {

class WarResultSociety : public WarResultBase {
    PLATFORM_METHODS(WarResultSociety)
  public:
    using WarResultBase::WarResultBase;

    void initWinUI() override;
};

}  // namespace qorble
