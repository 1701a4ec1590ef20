#pragma once
// The records of one card over the player's finished shows: shows played, wins and losses, award
// points and form ranks (a show counts once as a win or a loss).

#include <cstdint>
#include <string>
#include <vector>

#include "model/show/Segment.h"

namespace model {

class BaseCard;
class GameContext;
class PlayerController;
class WrestlerBaseCard;

class WrestlerRecords {
  public:
    // Finished shows among the latest count of the player's shows in which the card was in a match.
    static int32_t GetShowsPlayed(const BaseCard& card, const PlayerController& player, int32_t count);
    // Wins (win true) or losses of the shows of year index year.
    static int32_t GetWinLossData(const WrestlerBaseCard& w, const PlayerController& player, int32_t year,
                                  bool win);
    // Wins, "\n", losses over every show.
    static std::string GetWinLossString(const WrestlerBaseCard& w, const PlayerController& player);
    // Wins, "-", losses over the latest count shows.
    static std::string GetWinLossLatestString(const WrestlerBaseCard& w, const PlayerController& player,
                                              int32_t count);
    // Wins minus losses over the latest count shows.
    static int32_t GetWinLossLatestRating(const WrestlerBaseCard& w, const PlayerController& player,
                                          int32_t count);
    // Award points of the year: singles, tag, tag team with a partner, most popular, most hated.
    static float GetWinMatchPoints(const WrestlerBaseCard& w, const PlayerController& player, int32_t year);
    static float GetWinTagPoints(const WrestlerBaseCard& w, const PlayerController& player, int32_t year);
    static float GetWinTeamPoints(const WrestlerBaseCard& w, const PlayerController& player, int32_t year,
                                  const WrestlerBaseCard& wrestler);
    static float GetPopularPoints(const WrestlerBaseCard& w, const PlayerController& player, int32_t year);
    static float GetHatedPoints(const WrestlerBaseCard& w, const PlayerController& player, int32_t year);
    // Form rank over the latest count shows (all two- and three-sided matches, or tag matches only).
    static float GetRank(const WrestlerBaseCard& w, const GameContext& game, int32_t count);
    static float GetTagRank(const WrestlerBaseCard& w, const GameContext& game, int32_t count);
    // Weight of a beaten team by its members' current status on the owned cards.
    static float StatusRank(const GameContext& game, Segment::SegmentType segmentType,
                            const std::vector<int32_t>& team);
};

}  // namespace model
