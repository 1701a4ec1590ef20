#include "model/game/GameContext.h"

#include "model/net/GameServerClient.h"
#include "model/store/KeyValueStore.h"

namespace model {

GameContext::GameContext(KeyValueStore* store_, std::shared_ptr<GameServerClient> server_)
    : store(store_), server(std::move(server_)), session(Session::Get()) {
    if (store)
        player.SetStore(store);
    if (server)
        player.SetServer(server);
    PlayerController::SetCurrent(&player);
    DataLoader::SetInstance(&catalogue);
}

GameContext::~GameContext() {
    if (DataLoader::Instance() == &catalogue)
        DataLoader::SetInstance(nullptr);
    if (PlayerController::Current() == &player)
        PlayerController::SetCurrent(nullptr);
}

}  // namespace model
