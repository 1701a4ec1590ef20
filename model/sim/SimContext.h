#pragma once
// What the simulation reads of the rest of the game, from the game context it runs for.

#include <cstdint>

namespace model {

class GameContext;
class WrestlerBaseCard;

namespace sim {

// The focus flag "Focus_<flavorId>_<wrestlerId>", as the game's player holds it (read from the store
// once).
bool FocusSet(const GameContext& game, int32_t flavorId, int32_t wrestlerId);
// Title points of a wrestler for the combined push: 2 world, 1 for each other title slot held.
int TitlePush(const GameContext& game, const WrestlerBaseCard& wrestler);

}  // namespace sim
}  // namespace model
