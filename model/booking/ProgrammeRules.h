#pragma once
// The monthly programme choice: every option after the first needs the month's roster.

#include <memory>
#include <string>
#include <vector>

namespace model {

class BaseCard;

namespace booking {

// One month's roster requirement and how far the collection meets it.
struct ProgrammeRequirement {
    int count = 0;
    int needed = 0;
    // Follows the count on the option's line, e.g. "/20 Men Wrestlers Required".
    std::string suffix;

    bool Met() const { return count >= needed; }
    std::string Line() const { return std::to_string(count) + suffix; }
};

// The requirement of month 0 to 11 over the owned cards (every card counts, active or not).
ProgrammeRequirement MonthRequirement(int month, const std::vector<std::shared_ptr<BaseCard>>& owned);

}  // namespace booking
}  // namespace model
