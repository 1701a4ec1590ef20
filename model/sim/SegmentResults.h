#pragma once
// The results of one booked segment: sides, injuries, winners, ratings, growth, titles.

namespace model {

class GameContext;
class Segment;

class SegmentResults {
  public:
    // Plays the segment once for the game (nothing for a finished segment).
    static void GetResults(Segment& segment, GameContext& game);
};

}  // namespace model
