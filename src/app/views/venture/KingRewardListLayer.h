#pragma once

// The confirmation of a like level (TRAIN_KING_REWARD_WELFARE, class `KingRewardListLayer`),
// view data {configID = level}, drawn once: the level's cost and the gold of a like, and for
// the levels above it their costs and first three rewards (LIKES_UI_CONFIG). Confirming sends
// TRAIN_SET_LIKES and closes; the like settings below take the answer.

#include <array>
#include <map>
#include <vector>

#include "app/core/BaseUI.h"

namespace qorble {

struct LikesUiRow {
    struct Further {
        const char* costLabel;
        int level;
        int firstSlot;  // item slots firstSlot .. firstSlot + 2
    };
    const char* part;
    const char* costLabel;
    const char* goldLabel;
    std::vector<Further> further;
};
extern const std::map<int, LikesUiRow> LIKES_UI_CONFIG;

class KingRewardListLayer : public BaseUI {
    PLATFORM_METHODS(KingRewardListLayer)
  public:
    static constexpr int kSlotsPerLevel = 3;

    KingRewardListLayer(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnClick_ui_Button_queding(const platform::Args& args);
    void OnClick_ui_Button_queding2(const platform::Args& args);
    void OnClick_ui_Button_quxiao(const platform::Args& args);
    void OnClick_ui_Button_quxiao2(const platform::Args& args);
    void OnClick_ui_Button_close(const platform::Args& args);
    void OnClick_ui_Button_close2(const platform::Args& args);

  private:
    void draw();
    void confirm(const platform::Args& args);
    void cancel(const platform::Args& args);
};

}  // namespace qorble
