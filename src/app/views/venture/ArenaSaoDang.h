#pragma once

// The arena's sweep list (ARENA_SAO_DANG, class `ArenaSaoDang`) on the shared sweep base: it
// asks for the first sweep when built and for the next one a second after each row, until
// `maxCount` rows; after the last it asks for the ladder again so that the screen below
// refreshes. A failed sweep adds no row and so ends the series; a close drops what is pending.
//
//   ViewManager::getInstance().openView(ViewConst::ARENA_SAO_DANG(),
//                                       Value::record({{"warType", 3}, {"maxCount", 3}}));

#include "app/views/common/WarSaoDangBaseUI.h"

namespace qorble {

class ArenaSaoDang : public WarSaoDangBaseUI {
    PLATFORM_METHODS(ArenaSaoDang)
  public:
    ArenaSaoDang(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;
    void animationEnd(const platform::Args& args);
    void saoDandEnd(const platform::Args& args);
};

}  // namespace qorble
