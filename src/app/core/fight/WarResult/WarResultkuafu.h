#pragma once

// The cross-server ladder's panel: the points and souls of the match that the cross-server page keeps, and the winning streak; a tap asks the page for its home data again.

#include "app/core/fight/WarResult/WarResultBase.h"

namespace qorble {

class WarResultkuafu : public WarResultBase {
    PLATFORM_METHODS(WarResultkuafu)
  public:
    using WarResultBase::WarResultBase;

    void initWinUI() override;
    void initLostUI() override;
    bool destroyCallback() override;
};

}  // namespace qorble
