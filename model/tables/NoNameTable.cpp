/*
 * Reads the rivals' generated names from JSON into two fixed arrays, one for men and one for
 * women. Both counts are checked before the copying loops index the lists, so a short list ends in
 * a TableError and not in a read past its end.
 */
#include "model/tables/NoNameTable.h"

#include <set>

#include "model/tables/TableReader.h"

namespace model {

NoNameTable NoNameTable::Parse(const std::string& table, const std::string& text) {
    nlohmann::json root = TableReader::Parse(table, text);
    TableReader::CheckFormat(root, table, 1);
    TableReader r(root, table, {"format", "rivals"});
    const auto& rivals = r.Array("rivals");
    if (rivals.size() != size_t(kRivals))
        r.Fail("needs exactly 2 rivals");
    NoNameTable out;
    // Lives outside the rival loop, so a name may occur once in the whole table: 2 * (15 + 5) = 40
    // different names.
    std::set<std::string> seen;
    for (int i = 0; i < kRivals; ++i) {
        // Messages count rivals from 1, while the array row is i, from 0.
        TableReader rr(rivals[size_t(i)], table + ": rival " + std::to_string(i + 1), {"men", "women"});
        auto men = rr.TextList("men");
        auto women = rr.TextList("women");
        if (men.size() != size_t(kMen))
            rr.Fail("needs exactly 15 men");
        if (women.size() != size_t(kWomen))
            rr.Fail("needs exactly 5 women");
        auto take = [&](const std::string& n) {
            if (n.empty())
                rr.Fail("a name is empty");
            if (!seen.insert(n).second)
                rr.Fail("the name \"" + n + "\" is used twice");
            return n;
        };
        for (int k = 0; k < kMen; ++k)
            out.names[size_t(i)][size_t(k)] = take(men[size_t(k)]);
        for (int k = 0; k < kWomen; ++k)
            out.fenames[size_t(i)][size_t(k)] = take(women[size_t(k)]);
    }
    return out;
}

}  // namespace model
