#pragma once
// A match card: what booking it costs and whom it favours.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/cards/BaseCard.h"
#include "model/cards/Bonuses.h"
#include "model/show/Segment.h"

namespace model {

class GameContext;

class FlavorBaseCard;
class WrestlerBaseCard;

// Kind MATCH: catalogue fields and the rules that decide and rate a match.
class MatchBaseCard : public BaseCard {
  public:
    // Booking cost.
    int32_t costToPlay = 0;
    // The wrestler style the match favours: a wrestler of that style gets bonuses.
    std::string wrestlerType;
    // Bonuses of the favoured style.
    Bonuses bonuses;
    // Bonuses of hardcore wrestlers.
    Bonuses hardcore;
    // Injury chance of each wrestler.
    float injuryChance = 0.0f;
    // Result line.
    std::string resultsLine;
    // Result line for women.
    std::string femaleResultsLine;

    MatchBaseCard() = default;

    int32_t CostToPlay() const override { return costToPlay; }
    std::shared_ptr<BaseCard> Clone() const override;

    // One side of a match.
    using Side = std::vector<std::shared_ptr<WrestlerBaseCard>>;
    // Flavour cards of the underdogs (entries may be null).
    using FlavorList = std::vector<std::shared_ptr<FlavorBaseCard>>;

    // Sum of flavor's wrestlerBonuses.Push over the side's wrestlers the manager focuses on.
    int BonusManager(const GameContext& game, const Side& team, const FlavorBaseCard& flavor) const;
    // The side's push: wrestlers' push, style and hardcore bonuses, titles, +2 for same-faction partners.
    int GetCombinedPush(const GameContext& game, const Side& team) const;
    // The favoured side, team1 or team2 itself; a tie is decided by one draw.
    const Side& GetMatchFavorite(const GameContext& game, const Side& team1,
                                 const std::shared_ptr<FlavorBaseCard>& flavor1, const Side& team2,
                                 const std::shared_ptr<FlavorBaseCard>& flavor2) const;
    // The favoured side of three; a tie at the top is decided by one draw among all three.
    const Side& GetMatchFavorite(const GameContext& game, const Side& team1,
                                 const std::shared_ptr<FlavorBaseCard>& flavor1, const Side& team2,
                                 const std::shared_ptr<FlavorBaseCard>& flavor2, const Side& team3,
                                 const std::shared_ptr<FlavorBaseCard>& flavor3) const;
    // 20 - the favourites' push + the underdogs' push.
    int GetMatchTarget(const GameContext& game, const Side& favorite,
                       const std::shared_ptr<FlavorBaseCard>& flavor1, const Side& underdog,
                       const FlavorList& flavor2) const;
    // The winning side; may set segment.DisQualify.
    Side GetWinner(const GameContext& game, const Side& favorite, const Side& underdog, int target,
                   Segment& segment) const;
    // The segment rating of a match; grows the wrestlers' skill.
    int RateMatch(const GameContext& game, const Side& favorite, const Side& underdog,
                  const std::shared_ptr<FlavorBaseCard>& fFlavor, const FlavorList& uFlavors,
                  std::vector<int32_t>& wrestlerRatings, std::vector<Segment::ResultBonus>& bonuses) const;
    // The rating of a battle royal (empty entries are not rated); at most six entrants grow.
    int RateMatch(const Side& wrestlers, std::vector<int32_t>& wrestlerRatings,
                  std::vector<Segment::ResultBonus>& bonuses) const;
    // Permutes a in place so that no element keeps its place.
    static void Shuffle(std::vector<int32_t>& a);

    // The wrestler's skill in this match: current skill plus the style and hardcore bonuses.
    int EffectiveSkill(const WrestlerBaseCard& wrestler) const;

    template <class V>
    void Describe(V& v) {
        BaseCard::Describe(v);
        v("costToPlay", costToPlay, Persist::NotSaved);
        v("wrestlerType", wrestlerType, Persist::NotSaved);
        v("bonuses", bonuses, Persist::NotSaved);
        v("hardcore", hardcore, Persist::NotSaved);
        v("injuryChance", injuryChance, Persist::NotSaved);
        v("resultsLine", resultsLine, Persist::NotSaved);
        v("femaleResultsLine", femaleResultsLine, Persist::NotSaved);
    }
};

}  // namespace model
