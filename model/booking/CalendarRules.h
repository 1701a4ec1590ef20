#pragma once
// The rules of the calendar screen: which week tiles open, what a tile says, where the month arrows
// lead and what pressing a tile opens. Plain code; the screen only draws what these answer.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/show/Segment.h"

namespace model {

class PlayerController;
class Show;
class Week;
class WrestlerBaseCard;

namespace booking {

// Whether a week tile can be pressed and whether it carries the "choose a programme" hint.
struct WeekTileState {
    bool enabled = false;
    bool hint = false;
    bool operator==(const WeekTileState&) const = default;
};

// Tile n (0 to 3) of the month for its week; firstTileEnabled is tile 0's state as just worked out.
// Weeks open one at a time in global order, each once the show before it is finished; in a month
// without a programme tiles 1 to 3 follow tile 0.
WeekTileState WeekTile(int n, const Week& week, const std::vector<std::shared_ptr<Show>>& shows,
                       bool firstTileEnabled);
// The four tiles of a month, in week order (a missing week gives a locked tile).
std::array<WeekTileState, 4> MonthTiles(const std::array<std::shared_ptr<Week>, 4>& weeks,
                                        const std::vector<std::shared_ptr<Show>>& shows);

// The show has been played and its results may be shown.
bool IsShowFinished(const Show* show);
// "UP NEXT!" for a tile that can be booked, "\nLOCKED!" for a disabled or finished one.
std::string TileHeadline(bool enabled, const Show* show);
// "Earned: $N" in cash green, or "-$N" in loss red for a loss.
std::string EarnedText(int32_t earnings);
// The winners of the last segment of the show that has some: mic spots, skits and matches without a
// winner (time-limit draw, double disqualification, double count-out) are passed over. Empty when
// no segment qualifies.
std::vector<int32_t> BigWinners(const Show& show);
// "BIG WINNER!" or "BIG WINNERS!" (empty for none).
std::string WinnersHeadline(size_t count);

// The title defence an unfinished show advertises: the last title match whose title has a holder.
struct TitleDefence {
    // No title match with a holder.
    bool found = false;
    // "DEFENDING CHAMPIONS!" (tag) or "DEFENDING CHAMPION!".
    std::string headline;
    // The holders to show, one or two.
    std::vector<std::shared_ptr<WrestlerBaseCard>> holders;
    // Belt picture by title: 0 tag, 1 TV, 2 world, 3 cruiserweight, 4 ladies.
    int beltType = 0;
};
TitleDefence DefendingChampions(const Show& show, const PlayerController& player);

// A calendar position: year index and month 0 to 11.
struct CalendarPosition {
    int32_t year = 0;
    int32_t month = 0;
    bool operator==(const CalendarPosition&) const = default;
};
// The next month, wrapping after December of the last year (1999) to January of year index 0.
CalendarPosition MonthForward(CalendarPosition at, int32_t startYear);
// The month before, wrapping before January of year index 0 to December of the last year.
CalendarPosition MonthBackward(CalendarPosition at, int32_t startYear);

// What pressing a week tile opens.
enum class TileAction { ProgrammeChoice, Results, Awards, ShowSetup };
// show is the week's show (Week::GetShow); month the player's current month.
TileAction OpenShowAction(const Week& week, const Show* show, int32_t month, bool awardExists);
// The pop-up shown before December's awards.
extern const char* const kAwardsNotice;

}  // namespace booking
}  // namespace model
