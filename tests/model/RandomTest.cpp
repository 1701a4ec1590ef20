#include <gtest/gtest.h>

#include "model/core/Random.h"

using namespace model;

TEST(Random, SeededRangeExcludesUpperBoundAndIsRepeatable) {
    SeededRandom a(42), b(42);
    bool sawLow = false;
    for (int i = 0; i < 2000; ++i) {
        int v = a.Range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        sawLow |= v == 3;
        ASSERT_EQ(v, b.Range(3, 7));
        float f = a.Value();
        ASSERT_GE(f, 0.f);
        ASSERT_LE(f, 1.f);
        b.Value();
    }
    EXPECT_TRUE(sawLow);
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_EQ(a.Range(5, 2), 5);
}

TEST(Random, ScriptedAnswersInOrderAndRefusesMismatches) {
    auto script = std::make_shared<ScriptedRandom>();
    script->Int(1, 5, 1).Int(0, 5, 4).Floats({0.25f});
    ScopedRandom scope(script);
    EXPECT_EQ(Random::RangeInclusive(1, 4), 1);
    EXPECT_EQ(Random::Range(0, 5), 4);
    EXPECT_FLOAT_EQ(Random::Value(), 0.25f);
    EXPECT_THROW(Random::Value(), std::logic_error);
    ASSERT_EQ(script->Log().size(), 3u);
    EXPECT_EQ(script->Log()[0].maxExclusive, 5);

    script->Floats({0.5f});
    EXPECT_THROW(Random::Range(0, 2), std::logic_error);  // a float where an integer was drawn
}

TEST(Random, ScriptedDrawsMustAskTheScriptedRange) {
    auto script = std::make_shared<ScriptedRandom>();
    ScopedRandom scope(script);
    // The answer fits both ranges, but the draw asks another one than the script names.
    script->Ints(0, 10, {3, 3, 3});
    EXPECT_THROW(Random::Range(0, 9), std::logic_error);
    EXPECT_THROW(Random::Range(1, 10), std::logic_error);
    EXPECT_EQ(script->Remaining(), 3u);  // a refused draw consumes nothing
    EXPECT_EQ(Random::Range(0, 10), 3);
    EXPECT_EQ(Random::RangeInclusive(0, 9), 3);
    EXPECT_EQ(Random::Range(0, 10), 3);

    // An answer outside its own range is refused when queued.
    EXPECT_THROW(script->Int(0, 9, 9), std::invalid_argument);
    EXPECT_THROW(script->Int(3, 7, 2), std::invalid_argument);
    EXPECT_EQ(script->Remaining(), 0u);
    // An empty range answers its lower end, as the seeded generator does.
    script->Int(5, 5, 5).Int(5, 2, 5);
    EXPECT_THROW(script->Int(5, 5, 4), std::invalid_argument);
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(script->Remaining(), 0u);
}
