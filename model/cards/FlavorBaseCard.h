#pragma once
// A flavour card: plain flavour, manager (EVENT), sponsor, merchandise, tag team or feud.

#include <cstdint>
#include <memory>
#include <string>

#include "model/cards/BaseCard.h"
#include "model/cards/Bonuses.h"
#include "model/cards/UnlockRequirements.h"
#include "model/cards/WrestlerBaseCard.h"

namespace model {

// Kinds FLAVOR, EVENT, SPONSOR, MERCH, TAG_TEAM and FEUD.
class FlavorBaseCard : public BaseCard {
  public:
    // For tag teams "TagTeam" or "Couples" (the file the card came from).
    std::string cardClass;
    // Requirement text.
    std::string requirements;
    // The card's own bonuses (Cash is a sponsor's or merchandise card's income).
    Bonuses bonuses;
    // A manager's bonus per focused wrestler.
    Bonuses wrestlerBonuses;
    // Member lists of tag teams and feuds.
    UnlockRequirements unlockRequirements;
    // Alignment the card fits; All = any.
    WrestlerBaseCard::Align characterAlignment = WrestlerBaseCard::Align::Pure_Good;
    // Comma-separated text ids of the wrestlers a manager can focus on.
    std::string managerFocus;
    // Id of the card this one is a variant of; 0 for a card of its own.
    int32_t regVersion = 0;
    // characterNumber of a wrestler this manager may not be booked with.
    int32_t blockManager = 0;

    FlavorBaseCard() = default;

    std::shared_ptr<BaseCard> Clone() const override;

    template <class V>
    void Describe(V& v) {
        BaseCard::Describe(v);
        v("cardClass", cardClass, Persist::Saved);
        v("requirements", requirements, Persist::NotSaved);
        v("bonuses", bonuses, Persist::NotSaved);
        v("wrestlerBonuses", wrestlerBonuses, Persist::NotSaved);
        v("unlockRequirements", unlockRequirements, Persist::NotSaved);
        v("characterAlignment", characterAlignment, Persist::NotSaved);
        v("managerFocus", managerFocus, Persist::NotSaved);
        v("regVersion", regVersion, Persist::NotSaved);
        v("blockManager", blockManager, Persist::NotSaved);
    }
};

}  // namespace model
