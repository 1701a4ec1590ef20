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
