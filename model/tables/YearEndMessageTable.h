#pragma once
// The unlock messages ("unlock_messages.json"): the year-end notice rows and the merchandise unlock line.

#include <cstdint>
#include <string>
#include <vector>

namespace model {

class YearEndMessageTable {
  public:
    // Which year end a row serves, tried in this order.
    enum class When { LastYear, First, Second, Third, LaterOdd, LaterEven };

    // One row of the notice: the amounts it shows and its message.
    struct Row {
        When when;
        int32_t tokens = 0;
        int32_t gimmickTokens = 0;
        std::string message;
    };

    // One row per condition, in the order above.
    std::vector<Row> yearEnd;
    // Shown when a wrestler's merchandise card is unlocked.
    std::string merch;

    static YearEndMessageTable Parse(const std::string& table, const std::string& text);
    // The row for a notice: unlockYear the year reached, completed the stored "AutofillYearsCompleted".
    const Row& For(int32_t unlockYear, int32_t completed) const;
};

}  // namespace model
