/*
 * Connects the parts of one running game, so the player state and catalogue reach the store,
 * server and session through pointers set here. It also counts failed saves and passes them on.
 */
#include "model/game/GameContext.h"

#include "model/net/GameServerClient.h"
#include "model/progress/AchievementProgress.h"
#include "model/store/KeyValueStore.h"

namespace model {

GameContext::GameContext(KeyValueStore* store_, std::shared_ptr<GameServerClient> server_, Session& session_,
                         DataLoader& catalogue_, PlayerController& player_)
    : store(store_), server(std::move(server_)), session(session_), catalogue(catalogue_), player(player_) {
    catalogue.session = &session;
    player.SetStore(store);
    player.SetServer(server);
    player.SetCatalogue(&catalogue);
    player.SetSession(&session);
    PlayerController* p = &player;
    // Captures the player, not the store: StoreInUse() is asked at each check, so the check
    // follows the store then in use.
    player.SetAchievementCheck(
        [p](Achievement& achievement) { AchievementProgress::CheckBased(achievement, *p, p->StoreInUse()); });
    if (store != nullptr) {
        store->SetFailureListener(this, [this](const std::string& reason) {
            ++saveFailures;
            if (onSaveFailed)
                onSaveFailed(reason);
        });
    }
}

GameContext::~GameContext() {
    // The store outlives this context, and its listener captured this, so it must be removed here.
    if (store != nullptr)
        store->RemoveFailureListener(this);
}

Booking GameContext::BookingNow() const {
    Booking booking;
    booking.federation = player.Federation();
    booking.month = player.Month();
    // Points into the player's live shows, so a Booking must not outlive the player or catalogue.
    booking.shows = &player.MyShows;
    booking.templates = &catalogue.showTemplates;
    return booking;
}

}  // namespace model
