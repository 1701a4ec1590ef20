#pragma once
// The member lists of a tag team or feud card.

#include <cstdint>
#include <string>

#include "model/core/Fields.h"

namespace model {

// Comma-separated lists of card text ids; the reader sets CardC to "0" when the file leaves it empty.
struct UnlockRequirements {
    std::string CardA;
    std::string CardB;
    std::string CardC;
    int32_t MaxOut = 0;

    template <class V>
    void Describe(V& v) {
        v("CardA", CardA, Persist::Saved);
        v("CardB", CardB, Persist::Saved);
        v("CardC", CardC, Persist::Saved);
        v("MaxOut", MaxOut, Persist::Saved);
    }

    bool operator==(const UnlockRequirements&) const = default;
};

}  // namespace model
