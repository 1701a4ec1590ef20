// Tables of the simulation's formulas at their thresholds and truncations.

#include <gtest/gtest.h>

#include <vector>

#include "SimFixture.h"
#include "model/cards/MatchBaseCard.h"
#include "model/show/Attendance.h"
#include "model/sim/Performance.h"

namespace model::simtest {
namespace {

// The first three values are the arguments, the two rolls are the scripted draws, and rating and
// growth are the expected results. A roll up to the effective value counts as itself; a higher one
// gives effective - 1 - (roll - effective) / divisor in whole numbers.
struct RollCase {
    int effective, ceiling, divisor, growthRoll, performanceRoll, rating, growth;
};

TEST(PerformanceRollTest, RatesAndGrowsByTheTable) {
    const RollCase cases[] = {
        {20, 40, 4, 30, 40, 14, 17},  // 20 - 1 - 20/4; 20 - 10/4 - 1
        {20, 40, 4, 20, 20, 20, 20},  // at the value itself
        {20, 40, 4, 21, 21, 19, 19},  // one above: 20 - 1 - 0; 20 - 0 - 1
        {20, 40, 4, 24, 24, 18, 18},  // 4 above: 20 - 1 - 1
        {10, 30, 3, 30, 40, -1, 3},   // mic: 10 - 1 - 30/3; 10 - 20/3 - 1
        {10, 30, 3, 13, 13, 8, 8},    // 10 - 1 - 1; 10 - 1 - 1
        {5, 10, 3, 1, 1, 1, 1},
    };
    for (const auto& c : cases) {
        auto script = std::make_shared<ScriptedRandom>();
        ScopedRandom scope(script);
        // The growth roll is drawn first, from 1 to the ceiling; the performance roll follows,
        // from 1 to 40 whatever the ceiling. Upper bounds are exclusive, hence the + 1.
        script->Int(1, c.ceiling + 1, c.growthRoll).Int(1, 41, c.performanceRoll);
        const auto p = sim::PerformanceRoll(c.effective, c.ceiling, c.divisor);
        EXPECT_EQ(p.rating, c.rating) << c.effective << " " << c.performanceRoll;
        EXPECT_EQ(p.growth, c.growth) << c.effective << " " << c.growthRoll;
        // Stops here if a draw is absent, since the lines below index the log.
        ASSERT_EQ(script->Log().size(), 2u);
        EXPECT_EQ(script->Log()[0].minInclusive, 1);
        EXPECT_EQ(script->Log()[0].maxExclusive, c.ceiling + 1);
        EXPECT_EQ(script->Log()[1].maxExclusive, 41);
    }
}

TEST(PerformanceRollTest, ACeilingBelowOneDrawsFromOneToOne) {
    // Unclamped, these ceilings would ask for the ranges 1 to 1 and 1 to -4 with an exclusive end,
    // which hold no number.
    for (int ceiling : {0, -5}) {
        auto script = std::make_shared<ScriptedRandom>();
        ScopedRandom scope(script);
        script->Int(1, 2, 1).Int(1, 41, 3);
        const auto p = sim::PerformanceRoll(0, ceiling, 4);
        EXPECT_EQ(script->Log()[0].minInclusive, 1);
        EXPECT_EQ(script->Log()[0].maxExclusive, 2);
        // Both quotients truncate to 0, so rating and growth come to -1: results are not held at
        // zero.
        EXPECT_EQ(p.rating, 0 - 1 - 3 / 4);
        EXPECT_EQ(p.growth, 0 - 1 / 4 - 1);
    }
}

struct BandCase {
    float average, v;
    int result;
};

// From 37 up, a draw above 0.75 gives 29 and one above 0.5 gives 32. From 29 the replacements are
// 21 and 24, from 3 they are 13 and 1. Otherwise the average is cut toward zero, so -2.5 becomes
// -2.
TEST(VarianceBandTest, ReplacesByBandAndTruncates) {
    const BandCase cases[] = {
        {37.0f, 0.8f, 29}, {37.0f, 0.6f, 32},  {37.0f, 0.5f, 37},  {40.9f, 0.76f, 29}, {40.9f, 0.75f, 32},
        {40.9f, 0.2f, 40}, {36.9f, 0.8f, 21},  {36.9f, 0.51f, 24}, {36.9f, 0.5f, 36},  {29.0f, 0.9f, 21},
        {29.0f, 0.0f, 29}, {28.99f, 0.9f, 13}, {28.99f, 0.7f, 1},  {28.99f, 0.4f, 28}, {3.0f, 1.0f, 13},
        {3.0f, 0.6f, 1},   {2.99f, 1.0f, 2},   {2.99f, 0.6f, 2},   {-2.5f, 0.9f, -2},  {0.5f, 0.1f, 0},
    };
    for (const auto& c : cases) {
        auto script = std::make_shared<ScriptedRandom>();
        ScopedRandom scope(script);
        script->Floats({c.v});
        EXPECT_EQ(sim::VarianceBand(c.average), c.result) << c.average << " v=" << c.v;
        // The float is drawn even for averages below 3, where it has no effect on the result.
        EXPECT_EQ(script->Remaining(), 0u);
    }
}

struct GateCase {
    int draw, roll, capacity;
    bool duplicate;
    float modifier;
    const char* label;
    int gross;
};

// Tier plus roll picks the modifier: 1 gives 0.25, 2 and 3 give 0.5, 4 to 7 give 0.75, and 8 or
// more gives 1. A duplicate halves the gross and lowers the label one step but leaves the modifier
// alone.
TEST(AttendanceTest, TiersRollsLabelsAndGross) {
    const GateCase cases[] = {
        {60, 1, 1000, false, 0.25f, "Poor Attendance", 25},  // tier 0: roll 1
        {61, 1, 1000, false, 0.5f, "Decent Crowd", 50},      // tier 1: roll 2
        {61, 1, 1000, true, 0.5f, "Poor Attendance", 25},
        {0, 3, 1000, false, 0.5f, "Decent Crowd", 50},
        {0, 4, 1000, false, 0.75f, "Great Crowd", 75},
        {0, 7, 1000, true, 0.75f, "Decent Crowd", 37},  // 100 x 0.75 x 0.5 = 37.5
        {70, 7, 1000, false, 1.0f, "Sold Out!", 100},   // tier 1 + 7 = 8
        {71, 6, 1000, false, 1.0f, "Sold Out!", 100},   // tier 2 + 6
        {0, 8, 995, false, 1.0f, "Sold Out!", 99},      // 995 / 10 first
        {0, 8, 995, true, 1.0f, "Great Crowd", 49},
        {121, 9, 10, false, 1.0f, "Sold Out!", 1},        // tier 7 + 9 = 16
        {120, 1, 1000, false, 0.75f, "Great Crowd", 75},  // tier 6 + 1 = 7
        {91, 1, 333, false, 0.75f, "Great Crowd", 24},    // tier 4 + 1; 33 x 0.75
    };
    for (const auto& c : cases) {
        auto script = std::make_shared<ScriptedRandom>();
        ScopedRandom scope(script);
        script->Int(1, 10, c.roll);
        Attendance gate;
        // The 55 is the venue cost, which is stored as passed and not taken off the gross.
        Attendance& same = gate.GetAttendance(55, c.capacity, c.draw, c.duplicate);
        EXPECT_EQ(&same, &gate);
        EXPECT_FLOAT_EQ(gate.attendanceModifier, c.modifier) << c.draw << " " << c.roll;
        EXPECT_EQ(gate.attandanceString, c.label) << c.draw << " " << c.roll;
        EXPECT_EQ(gate.cashEarnedGross, c.gross) << c.draw << " " << c.roll;
        EXPECT_EQ(gate.venueCost, 55);
        EXPECT_EQ(script->Log()[0].minInclusive, 1);
        EXPECT_EQ(script->Log()[0].maxExclusive, 10);
    }
}

TEST(AttendanceTest, VenueFillsFromItsCostAndCapacity) {
    auto script = std::make_shared<ScriptedRandom>();
    ScopedRandom scope(script);
    // Roll 9 reaches a sell-out without help from the draw of 50, so the gross is 12345 / 10 =
    // 1234.
    script->Int(1, 10, 9);
    VenueBaseCard venue;
    venue.costToPlay = 300;
    venue.capacity = 12345;
    const Attendance gate = venue.GetAttendanceResults(50, false);
    EXPECT_EQ(gate.cashEarnedGross, 1234);
    EXPECT_EQ(gate.venueCost, 300);
    EXPECT_EQ(gate.attandanceString, "Sold Out!");
}

TEST(ShuffleTest, SwapsDownwardsWithDrawsBelowEachIndex) {
    auto script = std::make_shared<ScriptedRandom>();
    ScopedRandom scope(script);
    // i = 3: j = 0 -> 3 1 2 0; i = 2: j = 1 -> 3 2 1 0; i = 1: j = 0 -> 2 3 1 0.
    script->Int(0, 3, 0).Int(0, 2, 1).Int(0, 1, 0);
    std::vector<int32_t> a{0, 1, 2, 3};
    MatchBaseCard::Shuffle(a);
    EXPECT_EQ(a, (std::vector<int32_t>{2, 3, 1, 0}));
    ASSERT_EQ(script->Log().size(), 3u);
    EXPECT_EQ(script->Log()[0].maxExclusive, 3);
    EXPECT_EQ(script->Log()[1].maxExclusive, 2);
    EXPECT_EQ(script->Log()[2].maxExclusive, 1);
}

// Each index swaps with a strictly lower one, which makes the result a single cycle, so no element
// can end where it began. Allowing j = i would break this. The loop's index is the seed, so a
// failure can be repeated.
TEST(ShuffleTest, NoElementKeepsItsPlaceAndShortArraysDrawNothing) {
    for (int round = 0; round < 200; ++round) {
        auto source = std::make_shared<SeededRandom>(static_cast<uint64_t>(round));
        ScopedRandom scope(source);
        std::vector<int32_t> a{0, 1, 2, 3, 4, 5, 6};
        MatchBaseCard::Shuffle(a);
        for (size_t i = 0; i < a.size(); ++i)
            EXPECT_NE(a[i], static_cast<int32_t>(i));
    }
    auto script = std::make_shared<ScriptedRandom>();
    ScopedRandom scope(script);
    // One element would leave only the empty range 0 to 0 to draw from, and an empty list has no
    // last index to start at.
    std::vector<int32_t> one{0};
    std::vector<int32_t> none;
    MatchBaseCard::Shuffle(one);
    MatchBaseCard::Shuffle(none);
    EXPECT_TRUE(script->Log().empty());
}

}  // namespace
}  // namespace model::simtest
