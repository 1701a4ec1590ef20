#pragma once
// A whole show's results: seeding, every segment, the gate and the earnings.

namespace model {

class GameContext;
class Show;

namespace sim {
class ProgramLinks;
}

class ShowResults {
  public:
    // Computes the whole show once for the game (nothing for a finished show), seating the storyline
    // links of the game's programme.
    static void GenerateShowResults(Show& show, GameContext& game);
    // The same with the storyline links the run is given.
    static void GenerateShowResults(Show& show, GameContext& game, const sim::ProgramLinks& storyline);
};

}  // namespace model
