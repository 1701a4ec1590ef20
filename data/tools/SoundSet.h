#pragma once
// The whole sound set: playlist tracks, the battle track, effects, faction clips and one sting
// per card, written as WAV files into a folder.

#include "data/tools/CatalogueScan.h"
#include "data/tools/EditorTablesScan.h"

#include <string>

namespace datatools {

// Writing every sound the game plays.
class SoundSet {
  public:
    // Bump when the synthesis changes, so cached output is made again.
    static constexpr int kSoundVersion = 3;

    // Writes out/<name> for every sound (names as in the sound bundle: "music/<track>.wav",
    // "music/battle.wav", "music/playlist.txt", "effects/<name>.wav", "factions/<id>.wav",
    // "cards/<id>.wav", and "shows/<name>.wav" for the programme names the tables give) and
    // out/index.txt in bundle order. Skips the work when the folder holds
    // the output of the same inputs. False, with a message on stderr, on a write failure.
    static bool Generate(const CatalogueScan& catalogue, const EditorTablesScan& tables,
                         const std::string& out, int jobs);
};

}  // namespace datatools
