#pragma once
// One reign of a singles title, or one winner of a tournament final or battle royal.

#include <cstdint>

namespace model {

// A value type: copied, never shared.
struct Championship {
    // The holder's card id.
    int32_t cardNumber = 0;
    // Index in the player's shows of the show in which the reign began; 0 for the first reign.
    int32_t weekNumber = 0;
    // Title matches of that type won by the holder during the reign.
    int32_t defenses = 0;

    Championship() = default;
    Championship(int32_t cardNum, int32_t startingWeek) : cardNumber(cardNum), weekNumber(startingWeek) {}

    bool operator==(const Championship&) const = default;
};

}  // namespace model
