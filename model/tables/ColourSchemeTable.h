#pragma once
// The colour schemes of the federation and the alignment colours of the cards ("colour_schemes.json").

#include <array>
#include <string>
#include <vector>

namespace model {

// An RGBA colour, each part 0 to 1.
struct SchemeColour {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const SchemeColour&) const = default;
};

class ColourSchemeTable {
  public:
    // One scheme: the colours of its parts A, B and C.
    struct Scheme {
        std::string name;
        SchemeColour a, b, c;
    };

    // Part A before any scheme is chosen.
    SchemeColour defaultA;
    // Indexed by the stored ColorScheme.
    std::vector<Scheme> schemes;
    // One colour per wrestler alignment, Pure_Good to Pure_Evil, then All.
    std::array<SchemeColour, 8> alignments;

    // Reads the table text; colours are written "#RRGGBB" or "#RRGGBBAA".
    static ColourSchemeTable Parse(const std::string& table, const std::string& text);
    // Parses one colour text; false when it is not of that form.
    static bool ParseColour(const std::string& text, SchemeColour& out);
};

}  // namespace model
