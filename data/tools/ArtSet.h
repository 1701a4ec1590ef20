#pragma once
// The whole picture set of a catalogue: which pictures exist, under which names, and painting
// them into a folder.

#include "data/tools/CatalogueScan.h"
#include "data/tools/EditorTablesScan.h"

#include <string>
#include <vector>

namespace datatools {

// Painting every picture the game looks up.
class ArtSet {
  public:
    // Bump when the painting changes, so cached output is redrawn.
    static constexpr int kArtVersion = 7;
    // Loading-screen pictures are card pictures "1" to this number.
    static constexpr int kLoadingPictures = 162;

    // Paints every picture for the catalogue and the pictures the editor tables name
    // ("pictures/<name>.png") into `out` (names as in the bundle, each file
    // out/<name>) and writes out/index.txt listing them in bundle order. Skips the work when the
    // folder already holds the output of the same inputs. Returns false, with a message on
    // stderr, when a picture cannot be written.
    static bool Generate(const CatalogueScan& catalogue, const EditorTablesScan& tables,
                         const std::string& fontFolder, const std::string& out, int jobs);
    // The digest of the inputs of a run.
    static std::string InputDigest(const CatalogueScan& catalogue, const EditorTablesScan& tables);
};

}  // namespace datatools
