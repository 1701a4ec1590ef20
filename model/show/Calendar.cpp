/*
 * Builds the full grid of years, months and weeks, looks weeks up by position and checks a grid's
 * shape and numbering. The week numbers written by the constructor are the ones IsWellFormed
 * recomputes, so both must keep using GlobalWeekNumber.
 */
#include "model/show/Calendar.h"

#include <algorithm>
#include <cstdint>

namespace model {

namespace {
constexpr int kCalendarYears = 20;
}

Calendar::Calendar(int startYear) {
    // The start year comes from the store: keep the year count sane whatever it holds.
    const int64_t count = std::clamp<int64_t>(int64_t{2000} - startYear, 0, kCalendarYears);
    // A start in 1995 gives 5 years, 1970 is cut from 30 to 20, and 2005 gives an empty calendar.
    numberOfYears = static_cast<int32_t>(count);
    years.resize(static_cast<size_t>(count));
    for (int32_t i = 0; i < numberOfYears; ++i) {
        Year& year = years[static_cast<size_t>(i)];
        year.number = static_cast<int32_t>(startYear + (i % kCalendarYears));
        year.months.resize(kMonthsPerYear);
        for (int32_t j = 0; j < kMonthsPerYear; ++j) {
            auto& weeks = year.months[static_cast<size_t>(j)].weeks;
            weeks.reserve(kWeeksPerMonth);
            for (int32_t k = 0; k < kWeeksPerMonth; ++k) {
                auto week = std::make_shared<Week>();
                week->number = k;
                // Built from the year's index, not its number: index 2, month 3, week 1 gives 96 +
                // 12 + 1 = 109.
                week->showID = GlobalWeekNumber(i, j, k);
                week->showTypeID = -1;
                weeks.push_back(std::move(week));
            }
        }
    }
}

// Bounds come from the actual vectors, not the constants, so a calendar read with missing months
// or weeks gives null. The result shares the stored week: edits to it change the calendar.
std::shared_ptr<Week> Calendar::GetWeek(int yearIndex, int month, int week) const {
    if (yearIndex < 0 || static_cast<size_t>(yearIndex) >= years.size()) {
        return nullptr;
    }
    const auto& months = years[static_cast<size_t>(yearIndex)].months;
    if (month < 0 || static_cast<size_t>(month) >= months.size()) {
        return nullptr;
    }
    const auto& weeks = months[static_cast<size_t>(month)].weeks;
    if (week < 0 || static_cast<size_t>(week) >= weeks.size()) {
        return nullptr;
    }
    return weeks[static_cast<size_t>(week)];
}

bool Calendar::IsWellFormed() const {
    // The sign is tested first, as a negative count would turn into a huge size in the cast.
    if (numberOfYears < 0 || years.size() != static_cast<size_t>(numberOfYears)) {
        return false;
    }
    for (size_t i = 0; i < years.size(); ++i) {
        // The size checks here and below must precede the inner loops, which index up to the
        // constants.
        if (years[i].months.size() != kMonthsPerYear) {
            return false;
        }
        for (size_t j = 0; j < kMonthsPerYear; ++j) {
            const auto& weeks = years[i].months[j].weeks;
            if (weeks.size() != kWeeksPerMonth) {
                return false;
            }
            for (size_t k = 0; k < kWeeksPerMonth; ++k) {
                const auto& week = weeks[k];
                if (!week || week->number != static_cast<int32_t>(k) ||
                    week->showID != GlobalWeekNumber(static_cast<int32_t>(i), static_cast<int32_t>(j),
                                                     static_cast<int32_t>(k))) {
                    return false;
                }
            }
        }
    }
    return true;
}

}  // namespace model
