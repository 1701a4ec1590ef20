/*
 * Reads match cards by handing ReadCardItems one callback that fills fields from child elements
 * and another that completes each card. The exclusive flag comes from the caller and not from the
 * file, so one call yields cards that are all exclusive or all not.
 */
#include "model/catalogue/MatchCardCollection.h"

#include "model/catalogue/CardItemReader.h"

namespace model {

CardDictionary<MatchBaseCard> MatchCardCollection::Load(const std::string& fileName, std::string_view data,
                                                        bool isExclusive) {
    auto element = [](const XmlItemReader& r, pugi::xml_node e, MatchBaseCard& c) {
        using X = XmlItemReader;
        const std::string_view n = e.name();
        if (X::Is(n, "CostToPlay")) {
            r.Read(e, c.costToPlay);
        } else if (X::Is(n, "WrestlerType")) {
            r.Read(e, c.wrestlerType);
        } else if (X::Is(n, "Bonuses")) {
            r.Read(e, c.bonuses);
        } else if (X::Is(n, "Hardcore")) {
            r.Read(e, c.hardcore);
        } else if (X::Is(n, "InjuryChance")) {
            r.Read(e, c.injuryChance);
        } else if (X::Is(n, "ResultsLine")) {
            r.Read(e, c.resultsLine);
        } else if (X::Is(n, "FemaleResultsLine")) {
            r.Read(e, c.femaleResultsLine);
        }
    };
    // Needs c.id to be set already, since stringID is derived from it: id 57 gives "57". Returning
    // true keeps the card.
    auto finish = [&](MatchBaseCard& c) {
        c.isExclusive = isExclusive;
        c.stringID = std::to_string(c.id);
        c.cardType = CardType::MATCH;
        return true;
    };
    return ReadCardItems<MatchBaseCard>(fileName, data, element, finish);
}

}  // namespace model
