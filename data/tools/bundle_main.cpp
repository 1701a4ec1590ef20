// ringside-bundle: checks the catalogue and packs the data bundle and the sound bundle.
//   ringside-bundle --catalogue <folder> --art <folder> --sound <folder> --out <folder>

#include "data/tools/BundleBuilder.h"

#ifdef RINGSIDE_WITH_GAME_READER
#include "model/catalogue/CatalogueError.h"
#include "model/catalogue/DataLoader.h"
#endif

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

int main(int argc, char** argv) {
    datatools::BundleBuilder::Options options;
    // Flags and values are read in pairs, so a flag left without a value at the end is dropped and
    // the check below reports the missing folder.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--catalogue") == 0)
            options.catalogue = argv[i + 1];
        else if (std::strcmp(argv[i], "--art") == 0)
            options.art = argv[i + 1];
        else if (std::strcmp(argv[i], "--sound") == 0)
            options.sound = argv[i + 1];
        else if (std::strcmp(argv[i], "--out") == 0)
            options.out = argv[i + 1];
    }
    // All four folders are required. This exits with 2, while a refused build exits with 1.
    if (options.catalogue.empty() || options.art.empty() || options.sound.empty() || options.out.empty()) {
        std::fprintf(
            stderr,
            "usage: ringside-bundle --catalogue <folder> --art <folder> --sound <folder> --out <folder>\n");
        return 2;
    }
#ifdef RINGSIDE_WITH_GAME_READER
    // The game's own reader must accept the catalogue as well.
    options.gameReader = [](const std::vector<std::pair<std::string, std::string>>& files) {
        // The reader wants the files by name. If a name came twice, the map would keep the first.
        std::map<std::string, std::string> byName(files.begin(), files.end());
        std::vector<std::string> refused;
        // An exception from the loader becomes one line of text. An empty list means that the
        // catalogue was accepted, so a refusal must add at least one entry.
        try {
            model::DataLoader loader;
            loader.LoadCatalogue(byName);
        } catch (const std::exception& e) {
            refused.push_back(std::string("the game's catalogue reader refuses it: ") + e.what());
        }
        return refused;
    };
#endif
    std::vector<std::string> problems;
    // Build reports through the list, and every entry is printed before the closing count, which
    // picks the singular for exactly one problem.
    if (!datatools::BundleBuilder::Build(options, problems)) {
        for (const std::string& p : problems)
            std::fprintf(stderr, "ringside-bundle: %s\n", p.c_str());
        std::fprintf(stderr, "ringside-bundle: refused to build the bundles (%zu problem%s)\n",
                     problems.size(), problems.size() == 1 ? "" : "s");
        return 1;
    }
    return 0;
}
