#pragma once

// The endless tower (ENDLESS_MAIN, class `EndlessMainLayer`): the pass's three fight tiers with
// their recommended power, the run's texts (best stars, pass, difficulty, stars, lives,
// courage, bonuses), inspire, rewards, rules, the five-pass sweep and the reset. It opens on
// its ABYSS_MAIN reply, which replaces its record; fight, inspire, sweep and reset replies are
// merged into the record (only fields it already holds). A waiting star reward (giftSign 1)
// opens STAR_TIPS after ABYSS_MAIN, after a battle ("global_war_end") and after a sweep list
// ("open_award_ui"); the record then drops giftSign and awards, so later merges cannot bring
// them back.
//
//   ViewManager::getInstance().openView(ViewConst::ENDLESS_MAIN());   // sends ABYSS_MAIN first

#include "app/core/BaseUI.h"

namespace qorble {

class EndlessMainLayer : public BaseUI {
    PLATFORM_METHODS(EndlessMainLayer)
  public:
    static constexpr int kMaxPass = 100;
    static constexpr int kTiers = 3;
    static constexpr int kResetPricesRow = 1302;
    static constexpr int kRulesText = 9000001;
    static constexpr int kPassText = 9000004;
    static constexpr int kDifficultyText = 9000005;
    static constexpr int kRecommendText = 9000006;
    static constexpr int kResetText = 9000020;

    EndlessMainLayer(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;
    void removeView() override;

    void refreshAllUI();
    void refreshRunTexts();
    // Opens the star-reward dialog when the record carries giftSign 1.
    static void openAwardUIByGiftSign(const platform::Value& record);
    // The price of the next reset: entry resetCount + 1 of the price list, the last entry when
    // the list is shorter; nil without prices.
    platform::Value nextResetPrice() const;

    void onBtnChallenge(int tier);
    void eventWarEnd(const platform::Args& args);
    void eventOpenAwardUI(const platform::Args& args);
    void OnClick_ui_Button_guwu(const platform::Args& args);
    void OnClick_ui_Button_jiangli(const platform::Args& args);
    void OnClick_ui_Button_guize(const platform::Args& args);
    void OnClick_ui_Button_yijian(const platform::Args& args);
    void OnClick_ui_Button_chongzhi(const platform::Args& args);
    void OnClick_ui_Button_close(const platform::Args& args);

  private:
    void merge(const platform::Value& reply);
};

}  // namespace qorble
