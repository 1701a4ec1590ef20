/*
 * Reads one file of flavour cards and gives them all the kind that the caller's cardClass selects.
 * Load hands ReadCardItems two callbacks: element fills a field from one child element, and finish
 * completes the card from the id and fields read before it. The CardClass text in the file never
 * decides cardType.
 */
#include "model/catalogue/FlavorCardCollection.h"

#include "model/catalogue/CardItemReader.h"

namespace model {

namespace {

// The comparison is exact and case-sensitive: "Event" gives EVENT, while "event" or any other
// unlisted class falls back to FLAVOR without an error.
CardType KindOfClass(const std::string& cardClass) {
    if (cardClass == "Event")
        return CardType::EVENT;
    if (cardClass == "Sponsor")
        return CardType::SPONSOR;
    if (cardClass == "Feud")
        return CardType::FEUD;
    if (cardClass == "Couples" || cardClass == "TagTeam")
        return CardType::TAG_TEAM;
    if (cardClass == "Merchandise")
        return CardType::MERCH;
    return CardType::FLAVOR;
}

}  // namespace

CardDictionary<FlavorBaseCard> FlavorCardCollection::Load(const std::string& fileName, std::string_view data,
                                                          const std::string& cardClass) {
    auto element = [](const XmlItemReader& r, pugi::xml_node e, FlavorBaseCard& c) {
        using X = XmlItemReader;
        const std::string_view n = e.name();
        if (X::Is(n, "CardClass")) {
            r.Read(e, c.cardClass);
        } else if (X::Is(n, "Requirements")) {
            r.Read(e, c.requirements);
        } else if (X::Is(n, "Bonuses")) {
            r.Read(e, c.bonuses);
        } else if (X::Is(n, "WrestlerBonuses")) {
            r.Read(e, c.wrestlerBonuses);
        } else if (X::Is(n, "UnlockRequirements")) {
            r.Read(e, c.unlockRequirements);
        } else if (X::Is(n, "Alignment")) {
            r.Read(e, c.characterAlignment);
        } else if (X::Is(n, "ManagerFocus")) {
            r.Read(e, c.managerFocus);
        } else if (X::Is(n, "RegVersion")) {
            r.Read(e, c.regVersion);
        } else if (X::Is(n, "BlockManager")) {
            r.Read(e, c.blockManager);
        }
    };
    const CardType kind = KindOfClass(cardClass);
    auto finish = [&](FlavorBaseCard& c) {
        c.stringID = std::to_string(c.id);
        c.cardType = kind;
        // "Couples" and "TagTeam" share one CardType, so cardClass is what still tells them apart;
        // the caller's value replaces whatever the CardClass element held.
        if (kind == CardType::TAG_TEAM)
            c.cardClass = cardClass;
        if (c.unlockRequirements.CardC.empty())
            c.unlockRequirements.CardC.assign(1, '0');  // not = "0": GCC 12 warns falsely (-Wrestrict)
        return true;
    };
    return ReadCardItems<FlavorBaseCard>(fileName, data, element, finish);
}

}  // namespace model
