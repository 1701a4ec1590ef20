// The login streak: day-of-year counting (with the year wrap) and the reward tiles.

#include <gtest/gtest.h>

#include "model/menu/LoginStreak.h"
#include "model/store/SqliteStore.h"

namespace model {
namespace {

// Unix time of a UTC date at noon.
int64_t Noon(int y, int m, int d) {
    // Days from civil (proleptic Gregorian).
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return (static_cast<int64_t>(era) * 146097 + doe - 719468) * 86400 + 12 * 3600;
}

TEST(StreakTest, DayOfYear) {
    struct Case {
        int y, m, d, expected;
    } cases[] = {
        {1970, 1, 1, 1},   {2023, 12, 31, 365}, {2024, 2, 29, 60},  {2024, 3, 1, 61},
        {2023, 3, 1, 60},  {2024, 12, 31, 366}, {2000, 12, 31, 366}, {2100, 3, 1, 60},
        {2026, 12, 26, 360},
    };
    for (const Case& c : cases)
        EXPECT_EQ(menu::DayOfYear(Noon(c.y, c.m, c.d)), c.expected) << c.y << "-" << c.m << "-" << c.d;
    // The first and last second of a day.
    EXPECT_EQ(menu::DayOfYear(Noon(2025, 1, 2) - 12 * 3600), 2);
    EXPECT_EQ(menu::DayOfYear(Noon(2025, 1, 2) + 12 * 3600 - 1), 2);
}

TEST(StreakTest, EachLaterServerDayCountsOnce) {
    auto store = SqliteStore::Open(":memory:");
    // Two boots on one day count one day.
    EXPECT_EQ(menu::CountLoginDay(*store, Noon(2025, 3, 10)), 1);
    EXPECT_EQ(menu::CountLoginDay(*store, Noon(2025, 3, 10) + 3600), 1);
    // The next day, and a day after a gap of a week, count one more each.
    EXPECT_EQ(menu::CountLoginDay(*store, Noon(2025, 3, 11)), 2);
    EXPECT_EQ(menu::CountLoginDay(*store, Noon(2025, 3, 18)), 3);
    EXPECT_EQ(store->GetInt(menu::kStreak, 0), 77);
}

TEST(StreakTest, TheFirstLoginOfANewYearDoesNotCountButRestartsTheDays) {
    auto store = SqliteStore::Open(":memory:");
    store->SetInt(menu::kStreakDays, 12);
    store->SetInt(menu::kStreak, 365);
    EXPECT_EQ(menu::CountLoginDay(*store, Noon(2025, 12, 31)), 12);
    EXPECT_EQ(menu::CountLoginDay(*store, Noon(2026, 1, 1)), 12);
    EXPECT_EQ(store->GetInt(menu::kStreak, 0), 1);
    EXPECT_EQ(menu::CountLoginDay(*store, Noon(2026, 1, 2)), 13);
}

TEST(StreakTest, RewardTilesFollowTheStreak) {
    auto store = SqliteStore::Open(":memory:");
    // A fresh store reads as day 1 on the tiles.
    menu::RewardTile tile = menu::RefreshReward(*store, 5, 5);
    EXPECT_EQ(tile.litStars, 1);
    EXPECT_FALSE(tile.claimShown);

    // At 4 the 5-day tile hides its claim and clears its flag every time.
    store->SetInt(menu::kStreakDays, 4);
    store->SetBool("Claimed5", true);
    tile = menu::RefreshReward(*store, 5, 5);
    EXPECT_EQ(tile.litStars, 4);
    EXPECT_FALSE(tile.claimShown);
    EXPECT_FALSE(tile.claimedShown);
    EXPECT_FALSE(store->GetBool("Claimed5", true));

    // At 5 it is shown and usable until claimed.
    store->SetInt(menu::kStreakDays, 5);
    tile = menu::RefreshReward(*store, 5, 5);
    EXPECT_TRUE(tile.claimShown);
    EXPECT_TRUE(tile.claimUsable);
    menu::RewardGift gift = menu::ClaimReward(*store, 5);
    EXPECT_EQ(gift.cash, 15000);
    EXPECT_EQ(gift.message, "Here's $15k Game Cash!");
    tile = menu::RefreshReward(*store, 5, 5);
    EXPECT_TRUE(tile.claimShown);
    EXPECT_FALSE(tile.claimUsable);
    EXPECT_TRUE(tile.claimedShown);
    EXPECT_EQ(menu::ClaimReward(*store, 15).cash, 50000);
}

TEST(StreakTest, TheThirtyDayRewardRestartsTheStreak) {
    auto store = SqliteStore::Open(":memory:");
    store->SetInt(menu::kStreakDays, 31);
    menu::RewardGift gift = menu::ClaimReward(*store, 30);
    EXPECT_EQ(gift.token, 1);
    EXPECT_EQ(gift.cash, 0);
    EXPECT_EQ(gift.message, "Here's 1 Token!");
    EXPECT_EQ(store->GetInt(menu::kStreakDays, 0), 1);
    for (const char* key : {"Claimed5", "Claimed15", "Claimed30"})
        EXPECT_FALSE(store->GetBool(key, true)) << key;
    EXPECT_FALSE(menu::RefreshReward(*store, 5, 5).claimShown);
    EXPECT_FALSE(menu::RefreshReward(*store, 30, 5).claimShown);
}

TEST(StreakTest, ThePanelOffersItsClaimOnRewardDays) {
    for (int days : {5, 15, 30, 31, 60})
        EXPECT_TRUE(menu::OffersClaim(days)) << days;
    for (int days : {0, 1, 4, 6, 14, 16, 29})
        EXPECT_FALSE(menu::OffersClaim(days)) << days;
    EXPECT_TRUE(menu::IsCheckpoint(15));
    EXPECT_FALSE(menu::IsCheckpoint(16));
}

}  // namespace
}  // namespace model
