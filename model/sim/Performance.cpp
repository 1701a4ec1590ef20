/*
 * Rolls the random ratings behind a show; a higher effective value raises both results of a
 * performance roll.
 */
#include "model/sim/Performance.h"

#include "model/core/Random.h"

namespace model::sim {

Performance PerformanceRoll(int32_t effective, int32_t ceiling, int32_t divisor) {
    const int32_t g = Random::RangeInclusive(1, ceiling < 1 ? 1 : ceiling);
    const int32_t r = Random::RangeInclusive(1, 40);
    Performance p;
    // With effective 20 and divisor 4, a draw of 28 rates 20 - 1 - 8 / 4 = 17.
    p.rating = r <= effective ? r : effective - 1 - (r - effective) / divisor;
    p.growth = g <= effective ? g : effective - (g - effective) / divisor - 1;
    return p;
}

int32_t VarianceBand(float average) {
    const float v = Random::Value();
    const auto kept = static_cast<int32_t>(average);
    if (average >= 37.0f)
        return v > 0.75f ? 29 : v > 0.5f ? 32 : kept;
    if (average >= 29.0f)
        return v > 0.75f ? 21 : v > 0.5f ? 24 : kept;
    if (average >= 3.0f)
        return v > 0.75f ? 13 : v > 0.5f ? 1 : kept;
    return kept;
}

}  // namespace model::sim
