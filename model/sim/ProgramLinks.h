#pragma once
// The storyline links one show run seats: by default the links of the programme that applies in the
// game (DataLoader::GetProgram); a run may be given its own query (a test's links).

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

    // The links of the game's programme, or those query answers when it is given. The game must
    // outlive the object.
    explicit ProgramLinks(const GameContext& game, Query query = {});

    // The links targeting the segment.
    std::vector<Program::Month> LinksTo(int32_t segmentId) const;
    // The links targeting the segment whose source lies in the same show; none in the tutorial.
    std::vector<Program::Month> SameShowLinksTo(int32_t segmentId) const;
    // The segment receives a contender from the same show (false in the tutorial).
    bool IsProgramOccupied(int32_t segmentId) const;

  private:
    const GameContext& game;
    Query query;
};

}  // namespace sim
}  // namespace model
