/*
 * Maps card kinds to text and back through two tables: one of member names, one of the names used
 * in data files. ToName reads the first; the other functions read the second, so parsing and
 * data-file output agree with each other.
 */
#include "model/cards/CardType.h"

#include "model/core/EnumNames.h"

namespace model {

namespace {

constexpr std::pair<const char*, CardType> kNames[] = {
    {"WRESTLER", CardType::WRESTLER},
    {"VENUE", CardType::VENUE},
    {"MATCH", CardType::MATCH},
    {"FLAVOR", CardType::FLAVOR},
    {"MIC_SPOT", CardType::MIC_SPOT},
    {"SKIT", CardType::SKIT},
    {"EVENT", CardType::EVENT},
    {"SPONSOR", CardType::SPONSOR},
    {"MERCH", CardType::MERCH},
    {"TAG_TEAM", CardType::TAG_TEAM},
    {"FEUD", CardType::FEUD},
    {"SHOP_COMMON", CardType::SHOP_COMMON},
    {"SHOP_UNCOMMON", CardType::SHOP_UNCOMMON},
    {"SHOP_RARE", CardType::SHOP_RARE},
    {"ALL", CardType::ALL},
};

// The written forms of the data files.
constexpr std::pair<const char*, CardType> kDataNames[] = {
    {"WRESTLER", CardType::WRESTLER}, {"VENUE", CardType::VENUE},       {"MATCH", CardType::MATCH},
    {"FLAVOR", CardType::FLAVOR},     {"MIC_SPOT", CardType::MIC_SPOT}, {"SKIT", CardType::SKIT},
    {"MANAGER", CardType::EVENT},     {"SPONSOR", CardType::SPONSOR},   {"MERCH", CardType::MERCH},
    {"TAG_TEAM", CardType::TAG_TEAM}, {"FEUD", CardType::FEUD},
};

}  // namespace

const char* ToName(CardType type) {
    return NameIn(kNames, type);
}

const char* ToDataName(CardType type) {
    return NameIn(kDataNames, type);
}

std::optional<CardType> CardTypeFromDataName(std::string_view name) {
    return ValueIn(kDataNames, name);
}

// Accepts the data-file form, the counterpart of ToDataName and not of ToName: "MANAGER" gives
// EVENT, while "EVENT" itself is refused, as are "SHOP_RARE" and "ALL".
bool FromName(std::string_view name, CardType& out) {
    auto value = CardTypeFromDataName(name);
    if (!value)
        return false;
    out = *value;
    return true;
}

}  // namespace model
