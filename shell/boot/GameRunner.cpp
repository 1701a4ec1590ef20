/*
 * Builds, drives and tears down the running game. Init turns the settings into the web client,
 * server and reporter and installs the frame hook; it has to succeed before Load, which uses the
 * server. Load then makes the scene, the view and the boot, each relying on the ones before it,
 * and Unload takes them down in reverse. Each frame the hook runs the game service, polls the web
 * client and turns a restart request into a routine that calls Unload and Load again. The service,
 * sync, web client and server survive that rebuild.
 */
#include "shell/boot/GameRunner.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/app/App.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/gfx/Sprites.h"
#include "engine/platform/Platform.h"
#include "engine/web/ServerAddress.h"
#include "engine/web/WebClient.h"
#include "shell/net/WebGameServerClient.h"
#include "model/bundle/Bundle.h"
#include "model/catalogue/DataLoader.h"
#include "model/codec/Helper.h"
#include "model/core/Settings.h"
#include "model/net/GameServerClient.h"
#include "model/player/PlayerController.h"
#include "model/tables/ColourSchemeTable.h"
#include "shell/GameContext.h"
#include "shell/MainScene.h"
#include "shell/UIController.h"
#include "shell/boot/Boot.h"
#include "shell/boot/DataPictures.h"
#include "shell/boot/SceneBootView.h"
#include "shell/net/GameServer.h"
#include "shell/net/GameService.h"
#include "shell/net/ServerSync.h"

namespace shell {

namespace {
// A file that cannot be opened gives an empty text here, so it is the caller's parser that meets
// the missing file.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}
}  // namespace

GameRunner::GameRunner(engine::App& app_, model::Settings& settings_, model::KeyValueStore& store_,
                       std::string tables, std::string sound)
    : app(app_),
      settings(settings_),
      store(store_),
      defaultTables(std::move(tables)),
      defaultSound(std::move(sound)) {}

GameRunner::~GameRunner() {
    // Stops a waiting Rebuild first, since it would otherwise run against members that are being
    // destroyed.
    engine::Routines::StopAll(this);
    // Quitting: a change the store refused before gets one more try.
    if (scene && scene->Player().HasUnsaved() && !scene->Player().SaveUnsaved())
        std::fprintf(stderr, "ringside-game: quitting with progress the saved game could not take\n");
    Unload();
    // hook stays 0 until Init succeeds, so a runner whose Init failed has nothing to remove.
    if (hook)
        app.RemoveFrameHook(hook);
    // sync is declared before server and so outlives it during member destruction; it must let go
    // of the pointer here.
    sync.SetServer(nullptr);
}

bool GameRunner::Init(std::string* error) {
    using model::Settings;
    std::string gameHost =
        settings.GetString(Settings::kGameServer, engine::ServerAddress::kDefaultGameServer);
    std::string storeHost = settings.GetString(Settings::kObjectStore, gameHost);
    auto game = engine::ServerAddress::Parse(gameHost);
    auto objects = engine::ServerAddress::Parse(storeHost);
    if (!game || !objects) {
        // Names one setting only: the object store if the game address parsed, so two bad
        // addresses report the game server first.
        if (error)
            *error = std::string("the setting \"") + (game ? Settings::kObjectStore : Settings::kGameServer) +
                     "\" is not a usable server address (host, or http://host:port with a port from 1 to 65535)";
        return false;
    }
    if (!model::Helper::SetKeyIV(settings.CipherKey(), settings.CipherIV())) {
        if (error)
            *error = "the cipher key and IV must each be Base64 of 32 bytes";
        return false;
    }
    service.SetAccount(settings.GetString(Settings::kAccountId, ""));
    web = std::make_shared<engine::WebClient>();
    server = std::make_unique<GameServer>(web, *game, *objects);
    sync.SetServer(server.get());
    reporter = std::make_shared<shell::WebGameServerClient>(web, *game);
    hook = app.AddFrameHook([this] { Frame(); });
    return true;
}

void GameRunner::Frame() {
    service.Update();
    web->Poll();
    // Replies are polled each frame: the loop does not sleep while requests are out.
    if (web->Active() > 0)
        engine::Time::RequestFrame();
    // The rebuild waits for the routines' turn: the frame's other hooks belong to the scene.
    if (restartPending && !restartRoutine.IsRunning())
        restartRoutine = engine::Routines::Start(this, Rebuild());
}

engine::Routine GameRunner::Rebuild() {
    co_await engine::NextFrame();
    // The flag stays set during the wait, so further requests fold into this rebuild, and
    // IsRunning keeps Frame from starting a second one. Cleared before Load, it can record a
    // request made while the new scene starts.
    restartPending = false;
    Unload();
    Load();
}

void GameRunner::Load() {
    scene = std::make_unique<MainScene>(app.Root(), &store, reporter, server.get(), &sync);
    std::string tables = settings.GetString("tables", defaultTables);
    // A colour table that fails to parse is only logged; the boot goes on without these schemes.
    try {
        scene->UI().SetSchemes(model::ColourSchemeTable::Parse("colour_schemes.json",
                                                               ReadText(tables + "/colour_schemes.json")));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ringside-game: %s\n", e.what());
    }
    view = std::make_unique<SceneBootView>(*scene, [this] { RequestRestart(); });
    sync.onReconnectPrompt = [this](const std::string& message) {
        if (!view || !scene)
            return;
        view->SetReconnectText(message);
        scene->UI().Open(ScreenType::GameCenter);
    };
    Boot::Options options;
    options.appVersion = engine::Platform::AppVersion();
    options.platformFolder = settings.GetString("platform", "Desktop/");
    options.cacheFolder = settings.GetString("cache", engine::Platform::UserDataDir() + "cache");
    options.soundBundle = settings.GetString("sound", defaultSound);
    options.tablesFolder = settings.GetString("tables", defaultTables);
    options.onSoundBundle = [this](const model::Bundle& b) { scene->LoadSounds(b); };
    options.onDataBundle = [](const model::Bundle& b) { DataPictures::SetBundle(b); };
    scene->Player().Start();
    boot = std::make_unique<Boot>(*server, sync, scene->Context(), *view, options);
    // Boot takes the view by reference and the view needs the boot for its buttons, so the pointer
    // is handed back before Start; until then the reload button would fall back to a full restart.
    view->SetBoot(boot.get());
    boot->Start();
}

void GameRunner::Unload() {
    // A new controller starts without device checks or uploads under way.
    sync.StopAll();
    sync.onReconnectPrompt = nullptr;
    boot.reset();
    view.reset();
    scene.reset();
}

}  // namespace shell
