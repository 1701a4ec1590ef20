/*
 * Reads venue cards through ReadCardItems, taking year, cost, capacity and limit from the child
 * elements and the exclusive flag, the same for the whole file, from the caller.
 */
#include "model/catalogue/VenueCardCollection.h"

#include "model/catalogue/CardItemReader.h"

namespace model {

CardDictionary<VenueBaseCard> VenueCardCollection::Load(const std::string& fileName, std::string_view data,
                                                        bool isExclusive) {
    auto element = [](const XmlItemReader& r, pugi::xml_node e, VenueBaseCard& c) {
        using X = XmlItemReader;
        const std::string_view n = e.name();
        if (X::Is(n, "Year")) {
            r.Read(e, c.year);
        } else if (X::Is(n, "CostToPlay")) {
            r.Read(e, c.costToPlay);
        } else if (X::Is(n, "Capacity")) {
            r.Read(e, c.capacity);
        } else if (X::Is(n, "VenueLimit")) {
            r.Read(e, c.venueLimit);
        }
    };
    // Runs once the id is known, because stringID is its decimal text: id 301 gives "301". No
    // venue is filtered out.
    auto finish = [&](VenueBaseCard& c) {
        c.cardType = CardType::VENUE;
        c.isExclusive = isExclusive;
        c.stringID = std::to_string(c.id);
        return true;
    };
    return ReadCardItems<VenueBaseCard>(fileName, data, element, finish);
}

}  // namespace model
