/*
 * Turns linear progress into eased progress by choosing a formula for each curve. Most helpers
 * describe the accelerating "in" shape; "out" curves mirror it as 1 - f(1 - t), and InOut joins a
 * half-size copy of each. The ends are answered before any formula runs, so every curve starts at
 * exactly 0 and stops at exactly 1, though the Back curves leave that range in between.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;

// Four parabolas of equal steepness that meet at 1, at t = 1/2.75, 2/2.75 and 2.5/2.75. The added
// constants are the low points of the rebounds: 0.75, 0.9375 and 0.984375.
float BounceOut(float t) {
    if (t < 1 / 2.75f)
        return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float InOut(float t, float (*in)(float)) {
    // With Pow2, t = 0.25 gives 0.5 * 0.5 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875; the
    // halves meet at 0.5.
    return t < 0.5f ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2;
}
float Pow2(float t) {
    return t * t;
}
float Pow3(float t) {
    return t * t * t;
}
float Pow4(float t) {
    return t * t * t * t;
}
float Pow5(float t) {
    return t * t * t * t * t;
}
float Expo(float t) {
    // The power alone never reaches 0: at t = 0 it would be 2^-10, about 0.001.
    return t <= 0 ? 0 : std::pow(2.f, 10 * (t - 1));
}
float Back(float t) {
    // Negative until t passes kBack / (kBack + 1), about 0.63, which makes the pull back before
    // the move.
    return t * t * ((kBack + 1) * t - kBack);
}
float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return Sine(t);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return Pow2(t);
        case Ease::OutQuad:
            return 1 - Pow2(1 - t);
        case Ease::InOutQuad:
            return InOut(t, Pow2);
        case Ease::InCubic:
            return Pow3(t);
        case Ease::OutCubic:
            return 1 - Pow3(1 - t);
        case Ease::InOutCubic:
            return InOut(t, Pow3);
        case Ease::InQuart:
            return Pow4(t);
        case Ease::OutQuart:
            return 1 - Pow4(1 - t);
        case Ease::InOutQuart:
            return InOut(t, Pow4);
        case Ease::InQuint:
            return Pow5(t);
        case Ease::OutQuint:
            return 1 - Pow5(1 - t);
        case Ease::InOutQuint:
            return InOut(t, Pow5);
        case Ease::InExpo:
            return Expo(t);
        case Ease::OutExpo:
            return 1 - Expo(1 - t);
        case Ease::InOutExpo:
            return InOut(t, Expo);
        case Ease::InBack:
            return Back(t);
        case Ease::OutBack:
            return 1 - Back(1 - t);
        case Ease::InOutBack: {
            // Passing Back through InOut would halve its overshoot; this form uses the larger
            // constant c, about 2.59, instead.
            constexpr float c = kBack * 1.525f;
            return t < 0.5f ? (std::pow(2 * t, 2.f) * ((c + 1) * 2 * t - c)) / 2
                            : (std::pow(2 * t - 2, 2.f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
        }
        case Ease::OutBounce:
            return BounceOut(t);
        case Ease::SmoothStep:
            return t * t * (3 - 2 * t);
    }
    // Reached only by a value outside the enum, which is treated as linear.
    return t;
}

}  // namespace engine
