#pragma once
// The performance roll that rates each wrestler of a match, mic spot or skit, and the variance band
// that closes every segment rating.

#include <cstdint>

namespace model::sim {

// A wrestler's rating and the value handed to his stat's growth operation.
struct Performance {
    int32_t rating = 0;
    int32_t growth = 0;
};

// Draws the growth roll (1 to ceiling, at least 1 to 1) then the performance roll (1 to 40); above
// the effective value e the excess counts only 1/divisor.
Performance PerformanceRoll(int32_t effective, int32_t ceiling, int32_t divisor);
// One draw; keeps the truncated average or replaces it by its band's fixed values.
int32_t VarianceBand(float average);

}  // namespace model::sim
