/*
 * Works out a wrestler's skill within a match and reorders index lists at random.
 */
#include "model/cards/MatchBaseCard.h"

#include <utility>

#include "model/cards/WrestlerBaseCard.h"
#include "model/core/Random.h"

namespace model {

std::shared_ptr<BaseCard> MatchBaseCard::Clone() const {
    return std::make_shared<MatchBaseCard>(*this);
}

int MatchBaseCard::EffectiveSkill(const WrestlerBaseCard& wrestler) const {
    int e = wrestler.CurrentSkill();
    // The two bonuses are independent, so a hardcore wrestler of the favoured style gets both.
    if (wrestler.wrestlerType == wrestlerType)
        e += bonuses.Skill;
    if (wrestler.hardcore)
        e += hardcore.Skill;
    return e;
}

void MatchBaseCard::Shuffle(std::vector<int32_t>& a) {
    for (size_t i = a.size(); i-- > 1;) {
        // Stopping at i - 1 keeps an element from being swapped with itself, which is what moves
        // every one.
        const auto j = static_cast<size_t>(Random::RangeInclusive(0, static_cast<int>(i) - 1));
        std::swap(a[i], a[j]);
    }
}

}  // namespace model
