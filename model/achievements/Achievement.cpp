/*
 * Converts achievement types to their member names and back. One table serves both directions, so
 * a name given by ToName is read back by FromName as the same type. Both functions only pass that
 * table to the shared lookups of EnumNames.h and keep no state of their own.
 */
#include "model/achievements/Achievement.h"

#include "model/core/EnumNames.h"

namespace model {

namespace {

// Each of the 37 types has one entry, spelled like its enum member. A new type needs an entry here
// as well as its enum value and a higher kAchievementTypeCount. Changing a string changes both
// what is written and what is accepted, so text holding the old name would no longer parse.
constexpr std::pair<const char*, AchievementType> kNames[] = {
    {"GotAPrice", AchievementType::GotAPrice},
    {"RaiseStakes", AchievementType::RaiseStakes},
    {"Freshmaker", AchievementType::Freshmaker},
    {"StackedCard", AchievementType::StackedCard},
    {"Bestseller", AchievementType::Bestseller},
    {"TitleScene", AchievementType::TitleScene},
    {"TalentedTop", AchievementType::TalentedTop},
    {"Starstruck", AchievementType::Starstruck},
    {"Legends", AchievementType::Legends},
    {"AllTime", AchievementType::AllTime},
    {"PuroDojo", AchievementType::PuroDojo},
    {"PowerPlant", AchievementType::PowerPlant},
    {"PerformanceCentre", AchievementType::PerformanceCentre},
    {"RagsToRiches", AchievementType::RagsToRiches},
    {"ShakeUp1", AchievementType::ShakeUp1},
    {"ShakeUp2", AchievementType::ShakeUp2},
    {"Match1", AchievementType::Match1},
    {"Match2", AchievementType::Match2},
    {"MicSpot1", AchievementType::MicSpot1},
    {"MicSpot2", AchievementType::MicSpot2},
    {"Skit1", AchievementType::Skit1},
    {"Skit2", AchievementType::Skit2},
    {"DualChampion", AchievementType::DualChampion},
    {"TripleCrown", AchievementType::TripleCrown},
    {"FightingChampion", AchievementType::FightingChampion},
    {"IronGrip", AchievementType::IronGrip},
    {"Workhorse", AchievementType::Workhorse},
    {"Completionist", AchievementType::Completionist},
    {"Medic", AchievementType::Medic},
    {"BodyCount", AchievementType::BodyCount},
    {"InjuryProne", AchievementType::InjuryProne},
    {"MasterOnTheMic", AchievementType::MasterOnTheMic},
    {"UnforgetableSkit", AchievementType::UnforgetableSkit},
    {"MatchOfTheCentury", AchievementType::MatchOfTheCentury},
    {"Booking101", AchievementType::Booking101},
    {"Starcade", AchievementType::Starcade},
    {"CruiseControl", AchievementType::CruiseControl},
};

}  // namespace

const char* ToName(AchievementType type) {
    return NameIn(kNames, type);
}

bool FromName(std::string_view name, AchievementType& out) {
    auto value = ValueIn(kNames, name);
    // The test asks whether a match was found, not what it is: "GotAPrice" has the value 0 and
    // still succeeds.
    if (!value)
        return false;
    out = *value;
    return true;
}

}  // namespace model
