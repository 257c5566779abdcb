#pragma once

// The camp tip after joining the ultimate fight (ULTIMAFIGHTJOINTIP_VIEW, class
// `UltimaFightJoinTipView`): the name of the camp the server placed the player in, "<<name>>".
// Its one button closes it and asks ULTIMAFIGHT_INFO, whose reply takes the entry page on to the
// matching page.
//
//   ViewManager::getInstance().openView(ViewConst::ULTIMAFIGHTJOINTIP_VIEW(), joinReply);  // {camp}

#include "app/core/BaseUI.h"

namespace qorble {

class UltimaFightJoinTipView : public BaseUI {
    PLATFORM_METHODS(UltimaFightJoinTipView)
  public:
    UltimaFightJoinTipView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void setData(const platform::Value& vData) override;
    void OnSureClick(const platform::Args& args);
};

}  // namespace qorble
