/*
 * Wraps a layout name in a fresh entry for each cell, so ViewConst::keyOf finds no id and
 * BaseUI::onClose does nothing.
 */
#include "app/core/BaseItemUI.h"

namespace qorble {

PLATFORM_DEFINE_METHODS(BaseItemUI, (BaseUI)) {}

BaseItemUI::BaseItemUI(const CreateKey& key, std::string jsonName, platform::Value vData,
                       std::optional<int> zOrder, std::optional<bool> nswallow)
    : BaseUI(key,
             createViewConst("", std::move(jsonName), zOrder.value_or(1), nswallow.value_or(true)),
             std::move(vData)) {}

}  // namespace qorble
