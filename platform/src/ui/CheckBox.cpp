/*
 * Implements a check box built from five pictures: a background and a cross, each with a disabled
 * variant, and a selected background. The picture loaders share one load method that refreshes the
 * size after each attempt. A completed touch flips selected_ and then reports the new state to the
 * event callback. Cloning makes a bare box, and copyProperties carries over pictures, state and
 * callback.
 */
#include "platform/ui/CheckBox.h"

#include "WidgetCallbacks.h"

namespace platform::ui {

PLATFORM_DEFINE_METHODS(CheckBox, (Widget)) {}

std::shared_ptr<CheckBox> CheckBox::create(const std::string& background, const std::string& cross,
                                           TextureResType kind) {
    auto box = std::make_shared<CheckBox>();
    box->loadTextures(background, "", cross, "", "", kind);
    return box;
}

CheckBox::CheckBox() {
    ignoreContentAdaptWithSize(true);
    setTouchEnabled(true);
}

// A picture that was not found still leads to a size refresh, and only the returned flag shows the
// miss.
bool CheckBox::load(Picture& slot, const std::string& name, TextureResType kind) {
    const bool found = PictureSource::load(slot, name, kind);
    updateSizeFromRenderer();
    return found;
}

bool CheckBox::loadTextures(const std::string& background, const std::string& backgroundSelected,
                            const std::string& cross, const std::string& backgroundDisabled,
                            const std::string& crossDisabled, TextureResType kind) {
    bool all = loadTextureBackGround(background, kind);
    // The loader stands to the left of &&, so it runs even after an earlier failure; swapping the
    // operands would skip the remaining pictures.
    all = loadTextureBackGroundSelected(backgroundSelected, kind) && all;
    all = loadTextureFrontCross(cross, kind) && all;
    all = loadTextureBackGroundDisabled(backgroundDisabled, kind) && all;
    return loadTextureFrontCrossDisabled(crossDisabled, kind) && all;
}

bool CheckBox::loadTextureBackGround(const std::string& name, TextureResType kind) {
    return load(background_, name, kind);
}
bool CheckBox::loadTextureBackGroundSelected(const std::string& name, TextureResType kind) {
    return load(backgroundSelected_, name, kind);
}
bool CheckBox::loadTextureFrontCross(const std::string& name, TextureResType kind) {
    return load(cross_, name, kind);
}
bool CheckBox::loadTextureBackGroundDisabled(const std::string& name, TextureResType kind) {
    return load(backgroundDisabled_, name, kind);
}
bool CheckBox::loadTextureFrontCrossDisabled(const std::string& name, TextureResType kind) {
    return load(crossDisabled_, name, kind);
}

void CheckBox::releaseUpEvent() {
    Widget::releaseUpEvent();
    // Flipped before the callback, so a handler reading the box sees the state named by the event:
    // false becomes true and Selected is sent.
    selected_ = !selected_;
    detail::invoke("check box callback", eventCallback_, *this,
                   selected_ ? EventType::Selected : EventType::Unselected);
}

Node::Ptr CheckBox::createCloneInstance() const { return std::make_shared<CheckBox>(); }

void CheckBox::copyProperties(const Node& source) {
    Widget::copyProperties(source);
    const auto* box = dynamic_cast<const CheckBox*>(&source);
    if (!box) return;
    background_ = box->background_;
    backgroundSelected_ = box->backgroundSelected_;
    cross_ = box->cross_;
    backgroundDisabled_ = box->backgroundDisabled_;
    crossDisabled_ = box->crossDisabled_;
    // Assigned directly, so copying a checked box sends no event.
    selected_ = box->selected_;
    // The copy shares the handler's behaviour, but the sender it passes is the copy itself.
    eventCallback_ = box->eventCallback_;
}

}  // namespace platform::ui
