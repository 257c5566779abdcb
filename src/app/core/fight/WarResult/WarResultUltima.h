#pragma once

// The ultimate fight's panel: the winning streak in rich text, gold and soul jade won.

#include <memory>

#include "app/core/fight/WarResult/WarResultBase.h"

namespace qorble {

class RichText;

class WarResultUltima : public WarResultBase {
    PLATFORM_METHODS(WarResultUltima)
  public:
    using WarResultBase::WarResultBase;

    void initWinUI() override;
    void initLostUI() override;

  private:
    std::shared_ptr<RichText> m_Tips;
};

}  // namespace qorble
