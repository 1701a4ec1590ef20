#pragma once
// Names of the rivals' generated no-name wrestlers ("nonames.json"): per rival 15 men and 5 women.

#include <array>
#include <string>

namespace model {

class NoNameTable {
  public:
    static constexpr int kRivals = 2;
    static constexpr int kMen = 15;
    static constexpr int kWomen = 5;

    // Row = rival index (0, 1), column = id - 1000000.
    std::array<std::array<std::string, kMen>, kRivals> names;
    // Row = rival index, column = id - 1000015.
    std::array<std::array<std::string, kWomen>, kRivals> fenames;

    // Reads the table text; every name must be given, not empty and used once.
    static NoNameTable Parse(const std::string& table, const std::string& text);
};

}  // namespace model
