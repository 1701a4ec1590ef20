#pragma once
// The storyline links the simulation seats within one show: by default the links of the programme
// that applies in the game (DataLoader::GetProgram); a test may install its own query.

#include <cstdint>
#include <functional>
#include <vector>

#include "model/tables/StorylineTable.h"

namespace model {

class GameContext;

namespace sim {

class ProgramLinks {
  public:
    // Links of the applicable programme whose target is the segment with this id, in programme order.
    using Query = std::function<std::vector<Program::Month>(const GameContext& game, int32_t segmentId)>;

    // Installs the query (an empty one goes back to the programme of the game).
    static void SetQuery(Query query);
    // The query installed now (empty when none is).
    static Query CurrentQuery();
    // The links targeting the segment.
    static std::vector<Program::Month> LinksTo(const GameContext& game, int32_t segmentId);
    // The links targeting the segment whose source lies in the same show; none in the tutorial.
    static std::vector<Program::Month> SameShowLinksTo(const GameContext& game, int32_t segmentId);
    // The segment receives a contender from the same show (false in the tutorial).
    static bool IsProgramOccupied(const GameContext& game, int32_t segmentId);
};

}  // namespace sim
}  // namespace model
