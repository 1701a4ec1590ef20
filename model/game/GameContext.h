#pragma once
// Everything one running game shares: the saved game, the client of the game server, the session,
// the catalogue and the player's state. The composition root (the main scene, a test fixture) makes
// the parts and one context over them, and hands it, or the parts an operation needs, to whatever
// needs them; nothing of the model reaches any of them any other way.

#include <functional>
#include <memory>
#include <string>

#include "model/catalogue/DataLoader.h"
#include "model/player/PlayerController.h"
#include "model/rivals/RivalState.h"
#include "model/session/Session.h"

namespace model {

class GameServerClient;
class KeyValueStore;

class GameContext {
  public:
    // Wires the parts to each other (the player state to the store, the server, the catalogue and the
    // session; the catalogue to the session). store is the saved game (it outlives a reload of the
    // game); server may be null (then nothing is reported). The parts must outlive the context.
    GameContext(KeyValueStore* store, std::shared_ptr<GameServerClient> server, Session& session,
                DataLoader& catalogue, PlayerController& player);
    virtual ~GameContext();
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    // The saved game.
    KeyValueStore* const store;
    // Where token reports go.
    const std::shared_ptr<GameServerClient> server;
    // The state screens and the model share between operations (the week being booked, the tutorial …).
    Session& session;
    // The catalogue of the run; filled by the boot.
    DataLoader& catalogue;
    // The player's state.
    PlayerController& player;
    // The rival federations of the run (their split, news, champions and weekly shows).
    rivals::RivalState rivals;

    // What booking a week reads of this game.
    Booking BookingNow() const;

    // Told whenever a write to the saved game fails, with the store's reason (the main scene shows
    // the player kSaveFailedMessage); the player state keeps its unsaved changes for the next save.
    // It must not write to the store.
    std::function<void(const std::string& reason)> onSaveFailed;
    // Writes that failed since the context was made.
    int saveFailures = 0;
};

// What the player is told when the game could not save.
inline constexpr const char* kSaveFailedMessage =
    "Your progress could not be saved.\nEverything saved before is safe, and the game keeps your latest "
    "changes to save them with the next save. Check that your device has free space.";

}  // namespace model
