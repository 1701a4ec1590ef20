#pragma once
// The rules that decide and rate a match of a match card: favourite, target, winner, ratings.

#include <cstdint>
#include <memory>
#include <vector>

#include "model/cards/MatchBaseCard.h"
#include "model/show/Segment.h"

namespace model {

class FlavorBaseCard;
class GameContext;

class MatchRules {
  public:
    using Side = MatchBaseCard::Side;
    using FlavorList = MatchBaseCard::FlavorList;

    // Sum of flavor's wrestlerBonuses.Push over the side's wrestlers the manager focuses on.
    static int BonusManager(const MatchBaseCard& match, const GameContext& game, const Side& team,
                            const FlavorBaseCard& flavor);
    // The side's push: wrestlers' push, style and hardcore bonuses, titles, +2 for same-faction partners.
    static int GetCombinedPush(const MatchBaseCard& match, const GameContext& game, const Side& team);
    // The favoured side, team1 or team2 itself; a tie is decided by one draw.
    static const Side& GetMatchFavorite(const MatchBaseCard& match, const GameContext& game,
                                        const Side& team1, const std::shared_ptr<FlavorBaseCard>& flavor1,
                                        const Side& team2, const std::shared_ptr<FlavorBaseCard>& flavor2);
    // The favoured side of three; a tie at the top is decided by one draw among all three.
    static const Side& GetMatchFavorite(const MatchBaseCard& match, const GameContext& game,
                                        const Side& team1, const std::shared_ptr<FlavorBaseCard>& flavor1,
                                        const Side& team2, const std::shared_ptr<FlavorBaseCard>& flavor2,
                                        const Side& team3, const std::shared_ptr<FlavorBaseCard>& flavor3);
    // 20 - the favourites' push + the underdogs' push.
    static int GetMatchTarget(const MatchBaseCard& match, const GameContext& game, const Side& favorite,
                              const std::shared_ptr<FlavorBaseCard>& flavor1, const Side& underdog,
                              const FlavorList& flavor2);
    // The winning side; may set segment.DisQualify.
    static Side GetWinner(const MatchBaseCard& match, const GameContext& game, const Side& favorite,
                          const Side& underdog, int target, Segment& segment);
    // The segment rating of a match; grows the wrestlers' skill.
    static int RateMatch(const MatchBaseCard& match, const GameContext& game, const Side& favorite,
                         const Side& underdog, const std::shared_ptr<FlavorBaseCard>& fFlavor,
                         const FlavorList& uFlavors, std::vector<int32_t>& wrestlerRatings,
                         std::vector<Segment::ResultBonus>& bonuses);
    // The rating of a battle royal (empty entries are not rated); at most six entrants grow.
    static int RateMatch(const MatchBaseCard& match, const Side& wrestlers,
                         std::vector<int32_t>& wrestlerRatings, std::vector<Segment::ResultBonus>& bonuses);
};

}  // namespace model
