#pragma once
// The six bonus values a card grants.

#include <cstdint>

#include "model/core/Fields.h"

namespace model {

// What each bonus adds to is up to the rule that reads it.
struct Bonuses {
    int32_t Skill = 0;
    int32_t Mic = 0;
    int32_t Pop = 0;
    int32_t Push = 0;
    int32_t Match = 0;
    int32_t Cash = 0;

    template <class V>
    void Describe(V& v) {
        v("Skill", Skill, Persist::Saved);
        v("Mic", Mic, Persist::Saved);
        v("Pop", Pop, Persist::Saved);
        v("Push", Push, Persist::Saved);
        v("Match", Match, Persist::Saved);
        v("Cash", Cash, Persist::Saved);
    }

    bool operator==(const Bonuses&) const = default;
};

}  // namespace model
