#pragma once

// The screen lock of the tutorial (GUIDE_LOCK, z-order 199): a clear mask over every page and
// prompt while the tutorial runs. Battle views (z-orders 200-400) and the other guide layers lie
// above it and stay usable. A touch on it does nothing while the tutorial runs; once the
// tutorial is over, it hides the lock.
//
//   ViewManager::getInstance().openView(ViewConst::GUIDE_LOCK());   // the tutorial's lockScreen

#include "app/core/BaseUI.h"

namespace qorble {

class GuideLockLayer : public BaseUI {
    PLATFORM_METHODS(GuideLockLayer)
  public:
    GuideLockLayer(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnMaskLayerClick(const platform::Args& args);
};

}  // namespace qorble
