#pragma once
// Reader of the match file.

#include <string>
#include <string_view>

#include "model/cards/MatchBaseCard.h"
#include "model/catalogue/CardDictionary.h"

namespace model {

// Reads a "data-set" of "card" items; throws CatalogueError naming the file, item and element.
class MatchCardCollection {
  public:
    // The cards of one file in file order, keyed by id.
    static CardDictionary<MatchBaseCard> Load(const std::string& fileName, std::string_view data,
                                              bool isExclusive);
};

}  // namespace model
