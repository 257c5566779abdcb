#pragma once

// Eases: an inner finite action driven through a curve of its progress. Every curve gives
// exactly 0 at 0 and 1 at 1; back and elastic curves leave [0, 1] on the way.
//
//   EaseInOut::create(MoveTo::create(0.4f, {0, 5}), 2.0f)
//   EaseBackOut::create(ScaleTo::create(0.4f, 1.0f))

#include <cstdint>
#include <memory>
#include <utility>

#include "platform/ActionInterval.h"

namespace platform {

enum class EaseCurve : std::uint8_t {
    In,     // t^rate
    Out,    // t^(1/rate)
    InOut,  // t^rate on each half, mirrored
    BackIn,
    BackOut,
    BackInOut,
    ElasticIn,  // parameter: the period (0.3 by default)
    ElasticOut,
    ElasticInOut,
    SineIn,
    SineOut,
    SineInOut,
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
};

// The curve at t; `parameter` is the rate of In/Out/InOut and the period of the elastic
// curves, unused by the others.
float easeValue(EaseCurve curve, float t, float parameter);

class ActionEase : public ActionInterval {
  public:
    // Throws std::invalid_argument for a null or endless inner action, or a rate or period that
    // is not a positive finite number.
    static std::shared_ptr<ActionEase> create(ActionPtr inner, EaseCurve curve, float parameter);
    ActionEase(ActionPtr inner, EaseCurve curve, float parameter);

    EaseCurve getCurve() const { return curve_; }
    float getParameter() const { return parameter_; }
    FiniteActionPtr getInnerAction() const { return inner_.handle(); }

    ActionPtr clone() const override;
    // The reversed inner action under the mirrored curve (In and Out swap; a rate becomes
    // 1/rate for In and Out).
    ActionPtr reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  private:
    EaseCurve curve_;
    float parameter_;
    ActionRef<FiniteTimeAction> inner_;
};

// The usual names; each makes an ActionEase: EaseIn::create(inner, rate),
// EaseElasticOut::create(inner) or (inner, period), EaseSineIn::create(inner), ...
template <EaseCurve kCurve>
struct EaseWithRate {
    static std::shared_ptr<ActionEase> create(ActionPtr inner, float rate) {
        return ActionEase::create(std::move(inner), kCurve, rate);
    }
};
template <EaseCurve kCurve>
struct EaseWithPeriod {
    static std::shared_ptr<ActionEase> create(ActionPtr inner, float period = 0.3f) {
        return ActionEase::create(std::move(inner), kCurve, period);
    }
};
template <EaseCurve kCurve>
struct EaseFixed {
    static std::shared_ptr<ActionEase> create(ActionPtr inner) {
        return ActionEase::create(std::move(inner), kCurve, 0);
    }
};

using EaseIn = EaseWithRate<EaseCurve::In>;
using EaseOut = EaseWithRate<EaseCurve::Out>;
using EaseInOut = EaseWithRate<EaseCurve::InOut>;
using EaseBackIn = EaseFixed<EaseCurve::BackIn>;
using EaseBackOut = EaseFixed<EaseCurve::BackOut>;
using EaseBackInOut = EaseFixed<EaseCurve::BackInOut>;
using EaseElasticIn = EaseWithPeriod<EaseCurve::ElasticIn>;
using EaseElasticOut = EaseWithPeriod<EaseCurve::ElasticOut>;
using EaseElasticInOut = EaseWithPeriod<EaseCurve::ElasticInOut>;
using EaseSineIn = EaseFixed<EaseCurve::SineIn>;
using EaseSineOut = EaseFixed<EaseCurve::SineOut>;
using EaseSineInOut = EaseFixed<EaseCurve::SineInOut>;
using EaseExponentialIn = EaseFixed<EaseCurve::ExponentialIn>;
using EaseExponentialOut = EaseFixed<EaseCurve::ExponentialOut>;
using EaseExponentialInOut = EaseFixed<EaseCurve::ExponentialInOut>;

}  // namespace platform
