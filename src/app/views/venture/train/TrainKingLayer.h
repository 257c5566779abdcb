#pragma once

// The tournament champion's page (TRAIN_KING, class `TrainKingLayer`), opened request-first
// from the home screen's champion building: the champion's name and figure, the likes received,
// the current like level with the gold a like brings, and the like button (TRAIN_CLICK_GIFT;
// off once `state` is 1). The champion data is shared with the like settings
// (TRAIN_KING_WELFARE), which merge their replies into the same table.
//
// The page stays hidden until a success answers its own request; a failure answering its own
// request closes it while it is still hidden. Closing goes to the home screen.

#include "app/core/BaseUI.h"

namespace qorble {

class TrainKingLayer : public BaseUI {
    PLATFORM_METHODS(TrainKingLayer)
  public:
    static constexpr const char* kLikeSuffix = "点赞";

    TrainKingLayer(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    void OnClick_ui_Button_click(const platform::Args& args);
    void OnClick_ui_Button_rank(const platform::Args& args);
    void OnClick_ui_Button_shop(const platform::Args& args);
    void OnClick_ui_Button_welfare(const platform::Args& args);
    void OnClick_ui_Button_close(const platform::Args& args);

  private:
    void refresh();
};

}  // namespace qorble
