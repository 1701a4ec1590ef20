#pragma once
// Everything one running game shares: the saved game, the client of the game server, the session,
// the catalogue and the player's state. The composition root (the main scene, a test fixture) makes
// one and hands it, or the parts an operation needs, to whatever needs them.

#include <memory>

#include "model/catalogue/DataLoader.h"
#include "model/core/Session.h"
#include "model/player/PlayerController.h"
#include "model/rivals/RivalState.h"

namespace model {

class GameServerClient;
class KeyValueStore;

class GameContext {
  public:
    // store is the saved game (it outlives a reload of the game, so it is not owned); server may be
    // null (then nothing is reported).
    explicit GameContext(KeyValueStore* store, std::shared_ptr<GameServerClient> server = nullptr);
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
    DataLoader catalogue;
    // The player's state; reads nothing until started.
    PlayerController player;
    // The rival federations of the run (their split, news, champions and weekly shows).
    rivals::RivalState rivals;
};

}  // namespace model
