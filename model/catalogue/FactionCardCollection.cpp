/*
 * Turns the faction items of an XML text into a vector of BaseFaction values, with each recognised
 * child element read into its field by the reader that ForEachItem passes in.
 */
#include "model/catalogue/FactionCardCollection.h"

#include "model/catalogue/CardItemReader.h"

namespace model {

std::vector<BaseFaction> FactionCardCollection::Load(const std::string& fileName, std::string_view data) {
    std::vector<BaseFaction> factions;
    ForEachItem(fileName, data, "card", "Card", [&](const XmlItemReader& r, pugi::xml_node item) {
        BaseFaction faction;
        // The faction is created afresh for each item, so a missing element leaves that field at
        // its BaseFaction default.
        for (pugi::xml_node e = item.first_child(); e; e = e.next_sibling()) {
            using X = XmlItemReader;
            const std::string_view n = e.name();
            if (e.type() != pugi::node_element)
                continue;
            if (X::Is(n, "Card")) {
                r.Read(e, faction.id);
            } else if (X::Is(n, "Name")) {
                r.Read(e, faction.name);
            } else if (X::Is(n, "Bonus")) {
                r.Read(e, faction.bonus);
            } else if (X::Is(n, "Feud")) {
                r.Read(e, faction.feud);
            } else if (X::Is(n, "Text")) {
                r.Read(e, faction.flavor);
            }
        }
        // Order matters: DataLoader relies on faction i having id i + 1, so sorting or dropping
        // items would shift the lookup.
        factions.push_back(std::move(faction));
    });
    return factions;
}

}  // namespace model
