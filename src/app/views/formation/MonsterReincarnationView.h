#pragma once

// Rebirth (MONSTERREINCARNATION_VIEW, opened with a finished monster's record by the evolution
// screen): the monster before and after (stage 1, one more rebirth), a preview of the reborn
// monster in the monster sheet, and the request. The first reply turns the screen to its after
// state for good, with the way back to the evolution screen.
//
//   ViewManager::getInstance().openView(ViewConst::MONSTERREINCARNATION_VIEW(), monster);

#include "app/core/BaseUI.h"

namespace qorble {

class MonsterReincarnationView : public BaseUI {
    PLATFORM_METHODS(MonsterReincarnationView)
  public:
    MonsterReincarnationView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    // A copy of the record as it will be after the rebirth: stage 1 and one more rebirth. The
    // record itself is left alone.
    static platform::Value previewRecord(const platform::Value& monster);

    const platform::Value& monster() const { return m_monster; }
    bool reborn() const { return m_reborn; }

  private:
    void showBefore();
    void showAfter();
    void bind(const std::string& name, std::function<void(MonsterReincarnationView&)> action);

    platform::Value m_monster;
    bool m_reborn = false;
};

}  // namespace qorble
