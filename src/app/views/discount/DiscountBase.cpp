#include "app/views/discount/DiscountBase.h"

#include "app/common/FunctionsEvents.h"

namespace qorble {

DiscountBase::DiscountBase(const CreateKey& key, ViewEntryPtr entry, platform::Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {}

void DiscountBase::active() {
    BaseUI::active();
    functions::dispatchGlobalEvent(kActiveEvent);
}

void DiscountBase::autoHide() {
    BaseUI::autoHide();
    functions::dispatchGlobalEvent(kAutoHideEvent);
}

PLATFORM_DEFINE_METHODS(DiscountBase, (BaseUI)) {}

}  // namespace qorble
