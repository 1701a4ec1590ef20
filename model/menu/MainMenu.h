#pragma once
// The main menu's rules: when a game can be continued, where Next leads, and what a new game and a new
// game plus keep and forget in the store.

#include <array>
#include <cstdint>

#include "model/player/PlayerController.h"

namespace model {

class KeyValueStore;
class PlayerController;
struct Session;
namespace rivals {
class RivalState;
}

namespace menu {

using player_keys::kIsGameStarted;
using player_keys::kIsTutorialComplete;
inline constexpr const char* kIsShopCash = "IsShopCash";
inline constexpr const char* kIsShopToken = "IsShopToken";
inline constexpr int32_t kNewGamePlusYear = 1980;

// The progress keys a new game plus deletes; everything else (collection, money, achievements, shop,
// streak, inbox flags, settings) stays.
extern const std::array<const char*, 24> kNewGamePlusKeys;

// Continue is offered once a game has been started (the calendar was shown once).
bool CanContinue(KeyValueStore& store);
// Set when the calendar is first shown.
void MarkGameStarted(KeyValueStore& store);
// The new-game button offers a new game plus (after a confirmation) once the tutorial is complete.
bool OffersNewGamePlus(KeyValueStore& store);

// Where the menu's Next leads.
enum class NextScreen {
    // No commissioner and no game started: the welcome screen with the start-year choice.
    Welcome,
    // No commissioner but a started game: the federation choice, the start year set to 1980.
    FederationAt1980,
    // A commissioner is chosen: the played game starts and the calendar opens.
    Calendar,
};
NextScreen NextStep(KeyValueStore& store);

// A new game: clears the store and seeds it (10000 cash, 1 token, nothing chosen, sort option 0); the
// rivals start over.
void StartNewGame(PlayerController& player, KeyValueStore& store, rivals::RivalState& rivals, Session& session);
// A new game plus: deletes the progress keys, rebuilds the show setup and the rivals, forgets the
// choices and the date and marks the game as started. The music toggles are the caller's.
void StartNewGamePlus(PlayerController& player, KeyValueStore& store, Session& session, rivals::RivalState& rivals);

}  // namespace menu
}  // namespace model
