#pragma once
// The names of the rival federations' no-name wrestlers (ids from 1000000 up).

#include <cstdint>

namespace model {

// The ids of the two rivals' invented wrestlers, 15 men and 5 women each; their names are the
// catalogue's no-name table (row = rival - 1).
struct RivalNames {
    static constexpr int32_t kRivals = 2;
    static constexpr int32_t kMale = 15;
    static constexpr int32_t kFemale = 5;
    // First generated id; male ids run up to kFirstId + kMale - 1, female ones follow.
    static constexpr int32_t kFirstId = 1000000;
    static constexpr int32_t kFirstFemaleId = kFirstId + kMale;
    static constexpr int32_t kEndId = kFirstFemaleId + kFemale;

    // Whether id is one of the generated ids.
    static bool IsGeneratedId(int32_t id) { return id >= kFirstId && id < kEndId; }
};

}  // namespace model
