#pragma once
// The running game around the boot: reads the settings (server hosts, account, cipher key and IV,
// folders), makes the web client, the game server and the token reporter, builds the main scene and
// boots it, and rebuilds both when the player reconnects or restores the cloud save.

#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "shell/net/GameService.h"
#include "shell/net/ServerSync.h"

namespace engine {
class App;
class WebClient;
}  // namespace engine
namespace model {
class Bundle;
class KeyValueStore;
class Settings;
}  // namespace model

namespace shell {

class Boot;
class GameServer;
class MainScene;
class SceneBootView;
class WebGameServerClient;

class GameRunner {
  public:
    // Settings read here, besides the server hosts, the account and the cipher:
    //   "tables" (the editor tables folder), "sound" (the sound bundle), "cache" (the bundle cache
    //   folder), "platform" (the object-store folder, "Desktop/").
    // False from Init with a reason when a setting is unusable.
    // store is the saved game; it outlives the runner.
    GameRunner(engine::App& app, model::Settings& settings, model::KeyValueStore& store,
               std::string defaultTables, std::string defaultSound);
    ~GameRunner();
    GameRunner(const GameRunner&) = delete;
    GameRunner& operator=(const GameRunner&) = delete;

    bool Init(std::string* error);
    // Builds the scene and starts its boot.
    void Load();
    // Asks for a rebuild on the next frame (never from inside the scene's own callbacks).
    void RequestRestart() { restartPending = true; }

    MainScene* Scene() const { return scene.get(); }
    Boot* CurrentBoot() const { return boot.get(); }

  private:
    void Unload();
    void Frame();
    engine::Routine Rebuild();

    engine::App& app;
    model::Settings& settings;
    model::KeyValueStore& store;
    std::string defaultTables, defaultSound;
    // The game service of the process and the uploads of the running game (they outlive a rebuild).
    GameService service;
    ServerSync sync{service};
    std::shared_ptr<engine::WebClient> web;
    std::unique_ptr<GameServer> server;
    std::shared_ptr<shell::WebGameServerClient> reporter;
    std::unique_ptr<MainScene> scene;
    std::unique_ptr<SceneBootView> view;
    std::unique_ptr<Boot> boot;
    int hook = 0;
    bool restartPending = false;
    engine::RoutineHandle restartRoutine;
};

}  // namespace shell
