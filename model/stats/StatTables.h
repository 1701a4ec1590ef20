#pragma once
// What the statistics screens show, as plain rows: the win/loss table of a year, the title histories
// (four singles titles, tag, tag tournaments, three singles tournaments, battle royals), the awards of
// a year, the dates of week numbers and the year arrows.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace model {

class DataLoader;
class PlayerController;
class WrestlerBaseCard;

namespace stats {

// The short month names, January first.
inline constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// What a year without awards shows in every award place.
inline constexpr const char* kNoAward = "N/A";

// A week number as [year part, month index 0..11, week of the month 1..4]; the year part is
// firstYear + w / 48 (1 on the statistics screen, the start year on the single-wrestler screen).
// A negative week number dates as week 0.
std::array<int32_t, 3> WeekToDate(int32_t weekNum, int32_t firstYear);
// "Week 4, Dec, Year 1": the statistics screen's date.
std::string WonOn(int32_t weekNum);
// "Week 4, Dec 1980": the single-wrestler screen's date.
std::string WonOnIn(int32_t weekNum, int32_t startYear);

// "Year " and the 1-based year index.
std::string YearLabel(int32_t yearIndex);
// The year arrow: forward from the last year of the game wraps to 0, back from 0 to the last.
int32_t StepYear(int32_t yearIndex, bool forward, int32_t startYear);

// ---- Win/loss ----

struct WinLossRow {
    std::shared_ptr<WrestlerBaseCard> card;
    int32_t wins = 0;
    int32_t losses = 0;
};
enum class WinLossOrder { Name, Wins, Losses };
// Every owned wrestler card with its wins and losses in year index `year`: by name ascending, or by
// wins or losses descending; ties keep collection order.
std::vector<WinLossRow> WinLossTable(const PlayerController& player, int32_t year, WinLossOrder order);

// ---- Title histories ----

// The keys of the tables, in the order of the selector bar.
inline constexpr std::array<const char*, 10> kTitleKeys = {"WORLD", "TV",  "CW", "LADIES", "TAG",
                                                           "TTI",   "TOQ", "MM", "CUP",    "BR"};
// The heading of the tables' third column.
inline constexpr const char* kDefensesHeading = "Defenses";

struct TitleRow {
    // The holder's id (the first of a pair) and the second of a pair (0 for one holder).
    int32_t cardA = 0;
    int32_t cardB = 0;
    int32_t weekNumber = 0;
    // "Name" or "Name A & Name B".
    std::string name;
    std::string wonOn;
    // The successful defences in decimal, or empty for the tournaments and battle royals.
    std::string defenses;
};

struct TitleTable {
    // The key in upper case; empty when the key names no table.
    std::string key;
    // The third column's heading: "Defenses", or empty for TTI, TOQ, MM, CUP and BR.
    std::string defenceHeading;
    // The table has entries before any card filter (the screens lay the rows out then).
    bool hasEntries = false;
    // Newest first.
    std::vector<TitleRow> rows;
};

// The table of a key (any case); `onlyCard` > 0 keeps the entries of that card id alone and dates
// them in calendar years (the single-wrestler screen).
TitleTable BuildTitleTable(PlayerController& player, const DataLoader& catalogue, const std::string& key,
                           int32_t onlyCard = 0);

// ---- Awards ----

// The names of a year's six award holders, or "N/A" in every place for a year without awards (and in
// a place the year's list does not fill or whose card the catalogue does not hold).
std::array<std::string, 6> AwardNames(const PlayerController& player, const DataLoader& catalogue,
                                      int32_t year);

}  // namespace stats
}  // namespace model
