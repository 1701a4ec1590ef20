#pragma once
// The injuries of the player's wrestlers, per character: every owned card of the person.

#include <cstdint>

namespace model {

class PlayerController;

class Injuries {
  public:
    explicit Injuries(PlayerController& player) : player(player) {}

    // Counts the injuries of the owned wrestlers down by one show.
    void UpdateInjured();
    void HealInjured(int32_t charID);
    // Injures for 2 to 10 shows (one draw), each card with its own injury type.
    void SetInjured(int32_t charID);
    // Injures for duration + 1 shows.
    void SetSkitInjured(int32_t charID, int32_t duration);

  private:
    PlayerController& player;
};

}  // namespace model
