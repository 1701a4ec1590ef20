#pragma once
// A wrestler's skill, mic and pop with their ceilings, and push.

#include <cstdint>

#include "model/core/Fields.h"

namespace model {

// Seven integers in this order; persisted whole wherever they are persisted.
struct Stats {
    int32_t SkillBase = 0;
    int32_t MicBase = 0;
    int32_t PopBase = 0;
    int32_t Push = 0;
    int32_t SkillMax = 0;
    int32_t MicMax = 0;
    int32_t PopMax = 0;

    template <class V>
    void Describe(V& v) {
        v("SkillBase", SkillBase, Persist::Saved);
        v("MicBase", MicBase, Persist::Saved);
        v("PopBase", PopBase, Persist::Saved);
        v("Push", Push, Persist::Saved);
        v("SkillMax", SkillMax, Persist::Saved);
        v("MicMax", MicMax, Persist::Saved);
        v("PopMax", PopMax, Persist::Saved);
    }

    bool operator==(const Stats&) const = default;
};

}  // namespace model
