#pragma once
// Reader of the factions file.

#include <string>
#include <string_view>
#include <vector>

#include "model/cards/BaseFaction.h"

namespace model {

// Reads a "data-set" of "card" items; throws CatalogueError naming the file, item and element.
class FactionCardCollection {
  public:
    // The factions in file order, as written.
    static std::vector<BaseFaction> Load(const std::string& fileName, std::string_view data);
};

}  // namespace model
