/*
 * Limits a skit to its span of calendar years and copies the card whole, last check outcome
 * included.
 */
#include "model/cards/SkitBaseCard.h"

#include "model/cards/MicSpotBaseCard.h"

namespace model {

bool SkitBaseCard::IsActiveNow(const CardUse& now) const {
    return IsInActiveYears(firstActiveYear, lastActiveYear, now.calendarYear);
}

std::shared_ptr<BaseCard> SkitBaseCard::Clone() const {
    return std::make_shared<SkitBaseCard>(*this);
}

}  // namespace model
