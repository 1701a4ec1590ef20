#pragma once
// The boot: from the loading screen to the main menu. Closure and version checks, the sound bundle,
// the server time, the data bundle and the catalogue, the cloud-save check, the inbox, the bar, Main.
// One routine; each request that must succeed is tried again after a short, growing pause while the
// loading screen says so.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "model/bundle/Bundle.h"
#include "model/net/GameServerClient.h"
#include "shell/boot/BootView.h"
#include "shell/boot/BundleCache.h"
#include "shell/net/GameService.h"

namespace model {
class GameContext;
class DataLoader;
class KeyValueStore;
class PlayerController;
}  // namespace model

namespace shell {

class GameServer;
class ServerSync;

class Boot {
  public:
    struct Options {
        // The app's own version ("1.0.0").
        std::string appVersion = "1.0.0";
        // The object-store folder of this platform.
        std::string platformFolder = "Desktop/";
        // Folder of the bundle cache.
        std::string cacheFolder;
        // The local sound bundle file ("" or missing: no sounds).
        std::string soundBundle;
        // The folder of the editor tables.
        std::string tablesFolder;
        // Names of the game service in the warnings.
        std::string serviceName = "GameCenter";
        // Takes the sound bundle (the game hands it to the sound controller); without it the clips
        // are registered with the audio engine directly.
        std::function<void(const model::Bundle&)> onSoundBundle;
        // Takes the data bundle once the catalogue is read (the game loads its pictures).
        std::function<void(const model::Bundle&)> onDataBundle;
    };

    // How the boot ended (Running while it runs).
    enum class Outcome { Running, Closed, Outdated, MainMenu, Failed };

    static constexpr const char* kRetrying = "Cannot reach the game server. Retrying...";
    static constexpr const char* kReloadText =
        "Your game will be loaded from latest cloud save for this account.";

    // Boots the game of the context (its catalogue, player state and saved game); sync names the
    // player (its game service) and carries the uploads.
    Boot(GameServer& server, ServerSync& sync, model::GameContext& game, BootView& view, Options options);
    ~Boot();
    Boot(const Boot&) = delete;
    Boot& operator=(const Boot&) = delete;

    // Starts the boot routine (owned by this object).
    void Start();
    // The routine itself.
    engine::Routine Run();

    Outcome GetOutcome() const { return outcome; }
    SocialState socialState = SocialState::UNDEFINED;
    // Failed tries of repeated requests during this boot.
    int retries = 0;
    // Whether the bundle came from the cache this boot, and how many bytes were downloaded.
    bool bundleFromCache = false;
    size_t downloadedBytes = 0;
    // The data bundle in use (its pictures stay available to the screens).
    std::optional<model::Bundle> dataBundle;
    std::optional<model::Bundle> soundBundle;
    // Why the boot failed (Outcome::Failed).
    std::string error;
    // The result of the cloud check's restore ("" when none ran).
    std::string restoreResult;

    // The game-service handlers.
    void Connected();
    void Disconnected();
    // The reconnect prompt's button and the collision warning's RESTORE button.
    void Reconnect();
    void Restore();

    // The bar values of the boot's last steps.
    float Progress() const { return progress; }

    engine::Routine LoadXMLs();
    engine::Routine StartCheck();

  private:
    void SetProgress(float fill);
    // Sends until usable, pausing between tries; the usable reply lands in *reply.
    engine::Routine Repeat(std::string endpoint, bool post, model::Form form, std::string* reply,
                           bool (*usable)(const std::string&, bool ok));
    engine::Routine GetTime();
    engine::Routine GetInbox();
    engine::Routine GetLoad();
    engine::Routine GetUpdate();
    engine::Routine Pause(int failures);
    bool LoadCatalogue(const model::Bundle& bundle);
    std::string Service(std::string text) const;

    GameServer& server;
    ServerSync& sync;
    model::DataLoader& loader;
    model::PlayerController& player;
    model::KeyValueStore* const store;
    BootView& view;
    Options options;
    BundleCache cache;
    Outcome outcome = Outcome::Running;
    float progress = 0;
    int connectedId = 0, disconnectedId = 0;
};

}  // namespace shell
