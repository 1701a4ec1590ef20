/*
 * Edits the two favourites lists held by the PlayerController and hands back the result of its
 * save call. The class keeps only a reference, so the controller must outlive it. The lists are
 * independent, and one id may stand in both.
 */
#include "model/collection/Favorites.h"

#include <algorithm>
#include <vector>

#include "model/player/PlayerController.h"

namespace model {

bool Favorites::AddFavorite(int32_t id) {
    // A listed id is not added twice; the result then comes from SaveUnsaved.
    if (IsFavorite(player, id))
        return player.SaveUnsaved();
    player.FavoriteCards.push_back(id);
    return player.SaveMyFavoriteCards();
}

bool Favorites::AddFavorite2(int32_t id) {
    if (IsFavorite2(player, id))
        return player.SaveUnsaved();
    player.Favorite2Cards.push_back(id);
    return player.SaveMyFavoriteCards();
}

bool Favorites::RemoveFavorite(int32_t id) {
    // Erasing an id that is not listed changes nothing, but the save still runs.
    std::erase(player.FavoriteCards, id);
    return player.SaveMyFavoriteCards();
}

bool Favorites::RemoveFavorite2(int32_t id) {
    std::erase(player.Favorite2Cards, id);
    return player.SaveMyFavoriteCards();
}

bool Favorites::IsFavorite(const PlayerController& player, int32_t id) {
    const auto& list = player.FavoriteCards;
    return std::find(list.begin(), list.end(), id) != list.end();
}

bool Favorites::IsFavorite2(const PlayerController& player, int32_t id) {
    const auto& list = player.Favorite2Cards;
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace model
