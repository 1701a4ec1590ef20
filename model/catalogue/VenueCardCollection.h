#pragma once
// Reader of the venue file.

#include <string>
#include <string_view>

#include "model/cards/VenueBaseCard.h"
#include "model/catalogue/CardDictionary.h"

namespace model {

// Reads a "data-set" of "card" items; throws CatalogueError naming the file, item and element.
class VenueCardCollection {
  public:
    // The cards of one file in file order, keyed by id.
    static CardDictionary<VenueBaseCard> Load(const std::string& fileName, std::string_view data,
                                              bool isExclusive);
};

}  // namespace model
