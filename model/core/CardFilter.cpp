/*
 * Translates card filters to and from their written names, and maps the style filters to the style
 * text they stand for. ToName and FromName search the same table, so a name written by one is read
 * back by the other as the same filter. StyleOfFilter is separate and uses its own switch, so a
 * new style filter has to be added in both places.
 */
#include "model/core/CardFilter.h"

#include "model/core/EnumNames.h"

namespace model {

namespace {

// Holds one row for each enumerator. The array size is deduced from the rows, so a forgotten row
// still compiles; that filter would then be written as "" and its name rejected on reading.
constexpr std::pair<const char*, CardFilter> kNames[] = {
    {"ALL", CardFilter::ALL},
    {"WRESTLERS", CardFilter::WRESTLERS},
    {"EVENTS", CardFilter::EVENTS},
    {"TAG_TEAMS", CardFilter::TAG_TEAMS},
    {"MIC_SPOTS", CardFilter::MIC_SPOTS},
    {"SKITS", CardFilter::SKITS},
    {"MATCHES", CardFilter::MATCHES},
    {"VENUES", CardFilter::VENUES},
    {"SPONSORS", CardFilter::SPONSORS},
    {"MERCH", CardFilter::MERCH},
    {"WRESTLERS_ALL", CardFilter::WRESTLERS_ALL},
    {"WRESTLERS_GOOD", CardFilter::WRESTLERS_GOOD},
    {"WRESTLERS_TWEENER", CardFilter::WRESTLERS_TWEENER},
    {"WRESTLERS_BAD", CardFilter::WRESTLERS_BAD},
    {"WRESTLERS_LADIES", CardFilter::WRESTLERS_LADIES},
    {"WRESTLERS_CRUISERWEIGHT", CardFilter::WRESTLERS_CRUISERWEIGHT},
    {"WRESTLERS_MAIN_EVENT", CardFilter::WRESTLERS_MAIN_EVENT},
    {"WRESTLERS_MIDCARDER", CardFilter::WRESTLERS_MIDCARDER},
    {"WRESTLERS_UPPER_MIDCARD", CardFilter::WRESTLERS_UPPER_MIDCARD},
    {"WRESTLERS_OPENER", CardFilter::WRESTLERS_OPENER},
    {"WRESTLERS_JOBBER", CardFilter::WRESTLERS_JOBBER},
    {"WRESTLERS_CHAMP", CardFilter::WRESTLERS_CHAMP},
    {"WRESTLERS_LEGENDARY", CardFilter::WRESTLERS_LEGENDARY},
    {"WRESTLERS_RASSLER", CardFilter::WRESTLERS_RASSLER},
    {"WRESTLERS_SPECIMEN", CardFilter::WRESTLERS_SPECIMEN},
    {"WRESTLERS_LONER", CardFilter::WRESTLERS_LONER},
    {"WRESTLERS_HULK", CardFilter::WRESTLERS_HULK},
    {"WRESTLERS_ATHLETE", CardFilter::WRESTLERS_ATHLETE},
    {"WRESTLERS_SHOWMAN", CardFilter::WRESTLERS_SHOWMAN},
    {"WRESTLERS_BIGMOUTH", CardFilter::WRESTLERS_BIGMOUTH},
    {"WRESTLERS_FLYER", CardFilter::WRESTLERS_FLYER},
    {"WRESTLERS_PATRIOT", CardFilter::WRESTLERS_PATRIOT},
    {"WRESTLERS_GHOULIE", CardFilter::WRESTLERS_GHOULIE},
    {"WRESTLERS_FAVORITES_1", CardFilter::WRESTLERS_FAVORITES_1},
    {"WRESTLERS_FAVORITES_2", CardFilter::WRESTLERS_FAVORITES_2},
    {"WRESTLERS_HARDCORE", CardFilter::WRESTLERS_HARDCORE},
    {"WRESTLERS_SOFTCORE", CardFilter::WRESTLERS_SOFTCORE},
    {"WRESTLERS_MEN", CardFilter::WRESTLERS_MEN},
};

}  // namespace

// The text is a string literal, so callers may keep the pointer without owning it.
const char* ToName(CardFilter filter) {
    return NameIn(kNames, filter);
}

bool FromName(std::string_view name, CardFilter& out) {
    // The match is exact and case-sensitive: "SKITS" is found, "skits" is not. The empty text
    // ToName gives for an unlisted value matches no row and is refused as well.
    auto value = ValueIn(kNames, name);
    if (!value)
        return false;
    out = *value;
    return true;
}

const char* StyleOfFilter(CardFilter filter) {
    switch (filter) {
        case CardFilter::WRESTLERS_RASSLER:
            return "Rassler";
        case CardFilter::WRESTLERS_SPECIMEN:
            return "Specimen";
        case CardFilter::WRESTLERS_LONER:
            return "Loner";
        case CardFilter::WRESTLERS_HULK:
            return "Hulk";
        case CardFilter::WRESTLERS_ATHLETE:
            return "Athlete";
        case CardFilter::WRESTLERS_SHOWMAN:
            return "Showman";
        case CardFilter::WRESTLERS_BIGMOUTH:
            return "Bigmouth";
        case CardFilter::WRESTLERS_FLYER:
            return "Flyer";
        case CardFilter::WRESTLERS_PATRIOT:
            return "Patriot";
        case CardFilter::WRESTLERS_GHOULIE:
            return "Ghoulie";
        // A style filter without its own case would land here and look like a filter that has no
        // style, with no compiler warning because of this default.
        default:
            return "";
    }
}

}  // namespace model
