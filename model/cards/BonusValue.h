#pragma once
// One bonus of a federation or commissioner.

#include <cstdint>
#include <string_view>

#include "model/core/Fields.h"

namespace model {

// A typed bonus amount.
struct BonusValue {
    // What the bonus raises.
    enum class BonusType : int32_t { POP = 0, MIC = 1, SKILL = 2, CASH = 3 };

    BonusType bonusType = BonusType::POP;
    int32_t value = 0;

    template <class V>
    void Describe(V& v) {
        v("bonusType", bonusType, Persist::Saved);
        v("value", value, Persist::Saved);
    }

    bool operator==(const BonusValue&) const = default;
};

// The member name ("POP" … "CASH").
const char* ToName(BonusValue::BonusType type);
// Parses a member name into out; false for an unknown name (out unchanged).
bool FromName(std::string_view name, BonusValue::BonusType& out);

}  // namespace model
