/*
 * Starts, counts down and clears injuries on the owned wrestler cards, matching a person by
 * characterNumber so that every owned card of the person changes together. The changes stay in the
 * card objects; storing them is left to the caller.
 */
#include "model/player/Injuries.h"

#include <algorithm>

#include "model/cards/WrestlerBaseCard.h"
#include "model/core/Random.h"
#include "model/player/PlayerController.h"

namespace model {

void Injuries::UpdateInjured() {
    for (const auto& wrestler : player.GetWrestlers()) {
        if (!wrestler->injured)
            continue;
        // A stored injury without shows left ends here rather than counting below zero.
        wrestler->injureDuration = std::max(0, wrestler->injureDuration - 1);
        // A duration of 1 reaches 0 and clears the flag in the same call.
        wrestler->injured = wrestler->injureDuration > 0;
    }
}

void Injuries::HealInjured(int32_t charID) {
    for (const auto& wrestler : player.GetWrestlers()) {
        if (wrestler->characterNumber != charID)
            continue;
        wrestler->injured = false;
        wrestler->injureDuration = 0;
    }
}

void Injuries::SetInjured(int32_t charID) {
    // Taking one off undoes the one SetSkitInjured adds: a draw of 2 is stored as 2.
    SetSkitInjured(charID, Random::RangeInclusive(2, 10) - 1);
}

void Injuries::SetSkitInjured(int32_t charID, int32_t duration) {
    for (const auto& wrestler : player.GetWrestlers()) {
        if (wrestler->characterNumber != charID)
            continue;
        wrestler->injured = true;
        wrestler->injureDuration = duration + 1;
        wrestler->injureCount += 1;
        wrestler->injureType = Random::RangeInclusive(1, 16);
    }
}

}  // namespace model
