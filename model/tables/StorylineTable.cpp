/*
 * Reads the storylines as programmes, each with twelve months, each month with a list of links.
 * Every level gets its own TableReader whose place name extends that of its parent, so an error
 * names programme, month and link. The numbers of a link are checked here only as far as the link
 * alone allows.
 */
#include "model/tables/StorylineTable.h"

#include "model/show/SegmentNames.h"
#include "model/tables/TableReader.h"

namespace model {

namespace {

const char* kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                           "July",    "August",   "September", "October", "November", "December"};

// Reads a link position as three non-negative integers and stores them as floats. Small whole
// numbers are exact in a float, so the comparisons with == 0 in Parse are reliable.
std::array<float, 3> Triple(const TableReader& r, const char* name) {
    auto v = r.IntList(name);
    if (v.size() != 3)
        r.Fail(std::string("\"") + name + "\" needs three numbers");
    for (int x : v)
        if (x < 0)
            r.Fail(std::string("\"") + name + "\" holds a negative number");
    return {float(v[0]), float(v[1]), float(v[2])};
}

}  // namespace

StorylineTable StorylineTable::Parse(const std::string& table, const std::string& text) {
    nlohmann::json root = TableReader::Parse(table, text);
    TableReader::CheckFormat(root, table, 1);
    TableReader r(root, table, {"format", "programmes"});
    StorylineTable out;
    int p = 0;
    for (const auto& pj : r.Array("programmes")) {
        TableReader pr(pj, table + ": programme " + std::to_string(p++), {"name", "months"});
        ProgramStruct ps;
        ps.name = pr.Text("name");
        const auto& months = pr.Array("months");
        if (months.size() != 12)
            pr.Fail("needs exactly 12 months");
        for (size_t m = 0; m < 12; ++m) {
            TableReader mr(months[m], pr.Where() + ", " + kMonths[m], {"month", "name", "links"});
            if (mr.Text("month") != kMonths[m])
                mr.Fail("\"month\" must be " + std::string(kMonths[m]));
            Program prog;
            prog.name = mr.Text("name");
            int l = 0;
            for (const auto& lj : mr.Array("links")) {
                TableReader lr(lj, mr.Where() + ", link " + std::to_string(l++),
                               {"description", "title", "from", "where"});
                Program::Month link;
                link.description = lr.Text("description");
                link.from = Triple(lr, "from");
                link.where = Triple(lr, "where");
                // A title is optional when the link has a source. If it is left out, whereTitle
                // keeps its default TAG, so that value does not prove that the file named a title.
                if (lr.Has("title")) {
                    auto t = ParseTitleMatchType(lr.Text("title"));
                    if (!t)
                        lr.Fail("unknown title \"" + lr.Text("title") + "\"");
                    link.whereTitle = *t;
                } else if (link.from[0] == 0) {
                    lr.Fail("a link without a source needs a \"title\"");
                }
                // Week and segment count from 1, the slot from 0: (2, 3, 0) is the second week,
                // the segment with id 2 and its first slot.
                if (link.where[0] < 1 || link.where[0] > 4 || link.where[1] < 1)
                    lr.Fail("\"where\" must name a week 1 to 4 and a segment");
                // All three numbers must be 0 to mean "no source". A half-filled (0, 2, 0) is not
                // treated as one and fails the next check, because its week is below 1.
                bool noSource = link.from[0] == 0 && link.from[1] == 0 && link.from[2] == 0;
                // The source may lie in the target's own week: for a target in week 2, source
                // weeks 1 and 2 pass and week 3 is refused.
                if (!noSource && (link.from[0] < 1 || link.from[0] > link.where[0] || link.from[1] < 1))
                    lr.Fail("\"from\" must name a segment of the same or an earlier week");
                prog.segments.push_back(link);
            }
            ps.program.push_back(std::move(prog));
        }
        out.programs.push_back(std::move(ps));
    }
    if (out.programs.empty())
        r.Fail("needs at least one programme");
    return out;
}

}  // namespace model
