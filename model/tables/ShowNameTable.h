#pragma once
// The programme names, icons and name clips of every month ("show_names.json").

#include <string>
#include <vector>

namespace model {

class ShowNameTable {
  public:
    // One programme of one month.
    struct Entry {
        std::string name;
        // Picture name of the programme's icon.
        std::string icon;
        // Clip name of the announced programme name.
        std::string sound;
    };

    // By month (0 = January), then by show type.
    std::vector<std::vector<Entry>> months;

    // Reads the table text: 12 months, each with the same number of programmes.
    static ShowNameTable Parse(const std::string& table, const std::string& text);
    // Programmes per month (0 when empty).
    int ProgrammeCount() const { return months.empty() ? 0 : int(months[0].size()); }
};

}  // namespace model
