/*
 * Answers the simulation's questions about manager focus and title holders straight from the
 * game's player, keeping no state of its own.
 */
#include "model/sim/SimContext.h"

#include "model/cards/WrestlerBaseCard.h"
#include "model/game/GameContext.h"

namespace model::sim {

bool FocusSet(const GameContext& game, int32_t flavorId, int32_t wrestlerId) {
    return game.player.ManagerFocus(flavorId, wrestlerId);
}

int TitlePush(const GameContext& game, const WrestlerBaseCard& wrestler) {
    const PlayerController* player = &game.player;
    const auto holds = [&](const std::shared_ptr<WrestlerBaseCard>& holder) {
        return holder != nullptr && holder->id == wrestler.id;
    };
    // Points add up across slots: a world champion who also fills one tag slot gets 2 + 1 = 3.
    // Empty slots match nobody.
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
