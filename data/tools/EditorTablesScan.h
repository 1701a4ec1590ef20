#pragma once
// Reads the picture and clip names that the editor tables (data/tables/*.json) give, so that the
// generators make a picture or clip for each of them.

#include <string>
#include <vector>

namespace datatools {

// One federation or commissioner as the pictures need it.
struct FedComArt {
    bool commissioner = false;
    int index = 0;
    std::string name, acronym;
    std::string sprite, spriteA, spriteB, spriteC;
};

// One pay-per-view programme: its icon and the clip of its announced name.
struct ProgrammeArt {
    int month = 0, index = 0;
    std::string name, icon, sound;
};

// The names read from a tables folder; defaults stand in where a file is missing.
class EditorTablesScan {
  public:
    // Reads federations.json and show_names.json of a folder (an empty folder name or missing
    // files give the defaults: four federations named fed_0..fed_3 and no programmes).
    static EditorTablesScan Read(const std::string& folder);

    std::vector<FedComArt> fedcoms;
    std::vector<ProgrammeArt> programmes;
    // Problems in the files (the tables' own checks are their owner's; these are the names only).
    std::vector<std::string> problems;
    // The text of every file read, for cache digests.
    std::string digestInput;
};

}  // namespace datatools
