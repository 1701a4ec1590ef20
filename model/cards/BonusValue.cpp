/*
 * Converts bonus types to and from their names. Both directions read the one table, so a new type
 * needs a single new row here.
 */
#include "model/cards/BonusValue.h"

#include "model/core/EnumNames.h"

namespace model {

namespace {

constexpr std::pair<const char*, BonusValue::BonusType> kNames[] = {
    {"POP", BonusValue::BonusType::POP},
    {"MIC", BonusValue::BonusType::MIC},
    {"SKILL", BonusValue::BonusType::SKILL},
    {"CASH", BonusValue::BonusType::CASH},
};

}  // namespace

const char* ToName(BonusValue::BonusType type) {
    return NameIn(kNames, type);
}

bool FromName(std::string_view name, BonusValue::BonusType& out) {
    auto value = ValueIn(kNames, name);
    if (!value)
        return false;
    // Written only after a match, so a failed parse leaves the caller's value alone.
    out = *value;
    return true;
}

}  // namespace model
