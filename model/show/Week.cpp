/*
 * Finds the show for a week: the booked one when showID is a valid index into booking.shows,
 * otherwise a clone of the template.
 */
#include "model/show/Calendar.h"
#include "model/show/Show.h"
#include "model/show/ShowTemplates.h"

namespace model {

std::shared_ptr<Show> Week::GenerateShow(const Booking& booking) const {
    if (!booking.templates) {
        return nullptr;
    }
    auto show = booking.templates->Find(booking.month, showTypeID, number);
    // Find returns the shared template itself, so the caller gets a clone.
    return show ? show->Clone(number, booking.federation) : nullptr;
}

std::shared_ptr<Show> Week::GetShow(const Booking& booking) const {
    const auto* shows = booking.shows;
    if (shows && showID >= 0 && static_cast<size_t>(showID) < shows->size()) {
        return (*shows)[static_cast<size_t>(showID)];
    }
    if (showTypeID == -1) {
        return nullptr;
    }
    return GenerateShow(booking);
}

}  // namespace model
