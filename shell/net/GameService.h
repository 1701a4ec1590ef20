#pragma once
// The platform's game service on the desktop: a stand-in that signs in with an account id from the
// settings ("accountId") or the command line. It reports its connection state and raises the
// connected and disconnected events on the main thread, one frame after the change.

#include <functional>
#include <string>
#include <vector>

namespace shell {

// Connection state of the game service.
enum class SocialState { UNDEFINED = 0, CONNECTING = 1, CONNECTED = 2, DISCONNECTED = 3 };

class GameService {
  public:
    using Handler = std::function<void()>;

    // One per process, made by the game's composition root (GameRunner) and handed to the boot and
    // the server sync.
    GameService() = default;
    GameService(const GameService&) = delete;
    GameService& operator=(const GameService&) = delete;

    // The account the next sign-in uses ("" signs in nobody).
    void SetAccount(const std::string& accountId) { account = accountId; }
    const std::string& Account() const { return account; }

    // Whether the service reports a connection now.
    bool IsConnected() const { return connected; }
    // The signed-in player's id while connected, else "".
    std::string PlayerId() const { return connected ? playerId : ""; }

    // Asks the service to connect: with an account the connected event follows on the next Update,
    // without one the disconnected event.
    void Authenticate();
    // Signs out; the disconnected event follows on the next Update.
    void SignOut();
    // Signs in with another account; the connected event follows on the next Update.
    void SignIn(const std::string& accountId);

    // Handlers of the events; they stay registered for the whole process (an id removes one).
    int OnConnected(Handler handler);
    int OnDisconnected(Handler handler);
    void Remove(int id);

    // Delivers a pending event (called once a frame).
    void Update();

    // Back to a signed-out service with no handlers (tests).
    void Reset();

  private:
    enum class Pending { None, Connect, Disconnect };
    struct Entry {
        int id;
        bool onConnect;
        Handler handler;
    };
    void Raise(bool onConnect);

    std::string account;
    std::string playerId;
    bool connected = false;
    Pending pending = Pending::None;
    std::vector<Entry> handlers;
    int nextId = 1;
};

}  // namespace shell
