// ringside-art: paints every picture of the game from the catalogue.
//   ringside-art --catalogue <folder> [--tables <folder>] --out <folder> [--fonts <folder>] [--jobs <n>]

#include "data/tools/ArtSet.h"
#include "data/tools/CatalogueScan.h"
#include "data/tools/EditorTablesScan.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

int main(int argc, char** argv) {
    std::string catalogue, tables, out, fonts = "/usr/share/fonts/truetype/dejavu";
    int jobs = static_cast<int>(std::thread::hardware_concurrency());
    // Arguments are read in pairs. A last flag without a value is ignored, and an unknown flag is
    // skipped together with its value.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--catalogue") == 0)
            catalogue = argv[i + 1];
        else if (std::strcmp(argv[i], "--tables") == 0)
            tables = argv[i + 1];
        else if (std::strcmp(argv[i], "--out") == 0)
            out = argv[i + 1];
        else if (std::strcmp(argv[i], "--fonts") == 0)
            fonts = argv[i + 1];
        else if (std::strcmp(argv[i], "--jobs") == 0)
            jobs = std::atoi(argv[i + 1]);
    }
    // Only the catalogue and the output folder are required. A usage error exits with 2, any later
    // failure with 1.
    if (catalogue.empty() || out.empty()) {
        std::fprintf(stderr,
                     "usage: ringside-art --catalogue <folder> [--tables <folder>] --out <folder> [--fonts "
                     "<folder>] [--jobs <n>]\n");
        return 2;
    }
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "ringside-art: %s\n", TTF_GetError());
        return 1;
    }
    datatools::CatalogueScan scan = datatools::CatalogueScan::Read(catalogue);
    datatools::EditorTablesScan editor = datatools::EditorTablesScan::Read(tables);
    // Problems in the tables are only reported; painting goes on with what was read.
    for (const std::string& p : editor.problems)
        std::fprintf(stderr, "ringside-art: %s\n", p.c_str());
    // The processor count may be reported as 0 and atoi gives 0 for text that is no number, so
    // anything below 1 becomes 4 jobs.
    const bool ok = datatools::ArtSet::Generate(scan, editor, fonts, out, jobs > 0 ? jobs : 4);
    // The libraries are shut down only after Generate has returned, since the fonts are needed
    // until then.
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return ok ? 0 : 1;
}
