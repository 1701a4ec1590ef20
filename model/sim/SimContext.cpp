#include "model/sim/SimContext.h"

#include <string>

#include "model/cards/WrestlerBaseCard.h"
#include "model/catalogue/DataLoader.h"
#include "model/core/Session.h"
#include "model/player/PlayerController.h"
#include "model/store/KeyValueStore.h"

namespace model::sim {

PlayerController* Player() {
    return PlayerController::Current();
}

const DataLoader* Catalogue() {
    return DataLoader::Instance();
}

bool IsTutorial() {
    return Session::Get().isTutorial;
}

bool FocusSet(int32_t flavorId, int32_t wrestlerId) {
    if (const PlayerController* player = Player())
        return player->ManagerFocus(flavorId, wrestlerId);
    KeyValueStore* store = KeyValueStore::Current();
    if (store == nullptr)
        return false;
    return store->GetBool("Focus_" + std::to_string(flavorId) + "_" + std::to_string(wrestlerId), false);
}

int TitlePush(const WrestlerBaseCard& wrestler) {
    const PlayerController* player = Player();
    if (player == nullptr)
        return 0;
    const auto holds = [&](const std::shared_ptr<WrestlerBaseCard>& holder) {
        return holder != nullptr && holder->id == wrestler.id;
    };
    int push = 0;
    if (holds(player->worldChampion))
        push += 2;
    if (holds(player->titleChampion))
        push += 1;
    if (holds(player->ladiesChampion))
        push += 1;
    if (holds(player->cruiserChampion))
        push += 1;
    for (const auto& tag : player->tagChampions) {
        if (holds(tag))
            push += 1;
    }
    return push;
}

}  // namespace model::sim
