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
    // The streak's rich text in the place of `Text_tips1`; null before a win shows it.
    const std::shared_ptr<RichText>& getTips() const { return m_Tips; }

  private:
    std::shared_ptr<RichText> m_Tips;
};

}  // namespace qorble
