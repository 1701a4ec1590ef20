// ringside-sound: synthesizes the music, effects and card stings as WAV files.
//   ringside-sound --catalogue <folder> [--tables <folder>] --out <folder> [--jobs <n>]

#include "data/tools/CatalogueScan.h"
#include "data/tools/EditorTablesScan.h"
#include "data/tools/SoundSet.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

// Returns 2 when a required folder is not given, 1 when Generate reports failure and 0 otherwise;
// problems found in the editor tables are printed but do not change the exit code.
int main(int argc, char** argv) {
    std::string catalogue, tables, out;
    int jobs = static_cast<int>(std::thread::hardware_concurrency());
    // Arguments are taken in pairs, so a last flag without a value is dropped, and an unknown flag
    // is skipped together with the word after it.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--catalogue") == 0)
            catalogue = argv[i + 1];
        else if (std::strcmp(argv[i], "--tables") == 0)
            tables = argv[i + 1];
        else if (std::strcmp(argv[i], "--out") == 0)
            out = argv[i + 1];
        else if (std::strcmp(argv[i], "--jobs") == 0)
            jobs = std::atoi(argv[i + 1]);
    }
    if (catalogue.empty() || out.empty()) {
        std::fprintf(
            stderr,
            "usage: ringside-sound --catalogue <folder> [--tables <folder>] --out <folder> [--jobs <n>]\n");
        return 2;
    }
    datatools::CatalogueScan scan = datatools::CatalogueScan::Read(catalogue);
    datatools::EditorTablesScan editor = datatools::EditorTablesScan::Read(tables);
    for (const std::string& p : editor.problems)
        std::fprintf(stderr, "ringside-sound: %s\n", p.c_str());
    // hardware_concurrency may return 0 and atoi gives 0 for text that is no number, so zero and
    // negative counts become 4 jobs.
    return datatools::SoundSet::Generate(scan, editor, out, jobs > 0 ? jobs : 4) ? 0 : 1;
}
