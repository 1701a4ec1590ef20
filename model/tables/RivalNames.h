#pragma once
// The names of the rival federations' no-name wrestlers (ids from 1000000 up).

#include <array>
#include <cstdint>
#include <string>

namespace model {

// Two rivals, each with 15 male and 5 female placeholder names. The boot fills the catalogue's from
// the game's data; the row is the rival (1 or 2) minus 1.
struct RivalNames {
    static constexpr int32_t kRivals = 2;
    static constexpr int32_t kMale = 15;
    static constexpr int32_t kFemale = 5;
    // First generated id; male ids run up to kFirstId + kMale - 1, female ones follow.
    static constexpr int32_t kFirstId = 1000000;
    static constexpr int32_t kFirstFemaleId = kFirstId + kMale;
    static constexpr int32_t kEndId = kFirstFemaleId + kFemale;

    // Male names by [rival - 1][id - kFirstId].
    std::array<std::array<std::string, kMale>, kRivals> names;
    // Female names by [rival - 1][id - kFirstFemaleId].
    std::array<std::array<std::string, kFemale>, kRivals> fenames;

    // Whether id is one of the generated ids.
    static bool IsGeneratedId(int32_t id) { return id >= kFirstId && id < kEndId; }
};

}  // namespace model
