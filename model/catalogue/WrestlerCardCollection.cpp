/*
 * Reads one wrestler file into cards of a single gender. Load passes ReadCardItems an element
 * callback for the wrestler fields and a finish callback that drops placeholder items, sets the
 * caller's flags and fills in defaults. Gender and exclusivity apply to the whole file, so men and
 * women need separate calls.
 */
#include "model/catalogue/WrestlerCardCollection.h"

#include "model/catalogue/CardItemReader.h"

namespace model {

CardDictionary<WrestlerBaseCard> WrestlerCardCollection::Load(const std::string& fileName,
                                                              std::string_view data, bool isMale,
                                                              bool isExclusive) {
    // "Allignment" has to stay spelled this way to match the element in the file; changing it here
    // alone would leave characterAllignment unread.
    auto element = [](const XmlItemReader& r, pugi::xml_node e, WrestlerBaseCard& c) {
        using X = XmlItemReader;
        const std::string_view n = e.name();
        if (X::Is(n, "CNumber")) {
            r.Read(e, c.characterNumber);
        } else if (X::Is(n, "Allignment")) {
            r.Read(e, c.characterAllignment);
        } else if (X::Is(n, "Status")) {
            r.Read(e, c.characterStatus);
        } else if (X::Is(n, "Rarity")) {
            r.Read(e, c.rarity);
        } else if (X::Is(n, "Tab")) {
            r.Read(e, c.tab);
        } else if (X::Is(n, "Type")) {
            r.Read(e, c.wrestlerType);
        } else if (X::Is(n, "Stats")) {
            r.Read(e, c.stats);
        } else if (X::Is(n, "Height")) {
            r.Read(e, c.characterHeight);
        } else if (X::Is(n, "Weight")) {
            r.Read(e, c.characterWeight);
        } else if (X::Is(n, "Home")) {
            r.Read(e, c.characterHome);
        } else if (X::Is(n, "Finisher")) {
            r.Read(e, c.characterFinisher);
        } else if (X::Is(n, "VictoryLine")) {
            r.Read(e, c.victoryLine);
        } else if (X::Is(n, "Hardcore")) {
            r.Read(e, c.hardcore);
        } else if (X::Is(n, "Faction")) {
            r.Read(e, c.faction);
        } else if (X::Is(n, "Bio")) {
            r.Read(e, c.bio);
        }
    };
    auto finish = [&](WrestlerBaseCard& c) {
        // Tested first, so a "?" item is turned away before any other field is set.
        if (c.name == "?")
            return false;
        c.cardType = CardType::WRESTLER;
        c.isExclusive = isExclusive;
        c.gender = isMale;
        // Copied here and not in the element callback because the Allignment element must have
        // been read first.
        c.currentCharacterAllignment = c.characterAllignment;
        c.stringID = std::to_string(c.id);
        if (c.faction.empty())
            c.faction.assign(1, '0');  // not = "0": GCC 12 warns falsely (-Wrestrict)
        // A missing or empty Type becomes "All", just as a missing Faction becomes "0", so neither
        // field is left empty.
        if (c.wrestlerType.empty())
            c.wrestlerType = "All";
        return true;
    };
    return ReadCardItems<WrestlerBaseCard>(fileName, data, element, finish);
}

}  // namespace model
