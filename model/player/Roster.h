#pragma once
// One of the player's wrestlers on loan to a rival federation.

#include <cstdint>

#include "model/core/Fields.h"

namespace model {

// A loan record; every field is part of the save.
class Roster {
  public:
    // Card id of the lent wrestler.
    int32_t id = 0;
    // Its character number.
    int32_t num = 0;
    // Shows still to go; 48 when lent, 0 = ready to return.
    int32_t shows = 0;
    // Cash paid to the player on return.
    int32_t cash = 0;
    // Mic increase on return (0 or 1).
    int32_t mic = 0;
    // Popularity increase on return (0 or 1).
    int32_t pop = 0;
    // Skill increase on return (0 or 1).
    int32_t skill = 0;
    // Remaining-show count at or below which the increases are shown.
    int32_t show = 0;

    // A new loan record with every field 0.
    Roster() = default;

    // Counts one of the player's shows off the loan, never below 0.
    void CountDown() {
        if (shows > 0)
            --shows;
    }

    template <class V>
    void Describe(V& v) {
        v("id", id, Persist::Saved);
        v("num", num, Persist::Saved);
        v("shows", shows, Persist::Saved);
        v("cash", cash, Persist::Saved);
        v("mic", mic, Persist::Saved);
        v("pop", pop, Persist::Saved);
        v("skill", skill, Persist::Saved);
        v("show", show, Persist::Saved);
    }

    bool operator==(const Roster&) const = default;
};

}  // namespace model
