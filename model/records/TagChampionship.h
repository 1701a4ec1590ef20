#pragma once
// One reign of the tag title, or one winning pair of a tag tournament final.

#include <cstdint>

namespace model {

// A value type: copied, never shared.
struct TagChampionship {
    // The two holders' card ids.
    int32_t cardA = 0;
    int32_t cardB = 0;
    // Index in the player's shows of the show in which the reign began; 0 for the first reign.
    int32_t weekNumber = 0;
    // Tag title matches won by the pair during the reign.
    int32_t defenses = 0;

    TagChampionship() = default;
    TagChampionship(int32_t cardnumA, int32_t cardnumB, int32_t startingWeek)
        : cardA(cardnumA), cardB(cardnumB), weekNumber(startingWeek) {}

    bool operator==(const TagChampionship&) const = default;
};

}  // namespace model
