#pragma once

// The endless tower's five-pass sweep (ENDLESS_SANG_DANG, class `EndLessWarSaoDang`) on the
// shared sweep base: it asks for the first sweep when built and for the next one a second after
// each row, up to five rows; every row shows the courage and stars of GameConfig 1307 and 1310.
// Removed after at least one reply, it raises "open_award_ui" with the last one, whose star
// reward the tower then shows.
//
//   ViewManager::getInstance().openView(ViewConst::ENDLESS_SANG_DANG(), Value::record({{"warType", 5}}));

#include "app/views/common/WarSaoDangBaseUI.h"

namespace qorble {

class EndLessWarSaoDang : public WarSaoDangBaseUI {
    PLATFORM_METHODS(EndLessWarSaoDang)
  public:
    static constexpr int kCourageRow = 1307;
    static constexpr int kStarsRow = 1310;

    EndLessWarSaoDang(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;
    void removeView() override;
    void animationEnd(const platform::Args& args);
    void saoDandEnd(const platform::Args& args);

  private:
    platform::Value m_lastReply;
};

}  // namespace qorble
