#pragma once
// The main object of the game and its composition root: it makes the game context (catalogue, player
// state, session, sound, the shell's controllers) and hands it to every screen; under the canvas the
// arena ground, the "SafeArea" with every screen, the HUD and the pop-up. Reloading the game
// (reconnect, restore) destroys it and makes a new one.

#include <memory>
#include <string>

#include "engine/core/Routine.h"

namespace engine {
class Image;
class Widget;
}  // namespace engine
namespace model {
class Bundle;
class GameServerClient;
class KeyValueStore;
class PlayerController;
}  // namespace model

namespace shell {

class GameContext;
class GameController;
class GameServer;
class HUDController;
class ServerSync;
class SoundController;
class UIController;
class UIPopUp;
class UITutorial;

class MainScene {
  public:
    // Builds everything under the canvas and shows the Loading screen. The player state is created here
    // over the saved game `store`; it reads nothing until the boot starts it. server (token reports),
    // gameServer (the boot's and the saves' client) and sync (the uploads, which then carry this
    // scene's game) may be null.
    MainScene(engine::Widget* canvas, model::KeyValueStore* store,
              std::shared_ptr<model::GameServerClient> server = nullptr, GameServer* gameServer = nullptr,
              ServerSync* sync = nullptr);
    ~MainScene();
    MainScene(const MainScene&) = delete;
    MainScene& operator=(const MainScene&) = delete;

    // Registers the sound bundle's clips, takes its playlist and starts the music.
    void LoadSounds(const model::Bundle& soundBundle);

    engine::Widget* Root() const { return root; }
    engine::Widget* SafeArea() const { return safeArea; }
    engine::Image* Background() const { return background; }
    // The game context every screen is given.
    GameContext& Context() const { return *context; }
    UIController& UI() const { return *ui; }
    HUDController& HUD() const { return *hud; }
    SoundController& Sound() const;
    model::PlayerController& Player() const;
    GameController& Game() const { return *game; }
    // The pop-up screen.
    UIPopUp& PopUp() const { return *popUp; }
    // The first-play tutorial.
    UITutorial& Tutorial() const { return *tutorial; }

  private:
    // A write to the saved game failed: the pop-up tells the player (once the pop-up is free).
    void SaveFailed(const std::string& reason);
    engine::Routine TellSaveFailed();

    // Declared first: it outlives the screens and controllers that hold references into it.
    std::unique_ptr<GameContext> context;
    engine::Widget* root = nullptr;
    engine::Widget* safeArea = nullptr;
    engine::Image* background = nullptr;
    UIPopUp* popUp = nullptr;
    UITutorial* tutorial = nullptr;
    std::unique_ptr<UIController> ui;
    std::unique_ptr<HUDController> hud;
    std::unique_ptr<GameController> game;
    // The save-failure notice waits to be shown.
    bool saveNoticePending = false;
};

}  // namespace shell
