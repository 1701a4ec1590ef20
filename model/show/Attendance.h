#pragma once
// The gate of one show: crowd label, its modifier, gross ticket income and the venue's cost.

#include <cstdint>
#include <string>

#include "model/core/Fields.h"

namespace model {

// The gate record a venue fills when a show runs; saved with the show.
struct Attendance {
    // 0.25, 0.5, 0.75 or 1.
    float attendanceModifier = 0.0f;
    // The crowd label shown with the results.
    std::string attandanceString;
    // Gross ticket income.
    int32_t cashEarnedGross = 0;
    // What the venue cost.
    int32_t venueCost = 0;

    template <class V>
    void Describe(V& v) {
        v("attendanceModifier", attendanceModifier, Persist::Saved);
        v("attandanceString", attandanceString, Persist::Saved);
        v("cashEarnedGross", cashEarnedGross, Persist::Saved);
        v("venueCost", venueCost, Persist::Saved);
    }

    // Fills the record from the venue's cost and capacity and the drawing power (one draw).
    Attendance& GetAttendance(int32_t cost, int32_t maxCap, int32_t totaldraw, bool duplicate);

    bool operator==(const Attendance&) const = default;
};

}  // namespace model
