/*
 * Turns drawing power and one random roll into a crowd label, an income modifier and the gross
 * income of a show, overwriting the record it is called on.
 */
#include "model/show/Attendance.h"

#include "model/core/Random.h"

namespace model {

Attendance& Attendance::GetAttendance(int32_t cost, int32_t maxCap, int32_t totaldraw, bool duplicate) {
    int tier = 0;
    for (int threshold : {120, 110, 100, 90, 80, 70, 60}) {
        // The highest threshold passed wins: a draw of 95 gives tier 4 and rolls of 5 to 13; 60 or
        // less gives tier 0.
        if (totaldraw > threshold) {
            tier = (threshold - 50) / 10;
            break;
        }
    }
    const int roll = tier + Random::RangeInclusive(1, 9);
    if (roll <= 1) {
        attendanceModifier = 0.25f;
        attandanceString = "Poor Attendance";
    } else if (roll <= 3) {
        attendanceModifier = 0.5f;
        attandanceString = duplicate ? "Poor Attendance" : "Decent Crowd";
    } else if (roll <= 7) {
        attendanceModifier = 0.75f;
        attandanceString = duplicate ? "Decent Crowd" : "Great Crowd";
    } else {
        attendanceModifier = 1.0f;
        attandanceString = duplicate ? "Great Crowd" : "Sold Out!";
    }
    // The capacity is divided as an integer: 1055 at 0.75 for a duplicate gives 105 x 0.75 x 0.5,
    // cut to 39.
    cashEarnedGross = static_cast<int32_t>(static_cast<float>(maxCap / 10) * attendanceModifier *
                                           (duplicate ? 0.5f : 1.0f));
    venueCost = cost;
    return *this;
}

}  // namespace model
