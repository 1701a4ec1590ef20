/*
 * Gives the show code narrow access to the current player, session, store and template loader.
 * Each function looks its source up afresh on every call and returns a neutral value when there is
 * none.
 */
#include "model/show/ShowContext.h"

#include "model/cards/BaseCard.h"
#include "model/catalogue/DataLoader.h"
#include "model/core/Session.h"
#include "model/player/PlayerController.h"
#include "model/show/Calendar.h"
#include "model/show/ShowTemplates.h"
#include "model/store/KeyValueStore.h"

namespace model::show_context {

int Federation() {
    const PlayerController* player = PlayerController::Current();
    // The -1 fails the range check in Show::TelevisionTitle, so shows then keep their own title.
    return player ? player->Federation() : -1;
}

int CurrentMonth() {
    const PlayerController* player = PlayerController::Current();
    return player ? player->Month() : -1;
}

int CurrentWeekNumber() {
    const auto& week = Session::Get().week;
    return week ? week->number : -1;
}

bool StoredFlag(const std::string& key) {
    KeyValueStore* store = KeyValueStore::Current();
    return store ? store->GetBool(key, false) : false;
}

std::shared_ptr<BaseCard> OwnedCard(int id) {
    const PlayerController* player = PlayerController::Current();
    return player ? player->GetCard(id) : nullptr;
}

const std::vector<std::shared_ptr<Show>>* PlayerShows() {
    const PlayerController* player = PlayerController::Current();
    // Points at the player's own list rather than a copy, so it must not be used after that player
    // is gone.
    return player ? &player->MyShows : nullptr;
}

const ShowTemplates* Templates() {
    const DataLoader* loader = DataLoader::Instance();
    return loader ? &loader->showTemplates : nullptr;
}

}  // namespace model::show_context
