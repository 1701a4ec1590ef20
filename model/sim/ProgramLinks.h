#pragma once
// The storyline links the simulation seats within one show. The storyline module installs the query
// that answers the links of the applicable programme targeting a segment; without it no segment is
// seeded by a storyline.

#include <cstdint>
#include <functional>
#include <vector>

#include "model/tables/StorylineTable.h"

namespace model::sim {

class ProgramLinks {
  public:
    // Links of the applicable programme whose target is the segment with this id, in programme order.
    using Query = std::function<std::vector<Program::Month>(int32_t segmentId)>;

    // Installs the query (an empty one removes it).
    static void SetQuery(Query query);
    // The query installed now (empty when none is).
    static Query CurrentQuery();
    // The links targeting the segment; none without a query.
    static std::vector<Program::Month> LinksTo(int32_t segmentId);
    // The links targeting the segment whose source lies in the same show; none in the tutorial.
    static std::vector<Program::Month> SameShowLinksTo(int32_t segmentId);
    // The segment receives a contender from the same show (false in the tutorial).
    static bool IsProgramOccupied(int32_t segmentId);
};

}  // namespace model::sim
