/*
 * Ranks the player's latest show on the ratings board and keeps the draw, the claim flag and the
 * four rating texts in the key-value store. UpdateBoard makes a new draw when a reward is due,
 * then reads everything back into a BoardView. ClaimBoard later works out the place again from the
 * same stored draw and clears the flag.
 */
#include "model/booking/RatingsBoard.h"

#include <cstdio>

#include "model/core/Random.h"
#include "model/player/PlayerController.h"
#include "model/records/PlayerRecords.h"
#include "model/show/Show.h"
#include "model/store/KeyValueStore.h"

namespace model::booking {

int PlaceFor(int32_t cost, int starTenths, float t) {
    // Spending is judged before stars: above 1000 is first whatever the rating, and 501 to 1000
    // lifts a show below 8 tenths to second. A cost of 600 with 8 tenths falls through to the
    // draw.
    if (cost > 1000)
        return 1;
    if (cost >= 501 && starTenths < 8)
        return 2;
    switch (starTenths) {
        case 10:
            return 1;
        case 8:
            return t > 0.75f ? 2 : 1;
        case 6:
            return t > 0.66f ? 3 : 2;
        case 4:
            // A high draw helps here, while it costs a place at 6 and 8 tenths: t of 0.7 gives
            // second, 0.5 gives third.
            return t > 0.66f ? 2 : 3;
        default:
            return 3;
    }
}

int BoardPlace(const PlayerController& player, float t) {
    // The id is used as an index into MyShows; a negative or too large one, or an empty entry,
    // means third place.
    const int32_t latest = PlayerRecords(player.MyShows).GetLatestShowID();
    if (latest < 0 || static_cast<size_t>(latest) >= player.MyShows.size())
        return 3;
    const auto& show = player.MyShows[static_cast<size_t>(latest)];
    if (!show)
        return 3;
    return PlaceFor(show->venueCost + show->matchesCost, StarTenths(show->showRating), t);
}

int BoardPrize(int place) {
    // Any place other than 1 or 2 pays 100, even the 0 ClaimBoard gives for no claim, so callers
    // must sort that out first.
    return place == 1 ? 300 : place == 2 ? 200 : 100;
}

std::string PlaceMessage(int place) {
    return place == 1 ? "1st Place!" : place == 2 ? "2nd Place!" : "3rd Place!";
}

std::array<int, 4> BoardFederations(int federation, int place) {
    std::array<int, 4> order{};
    int other = 0;
    for (int slot = 0; slot < 4; ++slot) {
        if (slot == place - 1) {
            order[static_cast<size_t>(slot)] = federation;
            continue;
        }
        // Skips the player's federation in the running index. Federation 2 at place 1 gives 2, 0,
        // 1, 3.
        if (other == federation)
            ++other;
        order[static_cast<size_t>(slot)] = other++;
    }
    return order;
}

std::string FormatRating(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

namespace {

// The four ratings, highest place first: [15, 20], [10, 15], [5, 10], [1, 5].
void DrawRatings(KeyValueStore& store) {
    constexpr float low[4] = {15, 10, 5, 1};
    constexpr float high[4] = {20, 15, 10, 5};
    // Neighbouring ranges touch but do not overlap, so the ratings cannot rise from one place to
    // the next. A draw of 0.5 gives the second place 10 + 0.5 * 5, stored as "12.50".
    for (int i = 0; i < 4; ++i)
        store.SetString(board_keys::kFed[i], FormatRating(low[i] + Random::Value() * (high[i] - low[i])));
}

}  // namespace

float StoredDraw(KeyValueStore& store) {
    // Asking for the key tells a missing draw from a stored 0. The fresh value is not saved here.
    if (!store.HasKey(board_keys::kRating))
        return Random::Value();
    return store.GetFloat(board_keys::kRating, 0.0f);
}

BoardView UpdateBoard(KeyValueStore& store, const PlayerController& player, bool& isTVReward) {
    // Must run before the reads below, so that the view already shows the new draw and the open
    // claim.
    if (isTVReward) {
        store.SetBool(board_keys::kCanRedeem, true);
        store.SetFloat(board_keys::kRating, Random::Value());
        DrawRatings(store);
    }
    BoardView view;
    view.canClaim = store.GetBool(board_keys::kCanRedeem, false);
    view.place = BoardPlace(player, StoredDraw(store));
    // "0" stands for ratings not drawn yet; a drawn one has two decimals and cannot equal it.
    if (store.GetString(board_keys::kFed[0], "0") == "0" &&
        store.GetBool(board_keys::kIsTutorialComplete, false))
        DrawRatings(store);
    for (int i = 0; i < 4; ++i)
        view.values[static_cast<size_t>(i)] = store.GetString(board_keys::kFed[i], "0");
    view.federations = BoardFederations(player.Federation(), view.place);
    // Cleared so that the next update does not draw again.
    isTVReward = false;
    return view;
}

int ClaimBoard(KeyValueStore& store, const PlayerController& player) {
    if (!store.GetBool(board_keys::kCanRedeem, false))
        return 0;
    // Clearing the flag makes a second claim on the same draw answer 0.
    store.SetBool(board_keys::kCanRedeem, false);
    return BoardPlace(player, StoredDraw(store));
}

}  // namespace model::booking
