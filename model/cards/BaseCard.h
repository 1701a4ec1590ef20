#pragma once
// The base of every card: identity, shop prices, text and kind.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "model/cards/CardType.h"
#include "model/core/Fields.h"

namespace model {

class GameContext;
class PlayerController;

// What decides whether a card can be used now, read from the player's game
// (PlayerController::UseNow); the defaults stand for no game at all.
struct CardUse {
    // The calendar year now.
    int32_t calendarYear = 1980;
    // Whether a wrestler character is on loan to a rival federation (none = no loans).
    std::function<bool(int32_t character)> onLoan;
    // Wrestler character -> id of its card in use (none = every card may be used).
    const std::map<int32_t, int32_t>* gimmicks = nullptr;
};

// A card of the catalogue or of the player's collection. Every card is one of the six kinds; all
// fields start at their zero values and the readers set what the data files give.
class BaseCard {
  public:
    // Card id; one id space across all kinds.
    int32_t id = 0;
    // The id in decimal, set by the readers; names the card's pictures and sound.
    std::string stringID;
    // Card name.
    std::string name;
    // Shop price in game cash.
    int32_t cashCost = 0;
    // Shop price in tokens.
    int32_t tokenCost = 0;
    // The card's text.
    std::string flavorText;
    // Kind of the card, set by the reader from the file it reads.
    CardType cardType = CardType::WRESTLER;
    // Not offered by the shop and its views.
    bool isExclusive = false;

    BaseCard() = default;
    virtual ~BaseCard() = default;

    // Cost of booking the card in a show; 0 unless the kind has a play cost.
    virtual int32_t CostToPlay() const;
    // Whether the card can be used now.
    virtual bool IsActiveNow(const CardUse& now) const;
    // Whether the shop may offer the card.
    virtual bool IsShopActive() const;
    // Name of the card's logo picture; "" = none (no card has one).
    virtual std::string LogoImageName() const;

    // A deep copy of the same kind.
    virtual std::shared_ptr<BaseCard> Clone() const;

    // Name of the front picture in the card-art atlas.
    std::string FrontImageName() const { return stringID; }
    // Name of the picture in the battle-art atlas; the engine falls back to the front picture.
    std::string FrontAnimationName() const { return stringID; }
    // Name of the headshot picture in the card-art atlas.
    std::string HeadshotImageName() const { return stringID + "_head"; }
    // Name of the card's clip in the local sound bundle.
    std::string SoundName() const { return stringID; }

    template <class V>
    void Describe(V& v) {
        v("id", id, Persist::Saved);
        v("stringID", stringID, Persist::Saved);
        v("name", name, Persist::NotSaved);
        v("cashCost", cashCost, Persist::NotSaved);
        v("tokenCost", tokenCost, Persist::NotSaved);
        v("flavorText", flavorText, Persist::NotSaved);
        v("cardType", cardType, Persist::Saved);
        v("isExclusive", isExclusive, Persist::NotSaved);
    }

  protected:
    BaseCard(const BaseCard&) = default;
    BaseCard& operator=(const BaseCard&) = default;
};

}  // namespace model
