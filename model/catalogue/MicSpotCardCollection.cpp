#include "model/catalogue/MicSpotCardCollection.h"

#include "model/catalogue/CardItemReader.h"

namespace model {

CardDictionary<MicSpotBaseCard> MicSpotCardCollection::Load(const std::string& fileName,
                                                            std::string_view data) {
    auto element = [](const XmlItemReader& r, pugi::xml_node e, MicSpotBaseCard& c) {
        using X = XmlItemReader;
        if (X::Is(e, "Year")) {
            r.Read(e, c.year);
        } else if (X::Is(e, "Limit")) {
            r.Read(e, c.limit);
        } else if (X::Is(e, "WrestlerMin")) {
            r.Read(e, c.wrestlerMin);
        } else if (X::Is(e, "WrestlerMax")) {
            r.Read(e, c.wrestlerMax);
        } else if (X::Is(e, "PassCheck")) {
            r.Read(e, c.passCheck);
        } else if (X::Is(e, "SyncEffect")) {
            r.Read(e, c.syncEffect);
        } else if (X::Is(e, "TypesBonus")) {
            r.Read(e, c.bonuses);
        } else if (X::Is(e, "Results")) {
            r.Read(e, c.result);
        } else if (X::Is(e, "FirstActiveYear")) {
            r.Read(e, c.firstActiveYear);
        } else if (X::Is(e, "FinalActiveYear")) {
            r.Read(e, c.lastActiveYear);
        } else if (X::Is(e, "CostToPlay")) {
            r.Read(e, c.costToPlay);
        } else if (X::Is(e, "Block")) {
            r.Read(e, c.block);
        }
    };
    auto finish = [](MicSpotBaseCard& c) {
        c.cardType = CardType::MIC_SPOT;
        c.stringID = std::to_string(c.id);
        return true;
    };
    return ReadCardItems<MicSpotBaseCard>(fileName, data, element, finish);
}

}  // namespace model
