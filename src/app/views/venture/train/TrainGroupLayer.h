#pragma once

// The tournament group list (TRAIN_GROUP, class `TrainGroupLayer`): asks TRAIN_GROUP when it is
// built and lists the members of the player's group in the server's order: name, fight power
// as sent, and a button that compares the player's line-up with that member's.

#include <memory>

#include "app/core/BaseUI.h"

namespace qorble {

class CommonScroll;

class TrainGroupLayer : public BaseUI {
    PLATFORM_METHODS(TrainGroupLayer)
  public:
    static constexpr const char* kRowLayout = "TrainGroupListLayer.csb";

    TrainGroupLayer(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;
    void OnClick_ui_Button_close(const platform::Args& args);

  private:
    void fillRow(const platform::NodePtr& row, const platform::Value& member);

    std::shared_ptr<CommonScroll> m_list;
};

}  // namespace qorble
