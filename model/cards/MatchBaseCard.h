#pragma once
// A match card: what booking it costs and whom it favours.

#include <cstdint>
#include <memory>
#include <string>

#include "model/cards/BaseCard.h"
#include "model/cards/Bonuses.h"

namespace model {

// Kind MATCH; catalogue fields only.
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
