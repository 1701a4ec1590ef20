#pragma once
// The failure of a catalogue reader: names the file, the item and the element.

#include <stdexcept>
#include <string>

namespace model {

// Thrown for a document that is not well-formed, a wrong root, a value that does not fit its
// field, a duplicate id or a missing file.
class CatalogueError : public std::runtime_error {
  public:
    // item is the item's id as written ("" when the error is not inside an item).
    CatalogueError(std::string file, std::string item, std::string element, const std::string& problem);

    // The file being read.
    const std::string& File() const { return file; }
    // The item's id as written, or "" outside an item.
    const std::string& Item() const { return item; }
    // The element at fault.
    const std::string& Element() const { return element; }

  private:
    std::string file;
    std::string item;
    std::string element;
};

}  // namespace model
