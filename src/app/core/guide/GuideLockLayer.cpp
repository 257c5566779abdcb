/*
 * Lets a touch on the mask hide the lock only once PlayerGuide reports the tutorial over; until
 * then the touch changes nothing here.
 */
#include "app/core/guide/GuideLockLayer.h"

#include "app/core/guide/PlayerGuide.h"

namespace qorble {

PLATFORM_DEFINE_METHODS(GuideLockLayer, (BaseUI)) {
    t.add("OnMaskLayerClick", &GuideLockLayer::OnMaskLayerClick);
}

GuideLockLayer::GuideLockLayer(const CreateKey& key, ViewEntryPtr entry, platform::Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    hideSwallowLayer();
}

void GuideLockLayer::OnMaskLayerClick(const platform::Args&) {
    if (PlayerGuide::getInstance().isGuideOver()) setVisible(false);
}

}  // namespace qorble
