#pragma once
// The calendar: years of twelve months of four weeks; each week knows its global number.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/core/Fields.h"

namespace model {

class Show;
class ShowTemplates;

// What booking a week reads of the player's game (the game context gives it).
struct Booking {
    // The player's federation (0 to 3 have television names); -1 without a player.
    int federation = -1;
    // The player's current month, 0 to 11; -1 without a player.
    int month = -1;
    // The player's shows by global week number; none without a player.
    const std::vector<std::shared_ptr<Show>>* shows = nullptr;
    // The editor-set show templates; none before they are loaded.
    const ShowTemplates* templates = nullptr;
};

// One week of the calendar. Shared: the calendar's week objects are the ones the screens edit.
class Week {
  public:
    // Week of the month, 0 to 3; 3 is the pay-per-view week.
    int32_t number = 0;
    // Global week number: year index x 48 + month x 4 + week; the index of its show in MyShows.
    int32_t showID = 0;
    // The month's programme; -1 while none is chosen.
    int32_t showTypeID = -1;

    template <class V>
    void Describe(V& v) {
        v("number", number, Persist::Saved);
        v("showID", showID, Persist::Saved);
        v("showTypeID", showTypeID, Persist::Saved);
    }

    // A fresh clone of the template for the current month, this week's programme and week number;
    // null when no such template exists (no programme chosen, or an unknown one). Not stored.
    std::shared_ptr<Show> GenerateShow(const Booking& booking) const;
    // The player's show at showID when the list reaches it; otherwise a fresh clone when a programme
    // is chosen; otherwise null.
    std::shared_ptr<Show> GetShow(const Booking& booking) const;
};

// Global week number of week w of month m of the year at index y.
constexpr int32_t GlobalWeekNumber(int32_t yearIndex, int32_t month, int32_t week) {
    return yearIndex * 48 + month * 4 + week;
}

// Four weeks.
struct Month {
    std::vector<std::shared_ptr<Week>> weeks;

    template <class V>
    void Describe(V& v) {
        v("weeks", weeks, Persist::Saved);
    }
};

// A calendar year of twelve months.
struct Year {
    // The calendar year, e.g. 1980.
    int32_t number = 0;
    std::vector<Month> months;

    template <class V>
    void Describe(V& v) {
        v("number", number, Persist::Saved);
        v("months", months, Persist::Saved);
    }
};

// Every week of a game from its start year to 1999.
class Calendar {
  public:
    static constexpr int kMonthsPerYear = 12;
    static constexpr int kWeeksPerMonth = 4;
    static constexpr int kLastYear = 1999;

    // An empty calendar (to be read from a save).
    Calendar() = default;
    // 2000 - startYear years (never fewer than 0 nor more than 20), the year at index i numbered
    // startYear + (i mod 20), every week without a programme.
    explicit Calendar(int startYear);

    std::vector<Year> years;

    int32_t NumberOfYears() const { return numberOfYears; }

    // The week, or null when the position lies outside the calendar or the calendar is damaged.
    std::shared_ptr<Week> GetWeek(int yearIndex, int month, int week) const;
    // True when the calendar has numberOfYears years of 12 months of 4 weeks, each week present and
    // numbered by its position.
    bool IsWellFormed() const;

    template <class V>
    void Describe(V& v) {
        v("numberOfYears", numberOfYears, Persist::Saved);
        v("years", years, Persist::Saved);
    }

  private:
    int32_t numberOfYears = 0;
};

}  // namespace model
