#pragma once
// The four federations and the commissioners offered at the start of a game ("federations.json").

#include <string>
#include <vector>

#include "model/cards/FedComItem.h"

namespace model {

class FederationTable {
  public:
    static constexpr int kFederationCount = 4;

    // Indexed by the stored Federation number.
    std::vector<FedComItem> federations;
    // Indexed by the stored Commissioner number.
    std::vector<FedComItem> commisioners;

    // Reads the table text; errors name the table and the entry.
    static FederationTable Parse(const std::string& table, const std::string& text);
};

}  // namespace model
