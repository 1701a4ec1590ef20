#pragma once
// A real game server on a loopback port in this process and the real boot driven headless, frame by
// frame, against it: a recording view stands in for the screens.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/web/WebClient.h"
#include "model/catalogue/DataLoader.h"
#include "model/game/GameContext.h"
#include "model/player/PlayerController.h"
#include "model/store/SqliteStore.h"
#include "server/GameService.h"
#include "server/HttpServer.h"
#include "server/PlayerStore.h"
#include "server/ServerSettings.h"
#include "shell/boot/Boot.h"
#include "shell/net/GameService.h"
#include "shell/net/ServerSync.h"
#include "shell/boot/BootView.h"
#include "shell/net/GameServer.h"

namespace boottest {

// What the boot showed.
class RecordingView : public shell::BootView {
  public:
    void SetProgress(float fill) override { progress.push_back(fill); }
    void ShowPicture(const std::string& sprite) override { picture = sprite; }
    void SetStatus(const std::string& text) override {
        status = text;
        if (!text.empty())
            ++statusShown;
    }
    void Open(shell::ScreenType type) override { opened.push_back(type); }
    void SetClosedText(const std::string& text) override { closed = text; }
    void SetReconnectText(const std::string& text) override { reconnect = text; }
    void SetCollisionText(const std::string& text) override { collision = text; }
    void ShowCollision() override { collisionShown = true; }
    void ShowPopUp(const std::string& message) override { popUp = message; }
    void SetSupportKey(const std::string& key) override { supportKey = key; }

    std::vector<float> progress;
    std::vector<shell::ScreenType> opened;
    std::string picture, status, closed, reconnect, collision, popUp, supportKey;
    int statusShown = 0;
    bool collisionShown = false;
};

// One installed game on one device: its data folder, store, player state and catalogue.
struct Device {
    // sync is the uploads' client of the test; it outlives the device.
    Device(const std::filesystem::path& folder, shell::ServerSync& sync);
    ~Device();
    // Makes this device the one the uploads read (device id, its game).
    void Activate();

    std::filesystem::path folder;
    shell::ServerSync& sync;
    std::unique_ptr<model::SqliteStore> store;
    model::Session session;
    std::unique_ptr<model::PlayerController> player;
    std::unique_ptr<model::DataLoader> loader;
    // The device's game over the parts above.
    std::unique_ptr<model::GameContext> game;
};

class BootFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // (Re)starts the server with these settings; the published bundles stay.
    void StartServer(server::ServerSettings settings);
    void StopServer();
    // Publishes a data bundle of the game's catalogue (plus an extra entry to change its version).
    uint32_t Publish(const std::string& extra = "", const std::string& without = "");

    // A boot of the device against the server; RunBoot drives it until it ends or the time passes.
    std::unique_ptr<shell::Boot> MakeBoot(Device& device, const std::string& appVersion = "1.0.0");
    void Frame();
    // Runs frames until the condition holds; false when `seconds` of game time went by first.
    bool RunUntil(const std::function<bool()>& done, float seconds);
    bool RunBoot(shell::Boot& boot, float seconds = 60);

    std::filesystem::path root;
    std::filesystem::path objects;
    std::shared_ptr<server::PlayerStore> playerStore;
    std::unique_ptr<server::GameService> service;
    std::unique_ptr<server::HttpServer> http;
    int port = 0;
    std::shared_ptr<engine::WebClient> web;
    std::unique_ptr<shell::GameServer> gameServer;
    // The game service and the uploads' client the boots and devices of the test share.
    shell::GameService gameService;
    shell::ServerSync sync{gameService};
    RecordingView view;
    std::string cacheFolder;
};

}  // namespace boottest
