#pragma once
// The lines shown when a mic spot or skit passes or fails.

#include <string>

#include "model/core/Fields.h"

namespace model {

// Pass and fail texts.
struct Results {
    std::string Pass;
    std::string Fail;

    template <class V>
    void Describe(V& v) {
        v("Pass", Pass, Persist::Saved);
        v("Fail", Fail, Persist::Saved);
    }

    bool operator==(const Results&) const = default;
};

}  // namespace model
