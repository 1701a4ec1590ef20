#pragma once
// The daily login streak: one login day per later server day of the year, and the reward tiles at 5,
// 15 and 30 days (the 30-day one restarts the streak).

#include <array>
#include <cstdint>
#include <string>

namespace model {

class KeyValueStore;

namespace menu {

inline constexpr const char* kStreak = "Streak";
inline constexpr const char* kStreakDays = "StreakDays";
inline constexpr std::array<int32_t, 3> kRewardDays = {5, 15, 30};

// The day of the year, 1 to 366, of a Unix time (UTC).
int32_t DayOfYear(int64_t unixSeconds);

// Counts today's login: the streak grows by one when the server day of the year is later than the
// one last counted; the day is remembered either way. Returns the streak.
int32_t CountLoginDay(KeyValueStore& store, int64_t serverTime);

// A reward day (5, 15, 30) whose star takes the checkpoint colour.
bool IsCheckpoint(int32_t day);
// The streak panel offers a claim (and grows) at 5, 15 and from 30 days on.
bool OffersClaim(int32_t streakDays);

// What one reward tile shows.
struct RewardTile {
    // Stars lit (the rest grey).
    int32_t litStars = 0;
    bool claimShown = false;
    bool claimUsable = false;
    bool claimedShown = false;
};
// Reads the tile of `days` (clearing its flag while the streak is below it); starCount is how many
// stars the tile has.
RewardTile RefreshReward(KeyValueStore& store, int32_t days, int32_t starCount);

// A reward's gift, paid through the pop-up.
struct RewardGift {
    std::string message;
    int32_t cash = 0;
    int32_t token = 0;
};
// Takes the reward of `days`: marks it claimed; the 30-day reward restarts the streak at 1 and clears
// all three flags.
RewardGift ClaimReward(KeyValueStore& store, int32_t days);

}  // namespace menu
}  // namespace model
