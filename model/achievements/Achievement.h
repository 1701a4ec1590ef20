#pragma once
// An achievement: its catalogue texts, goal and reward, and the player's progress.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "model/core/Fields.h"

namespace model {

// The 37 achievements; the value is the achievement's id.
enum class AchievementType : int32_t {
    GotAPrice = 0,
    RaiseStakes = 1,
    Freshmaker = 2,
    StackedCard = 3,
    Bestseller = 4,
    TitleScene = 5,
    TalentedTop = 6,
    Starstruck = 7,
    Legends = 8,
    AllTime = 9,
    PuroDojo = 10,
    PowerPlant = 11,
    PerformanceCentre = 12,
    RagsToRiches = 13,
    ShakeUp1 = 14,
    ShakeUp2 = 15,
    Match1 = 16,
    Match2 = 17,
    MicSpot1 = 18,
    MicSpot2 = 19,
    Skit1 = 20,
    Skit2 = 21,
    DualChampion = 22,
    TripleCrown = 23,
    FightingChampion = 24,
    IronGrip = 25,
    Workhorse = 26,
    Completionist = 27,
    Medic = 28,
    BodyCount = 29,
    InjuryProne = 30,
    MasterOnTheMic = 31,
    UnforgetableSkit = 32,
    MatchOfTheCentury = 33,
    Booking101 = 34,
    Starcade = 35,
    CruiseControl = 36,
};

// Number of achievement types.
inline constexpr int32_t kAchievementTypeCount = 37;

// Whether id is the value of an achievement type.
inline bool IsAchievementType(int32_t id) {
    return id >= 0 && id < kAchievementTypeCount;
}

// The member name ("GotAPrice" … "CruiseControl").
const char* ToName(AchievementType type);
// Parses a member name into out; false for an unknown name (out unchanged).
bool FromName(std::string_view name, AchievementType& out);

// One achievement; the catalogue gives the texts, goal and reward, the save keeps the progress.
class Achievement {
  public:
    // The achievement's number, equal to its type's value.
    int32_t id = 0;
    // Title shown on the list and in the claim pop-up.
    std::string name;
    // Text shown once complete.
    std::string description;
    // Complete when current reaches it.
    int32_t goal = 0;
    // Game cash paid when claimed.
    int32_t reward = 0;
    // Progress.
    int32_t current = 0;
    // The reward has been taken.
    bool claimed = false;
    // Set from id by the reader.
    AchievementType type = AchievementType::GotAPrice;

    // Complete: current has reached goal.
    bool IsComplete() const { return current >= goal; }

    // One more step, with no other test (also past the goal or after the claim).
    void AddProgress() { ++current; }

    template <class V>
    void Describe(V& v) {
        v("id", id, Persist::NotSaved);
        v("name", name, Persist::NotSaved);
        v("description", description, Persist::NotSaved);
        v("goal", goal, Persist::NotSaved);
        v("reward", reward, Persist::NotSaved);
        v("current", current, Persist::Saved);
        v("claimed", claimed, Persist::Saved);
        v("type", type, Persist::Saved);
    }

    bool operator==(const Achievement&) const = default;
};

}  // namespace model
