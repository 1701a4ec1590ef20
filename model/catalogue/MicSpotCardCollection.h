#pragma once
// Reader of the mic spot file.

#include <string>
#include <string_view>

#include "model/cards/MicSpotBaseCard.h"
#include "model/catalogue/CardDictionary.h"

namespace model {

// Reads a "data-set" of "card" items; throws CatalogueError naming the file, item and element.
class MicSpotCardCollection {
  public:
    // The cards of one file in file order, keyed by id.
    static CardDictionary<MicSpotBaseCard> Load(const std::string& fileName, std::string_view data);
};

}  // namespace model
