/*
 * Reads the programme names, icons and clips for the twelve months. The months must stand in
 * calendar order, since their position in the result is the month number, and January sets the
 * number of programmes that the others must match. This keeps the result rectangular, so one show
 * type is a valid index in all twelve months.
 */
#include "model/tables/ShowNameTable.h"

#include "model/tables/TableReader.h"

namespace model {

namespace {
const char* kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                           "July",    "August",   "September", "October", "November", "December"};
}

ShowNameTable ShowNameTable::Parse(const std::string& table, const std::string& text) {
    nlohmann::json root = TableReader::Parse(table, text);
    TableReader::CheckFormat(root, table, 1);
    TableReader r(root, table, {"format", "months"});
    const auto& months = r.Array("months");
    if (months.size() != 12)
        r.Fail("needs exactly 12 months");
    ShowNameTable out;
    for (size_t m = 0; m < 12; ++m) {
        TableReader mr(months[m], table + ": " + kMonths[m], {"month", "programmes"});
        if (mr.Text("month") != kMonths[m])
            mr.Fail("\"month\" must be " + std::string(kMonths[m]));
        std::vector<Entry> entries;
        int p = 0;
        for (const auto& j : mr.Array("programmes")) {
            TableReader e(j, mr.Where() + ", programme " + std::to_string(p++), {"name", "icon", "sound"});
            entries.push_back({e.Text("name"), e.Text("icon"), e.Text("sound")});
            // The sound may be an empty text, though the member has to be there.
            if (entries.back().name.empty() || entries.back().icon.empty())
                e.Fail("name and icon must be given");
        }
        if (entries.empty())
            mr.Fail("needs at least one programme");
        // January was pushed in the first pass, so months[0] exists here. With 5 programmes in
        // January, a February with 4 or 6 is refused.
        if (m > 0 && entries.size() != out.months[0].size())
            mr.Fail("must list as many programmes as January");
        out.months.push_back(std::move(entries));
    }
    return out;
}

}  // namespace model
