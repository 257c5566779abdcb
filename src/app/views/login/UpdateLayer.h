#pragma once

// The hot update's progress screen (UPDATE_LAYER, layer 1000): one text, "Text_Percent", with
// the package size and the share downloaded, then "解压中" and "解压完成". The view manager
// never closes it; the update manager removes it when the next check starts. At most one lives.
//
//   UpdateLayer::getInstance()->updatePercent("Downloading...\n512K/1024K (50.0%)");  // 1.0M 50%

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/BaseUI.h"

namespace qorble {

class UpdateLayer : public BaseUI {
    PLATFORM_METHODS(UpdateLayer)
  public:
    UpdateLayer(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    // The live layer; opened when there is none. Null when it cannot be opened (no view root).
    static std::shared_ptr<UpdateLayer> getInstance();
    // Removes the live layer, if any, and forgets it.
    static void destroyLive();
    // This layer leaves the screen (and is forgotten when it is the live one).
    void destroy() override;

    // Shows the progress of the host's text (a number counts as its digits).
    void updatePercent(const platform::Value& text);

    // Every maximal run of decimal digits in the text, in order.
    static std::vector<std::string> getUpdateData(std::string_view text);
    // What the layer shows for the host's text.
    static std::string percentText(std::string_view text);
};

}  // namespace qorble
