/*
 * Maps each segment type to the result card that shows it. Parse turns the names in the file into
 * enum values, refuses a type listed twice and then looks for types that were left out, so a
 * parsed table answers For with a real row for every type up to TAG2_MATCH.
 */
#include "model/tables/ResultCardTable.h"

#include <set>

#include "model/show/SegmentNames.h"
#include "model/tables/TableError.h"
#include "model/tables/TableReader.h"

namespace model {

ResultCardTable ResultCardTable::Parse(const std::string& table, const std::string& text) {
    nlohmann::json root = TableReader::Parse(table, text);
    TableReader::CheckFormat(root, table, 1);
    TableReader r(root, table, {"format", "cards"});
    ResultCardTable out;
    std::set<int> seen;
    int i = 0;
    for (const auto& j : r.Array("cards")) {
        TableReader c(j, table + ": card " + std::to_string(i++), {"type", "display"});
        auto type = ParseSegmentType(c.Text("type"));
        if (!type)
            c.Fail("unknown segment type \"" + c.Text("type") + "\"");
        static const std::pair<const char*, Display> kDisplays[] = {{"Singles", Display::Singles},
                                                                    {"Tag", Display::Tag},
                                                                    {"MicSpot", Display::MicSpot},
                                                                    {"Skit", Display::Skit},
                                                                    {"BattleRoyal", Display::BattleRoyal}};
        // Needed because d already holds a valid card before the search; d alone could not tell a
        // match on Singles from no match.
        bool found = false;
        Display d = Display::Singles;
        for (const auto& [name, value] : kDisplays)
            if (c.Text("display") == name)
                d = value, found = true;
        if (!found)
            c.Fail("unknown display \"" + c.Text("display") + "\"");
        if (!seen.insert(int(*type)).second)
            c.Fail("segment type listed twice");
        out.rows.push_back({*type, d});
    }
    // Relies on the segment types being numbered from 0 without gaps up to TAG2_MATCH. A type
    // added after it is only demanded from the file once this bound is moved.
    for (int t = 0; t <= int(Segment::SegmentType::TAG2_MATCH); ++t)
        if (!seen.count(t))
            throw TableError(table + ": no card for segment type " +
                             std::string(SegmentTypeName(Segment::SegmentType(t))));
    return out;
}

ResultCardTable::Display ResultCardTable::For(Segment::SegmentType type) const {
    for (const auto& row : rows)
        if (row.resultType == type)
            return row.resultDisplay;
    // Reached when no row matches, for example on a default-constructed table with no rows.
    return Display::Singles;
}

}  // namespace model
