#pragma once
// The storyline programmes ("storylines.json"): per show type, per month, the links that carry a
// contender from one segment into a later one.

#include <array>
#include <string>
#include <vector>

#include "model/show/Segment.h"

namespace model {

// One month's storyline of one programme.
struct Program {
    // One link. `where`: week + 1, segment id + 1, card slot. `from`: week + 1, segment id + 1, index
    // into the source's card ids; (0, 0, 0) takes the holder of `whereTitle` instead.
    struct Month {
        std::string description;
        Segment::TitleMatchType whereTitle = Segment::TitleMatchType::TAG;
        std::array<float, 3> from{};
        std::array<float, 3> where{};
    };

    std::string name;
    std::vector<Month> segments;
};

// The twelve months of one show type's storylines.
struct ProgramStruct {
    std::string name;
    // Indexed by month 0 to 11.
    std::vector<Program> program;
};

class StorylineTable {
  public:
    // Indexed by show type.
    std::vector<ProgramStruct> programs;

    // Reads the table text; the links' numbers are checked for range here, against the show
    // templates by EditorTables.
    static StorylineTable Parse(const std::string& table, const std::string& text);
};

}  // namespace model
