#pragma once

// A loading bar: a picture shown from one end up to a percentage of its width (from the left
// by default). Also a ProgressTarget, so ProgressTo and ProgressFromTo drive it. Adapts to the
// picture's size until given a size or nine-slice scaling.

#include <memory>
#include <string>

#include "platform/ProgressTarget.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Widget.h"

namespace platform::ui {

class LoadingBar : public Widget, public ProgressTarget {
    PLATFORM_METHODS(LoadingBar)
  public:
    enum class Direction { Left = 0, Right = 1 };

    static std::shared_ptr<LoadingBar> create(const std::string& name = "", float percent = 0,
                                              TextureResType kind = TextureResType::Local);
    LoadingBar();

    bool loadTexture(const std::string& name, TextureResType kind = TextureResType::Local);
    const Picture& getPicture() const { return picture_; }

    // Clamped to 0-100; NaN counts as 0.
    void setPercent(float percent);
    float getPercent() const { return percent_; }
    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(const Rect& insets) { capInsets_ = insets; }
    const Rect& getCapInsets() const { return capInsets_; }

    // The part of the content rectangle that is filled.
    Rect getFilledRect() const;

    float getPercentage() const override { return percent_; }
    void setPercentage(float percentage) override { setPercent(percentage); }

    Size getVirtualRendererSize() const override { return picture_.size; }

  protected:
    Ptr createCloneInstance() const override;
    void copyProperties(const Node& source) override;

  private:
    Picture picture_;
    float percent_ = 0;
    Direction direction_ = Direction::Left;
    bool scale9_ = false;
    Rect capInsets_;
};

using LoadingBarPtr = std::shared_ptr<LoadingBar>;

}  // namespace platform::ui
