#pragma once
// The two wrestler styles a mic spot favours.

#include <cstdint>
#include <string>

#include "model/core/Fields.h"

namespace model {

// Two styles that get a bonus, and a cap.
struct TypesBonus {
    std::string TypeBonusA;
    std::string TypeBonusB;
    int32_t MaxOut = 0;

    template <class V>
    void Describe(V& v) {
        v("TypeBonusA", TypeBonusA, Persist::Saved);
        v("TypeBonusB", TypeBonusB, Persist::Saved);
        v("MaxOut", MaxOut, Persist::Saved);
    }

    bool operator==(const TypesBonus&) const = default;
};

}  // namespace model
