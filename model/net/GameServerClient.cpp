/*
 * Holds the one client shared by the whole process; it is null until SetCurrent stores one, and a
 * later call replaces it.
 */
#include "model/net/GameServerClient.h"

namespace model {

namespace {
std::shared_ptr<GameServerClient>& CurrentClient() {
    static std::shared_ptr<GameServerClient> client;
    return client;
}
}  // namespace

std::shared_ptr<GameServerClient> GameServerClient::Current() {
    return CurrentClient();
}

void GameServerClient::SetCurrent(std::shared_ptr<GameServerClient> client) {
    CurrentClient() = std::move(client);
}

}  // namespace model
