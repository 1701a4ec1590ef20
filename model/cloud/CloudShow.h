#pragma once
// One show in the cloud copy of the save: short-keyed, in this field order.

#include <cstdint>
#include <string>
#include <vector>

#include "model/cloud/CloudSegment.h"
#include "model/core/Fields.h"
#include "model/show/Attendance.h"

namespace model {

// A plain record made with zero values; the names are the JSON member names.
struct CloudShow {
    // Never set.
    std::string sN;
    std::string dT;
    bool p4v = false;
    int32_t id = 0;
    int32_t vCard = 0;
    bool sR = false;
    bool sF = false;
    Attendance sA;
    int32_t sE = 0;
    int32_t tD = 0;
    int32_t tC = 0;
    int32_t vC = 0;
    int32_t sC = 0;
    int32_t mC = 0;
    int32_t cC = 0;
    float shR = 0.0f;
    // Never set.
    bool aS = false;
    std::vector<CloudSegment> s;

    template <class V>
    void Describe(V& v) {
        v("sN", sN, Persist::Saved);
        v("dT", dT, Persist::Saved);
        v("p4v", p4v, Persist::Saved);
        v("id", id, Persist::Saved);
        v("vCard", vCard, Persist::Saved);
        v("sR", sR, Persist::Saved);
        v("sF", sF, Persist::Saved);
        v("sA", sA, Persist::Saved);
        v("sE", sE, Persist::Saved);
        v("tD", tD, Persist::Saved);
        v("tC", tC, Persist::Saved);
        v("vC", vC, Persist::Saved);
        v("sC", sC, Persist::Saved);
        v("mC", mC, Persist::Saved);
        v("cC", cC, Persist::Saved);
        v("shR", shR, Persist::Saved);
        v("aS", aS, Persist::Saved);
        v("s", s, Persist::Saved);
    }

    bool operator==(const CloudShow&) const = default;
};

}  // namespace model
