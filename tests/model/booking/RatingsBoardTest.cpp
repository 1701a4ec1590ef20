// The ratings board's place rule, its order of federations, the draws and the claim.

#include <gtest/gtest.h>

#include "BookingFixture.h"
#include "model/booking/RatingsBoard.h"
#include "model/core/Random.h"

using namespace model;
using namespace model::booking;
using booking_test::BookingFixture;

// Pins the place for cost, star tenths and a random draw, with rows right at the limits. A cost of
// 1001 is first while 1000 is not enough by itself. At 8 tenths the draw decides: 0.75 gives first
// and 0.76 second. At 6 tenths 0.66 gives second and 0.67 third, and at 4 tenths the same two
// draws give third and second.
TEST(BoardPlaceRule, TableOfCases) {
    struct Case {
        int cost;
        int tenths;
        float t;
        int place;
    };
    const Case cases[] = {
        {1001, 0, 0.0f, 1}, {1001, 10, 0.9f, 1}, {1000, 7, 0.0f, 2},  {501, 0, 0.0f, 2}, {1000, 8, 0.9f, 2},
        {1000, 8, 0.5f, 1}, {500, 9, 0.0f, 3},   {0, 10, 0.99f, 1},   {0, 8, 0.75f, 1},  {0, 8, 0.76f, 2},
        {0, 6, 0.66f, 2},   {0, 6, 0.67f, 3},    {0, 4, 0.66f, 3},    {0, 4, 0.67f, 2},  {0, 9, 0.1f, 3},
        {0, 7, 0.1f, 3},    {0, 5, 0.1f, 3},     {0, 3, 0.9f, 3},     {0, 2, 0.9f, 3},   {0, 1, 0.9f, 3},
        {0, 0, 0.9f, 3},    {1000, 9, 0.0f, 3},  {1000, 10, 0.0f, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "cost " << c.cost << " tenths " << c.tenths << " t " << c.t);
        EXPECT_EQ(PlaceFor(c.cost, c.tenths, c.t), c.place);
    }
}

// The rating is turned into an integer tenth so that the place rule can compare exactly. Pairs
// such as 37 and 36.9, or 29 and 28.99, show that a band includes its lower edge.
TEST(BoardPlaceRule, StarsComeFromTheRatingInWholeTenths) {
    // Every rating band maps to its tenth exactly, so the table's 0.8, 0.6 and 0.4 rows are reached.
    const std::pair<float, int> bands[] = {{40, 10}, {37, 10}, {36.9f, 9}, {32, 9}, {29, 8},    {28.99f, 7},
                                           {24, 7},  {21, 6},  {16, 5},    {13, 4}, {12.9f, 3}, {7, 3},
                                           {3, 2},   {1, 1},   {0.99f, 0}, {0, 0}};
    for (const auto& [rating, tenths] : bands) {
        SCOPED_TRACE(rating);
        EXPECT_EQ(StarTenths(rating), tenths);
        EXPECT_FLOAT_EQ(StarRating(rating), tenths / 10.0f);
    }
}

// The arguments are the player's federation and its place. The player goes to index place - 1 and
// the rest fill the gaps in rising order: federation 0 in third place gives {1, 2, 0, 3}.
TEST(BoardOrder, ThePlayerTakesItsPlaceAndTheOthersFillFromTheTop) {
    EXPECT_EQ(BoardFederations(2, 2), (std::array<int, 4>{0, 2, 1, 3}));
    EXPECT_EQ(BoardFederations(0, 1), (std::array<int, 4>{0, 1, 2, 3}));
    EXPECT_EQ(BoardFederations(0, 3), (std::array<int, 4>{1, 2, 0, 3}));
    EXPECT_EQ(BoardFederations(3, 1), (std::array<int, 4>{3, 0, 1, 2}));
    EXPECT_EQ(BoardFederations(1, 3), (std::array<int, 4>{0, 2, 1, 3}));
    EXPECT_EQ(BoardPrize(1), 300);
    EXPECT_EQ(BoardPrize(2), 200);
    EXPECT_EQ(BoardPrize(3), 100);
    EXPECT_EQ(PlaceMessage(1), "1st Place!");
    EXPECT_EQ(PlaceMessage(2), "2nd Place!");
    EXPECT_EQ(PlaceMessage(3), "3rd Place!");
}

