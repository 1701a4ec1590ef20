#pragma once
// Reader of the flavour files; the class argument decides the kind.

#include <string>
#include <string_view>

#include "model/cards/FlavorBaseCard.h"
#include "model/catalogue/CardDictionary.h"

namespace model {

// Reads a "data-set" of "card" items; throws CatalogueError naming the file, item and element.
class FlavorCardCollection {
  public:
    // The cards of one file in file order, keyed by id.
    static CardDictionary<FlavorBaseCard> Load(const std::string& fileName, std::string_view data,
                                               const std::string& cardClass);
};

}  // namespace model
