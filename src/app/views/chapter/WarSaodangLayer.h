#pragma once

// The campaign sweep (FIGHT_SAODAO, class `WarSaodangLayer`) on the shared sweep base: opened
// by the pass list with the first sweep reply, it asks for one more sweep a second after each
// row until `maxCount` rows (the attempts left before the first sweep) are shown. A reply that
// does not succeed adds no row and so ends the run; closing drops the pending request.
//
//   ViewManager::getInstance().openView(ViewConst::FIGHT_SAODAO(), reply);
//   // reply: {type, baseChapterId, passId, leftCount, coin, exp, baseGoods, maxCount, warType}

#include "app/views/common/WarSaoDangBaseUI.h"

namespace qorble {

class WarSaodangLayer : public WarSaoDangBaseUI {
    PLATFORM_METHODS(WarSaodangLayer)
  public:
    WarSaodangLayer(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    // The base's hooks: the next sweep, and the end of the run.
    void animationEnd(const platform::Args& args);
    void saoDandEnd(const platform::Args& args);
    void sendSaoDang();

  private:
    static platform::Value rowOf(const platform::Value& count, const platform::Value& reply);
};

}  // namespace qorble
