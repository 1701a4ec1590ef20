/*
 * Turns the colour scheme JSON into SchemeColour values. Parse walks the table through
 * TableReader, and ReadColour hands each text to ParseColour, reporting a malformed one under its
 * key.
 */
#include "model/tables/ColourSchemeTable.h"

#include <cctype>

#include "model/tables/TableReader.h"

namespace model {

namespace {

// The order matters: a name's position here is its index in alignments, and the same names are the
// keys read from the table.
const char* kAlignNames[8] = {"Pure_Good", "Heroic",     "Honorable", "Tweener",
                              "Dirty",     "Despicable", "Pure_Evil", "All"};

SchemeColour ReadColour(const TableReader& r, const char* name) {
    SchemeColour c;
    if (!ColourSchemeTable::ParseColour(r.Text(name), c))
        r.Fail(std::string("\"") + name + "\" is not a colour #RRGGBB");
    return c;
}

}  // namespace

// Writes to out only after the whole text has passed, so a false answer leaves it unchanged.
bool ColourSchemeTable::ParseColour(const std::string& text, SchemeColour& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        return false;
    // Checking each digit first means std::stoi below cannot throw. The cast is needed because
    // isxdigit is undefined for negative char values.
    for (size_t i = 1; i < text.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i])))
            return false;
    // Scales two hex digits to 0 to 1: "#FF8000" gives r = 1, g = 128 / 255, about 0.502, and b =
    // 0, with alpha 1 as no fourth pair is given.
    auto part = [&](size_t at) { return float(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f; };
    out.r = part(1);
    out.g = part(3);
    out.b = part(5);
    out.a = text.size() == 9 ? part(7) : 1.0f;
    return true;
}

ColourSchemeTable ColourSchemeTable::Parse(const std::string& table, const std::string& text) {
    nlohmann::json root = TableReader::Parse(table, text);
    TableReader::CheckFormat(root, table, 1);
    TableReader r(root, table, {"format", "defaultA", "schemes", "alignments"});
    ColourSchemeTable out;
    out.defaultA = ReadColour(r, "defaultA");
    int i = 0;
    for (const auto& j : r.Array("schemes")) {
        TableReader s(j, table + ": scheme " + std::to_string(i++), {"name", "A", "B", "C"});
        out.schemes.push_back({s.Text("name"), ReadColour(s, "A"), ReadColour(s, "B"), ReadColour(s, "C")});
    }
    if (out.schemes.empty())
        r.Fail("needs at least one scheme");
    TableReader al(r.Object("alignments"), table + ": alignments",
                   {kAlignNames[0], kAlignNames[1], kAlignNames[2], kAlignNames[3], kAlignNames[4],
                    kAlignNames[5], kAlignNames[6], kAlignNames[7]});
    for (int k = 0; k < 8; ++k)
        out.alignments[size_t(k)] = ReadColour(al, kAlignNames[k]);
    return out;
}

}  // namespace model
