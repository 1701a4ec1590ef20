#pragma once
// The television ratings board of the calendar: the player's place among the four federations after
// each show, the ratings beside the places and the cash prize claimable once per draw.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/player/PlayerController.h"

namespace model {

class KeyValueStore;
class PlayerController;
class Show;

namespace booking {

namespace board_keys {
inline constexpr const char* kCanRedeem = "CanRedeemTVRating";
inline constexpr const char* kRating = "TVRating";
inline constexpr const char* kFed[4] = {"Fed1", "Fed2", "Fed3", "Fed4"};
using player_keys::kIsTutorialComplete;
}  // namespace board_keys

// Place 1 to 3 from the latest show's venue and match costs, its stars in tenths (0 to 10) and the
// stored draw t. Stars are compared as whole tenths, never as floats.
int PlaceFor(int32_t cost, int starTenths, float t);
// The place of the player's latest weekly show (GetLatestShowID); third without one.
int BoardPlace(const PlayerController& player, float t);
// 300, 200 or 100 cash.
int BoardPrize(int place);
// "1st Place!", "2nd Place!" or "3rd Place!".
std::string PlaceMessage(int place);
// The federation shown at each place 1 to 4: the player's at its place, the others from the top in
// ascending federation index.
std::array<int, 4> BoardFederations(int federation, int place);
// Two decimals, as the board stores its ratings.
std::string FormatRating(float value);

// What the board shows after an update.
struct BoardView {
    bool canClaim = false;
    int place = 3;
    std::array<std::string, 4> values;
    std::array<int, 4> federations{};
};

// The board of the player and the store. isTVReward (set by the after-show bookkeeping) makes a new
// draw and a claimable prize, then is cleared. The first ratings are drawn once the tutorial is
// complete. Draws go through the game's random generator.
BoardView UpdateBoard(KeyValueStore& store, const PlayerController& player, bool& isTVReward);
// Claims the prize of the current draw: clears the claim flag and answers the place (the caller pays
// BoardPrize through the pop-up). Answers 0 and changes nothing when nothing can be claimed.
int ClaimBoard(KeyValueStore& store, const PlayerController& player);
// The stored draw; a missing one reads as a fresh draw.
float StoredDraw(KeyValueStore& store);

}  // namespace booking
}  // namespace model
