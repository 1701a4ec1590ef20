#pragma once
// What the simulation reads of the rest of the game: the player's state, the catalogue, the tutorial
// flag and the managers' focus flags. Every lookup answers "nothing" when its source is missing.

#include <cstdint>
#include <memory>

namespace model {

class DataLoader;
class PlayerController;
class WrestlerBaseCard;

namespace sim {

// The player state in use, or null.
PlayerController* Player();
// The catalogue in use, or null.
const DataLoader* Catalogue();
// The first-play tutorial is running.
bool IsTutorial();
// The focus flag "Focus_<flavorId>_<wrestlerId>", as the player in use holds it (read from the store
// once); the store's without a player, false without either.
bool FocusSet(int32_t flavorId, int32_t wrestlerId);
// Title points of a wrestler for the combined push: 2 world, 1 for each other title slot held.
int TitlePush(const WrestlerBaseCard& wrestler);

}  // namespace sim
}  // namespace model
