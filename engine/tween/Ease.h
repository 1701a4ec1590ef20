#pragma once
// Easing curves for tweens.

namespace engine {

// The easing curves a tween can follow.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    SmoothStep,
};

// Evaluates an easing curve at t in [0, 1] (t is clamped); 0 maps to 0 and 1 to 1.
float Evaluate(Ease ease, float t);

}  // namespace engine
