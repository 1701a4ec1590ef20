#pragma once
// A card slot: the kind of card it takes, the candidates handed to the collection screen and the
// card now in it. A bare slot (the pop-up's, the tutorial's) takes wrestlers and has no candidates.

#include <cstdint>
#include <memory>
#include <vector>

#include "model/cards/CardType.h"

namespace model {
class BaseCard;
}

namespace shell {

class UISelector {
  public:
    virtual ~UISelector() = default;

    // The kind of card the slot takes (ALL for a gift list).
    model::CardType type = model::CardType::WRESTLER;
    // Flavour kinds a FLAVOR slot does not offer.
    std::vector<model::CardType> hideTypes;
    // A slot of the year-end awards.
    bool isAward = false;
    // The card now in the slot, or none.
    std::shared_ptr<model::BaseCard> selectedCard;
    // The candidates handed to the collection screen.
    std::vector<std::shared_ptr<model::BaseCard>> cards;
    // The slot's number within its segment.
    int32_t optionIndex = 0;

    // Puts the picked card where the slot belongs. A bare slot outside any setup keeps it only as its
    // selected card.
    virtual void SelectCard(std::shared_ptr<model::BaseCard> card) { selectedCard = std::move(card); }
};

// The screen that lets the player pick a card for a slot (the collection screen).
class CardSelect {
  public:
    virtual ~CardSelect() = default;
    // Shows the slot's candidates for a pick.
    virtual void OpenCardSelect(UISelector* selector) = 0;
};

}  // namespace shell
