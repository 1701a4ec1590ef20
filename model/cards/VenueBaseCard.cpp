/*
 * Copies a venue card and works out a show's gate by handing its cost and seats to Attendance.
 */
#include "model/cards/VenueBaseCard.h"

namespace model {

std::shared_ptr<BaseCard> VenueBaseCard::Clone() const {
    return std::make_shared<VenueBaseCard>(*this);
}

Attendance VenueBaseCard::GetAttendanceResults(int32_t totaldraw, bool duplicate) const {
    Attendance gate;
    gate.GetAttendance(costToPlay, capacity, totaldraw, duplicate);
    return gate;
}

}  // namespace model
