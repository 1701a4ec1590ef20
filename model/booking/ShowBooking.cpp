/*
 * Ties a calendar week to its show through one number: week.showID is the index into the player's
 * MyShows vector, where a slot may be null. Loading a week or choosing a programme writes into
 * that vector, while the readiness and venue rules only read what they are handed. No state is
 * kept here; everything lives in the player, the calendar and the key-value store passed in.
 */
#include "model/booking/ShowBooking.h"

#include "model/game/GameContext.h"

#include <string>

#include "model/cards/VenueBaseCard.h"
#include "model/player/PlayerController.h"
#include "model/show/Calendar.h"
#include "model/show/Show.h"
#include "model/store/KeyValueStore.h"

namespace model::booking {

// A negative index is ignored. With 2 shows and index 4 the vector grows to 5: slots 2 and 3 stay
// null and the show lands in slot 4.
void PlaceShow(std::vector<std::shared_ptr<Show>>& shows, int index, std::shared_ptr<Show> show) {
    if (index < 0)
        return;
    const auto at = static_cast<size_t>(index);
    if (at >= shows.size())
        shows.resize(at + 1);
    shows[at] = std::move(show);
}

std::shared_ptr<Show> WeekShow(const std::vector<std::shared_ptr<Show>>& shows, const Week& week) {
    if (week.showID < 0 || static_cast<size_t>(week.showID) >= shows.size())
        return nullptr;
    return shows[static_cast<size_t>(week.showID)];
}

std::shared_ptr<Show> LoadWeekShow(GameContext& game, const Week& week) {
    PlayerController& player = game.player;
    // A non-null entry proves that showID is in range, so the write below can index the vector
    // directly.
    if (auto entry = WeekShow(player.MyShows, week)) {
        // The copy takes over the slot, so a pointer to the entry obtained earlier keeps referring
        // to the old object and no longer sees booking changes.
        auto fresh = entry->Clone(week.number, player.Federation());
        player.MyShows[static_cast<size_t>(week.showID)] = fresh;
        return fresh;
    }
    auto generated = week.GenerateShow(game.BookingNow());
    if (!generated)
        return nullptr;
    PlaceShow(player.MyShows, week.showID, generated);
    player.SaveMyShows();
    return generated;
}

bool SelectProgramme(GameContext& game, int showTypeID) {
    PlayerController& player = game.player;
    Month* month = player.GetCurrentMonth();
    if (!month || month->weeks.empty() || !month->weeks[0])
        return false;
    // Kept for the undo below: the weeks take the new type before it is known whether a template
    // exists, so a failure has to put the type back. Nothing has been saved by then.
    const int previous = month->weeks[0]->showTypeID;
    for (auto& week : month->weeks) {
        if (week)
            week->showTypeID = showTypeID;
    }
    auto first = month->weeks[0]->GenerateShow(game.BookingNow());
    if (!first) {
        for (auto& week : month->weeks) {
            if (week)
                week->showTypeID = previous;
        }
        return false;
    }
    PlaceShow(player.MyShows, month->weeks[0]->showID, first);
    player.SaveMyShows();
    player.SaveMyCalendar();
    return true;
}

bool IsShowReady(const Show* show, const OccupiedCheck& occupied) {
    if (!show || show->venueCard == 0)
        return false;
    for (const auto& seg : show->segments) {
        if (!seg || !seg->isPendingSetup)
            continue;
        const auto round = seg->segmentTournament;
        if (round == Segment::Tournament::AB || round == Segment::Tournament::CD ||
            round == Segment::Tournament::FINAL)
            continue;
        // Calling an empty std::function throws, so without a check no segment counts as filled by
        // the storyline.
        if (occupied && occupied(seg->id))
            continue;
        return false;
    }
    return true;
}

// A null show is ready here, whereas IsShowReady refuses it.
bool IsMerchShowReady(const Show* show) {
    if (!show)
        return true;
    for (const auto& seg : show->segments) {
        if (seg && seg->isPendingSetup)
            return false;
    }
    return true;
}

bool IsDuplicateVenue(const std::vector<std::shared_ptr<Show>>& shows, const Week& week, bool tutorial) {
    if (tutorial)
        return false;
    const auto current = WeekShow(shows, week);
    if (!current)
        return false;
    // Week number 3 looks four entries back and the other weeks one back: showID 7 in week number
    // 3 compares with index 3, showID 6 in week number 2 with index 5. A result below 0 means
    // there is no earlier show to repeat.
    const int previousIndex = week.number == 3 ? week.showID - 4 : week.showID - 1;
    if (previousIndex < 0 || static_cast<size_t>(previousIndex) >= shows.size())
        return false;
    const auto& previous = shows[static_cast<size_t>(previousIndex)];
    if (!previous)
        return false;
    const int venue = current->venueCard;
    // Two shows without a venue do not repeat one.
    return venue != 0 && previous->venueCard == venue && venue != kFreeVenueA && venue != kFreeVenueB;
}

// A limit other than "REG" or "P4V" passes for both kinds of show.
bool IsVenuePlayable(const Show& show, const VenueBaseCard& venue) {
    return show.isP4V ? venue.venueLimit != "REG" : venue.venueLimit != "P4V";
}

std::vector<std::shared_ptr<VenueBaseCard>> PlayableVenues(const PlayerController& player, const Show& show) {
    std::vector<std::shared_ptr<VenueBaseCard>> venues;
    for (const auto& card : player.OwnedCards()) {
        if (!card || card->cardType != CardType::VENUE)
            continue;
        // The cast also drops a card that is marked VENUE but is not a VenueBaseCard object.
        if (auto venue = std::dynamic_pointer_cast<VenueBaseCard>(card);
            venue && IsVenuePlayable(show, *venue))
            venues.push_back(venue);
    }
    return venues;
}

// Each flag counts by itself, in no required order: two set flags give 15 spots, all four give 25.
int MerchSpots(KeyValueStore& store) {
    int spots = 5;
    for (int i = 0; i < 4; ++i) {
        if (store.GetBool("AddMerchTable" + std::to_string(i), false))
            spots += 5;
    }
    return spots;
}

}  // namespace model::booking
