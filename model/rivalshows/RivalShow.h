#pragma once
// A rival federation's weekly show: the computer's booking of a cloned template from the rival's
// roster, champions, the player's shop offers and loans, then the simulation, the title changes and
// the shown figures. Every card of a rival show is a copy made for it, so nothing of the player's
// collection or the catalogue changes; the only stored write is the rival's champions.

#include <array>
#include <cstdint>
#include <memory>

#include "model/rivals/RivalState.h"

namespace model {

class BaseCard;
class DataLoader;
class GameContext;
class KeyValueStore;
class PlayerController;
class RandomSource;
struct Session;
class Show;
class WrestlerBaseCard;

namespace rivals {

// The mic-spot and skit cards of rival shows and their usual match card.
inline constexpr std::array<int32_t, 6> kRivalMicSpots = {332, 336, 337, 338, 339, 340};
inline constexpr std::array<int32_t, 8> kRivalSkits = {341, 342, 343, 346, 347, 348, 859, 861};
inline constexpr int32_t kRivalMatchCard = 189;

// A rival show's own copy of a catalogue wrestler: the catalogue's card with its current state set to
// the catalogue's base (stats, status, alignment, uninjured).
std::shared_ptr<WrestlerBaseCard> RivalCopy(const WrestlerBaseCard& card);
// An invented wrestler of rival 1 or 2 as a card of the show: id kNoNameMale + index (or kNoNameFemale
// + index), named from the rival's no-name table, character kNoNameCharacter, alignment All, no stats.
std::shared_ptr<WrestlerBaseCard> NoNameCard(const DataLoader& catalogue, int rival, int32_t index, bool female);
// The holder of title slot 0 to 5 of rival 1 or 2 as a card of the show.
std::shared_ptr<WrestlerBaseCard> GetChamp(const OtherFed& fed, int rival, int slot, const DataLoader& catalogue);

// Books every segment of a cloned show for rival 1 or 2 (a battle royal, which the booking has no
// slots for, is taken out of the show) and marks each segment a rival's.
void BookRivalShow(Show& show, const OtherFed& fed, int rival, const DataLoader& catalogue,
                   const PlayerController& player, KeyValueStore& store, RandomSource& random);

// Simulates a booked rival show with random, then: titles change hands on a clean finish (DisQualify
// 0, 2 or 5) and are stored under the rival's key, growth and injuries are zeroed, each segment gets a
// random rating of 3 to 14, the elimination survivors are drawn and the saved id arrays written.
void PlayRivalShow(GameContext& game, Show& show, OtherFed& fed, int rival, RandomSource& random);

// The weekly show of rival 1 or 2 for the player's rival week number: the game's cached one when it was
// built for that number, else a new one built, booked and played (which generates the rivals first when
// their state is stale). Null when the templates hold no show for the week or the game has no store.
std::shared_ptr<Show> WeeklyShow(GameContext& game, int rival, RandomSource& random);

}  // namespace rivals
}  // namespace model
