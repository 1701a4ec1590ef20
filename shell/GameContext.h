#pragma once
// The game context as the screens see it: the model's parts (saved game, server client, session,
// catalogue, player state) plus the sound and the shell's controllers. The main scene makes it and
// hands it to every screen's constructor; a screen keeps it as `context`.

#include <functional>
#include <memory>

#include "model/game/GameContext.h"
#include "shell/SoundController.h"

namespace shell {

class GameController;
class GameServer;
class HUDController;
class ServerSync;
class UIController;

// The parts the main scene's context owns (a base, so that they exist before the context over them).
struct GameParts {
    model::Session ownedSession;
    model::DataLoader ownedCatalogue;
    model::PlayerController ownedPlayer;
};

class GameContext : private GameParts, public model::GameContext {
  public:
    // gameServer and sync may be null (headless tests without a server).
    GameContext(model::KeyValueStore* store, std::shared_ptr<model::GameServerClient> server,
                GameServer* gameServer = nullptr, ServerSync* sync = nullptr);
    ~GameContext() override;

    // Music and sound effects.
    SoundController sound;
    // The game server's client of the boot and the saves; may be null.
    GameServer* const gameServer;
    // The uploads of the player's state and the device check; may be null (nothing is uploaded).
    ServerSync* const sync;
    // The controllers of the main scene; set once the scene has made them (screens are made first,
    // so a screen reads these when it is built or shown, never in its constructor).
    UIController* ui = nullptr;
    HUDController* hud = nullptr;
    GameController* game = nullptr;
    // Plays the show being booked (the show setup sets it while it exists; the tutorial's pop-up
    // starts its scripted show through it).
    std::function<void()> playBookedShow;
};

}  // namespace shell
