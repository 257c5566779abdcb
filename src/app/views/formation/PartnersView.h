#pragma once

// The partner page (PARTNERS_VIEW): the six battle monsters by formation position, each with
// the number of its active intimacies and their total, and the six partner places with the
// player level each opens at. An open empty place blinks and opens the partner chooser; a
// filled one opens the partner's sheet. Redrawn only at opening and by updateView.
//
//   if (auto page = views.getViewAs<PartnersView>(ViewConst::PARTNERS_VIEW())) page->updateView();

#include "app/core/BaseUI.h"

namespace qorble {

class PartnersView : public BaseUI {
    PLATFORM_METHODS(PartnersView)
  public:
    static constexpr int kPlaces = 6;

    PartnersView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void updateView();
    void updateViewFromArgs(const platform::Args&) { updateView(); }
    // The player level place k (1-6) opens at.
    static double openLevel(int place);

  private:
    void showMonsters();
    void showPartners();
    void onPlace(int place);
};

// A monster's stage name, followed by "+" and its evolution level when above 0.
std::string monsterDisplayName(const platform::Value& monster, const platform::Value& stageRow);

}  // namespace qorble
