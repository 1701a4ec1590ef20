/*
 * Hands the owned parts to the model's context, then builds the sound, which must not read
 * `gameServer` or `sync` in its constructor.
 */
#include "shell/GameContext.h"

namespace shell {

GameContext::GameContext(model::KeyValueStore* store, std::shared_ptr<model::GameServerClient> server,
                         GameServer* gameServer_, ServerSync* sync_)
    : model::GameContext(store, std::move(server), ownedSession, ownedCatalogue, ownedPlayer),
      sound(*this),
      gameServer(gameServer_),
      sync(sync_) {}

GameContext::~GameContext() = default;

}  // namespace shell
