#include "model/player/PlayerController.h"

namespace model {

namespace {

PlayerController* current = nullptr;

bool HoldsCharacter(const std::vector<std::shared_ptr<Roster>>& loans, int32_t num) {
    for (const auto& loan : loans) {
        if (loan && loan->num == num) return true;
    }
    return false;
}

}  // namespace

PlayerController::PlayerController()
    : Fed1RosterCards(static_cast<size_t>(kRosterSlots)), Fed2RosterCards(static_cast<size_t>(kRosterSlots)) {}

PlayerController* PlayerController::Current() { return current; }

void PlayerController::SetCurrent(PlayerController* controller) { current = controller; }

int32_t PlayerController::CalendarYearNow() {
    return current != nullptr ? current->YearCurrent() : player_keys::kDefaultStartYear;
}

int32_t PlayerController::YearCurrent() const {
    if (year >= 0 && static_cast<size_t>(year) < calendar.years.size()) {
        return calendar.years[static_cast<size_t>(year)].number;
    }
    return startYear + year;
}

bool PlayerController::IsInOtherFed(int32_t num) const {
    return HoldsCharacter(Fed1RosterCards, num) || HoldsCharacter(Fed2RosterCards, num);
}

}  // namespace model
