#pragma once
// Reader of the achievements file.

#include <string>
#include <string_view>

#include "model/achievements/Achievement.h"
#include "model/catalogue/CardDictionary.h"

namespace model {

// The achievements by type, in file order.
using AchievementDictionary = OrderedDictionary<AchievementType, Achievement>;

// Reads a "data-set" of "achievement" items; throws CatalogueError naming the file, item and
// element, also for an id that is no achievement type or occurs twice.
class AchievementCollection {
  public:
    // Each item with type set from its id.
    static AchievementDictionary Load(const std::string& fileName, std::string_view data);
};

}  // namespace model
