/*
 * Works out, from weeks, shows and the player, what the calendar draws and where a press leads;
 * arguments are only read and each answer is a new value. MonthTiles runs WeekTile over the month
 * and hands tile 0's result on to the later tiles. BigWinners and DefendingChampions walk a show's
 * segments from the back, so the latest fitting segment decides. OpenShowAction chooses the screen
 * behind a tile.
 */
#include "model/booking/CalendarRules.h"

#include <cstdlib>

#include "model/cards/WrestlerBaseCard.h"
#include "model/player/PlayerController.h"
#include "model/show/Calendar.h"
#include "model/show/Show.h"

namespace model::booking {

// The header's extern declaration gives this constant external linkage; without that include a
// const at namespace scope would stay private to this file.
const char* const kAwardsNotice =
    "It's the final week of December. What a year it's been!\n\nThe CPU will suggest Year End Award Winners "
    "on the next screen, but feel free to select different winners if you'd like!";

// showID doubles as the position in shows, so the show before sits at showID - 1. With five shows,
// showID 5 looks at shows[4], while 6 lies past the end and takes the middle branch.
WeekTileState WeekTile(int n, const Week& week, const std::vector<std::shared_ptr<Show>>& shows,
                       bool firstTileEnabled) {
    WeekTileState state;
    const bool noProgramme = week.showTypeID == -1;
    // The very first week has no show before it, so it is open from the start.
    if (week.showID == 0) {
        state.enabled = true;
        state.hint = noProgramme;
    } else if (week.showID < 0 || static_cast<size_t>(week.showID) > shows.size()) {
        // Tile 0 fails n > 0 and stays locked here; tiles 1 to 3 copy its state as long as no
        // programme is chosen.
        state.enabled = noProgramme && n > 0 && firstTileEnabled;
        state.hint = state.enabled;
    } else {
        const auto& previous = shows[static_cast<size_t>(week.showID) - 1];
        const bool finished = previous && previous->showFinished;
        state.enabled = finished;
        state.hint = finished && noProgramme;
    }
    return state;
}

std::array<WeekTileState, 4> MonthTiles(const std::array<std::shared_ptr<Week>, 4>& weeks,
                                        const std::vector<std::shared_ptr<Show>>& shows) {
    std::array<WeekTileState, 4> tiles{};
    // Ascending order matters: tiles[0] must be settled before tiles 1 to 3 read it.
    for (int n = 0; n < 4; ++n) {
        if (weeks[static_cast<size_t>(n)])
            tiles[static_cast<size_t>(n)] =
                WeekTile(n, *weeks[static_cast<size_t>(n)], shows, tiles[0].enabled);
    }
    return tiles;
}

bool IsShowFinished(const Show* show) {
    // A null show counts as unfinished, and the finished mark alone is not enough without results.
    return show && show->showResults && show->showFinished;
}

std::string TileHeadline(bool enabled, const Show* show) {
    return !enabled || IsShowFinished(show) ? "\nLOCKED!" : "UP NEXT!";
}

std::string EarnedText(int32_t earnings) {
    if (earnings >= 0)
        return "Earned: <color=#00ba46>$" + std::to_string(earnings) + "</color>";
    // Widening before taking the absolute value keeps the lowest int32_t from overflowing. A loss
    // of 2500 reads "-$2500".
    return "Earned: <color=#ff0000>-$" + std::to_string(std::llabs(static_cast<long long>(earnings))) +
           "</color>";
}

std::vector<int32_t> BigWinners(const Show& show) {
    for (auto it = show.segments.rbegin(); it != show.segments.rend(); ++it) {
        const auto& seg = *it;
        if (!seg || !seg->IsMatchLike())
            continue;
        if (seg->DisQualify == 1 || seg->DisQualify == 3 || seg->DisQualify == 4)
            continue;
        // The first qualifying segment from the back ends the search, even if its winner list is
        // empty.
        return seg->winnerIDs;
    }
    return {};
}

std::string WinnersHeadline(size_t count) {
    if (count == 0)
        return {};
    return count > 1 ? "<color=#FFD700>BIG WINNERS!</color>" : "<color=#FFD700>BIG WINNER!</color>";
}

TitleDefence DefendingChampions(const Show& show, const PlayerController& player) {
    using Title = Segment::TitleMatchType;
    TitleDefence defence;
    for (auto it = show.segments.rbegin(); it != show.segments.rend(); ++it) {
        const auto& seg = *it;
        if (!seg || !seg->isTitleMatch)
            continue;
        switch (seg->titleMatchType) {
            case Title::TAG:
            case Title::TAG2:
                // Both tag kinds are the one tag title with its two holders.
                if (player.tagChampions[0] && player.tagChampions[1]) {
                    defence.found = true;
                    defence.headline = "DEFENDING CHAMPIONS!";
                    // One vacant half of the team is enough to pass the match over.
                    defence.holders = {player.tagChampions[0], player.tagChampions[1]};
                    // Fixed at 0 because TAG and TAG2 have different enum values but share one
                    // belt picture.
                    defence.beltType = 0;
                    return defence;
                }
                break;
            case Title::CONTINENTAL:
            case Title::WORLD:
            case Title::CRUISERWEIGHT:
            case Title::LADIES:
                if (auto holder = player.GetChamp(seg->titleMatchType)) {
                    defence.found = true;
                    defence.headline = "DEFENDING CHAMPION!";
                    defence.holders = {holder};
                    // The enum value is used directly as the picture number, so reordering
                    // TitleMatchType would change the belts shown.
                    defence.beltType = static_cast<int>(seg->titleMatchType);
                    return defence;
                }
                // Leaves only the switch: with a vacant title the loop goes on to the segment
                // before.
                break;
        }
    }
    return defence;
}

CalendarPosition MonthForward(CalendarPosition at, int32_t startYear) {
    at.month += 1;
    if (at.month > 11) {
        at.month = 0;
        at.year += 1;
        // With startYear 1990 the year indexes run from 0 to 9; stepping past December of index 9
        // gives 10, which wraps to 0.
        if (at.year >= 2000 - startYear)
            at.year = 0;
    }
    return at;
}

CalendarPosition MonthBackward(CalendarPosition at, int32_t startYear) {
    at.month -= 1;
    if (at.month < 0) {
        at.month = 11;
        at.year -= 1;
        if (at.year < 0)
            at.year = 1999 - startYear;
    }
    return at;
}

TileAction OpenShowAction(const Week& week, const Show* show, int32_t month, bool awardExists) {
    if (!show)
        return TileAction::ProgrammeChoice;
    // Tested before the awards, so a finished December show opens its results even when no award
    // exists.
    if (show->showFinished)
        return TileAction::Results;
    // Only the fourth week of December asks for awards; once they exist the same tile goes on to
    // the show setup.
    if (week.number == 3 && month == 11 && !awardExists)
        return TileAction::Awards;
    return TileAction::ShowSetup;
}

}  // namespace model::booking
