#pragma once
// The progress rules of the achievements over the player's state, and the player's checks that run
// them. None of the checks saves, except CheckAchievements.

#include <cstdint>

#include "model/achievements/Achievement.h"

namespace model {

class KeyValueStore;
class PlayerController;

class AchievementProgress {
  public:
    explicit AchievementProgress(PlayerController& player) : player(player) {}

    // The collection-based check of every achievement, then SaveMyAchievements.
    void CheckAchievements();
    void CheckBasedAchievement(AchievementType achievement);
    void CheckPlayerAchievement(AchievementType achievement);
    void CheckProgressAchievement(AchievementType achievement);
    // Complete achievements of the player whose reward is not yet claimed.
    static int32_t NotClaimed(const PlayerController& player);

    // Recomputes the progress of a collection-based achievement (types 0 to 23) from the player and
    // the flags of the store (may be null); nothing once complete or claimed, or for another type.
    static void CheckBased(Achievement& achievement, const PlayerController& player, KeyValueStore* store);
    // Updates the progress of a play-based achievement (types 24 to 36) from the player's last show
    // and collection; nothing once complete or claimed, or for another type.
    static void CheckPlayer(Achievement& achievement, const PlayerController& player);

  private:
    PlayerController& player;
};

}  // namespace model
