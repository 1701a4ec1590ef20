#pragma once
// The kind of a card.

#include <cstdint>
#include <optional>
#include <string_view>

namespace model {

// One value per card in BaseCard::cardType; SHOP_* are shop rarity tiers, ALL any kind.
enum class CardType : int32_t {
    WRESTLER = 0,
    VENUE = 1,
    MATCH = 2,
    FLAVOR = 3,
    MIC_SPOT = 4,
    SKIT = 5,
    EVENT = 6,
    SPONSOR = 7,
    MERCH = 8,
    TAG_TEAM = 9,
    FEUD = 10,
    SHOP_COMMON = 11,
    SHOP_UNCOMMON = 12,
    SHOP_RARE = 13,
    ALL = 14,
};

// The member name ("WRESTLER" … "ALL"; EVENT is "EVENT").
const char* ToName(CardType type);
// The kind as the data files write it: WRESTLER to FEUD by name, EVENT as "MANAGER"; nothing for any
// other text (the shop tiers and ALL have no written form).
std::optional<CardType> CardTypeFromDataName(std::string_view name);
// The data-file form of a kind ("MANAGER" for EVENT); "" for the kinds that have none.
const char* ToDataName(CardType type);
// Parses the data-file form into out; false for an unknown name (out unchanged).
bool FromName(std::string_view name, CardType& out);

}  // namespace model
