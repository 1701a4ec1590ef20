#pragma once
// GameController's side of the game server: the player's identity and support key, the three save
// uploads ("player_save.php", "player_shop.php", "player_manager.php"), the stored keys that remember
// them, and the device check that polls "player_check.php" every five seconds and opens the reconnect
// prompt when another device has taken the account.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "model/net/GameServerClient.h"
#include "model/player/PlayerController.h"

namespace model {
class GameContext;
class KeyValueStore;
}  // namespace model

namespace shell {

class GameServer;
class GameService;

class ServerSync {
  public:
    // Stored keys of the uploads.
    static constexpr const char* kAccountManagment = "AccountManagment";
    static constexpr const char* kLastAccount = "LastAccount";
    static constexpr const char* kLastUpdate = "LastUpdate";
    static constexpr const char* kIsTutorialComplete = model::player_keys::kIsTutorialComplete;
    // The message of the reconnect prompt when another device holds the account.
    static constexpr const char* kAnotherDevice = "Another device has logged into this account.";
    // Seconds between two device checks.
    static constexpr float kDeviceCheckSeconds = 5.f;

    // The three uploads.
    enum class Upload { Save, Shop, Manager };

    // The sync of the game service's player; the composition root (GameRunner, a test) owns it.
    explicit ServerSync(GameService& service);
    ~ServerSync();
    ServerSync(const ServerSync&) = delete;
    ServerSync& operator=(const ServerSync&) = delete;

    // The game service whose player the uploads name.
    GameService& Service() const { return service; }
    // Where the uploads and device checks go (none = nothing is sent).
    void SetServer(GameServer* value) { server = value; }
    GameServer* Server() const { return server; }

    // The signed-in player's id from the game service, "" while not connected.
    std::string AccountName() const;
    // MD5 of AccountName as 32 lower-case hex digits.
    std::string SupportKey() const { return SupportKeyOf(AccountName()); }
    static std::string SupportKeyOf(const std::string& account);

    bool AccountManagment() const;
    std::string LastAccount() const;
    int32_t LastUpdate() const;

    // Full save: sets "AccountManagment", then uploads when the tutorial is complete and the player is
    // signed in.
    void Save();
    // Shop upload under the same condition.
    void SaveShop();
    // The upload that also carries the managers' focus and the gimmicks in use.
    void SaveManagerFocus();
    // Starts one device check that runs until the routines are stopped.
    void StartDeviceCheck();
    // Stops every routine of this client (device checks and uploads under way).
    void StopAll();

    // Whether an upload may be sent now.
    bool CanUpload() const;

    // The game whose state the uploads carry (the main scene attaches its context; none = nothing to
    // upload).
    void Attach(model::GameContext* value) { game = value; }
    model::GameContext* Game() const { return game; }

    // The form of an upload, read from the player's state and the store now, fields in order.
    model::Form BuildForm(Upload kind) const;
    static const char* Endpoint(Upload kind);

    // Opens the reconnect prompt with a message (set by the shell; without it nothing opens).
    std::function<void(const std::string& message)> onReconnectPrompt;
    // The replies of the uploads, in the order they arrived (the game's only log lines).
    std::vector<std::string> log;
    // A failed upload (no reply, or a status other than 2xx) leaves "LastUpdate" alone and is sent
    // again after this many seconds, at most kUploadAttempts times in all, unless a newer upload of its
    // kind has started meanwhile.
    float retrySeconds = 30.f;
    static constexpr int kUploadAttempts = 5;

  private:
    model::KeyValueStore* Store() const;
    GameService& service;
    GameServer* server = nullptr;
    model::GameContext* game = nullptr;
    void Start(Upload kind);
    engine::Routine SendUpload(Upload kind, unsigned generation);
    engine::Routine CheckForDevice();

    // Uploads started per kind; a retry gives way to a newer upload of its kind.
    unsigned generations[3] = {};
};

}  // namespace shell
