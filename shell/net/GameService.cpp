/*
 * Keeps the sign-in state and tells registered handlers when it is applied. Requests only set
 * pending; the next Update changes the state and raises the event, so the last request before it
 * wins.
 */
#include "shell/net/GameService.h"

#include <algorithm>

namespace shell {

void GameService::Authenticate() {
    pending = account.empty() ? Pending::Disconnect : Pending::Connect;
}

void GameService::SignOut() {
    pending = Pending::Disconnect;
}

void GameService::SignIn(const std::string& accountId) {
    account = accountId;
    pending = account.empty() ? Pending::Disconnect : Pending::Connect;
}

int GameService::OnConnected(Handler handler) {
    handlers.push_back({nextId, true, std::move(handler)});
    return nextId++;
}

int GameService::OnDisconnected(Handler handler) {
    handlers.push_back({nextId, false, std::move(handler)});
    return nextId++;
}

void GameService::Remove(int id) {
    handlers.erase(
        std::remove_if(handlers.begin(), handlers.end(), [id](const Entry& e) { return e.id == id; }),
        handlers.end());
}

// A handler removed during the round is still called in it, and one added waits for the next
// event.
void GameService::Raise(bool onConnect) {
    // A copy: a handler may register or remove handlers.
    auto copy = handlers;
    for (auto& e : copy)
        if (e.onConnect == onConnect && e.handler)
            e.handler();
}

void GameService::Update() {
    Pending p = pending;
    // Cleared before the handlers run, so a sign-in or sign-out they ask for is kept for the next
    // Update.
    pending = Pending::None;
    if (p == Pending::Connect) {
        connected = true;
        playerId = account;
        Raise(true);
    } else if (p == Pending::Disconnect) {
        connected = false;
        playerId.clear();
        Raise(false);
    }
}

// nextId is left alone, so ids handed out before the reset do not match a new handler.
void GameService::Reset() {
    account.clear();
    playerId.clear();
    connected = false;
    pending = Pending::None;
    handlers.clear();
}

}  // namespace shell
