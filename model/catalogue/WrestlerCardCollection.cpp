#include "model/catalogue/WrestlerCardCollection.h"

#include "model/catalogue/CardItemReader.h"

namespace model {

CardDictionary<WrestlerBaseCard> WrestlerCardCollection::Load(const std::string& fileName,
                                                              std::string_view data, bool isMale,
                                                              bool isExclusive) {
    auto element = [](const XmlItemReader& r, pugi::xml_node e, WrestlerBaseCard& c) {
        using X = XmlItemReader;
        if (X::Is(e, "CNumber")) {
            r.Read(e, c.characterNumber);
        } else if (X::Is(e, "Allignment")) {
            r.Read(e, c.characterAllignment);
        } else if (X::Is(e, "Status")) {
            r.Read(e, c.characterStatus);
        } else if (X::Is(e, "Rarity")) {
            r.Read(e, c.rarity);
        } else if (X::Is(e, "Tab")) {
            r.Read(e, c.tab);
        } else if (X::Is(e, "Type")) {
            r.Read(e, c.wrestlerType);
        } else if (X::Is(e, "Stats")) {
            r.Read(e, c.stats);
        } else if (X::Is(e, "Height")) {
            r.Read(e, c.characterHeight);
        } else if (X::Is(e, "Weight")) {
            r.Read(e, c.characterWeight);
        } else if (X::Is(e, "Home")) {
            r.Read(e, c.characterHome);
        } else if (X::Is(e, "Finisher")) {
            r.Read(e, c.characterFinisher);
        } else if (X::Is(e, "VictoryLine")) {
            r.Read(e, c.victoryLine);
        } else if (X::Is(e, "Hardcore")) {
            r.Read(e, c.hardcore);
        } else if (X::Is(e, "Faction")) {
            r.Read(e, c.faction);
        } else if (X::Is(e, "Bio")) {
            r.Read(e, c.bio);
        }
    };
    auto finish = [&](WrestlerBaseCard& c) {
        if (c.name == "?")
            return false;
        c.cardType = CardType::WRESTLER;
        c.isExclusive = isExclusive;
        c.gender = isMale;
        c.currentCharacterAllignment = c.characterAllignment;
        c.stringID = std::to_string(c.id);
        if (c.faction.empty())
            c.faction = "0";
        if (c.wrestlerType.empty())
            c.wrestlerType = "All";
        return true;
    };
    return ReadCardItems<WrestlerBaseCard>(fileName, data, element, finish);
}

}  // namespace model
