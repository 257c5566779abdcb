/*
 * Bends the time handed to a finite action: ActionEase::update passes its progress through
 * easeValue and gives the result to the inner action's update. The inner action is driven only
 * this way, so its own step is not called here. Start and stop are forwarded so that both run on
 * the same target. The ease lasts as long as the inner action, and its reverse pairs the reversed
 * inner action with the mirrored curve.
 */
#include "platform/ActionEase.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>

namespace platform {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;

// t^rate that keeps its sign for the values outside [0, 1] that an outer ease hands down.
float signedPow(float t, float rate) { return t < 0 ? -std::pow(-t, rate) : std::pow(t, rate); }

// The quarter-period shift makes the wave -1 at t = 0, which lets the elastic curves below meet
// their end points.
float elasticWave(float t, float period) { return std::sin((t - period / 4) * 2 * kPi / period); }

// Lists the curves that read p in easeValue; a new one that does must be added here, or the
// constructor will not check its parameter.
bool takesParameter(EaseCurve curve) {
    switch (curve) {
        case EaseCurve::In:
        case EaseCurve::Out:
        case EaseCurve::InOut:
        case EaseCurve::ElasticIn:
        case EaseCurve::ElasticOut:
        case EaseCurve::ElasticInOut:
            return true;
        default:
            return false;
    }
}

// In and Out swap; In, Out and the InOut curves of rates keep their name.
constexpr std::pair<EaseCurve, EaseCurve> kMirrors[] = {
    {EaseCurve::BackIn, EaseCurve::BackOut},
    {EaseCurve::ElasticIn, EaseCurve::ElasticOut},
    {EaseCurve::SineIn, EaseCurve::SineOut},
    {EaseCurve::ExponentialIn, EaseCurve::ExponentialOut},
};

EaseCurve mirrored(EaseCurve curve) {
    for (const auto& [in, out] : kMirrors) {
        if (curve == in) return out;
        if (curve == out) return in;
    }
    return curve;
}

}  // namespace

float easeValue(EaseCurve curve, float t, float p) {
    // The ends are returned exactly, since some formulas miss them: ExponentialIn at 0 would give
    // 2^-10, about 0.001. Sequence, Spawn and Repeat also test for t == 1 to finish their
    // children.
    if (t == 0 || t == 1) return t;
    switch (curve) {
        case EaseCurve::In:
            return signedPow(t, p);
        case EaseCurve::Out:
            return signedPow(t, 1 / p);
        case EaseCurve::InOut:
            // Two halves that meet at 0.5: with p = 2, t = 0.25 gives 0.5 * 0.5^2 = 0.125 and t =
            // 0.75 gives 1 - 0.125 = 0.875.
            t *= 2;
            return t < 1 ? 0.5f * signedPow(t, p) : 1 - 0.5f * signedPow(2 - t, p);
        case EaseCurve::BackIn:
            return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
        case EaseCurve::BackOut:
            t -= 1;
            return t * t * ((kBackOvershoot + 1) * t + kBackOvershoot) + 1;
        case EaseCurve::BackInOut: {
            const float o = kBackOvershoot * 1.525f;
            t *= 2;
            if (t < 1) return t * t * ((o + 1) * t - o) / 2;
            t -= 2;
            return t * t * ((o + 1) * t + o) / 2 + 1;
        }
        case EaseCurve::ElasticIn:
            t -= 1;
            return -std::pow(2.0f, 10 * t) * elasticWave(t, p);
        case EaseCurve::ElasticOut:
            return std::pow(2.0f, -10 * t) * elasticWave(t, p) + 1;
        case EaseCurve::ElasticInOut:
            t = t * 2 - 1;
            if (t < 0) return -0.5f * std::pow(2.0f, 10 * t) * elasticWave(t, p);
            return 0.5f * std::pow(2.0f, -10 * t) * elasticWave(t, p) + 1;
        case EaseCurve::SineIn:
            return 1 - std::cos(t * kPi / 2);
        case EaseCurve::SineOut:
            return std::sin(t * kPi / 2);
        case EaseCurve::SineInOut:
            return -0.5f * (std::cos(kPi * t) - 1);
        case EaseCurve::ExponentialIn:
            return std::pow(2.0f, 10 * (t - 1));
        case EaseCurve::ExponentialOut:
            return 1 - std::pow(2.0f, -10 * t);
        case EaseCurve::ExponentialInOut:
            t *= 2;
            if (t < 1) return 0.5f * std::pow(2.0f, 10 * (t - 1));
            return 0.5f * (2 - std::pow(2.0f, -10 * (t - 1)));
    }
    return t;
}

std::shared_ptr<ActionEase> ActionEase::create(ActionPtr inner, EaseCurve curve, float parameter) {
    return makeAction<ActionEase>(std::move(inner), curve, parameter);
}

ActionEase::ActionEase(ActionPtr inner, EaseCurve curve, float parameter)
    : ActionInterval(requireFinite(inner, "ease")->getDuration()),
      curve_(curve),
      parameter_(parameter),
      inner_(adoptFinite(inner, "ease")) {
    // NaN fails the first test and infinity the second. Zero must not pass, because the parameter
    // is a divisor in easeValue and in reverse(). Curves without a parameter accept any value.
    if (takesParameter(curve) && !(parameter > 0 && std::isfinite(parameter))) {
        throw std::invalid_argument("ease: the rate or period must be a positive number, not " +
                                    std::to_string(parameter));
    }
}

ActionPtr ActionEase::clone() const { return create(inner_->clone(), curve_, parameter_); }

ActionPtr ActionEase::reverse() const {
    // A reversed In keeps its name with the rate inverted: In at rate 2 becomes In at 0.5, t^0.5,
    // which is what Out at rate 2 computes.
    const bool inverseRate = curve_ == EaseCurve::In || curve_ == EaseCurve::Out;
    return create(inner_->reverse(), mirrored(curve_), inverseRate ? 1 / parameter_ : parameter_);
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    if (inner_->isRunning()) inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) { inner_->update(easeValue(curve_, t, parameter_)); }

}  // namespace platform
