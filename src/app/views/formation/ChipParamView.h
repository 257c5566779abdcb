#pragma once

// The chip attribute summary (CHIPPARAM_VIEW, opened with a monster's id): for sixteen
// attribute types, the sum of the values of the chips that monster wears, in two columns, and
// an explanation below. Drawn once, at opening.
//
//   ViewManager::getInstance().openView(ViewConst::CHIPPARAM_VIEW(), monster["id"]);

#include <map>

#include "app/core/BaseUI.h"

namespace qorble {

class ChipParamView : public BaseUI {
    PLATFORM_METHODS(ChipParamView)
  public:
    ChipParamView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    // Attribute type -> sum of the values of the monster's main-bag chips.
    static std::map<double, double> getAllParams(const platform::Value& monsterId);

  private:
    void showList(const std::map<double, double>& sums);

    platform::NodePtr m_lineTemplate;
    platform::NodePtr m_panelTemplate;
};

}  // namespace qorble
