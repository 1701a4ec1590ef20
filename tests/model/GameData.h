#pragma once
// The game's own catalogue and editor tables, read from the source tree (tests and benchmarks).

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "model/catalogue/DataLoader.h"
#include "model/tables/EditorTables.h"

namespace model::gamedata {

// The catalogue's XML files by name.
inline std::map<std::string, std::string> CatalogueFiles() {
    const std::filesystem::path dir = std::filesystem::path(RINGSIDE_SOURCE_DIR) / "data" / "catalogue";
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".xml")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        files[entry.path().filename().string()] = text.str();
    }
    return files;
}

// Fills a catalogue with the game's own cards and tables, as the boot does.
inline void Load(DataLoader& loader) {
    static const auto files = CatalogueFiles();
    loader.LoadCatalogue(files);
    loader.tables = EditorTables::LoadFolder(std::string(RINGSIDE_SOURCE_DIR) + "/data/tables");
    loader.showTemplates = loader.tables.showTemplates;
    loader.federations = loader.tables.federations.federations;
    loader.commisioners = loader.tables.federations.commisioners;
    loader.rivalNames.names = loader.tables.noNames.names;
    loader.rivalNames.fenames = loader.tables.noNames.fenames;
}

}  // namespace model::gamedata
