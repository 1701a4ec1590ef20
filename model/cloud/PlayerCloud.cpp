// The player's records of the cloud copy.

#include "model/cloud/CloudRecords.h"
#include "model/player/PlayerController.h"

namespace model {

std::string PlayerController::GetCardsString() const {
    return CloudRecords::CardsString(myCards);
}

std::string PlayerController::GetStatsString() const {
    return CloudRecords::StatsString(GetWrestlers());
}

std::string PlayerController::GetShowsString() const {
    return CloudRecords::ShowsString(MyShows);
}

}  // namespace model
