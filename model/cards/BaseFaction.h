#pragma once
// A faction of wrestlers (not a card).

#include <cstdint>
#include <string>

#include "model/core/Fields.h"

namespace model {

// Read from the factions file; never saved.
struct BaseFaction {
    int32_t id = 0;
    std::string name;
    int32_t bonus = 0;
    // Id of the rival faction.
    int32_t feud = 0;
    std::string flavor;

    template <class V>
    void Describe(V& v) {
        v("id", id, Persist::NotSaved);
        v("name", name, Persist::NotSaved);
        v("bonus", bonus, Persist::NotSaved);
        v("feud", feud, Persist::NotSaved);
        v("flavor", flavor, Persist::NotSaved);
    }

    bool operator==(const BaseFaction&) const = default;
};

}  // namespace model
