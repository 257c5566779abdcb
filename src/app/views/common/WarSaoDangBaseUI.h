#pragma once

// The base of the sweep screens (the campaign pass, arena and endless tower sweeps, all on
// "WarSaoDangLayer.csb"): one reward row per sweep, added one after another, and one second
// after each row a call to the subclass: `animationEnd` (row record) while the row's count is
// below `maxCount`, where the subclass asks for the next sweep, else `saoDandEnd` (row record),
// the end of the run. The base knows nothing of the requests.
//
//   class ArenaSaoDang : public WarSaoDangBaseUI { ...
//       void OnNetMessage(const Value& id, const Value& flag, const Value& data) override {
//           if (id == Value(MsgID::GET_ARENA_SAO_DANG) && flag == Value(1))
//               addSaoDangItem(getAwardData(data.get("autoSign"), badge, exp, items));
//       }
//       void animationEnd(const Args& args) { ArenaService::sendSaoDang(); }
//   };
//
// View data {warType (WAR_TYPE: CHAPTER, ARENA or ABYSS), maxCount (5 when absent)}. A row
// whose count is already shown is dropped, and with it the run. Closing drops the pending
// call, so no sweep is asked for after a close. While a sweep view is open the level-up
// pop-up waits (`__can_not_show_level_update_ui__`).

#include <vector>

#include "app/core/BaseUI.h"

namespace qorble {

class SaodangLayer;

class WarSaoDangBaseUI : public BaseUI {
    PLATFORM_METHODS(WarSaoDangBaseUI)
  public:
    static constexpr const char* kNoLevelUpFlag = "__can_not_show_level_update_ui__";
    static constexpr double kDefaultMaxCount = 5;
    static constexpr float kHookDelay = 1.0f;
    // Beyond this many rows the list keeps its newest row in view.
    static constexpr std::size_t kRowsInView = 2;

    WarSaoDangBaseUI(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    // Adds the row of a record {count, text1, text2, items}; the row, or null when dropped.
    std::shared_ptr<SaodangLayer> addSaoDangItem(const platform::Value& awardData);
    // A row record; a nil count numbers the row by its position.
    static platform::Value getAwardData(const platform::Value& count, const platform::Value& text1,
                                        const platform::Value& text2,
                                        const platform::Value& awards);
    platform::Value getWarType() const;
    double getMaxCount() const;
    const std::vector<platform::Value>& getItemsData() const { return m_ItemsData; }

    void OnClick_ui_btn_get_award(const platform::Args& args);
    void OnClick_ui_btn_close(const platform::Args& args);

  private:
    void showKind();
    void afterRow(const platform::Value& awardData);

    std::vector<platform::Value> m_ItemsData;
};

}  // namespace qorble
