#pragma once
// The cloud copy's records of the player's state.

#include <string>

namespace model {

class PlayerController;

class PlayerCloud {
  public:
    explicit PlayerCloud(const PlayerController& player) : player(player) {}

    // Text ids of the owned cards joined with ",".
    std::string GetCardsString() const;
    // One entry of eleven numbers per owned wrestler, joined with ",".
    std::string GetStatsString() const;
    // Every show as a compact record, packed (gzip and Base64).
    std::string GetShowsString() const;

  private:
    const PlayerController& player;
};

}  // namespace model
