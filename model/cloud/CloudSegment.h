/*
 * Holds the compact form of a segment that sits between Segment and the JSON text. CloudRecords
 * fills it from a Segment when writing and from checked JSON when reading, then builds a new
 * Segment from it. Describe is the one list of fields that the strict reader walks.
 */
#pragma once
// One segment in the cloud copy of the save: short-keyed, in this field order.

#include <cstdint>
#include <string>
#include <vector>

#include "model/core/CardFilter.h"
#include "model/core/Fields.h"
#include "model/show/Segment.h"

namespace model {

// A plain record made with zero values; the names are the JSON member names.
struct CloudSegment {
    // The initial values matter when reading: a member missing from the JSON keeps what is set
    // here.
    bool iTM = false;
    Segment::TitleMatchType tT = Segment::TitleMatchType::TAG;
    std::vector<int32_t> c;
    Segment::SegmentType sTp = Segment::SegmentType::MATCH;
    CardFilter sFi = CardFilter::ALL;
    bool iT = false;
    bool iE = false;
    Segment::Tournament sTm = Segment::Tournament::A;
    std::string sT;
    std::vector<int32_t> t1;
    std::vector<int32_t> t2;
    std::vector<int32_t> t3;
    std::vector<int32_t> w;
    float sR = 0.0f;
    bool sP = false;
    std::vector<int32_t> t1s;
    std::vector<int32_t> t2s;
    std::vector<int32_t> t3s;
    std::vector<bool> t1i;
    std::vector<bool> t2i;
    std::vector<bool> t3i;
    bool sF = false;
    // A plain integer, so the reader checks only that it fits 32 bits, with no enumerator range.
    int32_t dq = 0;

    // Passes each field by reference so that a visitor can fill it. Renaming a string here makes
    // the reader ignore that member in texts already saved.
    template <class V>
    void Describe(V& v) {
        v("iTM", iTM, Persist::Saved);
        v("tT", tT, Persist::Saved);
        v("c", c, Persist::Saved);
        v("sTp", sTp, Persist::Saved);
        v("sFi", sFi, Persist::Saved);
        v("iT", iT, Persist::Saved);
        v("iE", iE, Persist::Saved);
        v("sTm", sTm, Persist::Saved);
        v("sT", sT, Persist::Saved);
        v("t1", t1, Persist::Saved);
        v("t2", t2, Persist::Saved);
        v("t3", t3, Persist::Saved);
        v("w", w, Persist::Saved);
        v("sR", sR, Persist::Saved);
        v("sP", sP, Persist::Saved);
        v("t1s", t1s, Persist::Saved);
        v("t2s", t2s, Persist::Saved);
        v("t3s", t3s, Persist::Saved);
        v("t1i", t1i, Persist::Saved);
        v("t2i", t2i, Persist::Saved);
        v("t3i", t3i, Persist::Saved);
        v("sF", sF, Persist::Saved);
        v("dq", dq, Persist::Saved);
    }

    bool operator==(const CloudSegment&) const = default;
};

}  // namespace model
