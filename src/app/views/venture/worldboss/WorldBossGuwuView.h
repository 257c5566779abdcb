#pragma once

// The world boss's inspire dialog (WORLDBOSSGUWU_VIEW, class `WorldBossGuwuView`): the normal and
// the special inspire with their bonus, price and gift (game configuration 2001-2006). One
// inspire per opening of the boss: the view data is the boss data's `inspire_type`, and anything
// but 0 (absent included) means it was used, which both buttons answer with text 3000085. The
// inspire reply shows the gift and closes the dialog.
//
//   ViewManager::getInstance().openView(ViewConst::WORLDBOSSGUWU_VIEW(), Value(0));

#include <optional>
#include <string>

#include "app/core/BaseUI.h"

namespace qorble {

class WorldBossGuwuView : public BaseUI {
    PLATFORM_METHODS(WorldBossGuwuView)
  public:
    static constexpr int kBonusText = 3000079;
    static constexpr int kPriceText = 3000080;
    static constexpr int kGiftText = 3000081;
    static constexpr int kUsedText = 3000085;

    WorldBossGuwuView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    // The price entry and the gift list as the cost text's markup.
    static std::string costText(const std::string& price, const std::string& gift);
    // The small currency icon's number of a currency id; nothing beyond currencies 1-4.
    static std::optional<int> iconNumber(const std::string& currencyId);

    void OnGuwuClick(const platform::Args& args);
    void OnHighGuwuClick(const platform::Args& args);
    void OnCloseClick(const platform::Args& args);

  private:
    void inspire(int type);
};

}  // namespace qorble
