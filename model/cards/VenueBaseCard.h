#pragma once
// A venue card.

#include <cstdint>
#include <memory>
#include <string>

#include "model/cards/BaseCard.h"
#include "model/show/Attendance.h"

namespace model {

// Kind VENUE; catalogue fields only.
class VenueBaseCard : public BaseCard {
  public:
    int32_t year = 0;
    // Cost of holding a show there.
    int32_t costToPlay = 0;
    // Seats.
    int32_t capacity = 0;
    // "REG" weekly shows only, "P4V" pay-per-views only.
    std::string venueLimit;

    VenueBaseCard() = default;

    int32_t CostToPlay() const override { return costToPlay; }
    std::shared_ptr<BaseCard> Clone() const override;
    // The gate of a show here with that drawing power; duplicate halves the income.
    Attendance GetAttendanceResults(int32_t totaldraw, bool duplicate) const;

    template <class V>
    void Describe(V& v) {
        BaseCard::Describe(v);
        v("year", year, Persist::NotSaved);
        v("costToPlay", costToPlay, Persist::NotSaved);
        v("capacity", capacity, Persist::NotSaved);
        v("venueLimit", venueLimit, Persist::NotSaved);
    }
};

}  // namespace model
