/*
 * Builds each cloud record afresh from the player's current state on every call, leaving the
 * formats to CloudRecords and keeping no copy itself.
 */
#include "model/cloud/PlayerCloud.h"

#include "model/cloud/CloudRecords.h"
#include "model/player/PlayerController.h"

namespace model {

std::string PlayerCloud::GetCardsString() const {
    return CloudRecords::CardsString(player.OwnedCards());
}

std::string PlayerCloud::GetStatsString() const {
    return CloudRecords::StatsString(player.GetWrestlers());
}

std::string PlayerCloud::GetShowsString() const {
    return CloudRecords::ShowsString(player.MyShows);
}

}  // namespace model
