/*
 * Reads the event record afresh from the view data and adds a global event to each inherited
 * visibility hook.
 */
#include "app/views/discount/DiscountBase.h"

#include "app/utils/FunctionsEvents.h"

namespace qorble {

using platform::Value;

DiscountBase::DiscountBase(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {}

Value DiscountBase::activity() const {
    const Value record = getData().get("activity");
    return record.isTable() ? record : Value::table();
}

void DiscountBase::active() {
    // The inherited step comes first, so listeners hear of it afterwards.
    BaseUI::active();
    functions::dispatchGlobalEvent(kActiveEvent);
}

void DiscountBase::autoHide() {
    BaseUI::autoHide();
    functions::dispatchGlobalEvent(kAutoHideEvent);
}

PLATFORM_DEFINE_METHODS(DiscountBase, (BaseUI)) {}

}  // namespace qorble
