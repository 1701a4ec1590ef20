/*
 * Checks the rating steps of shows and segments by running one table of ratings through both star
 * functions and the show's multiplier, so the two kinds of star rating must agree at each step.
 */
#include <gtest/gtest.h>

#include <limits>

#include "model/show/Segment.h"
#include "model/show/Show.h"

using namespace model;

namespace {
// Stars and multiplier step separately: from 32 to 31.99 the stars fall from 0.9 to 0.8, but the
// multiplier stays 1.5.
struct RatingCase {
    float rating;
    float stars;
    float multiplier;
};

// Each threshold includes its value; just below it gives the step under it.
const RatingCase kCases[] = {
    {40.0f, 1.0f, 2.0f},  {37.0f, 1.0f, 2.0f},  {36.9f, 0.9f, 1.5f},   {32.0f, 0.9f, 1.5f},
    {31.99f, 0.8f, 1.5f}, {29.0f, 0.8f, 1.5f},  {28.99f, 0.7f, 1.25f}, {24.0f, 0.7f, 1.25f},
    {23.9f, 0.6f, 1.0f},  {21.0f, 0.6f, 1.0f},  {20.9f, 0.5f, 0.87f},  {16.0f, 0.5f, 0.87f},
    {15.9f, 0.4f, 0.75f}, {13.0f, 0.4f, 0.75f}, {12.9f, 0.3f, 0.66f},  {7.0f, 0.3f, 0.66f},
    {6.99f, 0.2f, 0.5f},  {3.0f, 0.2f, 0.5f},   {2.99f, 0.1f, 0.25f},  {1.0f, 0.1f, 0.25f},
    {0.99f, 0.0f, 0.0f},  {0.0f, 0.0f, 0.0f},   {-5.0f, 0.0f, 0.0f},
};
}  // namespace

TEST(Rating, StarsAndMultiplierAtEveryThreshold) {
    for (const auto& c : kCases) {
        Show show;
        show.showRating = c.rating;
        Segment seg;
        seg.segmentRating = c.rating;
        EXPECT_FLOAT_EQ(show.GetStarRating(), c.stars) << c.rating;
        EXPECT_FLOAT_EQ(seg.GetStarRating(), c.stars) << c.rating;
        EXPECT_FLOAT_EQ(show.GetMultRating(), c.multiplier) << c.rating;
    }
}

TEST(Rating, NotANumberRatesNothing) {
    Show show;
    // A comparison such as NaN >= 1 is false, so the expected zero is the bottom step, not an
    // error value.
    show.showRating = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(show.GetStarRating(), 0.0f);
    EXPECT_EQ(show.GetMultRating(), 0.0f);
}
