#include "model/cards/SkitBaseCard.h"

#include "model/cards/MicSpotBaseCard.h"
#include "model/player/PlayerController.h"

namespace model {

bool SkitBaseCard::IsActiveNow() const {
    return IsInActiveYears(firstActiveYear, lastActiveYear, PlayerController::CalendarYearNow());
}

std::shared_ptr<BaseCard> SkitBaseCard::Clone() const {
    return std::make_shared<SkitBaseCard>(*this);
}

}  // namespace model
