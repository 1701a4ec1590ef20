#pragma once
// The walk shared by the card readers: parse, visit each "card" item in file order, read its
// elements, apply the reader's fill-ins and add it under its id.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "model/cards/BaseCard.h"
#include "model/catalogue/CardDictionary.h"
#include "model/catalogue/XmlItemReader.h"

namespace model {

// Reads an element of the BaseCard part; false when e is no such element.
inline bool ReadBaseCardElement(const XmlItemReader& r, pugi::xml_node e, BaseCard& card) {
    const std::string_view n = e.name();
    if (XmlItemReader::Is(n, "Card")) {
        r.Read(e, card.id);
    } else if (XmlItemReader::Is(n, "Name")) {
        r.Read(e, card.name);
    } else if (XmlItemReader::Is(n, "CashCost")) {
        r.Read(e, card.cashCost);
    } else if (XmlItemReader::Is(n, "TokenCost")) {
        r.Read(e, card.tokenCost);
    } else if (XmlItemReader::Is(n, "FlavorText")) {
        r.Read(e, card.flavorText);
    } else {
        return false;
    }
    return true;
}

// Visits the items of a "data-set" named itemName in file order: onItem(reader, item) for each.
// Any other element under the root is an error.
template <class OnItem>
void ForEachItem(const std::string& file, std::string_view data, const char* itemName, const char* idElement,
                 OnItem onItem) {
    pugi::xml_document doc;
    pugi::xml_node root = XmlItemReader::OpenDataSet(file, data, doc);
    size_t position = 0;
    for (pugi::xml_node item = root.first_child(); item; item = item.next_sibling()) {
        if (item.type() != pugi::node_element)
            continue;
        ++position;
        XmlItemReader reader(file, XmlItemReader::ItemLabel(item, idElement, position));
        if (!XmlItemReader::Is(item, itemName)) {
            reader.Fail(item.name(),
                        std::string("unexpected element under <data-set>, expected <") + itemName + ">");
        }
        onItem(reader, item);
    }
}

// Reads every "card" item into a new T: the BaseCard elements, then readElement(reader, e, card) for
// the others (false = unknown element, ignored); finish(card) applies the fill-ins and answers false
// to leave the card out. A repeated id is an error.
template <class T, class ReadElement, class Finish>
CardDictionary<T> ReadCardItems(const std::string& file, std::string_view data, ReadElement readElement,
                                Finish finish) {
    CardDictionary<T> cards;
    ForEachItem(file, data, "card", "Card", [&](const XmlItemReader& reader, pugi::xml_node item) {
        auto card = std::make_shared<T>();
        for (pugi::xml_node e = item.first_child(); e; e = e.next_sibling()) {
            if (e.type() == pugi::node_element) {
                if (!ReadBaseCardElement(reader, e, *card))
                    readElement(reader, e, *card);
            } else if (e.type() == pugi::node_pcdata || e.type() == pugi::node_cdata) {
                reader.Fail("card", "text where fields were expected");
            }
        }
        if (!finish(*card))
            return;
        if (!cards.Add(card->id, card))
            reader.Fail("Card", "duplicate id " + std::to_string(card->id));
    });
    return cards;
}

}  // namespace model
