// ringside-bundle: checks the catalogue and packs the data bundle and the sound bundle.
//   ringside-bundle --catalogue <folder> --art <folder> --sound <folder> --out <folder>

#include "data/tools/BundleBuilder.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    datatools::BundleBuilder::Options options;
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
    if (options.catalogue.empty() || options.art.empty() || options.sound.empty() || options.out.empty()) {
        std::fprintf(
            stderr,
            "usage: ringside-bundle --catalogue <folder> --art <folder> --sound <folder> --out <folder>\n");
        return 2;
    }
    std::vector<std::string> problems;
    if (!datatools::BundleBuilder::Build(options, problems)) {
        for (const std::string& p : problems)
            std::fprintf(stderr, "ringside-bundle: %s\n", p.c_str());
        std::fprintf(stderr, "ringside-bundle: refused to build the bundles (%zu problem%s)\n",
                     problems.size(), problems.size() == 1 ? "" : "s");
        return 1;
    }
    return 0;
}
