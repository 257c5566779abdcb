#pragma once

// The guild hall (UNIONMAIN_VIEW): the guild record as the guild menu last loaded it, and the
// entries to the dungeon, research and shop. It stays open beneath the pages opened from it,
// so it also takes the notice reply for the notice popup.
//
//   ViewManager::getInstance().openView(ViewConst::UNIONMAIN_VIEW());
//
// It refills on "global_union_info_change" and re-reads its badges on "global_red_union".
// While the record is not loaded (no level) it shows the layout's defaults and the dungeon
// entry does nothing.

#include "app/core/BaseUI.h"

namespace qorble {

class UnionMainView : public BaseUI {
    PLATFORM_METHODS(UnionMainView)
  public:
    // GameConfig row of the guild level that opens the dungeon entry.
    static constexpr int kDungeonLevelConfig = 1102;

    UnionMainView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnCloseClick(const platform::Args& args);
    void OnDungeonClick(const platform::Args& args);
    void OnResearchClick(const platform::Args& args);
    void OnShopClick(const platform::Args& args);
    void OnTechClick(const platform::Args& args);
    void OnUnionInfoChange(const platform::Args& args);
    void OnRedUnion(const platform::Args& args);
    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

  private:
    void fill();
    void refreshBadges();
};

}  // namespace qorble
