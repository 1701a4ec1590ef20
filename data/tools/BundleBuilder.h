#pragma once
// Packs the catalogue and the pictures into the data bundle (one copy per platform folder, each
// with its manifest) and the sounds into the local sound bundle.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace datatools {

// Building the bundles.
class BundleBuilder {
  public:
    // Where the inputs are and where the bundles go.
    struct Options {
        std::string catalogue;  // folder of the XML files
        std::string art;        // folder painted by ringside-art (with index.txt)
        std::string sound;      // folder written by ringside-sound (with index.txt)
        std::string out;        // output folder: <out>/<platform>/data, data.manifest; <out>/sound
        std::vector<std::string> platforms = {"Desktop", "Android", "iOS"};
        // A further check by the game's own catalogue reader: given the files (name, text) in
        // loading order, it answers the problems it finds (none: accepted). Optional.
        std::function<std::vector<std::string>(const std::vector<std::pair<std::string, std::string>>&)>
            gameReader;
    };

    // Builds both bundles. Refuses, writing nothing, when the catalogue has a problem or an input
    // file is missing; every reason is added to `problems`.
    static bool Build(const Options& options, std::vector<std::string>& problems);
};

}  // namespace datatools
