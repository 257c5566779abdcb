#pragma once

// The tournament's rank rewards (TRAIN_REWARD, class `TrainRewardLayer`): one row per
// TopGameAwardConfig band by `rankMin`, built once: the first two places with their rank
// pictures, the other bands as "min-max" or their single place, the open-ended band as the
// participation reward, each with up to three of its rewards.

#include <memory>

#include "app/core/BaseUI.h"

namespace qorble {

class CommonScroll;

class TrainRewardLayer : public BaseUI {
    PLATFORM_METHODS(TrainRewardLayer)
  public:
    static constexpr const char* kRowLayout = "TrainRewardListLayer.csb";
    static constexpr int kSlots = 3;
    static constexpr int kRulesText = 9000009;

    TrainRewardLayer(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnClick_ui_Button_rule(const platform::Args& args);
    void OnClick_ui_Button_close(const platform::Args& args);

  private:
    void fillRow(const platform::NodePtr& row, const platform::Value& band);

    std::shared_ptr<CommonScroll> m_list;
};

}  // namespace qorble
