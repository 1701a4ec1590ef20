/*
 * Reads mic spot cards from one XML text. ReadCardItems drives the work with two callbacks:
 * element copies a recognised child element into its field, and finish adds the card type and the
 * text form of the id.
 */
#include "model/catalogue/MicSpotCardCollection.h"

#include "model/catalogue/CardItemReader.h"

namespace model {

CardDictionary<MicSpotBaseCard> MicSpotCardCollection::Load(const std::string& fileName,
                                                            std::string_view data) {
    // Element and field names differ in places: TypesBonus fills bonuses, Results fills result and
    // FinalActiveYear fills lastActiveYear. A name not listed here is neither read nor rejected by
    // this callback.
    auto element = [](const XmlItemReader& r, pugi::xml_node e, MicSpotBaseCard& c) {
        using X = XmlItemReader;
        const std::string_view n = e.name();
        if (X::Is(n, "Year")) {
            r.Read(e, c.year);
        } else if (X::Is(n, "Limit")) {
            r.Read(e, c.limit);
        } else if (X::Is(n, "WrestlerMin")) {
            r.Read(e, c.wrestlerMin);
        } else if (X::Is(n, "WrestlerMax")) {
            r.Read(e, c.wrestlerMax);
        } else if (X::Is(n, "PassCheck")) {
            r.Read(e, c.passCheck);
        } else if (X::Is(n, "SyncEffect")) {
            r.Read(e, c.syncEffect);
        } else if (X::Is(n, "TypesBonus")) {
            r.Read(e, c.bonuses);
        } else if (X::Is(n, "Results")) {
            r.Read(e, c.result);
        } else if (X::Is(n, "FirstActiveYear")) {
            r.Read(e, c.firstActiveYear);
        } else if (X::Is(n, "FinalActiveYear")) {
            r.Read(e, c.lastActiveYear);
        } else if (X::Is(n, "CostToPlay")) {
            r.Read(e, c.costToPlay);
        } else if (X::Is(n, "Block")) {
            r.Read(e, c.block);
        }
    };
    // The element callback does not set id, so it has to be filled before this runs, or stringID
    // would not match the card.
    auto finish = [](MicSpotBaseCard& c) {
        c.cardType = CardType::MIC_SPOT;
        c.stringID = std::to_string(c.id);
        return true;
    };
    return ReadCardItems<MicSpotBaseCard>(fileName, data, element, finish);
}

}  // namespace model
