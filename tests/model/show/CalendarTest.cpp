/*
 * Checks the calendar, a tree of years, twelve months each and four weeks a month, that runs from
 * the start year through 1999. Each week carries a show number counted from the first week of the
 * game, which GlobalWeekNumber works out from the same three indexes that GetWeek takes. The tests
 * cover that numbering, the sharing of week objects, lookups outside the tree and the check that
 * finds a damaged tree.
 */
#include <gtest/gtest.h>

#include <climits>

#include "model/show/Calendar.h"

using namespace model;

TEST(Calendar, FullGameFrom1980NumbersEveryWeekGlobally) {
    Calendar calendar(1980);
    ASSERT_EQ(calendar.NumberOfYears(), 20);
    ASSERT_EQ(calendar.years.size(), 20u);
    EXPECT_TRUE(calendar.IsWellFormed());
    int expectedId = 0;
    for (int y = 0; y < 20; ++y) {
        EXPECT_EQ(calendar.years[y].number, 1980 + y);
        ASSERT_EQ(calendar.years[y].months.size(), 12u);
        for (int m = 0; m < 12; ++m) {
            ASSERT_EQ(calendar.years[y].months[m].weeks.size(), 4u);
            for (int w = 0; w < 4; ++w) {
                const auto& week = calendar.years[y].months[m].weeks[w];
                ASSERT_NE(week, nullptr);
                EXPECT_EQ(week->number, w);
                // Counting up across all three loops shows that the numbers have no gap or restart
                // at the end of a month or year.
                EXPECT_EQ(week->showID, expectedId++);
                EXPECT_EQ(week->showTypeID, -1);
            }
        }
    }
    EXPECT_EQ(calendar.GetWeek(19, 11, 3)->showID, 959);
}

TEST(Calendar, LateStartYearHasFewerYearsAndStartsAtWeekZero) {
    Calendar calendar(1995);
    ASSERT_EQ(calendar.NumberOfYears(), 5);
    EXPECT_EQ(calendar.years.front().number, 1995);
    EXPECT_EQ(calendar.years.back().number, 1999);
    // Numbers and year indexes count from the start year, so 1995 is index 0 and 1999 is index 4.
    EXPECT_EQ(calendar.GetWeek(0, 0, 0)->showID, 0);
    EXPECT_EQ(calendar.GetWeek(4, 11, 3)->showID, 4 * 48 + 11 * 4 + 3);
    EXPECT_EQ(calendar.GetWeek(5, 0, 0), nullptr);
}

TEST(Calendar, GlobalWeekNumberFormula) {
    // A year has 48 weeks and a month 4, so year 2, month 5, week 2 gives 96 + 20 + 2 = 118.
    struct Case {
        int year, month, week, id;
    } cases[] = {{0, 0, 0, 0},  {0, 0, 3, 3},   {0, 1, 0, 4},    {0, 11, 3, 47},
                 {1, 0, 0, 48}, {2, 5, 2, 118}, {19, 11, 3, 959}};
    Calendar calendar(1980);
    for (const auto& c : cases) {
        EXPECT_EQ(GlobalWeekNumber(c.year, c.month, c.week), c.id)
            << c.year << "/" << c.month << "/" << c.week;
        EXPECT_EQ(calendar.GetWeek(c.year, c.month, c.week)->showID, c.id);
    }
}

TEST(Calendar, WeeksAreSharedObjects) {
    Calendar calendar(1980);
    auto week = calendar.GetWeek(1, 2, 3);
    week->showTypeID = 2;
    EXPECT_EQ(calendar.years[1].months[2].weeks[3]->showTypeID, 2);
    // A copied month still holds the calendar's own weeks.
    Month month = calendar.years[1].months[2];
    month.weeks[0]->showTypeID = 1;
    EXPECT_EQ(calendar.GetWeek(1, 2, 0)->showTypeID, 1);
}

TEST(Calendar, OutOfRangeLookupsAnswerNothing) {
    Calendar calendar(1980);
    EXPECT_EQ(calendar.GetWeek(-1, 0, 0), nullptr);
    EXPECT_EQ(calendar.GetWeek(20, 0, 0), nullptr);
    EXPECT_EQ(calendar.GetWeek(0, 12, 0), nullptr);
    EXPECT_EQ(calendar.GetWeek(0, -1, 0), nullptr);
    EXPECT_EQ(calendar.GetWeek(0, 0, 4), nullptr);
    // A default calendar has no first week to give, so even 0, 0, 0 finds nothing.
    EXPECT_EQ(Calendar().GetWeek(0, 0, 0), nullptr);
}

TEST(Calendar, StartYearFromADamagedStoreStaysBounded) {
    EXPECT_EQ(Calendar(2000).NumberOfYears(), 0);
    EXPECT_EQ(Calendar(2500).NumberOfYears(), 0);
    EXPECT_EQ(Calendar(INT_MAX).years.size(), 0u);
    // However early the start year, the calendar stops at 20 years; from 2000 on it has none, and
    // an empty one still counts as well formed.
    EXPECT_EQ(Calendar(INT_MIN).NumberOfYears(), 20);
    EXPECT_TRUE(Calendar(2500).IsWellFormed());
}

TEST(Calendar, DamagedCalendarIsNotWellFormed) {
    // Each kind of damage gets its own calendar, so every failed check has a single cause. A
    // missing week leaves a null pointer in its place.
    Calendar missingWeek(1990);
    missingWeek.years[3].months[4].weeks[2] = nullptr;
    EXPECT_FALSE(missingWeek.IsWellFormed());
    EXPECT_EQ(missingWeek.GetWeek(3, 4, 2), nullptr);

    Calendar shortMonth(1990);
    shortMonth.years[0].months.pop_back();
    EXPECT_FALSE(shortMonth.IsWellFormed());
    // With only eleven months left, index 11 lies past the end, so the lookup must go by the real
    // size of the list and not by twelve.
    EXPECT_EQ(shortMonth.GetWeek(0, 11, 0), nullptr);

    Calendar renumbered(1990);
    // This week should be number 49, so the check compares the numbers and not only the shape.
    renumbered.years[1].months[0].weeks[1]->showID = 7;
    EXPECT_FALSE(renumbered.IsWellFormed());

    Calendar lostYear(1990);
    lostYear.years.pop_back();
    EXPECT_FALSE(lostYear.IsWellFormed());
}
