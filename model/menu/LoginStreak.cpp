/*
 * Counts login days in the store and decides what the reward tiles show and give. CountLoginDay
 * moves the streak, RefreshReward derives a tile from the streak and its claimed flag, and
 * ClaimReward sets that flag. All state is in the store.
 */
#include "model/menu/LoginStreak.h"

#include <algorithm>

#include "model/store/KeyValueStore.h"

namespace model::menu {

namespace {

std::string ClaimedKey(int32_t days) {
    return "Claimed" + std::to_string(days);
}

bool IsLeap(int64_t y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

}  // namespace

int32_t DayOfYear(int64_t unixSeconds) {
    int64_t days = unixSeconds / 86400;
    // Division rounds toward zero, so times before 1970 need a step down: -1 second belongs to day
    // -1, not day 0.
    if (unixSeconds % 86400 < 0)
        --days;
    // Civil date from days since 1970-01-01.
    const int64_t z = days + 719468;
    // The calendar repeats every 400 years, or 146097 days. Years are counted from March, which
    // puts the leap day last.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doyFromMarch = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doyFromMarch + 2) / 153;
    const int64_t day = doyFromMarch - (153 * mp + 2) / 5 + 1;
    // mp 0 is March and 10 is January, so January and February belong to the next calendar year.
    const int64_t month = mp < 10 ? mp + 3 : mp - 9;
    const int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    static constexpr std::array<int32_t, 12> before = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    int32_t doy = before[static_cast<size_t>(month - 1)] + static_cast<int32_t>(day);
    // The table is for common years: 1 March 2024 gives 59 + 1, then 61 with the leap day.
    if (month > 2 && IsLeap(year))
        ++doy;
    return doy;
}

int32_t CountLoginDay(KeyValueStore& store, int64_t serverTime) {
    const int32_t a = store.GetInt(kStreakDays, 0);
    const int32_t d = DayOfYear(serverTime);
    // A second login on the same day finds d equal to the saved day and adds nothing.
    const int32_t counted = d > store.GetInt(kStreak, 0) ? a + 1 : a;
    store.SetInt(kStreakDays, counted);
    store.SetInt(kStreak, d);
    return counted;
}

bool IsCheckpoint(int32_t day) {
    return std::find(kRewardDays.begin(), kRewardDays.end(), day) != kRewardDays.end();
}

bool OffersClaim(int32_t streakDays) {
    // 6 or 16 days offer nothing, but 31 still does, as counting doesn't stop at 30.
    return streakDays == 5 || streakDays == 15 || streakDays >= 30;
}

RewardTile RefreshReward(KeyValueStore& store, int32_t days, int32_t starCount) {
    const int32_t a = store.GetInt(kStreakDays, 1);
    RewardTile tile;
    // The inner max keeps the upper bound from falling below 0, which clamp doesn't allow.
    tile.litStars = std::clamp(a, 0, std::max(0, starCount));
    // Must come before the flag is read: at streak 3 the 5-day tile drops its old claim and can be
    // claimed again later.
    if (a < days)
        store.SetBool(ClaimedKey(days), false);
    const bool claimed = store.GetBool(ClaimedKey(days), false);
    tile.claimShown = a >= days;
    tile.claimUsable = tile.claimShown && !claimed;
    tile.claimedShown = claimed;
    return tile;
}

RewardGift ClaimReward(KeyValueStore& store, int32_t days) {
    store.SetBool(ClaimedKey(days), true);
    RewardGift gift;
    switch (days) {
        case 5:
            gift = {"Here's $15k Game Cash!", 15000, 0};
            break;
        case 15:
            gift = {"Here's $50k Game Cash!", 50000, 0};
            break;
        case 30:
            gift = {"Here's 1 Token!", 0, 1};
            // Restarts the streak, then clears all flags, including the one just set above. The
            // saved day stays, so another login today isn't counted.
            store.SetInt(kStreakDays, 1);
            for (int32_t d : kRewardDays)
                store.SetBool(ClaimedKey(d), false);
            break;
        default:
            break;
    }
    return gift;
}

}  // namespace model::menu
