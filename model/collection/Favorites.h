#pragma once
// The player's two favourites lists (FavoriteCards and Favorite2Cards). Each change saves both lists;
// false when the store refused them.

#include <cstdint>

namespace model {

class PlayerController;

class Favorites {
  public:
    explicit Favorites(PlayerController& player) : player(player) {}

    bool AddFavorite(int32_t id);
    bool AddFavorite2(int32_t id);
    bool RemoveFavorite(int32_t id);
    bool RemoveFavorite2(int32_t id);
    // The card is on the player's first (second) list.
    static bool IsFavorite(const PlayerController& player, int32_t id);
    static bool IsFavorite2(const PlayerController& player, int32_t id);

  private:
    PlayerController& player;
};

}  // namespace model
