#pragma once
// Reader of the wrestler files (an item named "?" is skipped).

#include <string>
#include <string_view>

#include "model/cards/WrestlerBaseCard.h"
#include "model/catalogue/CardDictionary.h"

namespace model {

// Reads a "data-set" of "card" items; throws CatalogueError naming the file, item and element.
class WrestlerCardCollection {
  public:
    // The cards of one file in file order, keyed by id.
    static CardDictionary<WrestlerBaseCard> Load(const std::string& fileName, std::string_view data,
                                                 bool isMale, bool isExclusive);
};

}  // namespace model
