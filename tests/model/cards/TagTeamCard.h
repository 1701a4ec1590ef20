#pragma once
// A tag-team flavour card of the test catalogue whose members are given as the card's three member lists.

#include <memory>
#include <string>

#include "model/cards/CardType.h"
#include "model/cards/FlavorBaseCard.h"

namespace model::cardtest {

inline std::shared_ptr<FlavorBaseCard> TagTeamCard(const std::string& a, const std::string& b,
                                                   const std::string& c = "0") {
    auto f = std::make_shared<FlavorBaseCard>();
    f->id = 610;
    f->cardType = CardType::TAG_TEAM;
    f->unlockRequirements.CardA = a;
    f->unlockRequirements.CardB = b;
    f->unlockRequirements.CardC = c;
    return f;
}

}  // namespace model::cardtest
