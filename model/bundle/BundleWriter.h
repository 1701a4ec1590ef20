#pragma once
// Builds a bundle in the layout documented in Bundle.h.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace model {

// Collects named entries and writes them as one bundle.
class BundleWriter {
  public:
    // Adds an entry; false (and nothing added) for an invalid or repeated name.
    bool Add(std::string_view name, std::vector<std::uint8_t> content);

    // Adds a text entry; false for an invalid or repeated name.
    bool AddText(std::string_view name, std::string_view text);

    // Number of entries added so far.
    std::size_t Count() const { return entries_.size(); }

    // The finished bundle bytes, digest included.
    std::vector<std::uint8_t> Finish() const;

    // Writes the bundle to a file (through a temporary file and a rename); false on failure.
    bool WriteFile(const std::string& path) const;

  private:
    struct Pending {
        std::string name;
        std::vector<std::uint8_t> content;
    };
    std::vector<Pending> entries_;
};

}  // namespace model
