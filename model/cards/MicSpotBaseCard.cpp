/*
 * Decides when a mic spot can be used and whether its pass check succeeds.
 */
#include "model/cards/MicSpotBaseCard.h"

#include "model/core/Random.h"

namespace model {

bool IsInActiveYears(int32_t firstActiveYear, int32_t lastActiveYear, int32_t year) {
    if (firstActiveYear == 0 && lastActiveYear == 0)
        return true;
    // Both end years count as active: 1985 to 1987 admits 1985 and 1987 but not 1988.
    if (year < firstActiveYear)
        return false;
    return lastActiveYear >= year;
}

bool MicSpotBaseCard::IsActiveNow(const CardUse& now) const {
    return IsInActiveYears(firstActiveYear, lastActiveYear, now.calendarYear);
}

std::shared_ptr<BaseCard> MicSpotBaseCard::Clone() const {
    return std::make_shared<MicSpotBaseCard>(*this);
}

// Returns the outcome without storing it in lastCheckPassed; a repeated call on "MEDIUM" or "HARD"
// draws again and may differ.
bool MicSpotBaseCard::GetPassCheck() const {
    if (passCheck == "EASY")
        return true;
    if (passCheck == "MEDIUM")
        return Random::Value() <= 0.75f;
    if (passCheck == "HARD")
        return Random::Value() <= 0.5f;
    return false;
}

}  // namespace model
