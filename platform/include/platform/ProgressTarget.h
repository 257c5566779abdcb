#pragma once

// Something with a percentage that ProgressTo and ProgressFromTo drive (a loading bar, a
// radial progress image). Nodes opt in by deriving from it as well.

namespace platform {

class ProgressTarget {
  public:
    virtual ~ProgressTarget() = default;
    virtual float getPercentage() const = 0;  // 0-100
    virtual void setPercentage(float percentage) = 0;
};

}  // namespace platform