class RatingsBoardTest : public BookingFixture {};

// An empty list and a list holding only an unfinished show both give third place, so the rule must
// not expect a rated show to exist.
TEST_F(RatingsBoardTest, NoFinishedShowIsThirdPlace) {
    EXPECT_EQ(BoardPlace(*player, 0.1f), 3);
    player->MyShows = {std::make_shared<Show>()};
    EXPECT_EQ(BoardPlace(*player, 0.1f), 3);
}

TEST_F(RatingsBoardTest, APayPerViewRanksTheWeeklyShowBeforeIt) {
    player->MyShows = {Finished(10, 0, 0), Finished(20, 0, 1), Finished(30, 0, 2), Finished(40, 2000, 3)};
    // The pay-per-view (week 3) would be first on its cost; the week-2 show at 0.8 stars is ranked.
    EXPECT_EQ(BoardPlace(*player, 0.9f), 2);
    // The show rated 30 has 8 tenths, where a draw of 0.1 is within the 0.75 limit and 0.9 is
    // above it.
    EXPECT_EQ(BoardPlace(*player, 0.1f), 1);
}

// The 6 tenths and the draw of 0.5 put the player second. The reward flag goes in as true and must
// come back false when a new draw is made.
TEST_F(RatingsBoardTest, AShowDrawsOnceAndThePrizeIsClaimedOnce) {
    player->SetFederation(2);
    player->MyShows = {Finished(21, 0, 0)};  // 0.6 stars
    store->SetBool(board_keys::kIsTutorialComplete, true);
    // The order of the floats matters: the place draw comes first, then one for each displayed
    // value. The first value runs from 15 at 0.0 to 20 at 1.0, and the last gives 2.00 at 0.25 and
    // 5.00 at 1.0.
    ScopedRandom random(std::make_shared<ScriptedRandom>(
        ScriptedRandom().Floats({0.5f /* TVRating */, 0.0f, 1.0f, 0.5f, 0.25f})));
    bool reward = true;
    const auto view = UpdateBoard(*store, *player, reward);
    EXPECT_FALSE(reward);
    EXPECT_TRUE(view.canClaim);
    EXPECT_EQ(view.place, 2);
    EXPECT_EQ(view.values, (std::array<std::string, 4>{"15.00", "15.00", "7.50", "2.00"}));
    EXPECT_EQ(view.federations, (std::array<int, 4>{0, 2, 1, 3}));

    // Without a new show nothing is drawn again.
    const auto again = UpdateBoard(*store, *player, reward);
    EXPECT_EQ(again.values, view.values);
    EXPECT_TRUE(again.canClaim);

    // The first claim returns the place and closes the prize; a second one returns 0.
    EXPECT_EQ(ClaimBoard(*store, *player), 2);
    // The default is true, so this passes only if the claim really stored false.
    EXPECT_FALSE(store->GetBool(board_keys::kCanRedeem, true));
    EXPECT_EQ(ClaimBoard(*store, *player), 0);
    EXPECT_FALSE(UpdateBoard(*store, *player, reward).canClaim);
}

TEST_F(RatingsBoardTest, FirstRatingsWaitForTheTutorialAndLeaveTheClaimAlone) {
    ScopedRandom random(std::make_shared<ScriptedRandom>(ScriptedRandom().Floats({0.3f, 1, 1, 1, 1})));
    bool reward = false;
    // The missing draw reads as a fresh one (0.3) and nothing is stored.
    auto view = UpdateBoard(*store, *player, reward);
    EXPECT_EQ(view.values, (std::array<std::string, 4>{"0", "0", "0", "0"}));
    EXPECT_FALSE(store->HasKey(board_keys::kRating));

    store->SetBool(board_keys::kIsTutorialComplete, true);
    // A stored draw must be kept: the values are now drawn for the first time, yet 0.2 is still
    // there afterwards and no claim is opened.
    store->SetFloat(board_keys::kRating, 0.2f);
    view = UpdateBoard(*store, *player, reward);
    EXPECT_EQ(view.values, (std::array<std::string, 4>{"20.00", "15.00", "10.00", "5.00"}));
    EXPECT_FALSE(view.canClaim);
    EXPECT_FLOAT_EQ(store->GetFloat(board_keys::kRating, 0), 0.2f);
}
