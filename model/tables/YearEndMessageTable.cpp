/*
 * Turns the unlock-message JSON into a fixed array of six rows, one for each year-end condition,
 * and picks the row for a given notice. Parse sorts the rows by condition whatever their order in
 * the file, and fails on an unknown, repeated or absent condition. For relies on that: it turns a
 * condition straight into an index and does no lookup or bounds check.
 */
#include "model/tables/YearEndMessageTable.h"

#include "model/tables/TableReader.h"

namespace model {

namespace {
// Same order as the When enum: a name's position here is cast to When and also indexes the rows,
// so the two must change together, along with the literal 6 in Parse.
const char* kWhen[] = {"lastYear", "first", "second", "third", "laterOdd", "laterEven"};
}

YearEndMessageTable YearEndMessageTable::Parse(const std::string& table, const std::string& text) {
    nlohmann::json root = TableReader::Parse(table, text);
    TableReader::CheckFormat(root, table, 1);
    TableReader r(root, table, {"format", "yearEnd", "merch"});
    YearEndMessageTable out;
    out.merch = r.Text("merch");
    std::vector<bool> seen(6, false);
    std::vector<Row> rows(6);
    int i = 0;
    for (const auto& j : r.Array("yearEnd")) {
        TableReader row(j, table + ": yearEnd " + std::to_string(i++),
                        {"when", "tokens", "gimmickTokens", "message"});
        int k = -1;
        for (int w = 0; w < 6; ++w)
            if (row.Text("when") == kWhen[w])
                k = w;
        if (k < 0)
            row.Fail("unknown \"when\" \"" + row.Text("when") + "\"");
        if (seen[size_t(k)])
            row.Fail("\"when\" listed twice");
        seen[size_t(k)] = true;
        rows[size_t(k)] = {When(k), row.Int("tokens"), row.Int("gimmickTokens"), row.Text("message")};
        if (rows[size_t(k)].message.empty())
            row.Fail("empty message");
    }
    for (int w = 0; w < 6; ++w)
        if (!seen[size_t(w)])
            r.Fail(std::string("no row for \"") + kWhen[w] + "\"");
    out.yearEnd = rows;
    return out;
}

// Needs a table filled by Parse, since an empty yearEnd would be indexed out of range. A year of
// 2000 or more wins over any count. Otherwise completed 0 or below gives First, 1 Second, 2 Third,
// 3 LaterOdd and 4 LaterEven.
const YearEndMessageTable::Row& YearEndMessageTable::For(int32_t unlockYear, int32_t completed) const {
    When w;
    if (unlockYear >= 2000) {
        w = When::LastYear;
    } else if (completed <= 0) {
        w = When::First;
    } else if (completed == 1) {
        w = When::Second;
    } else if (completed == 2) {
        w = When::Third;
    } else {
        w = completed % 2 ? When::LaterOdd : When::LaterEven;
    }
    return yearEnd[size_t(w)];
}

}  // namespace model
