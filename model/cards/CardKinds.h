#pragma once
// Every card kind, and a call on a card by its concrete kind.

#include <type_traits>
#include <utility>

#include "model/cards/BaseCard.h"
#include "model/cards/FlavorBaseCard.h"
#include "model/cards/MatchBaseCard.h"
#include "model/cards/MicSpotBaseCard.h"
#include "model/cards/SkitBaseCard.h"
#include "model/cards/VenueBaseCard.h"
#include "model/cards/WrestlerBaseCard.h"

namespace model {

// Calls f with the card as its concrete kind (so f can walk Describe of that kind). A card of no
// known kind (a bare BaseCard) is passed as BaseCard.
template <class Card, class F>
decltype(auto) WithKind(Card& card, F&& f) {
    using Base = std::remove_reference_t<Card>;
    static_assert(std::is_same_v<std::remove_const_t<Base>, BaseCard>);
    constexpr bool kConst = std::is_const_v<Base>;
    auto as = [&](auto* tag) -> auto* {
        using T = std::remove_pointer_t<decltype(tag)>;
        using Q = std::conditional_t<kConst, const T, T>;
        return dynamic_cast<Q*>(&card);
    };
    if (auto* w = as(static_cast<WrestlerBaseCard*>(nullptr)))
        return f(*w);
    if (auto* m = as(static_cast<MatchBaseCard*>(nullptr)))
        return f(*m);
    if (auto* fl = as(static_cast<FlavorBaseCard*>(nullptr)))
        return f(*fl);
    if (auto* ms = as(static_cast<MicSpotBaseCard*>(nullptr)))
        return f(*ms);
    if (auto* s = as(static_cast<SkitBaseCard*>(nullptr)))
        return f(*s);
    if (auto* ve = as(static_cast<VenueBaseCard*>(nullptr)))
        return f(*ve);
    return f(card);
}

}  // namespace model
