#pragma once
// The booking rules of the show setup: where a week's show lives in the show list, when a show is
// ready to start, the venue rules, the merchandise spots, and the programme choice's write.

#include <functional>
#include <memory>
#include <vector>

namespace model {

class KeyValueStore;
class GameContext;
class PlayerController;
class Show;
class VenueBaseCard;
class Week;

namespace booking {

// Puts a show at its week's index of the show list: replaces the entry the index holds, appends at
// the next index, pads with empty entries up to an index beyond. Never shifts later shows.
void PlaceShow(std::vector<std::shared_ptr<Show>>& shows, int index, std::shared_ptr<Show> show);

// The show entry of a week, or null when the list does not reach it or the entry is empty.
std::shared_ptr<Show> WeekShow(const std::vector<std::shared_ptr<Show>>& shows, const Week& week);

// Loads the week's show afresh for booking: an existing entry becomes a pending copy of itself (its
// added segments, used bonus slots and autofill flags stay; not saved); an empty or missing entry gets
// the month's template and the show list is saved. Answers the show now at the week's index, or null
// when there is no template for the week.
std::shared_ptr<Show> LoadWeekShow(GameContext& game, const Week& week);

// Chooses programme showTypeID for the current month: its four weeks take it, week 0's show is put
// at its index, then the shows and the calendar are saved. False when the month is outside the
// calendar or the programme has no template.
bool SelectProgramme(GameContext& game, int showTypeID);

// A segment the storyline fills from an earlier one this week (by segment id).
using OccupiedCheck = std::function<bool(int segmentId)>;
// The Show button's rule: a venue and no pending segment, tournament semi-finals and final and
// storyline-filled segments apart.
bool IsShowReady(const Show* show, const OccupiedCheck& occupied);
// No segment of the show is pending (true for a week without an entry yet).
bool IsMerchShowReady(const Show* show);

// The show repeats the venue of the previous show of its kind (last week's, or last month's
// pay-per-view for a pay-per-view); venues 271 and 273 never count; false in the tutorial.
bool IsDuplicateVenue(const std::vector<std::shared_ptr<Show>>& shows, const Week& week, bool tutorial);
// A pay-per-view refuses "REG" venues, a weekly show "P4V" venues.
bool IsVenuePlayable(const Show& show, const VenueBaseCard& venue);
// The owned venues the show may use, in collection order.
std::vector<std::shared_ptr<VenueBaseCard>> PlayableVenues(const PlayerController& player, const Show& show);

// The merchandise table's spots: 5, and 5 more per bought expansion "AddMerchTable0".."3".
int MerchSpots(KeyValueStore& store);

// The venues that may repeat without a warning.
inline constexpr int kFreeVenueA = 271;
inline constexpr int kFreeVenueB = 273;

}  // namespace booking
}  // namespace model
