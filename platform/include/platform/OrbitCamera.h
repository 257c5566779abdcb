#pragma once

// Turns the node's view camera on a sphere around it, as a 3D engine would; used for card
// flips. The camera's place is kept on the node as an OrbitView (radius, zenith and azimuth in
// degrees) and the node is drawn as seen from there under a parallel projection: a zenith of
// 90 shows it edge on, past 90 its back (mirrored). See Node::setOrbitView for the maths.
//
//   OrbitCamera::create(0.5f, 1, 0, 0, 90, 0, 0)  // half a flip about the vertical axis

#include <memory>

#include "platform/ActionInterval.h"

namespace platform {

class OrbitCamera : public ActionInterval {
  public:
    // A NaN start value (radius, zenith or azimuth) means "where the node's camera is now".
    static std::shared_ptr<OrbitCamera> create(float duration, float radius, float deltaRadius,
                                               float angleZ, float deltaAngleZ, float angleX,
                                               float deltaAngleX);
    OrbitCamera(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                float angleX, float deltaAngleX);

    ActionPtr clone() const override;
    ActionPtr reverse() const override;  // from the end back to the start
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float radius_, deltaRadius_, angleZ_, deltaAngleZ_, angleX_, deltaAngleX_;
    float startRadius_ = 0, startZ_ = 0, startX_ = 0;
};

}  // namespace platform
