#pragma once
// Reader of the tips file.

#include <string>
#include <string_view>
#include <vector>

namespace model {

// Reads a "data-set" of "SegmentText" items; throws CatalogueError naming the file and element.
class BaseNYK {
  public:
    // The tip texts in file order.
    static std::vector<std::string> Load(const std::string& fileName, std::string_view data);
};

}  // namespace model
