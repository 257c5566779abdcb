/*
 * Runs the base hook first and then raises a global event for it, so listeners hear of the change
 * after the view's own handling is done.
 */
#include "app/views/activity/ActivityBase.h"

#include "app/utils/FunctionsEvents.h"

namespace qorble {

ActivityBase::ActivityBase(const CreateKey& key, ViewEntryPtr entry, platform::Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {}

void ActivityBase::active() {
    BaseUI::active();
    functions::dispatchGlobalEvent(kActiveEvent);
}

void ActivityBase::autoHide() {
    BaseUI::autoHide();
    functions::dispatchGlobalEvent(kAutoHideEvent);
}

PLATFORM_DEFINE_METHODS(ActivityBase, (BaseUI)) {}

}  // namespace qorble
