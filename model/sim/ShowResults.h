#pragma once
// A whole show's results: seeding, every segment, the gate and the earnings.

namespace model {

class GameContext;
class Show;

class ShowResults {
  public:
    // Computes the whole show once for the game (nothing for a finished show).
    static void GenerateShowResults(Show& show, GameContext& game);
};

}  // namespace model
