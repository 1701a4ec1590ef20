#pragma once
// The storyline programmes at run time: the queries on the programme of the week the game books and
// the player's month (no week or programme answers nothing), and the seating of contenders of earlier
// weeks.

#include <cstdint>
#include <string>
#include <vector>

#include "model/tables/StorylineTable.h"

namespace model {

class GameContext;
class Show;

class Storylines {
  public:
    // The links whose target is the segment, in programme order.
    static std::vector<Program::Month> GetProgram(const GameContext& game, int32_t segment);
    // The segment produces a contender (false in the tutorial).
    static bool IsProgramContender(const GameContext& game, int32_t segment);
    // The segment, or that slot of it, receives a contender from the same show (false in the tutorial).
    static bool IsProgramOccupied(const GameContext& game, int32_t segment);
    static bool IsProgramOccupied(const GameContext& game, int32_t segment, int32_t slot);
    // The description of the first link from the segment; "" in the tutorial.
    static std::string ProgramDescription(const GameContext& game, int32_t segment);
    // The programme that applies now, or null.
    static const Program* CurrentProgram(const GameContext& game);
    // Writes the contenders of earlier weeks into the show's slots.
    static void SetProgramSegments(Show& show, const GameContext& game);
};

}  // namespace model
