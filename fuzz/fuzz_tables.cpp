// The editor-table readers on one text: each must read it or throw its table error, nothing else.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "model/show/ShowTemplates.h"
#include "model/tables/ColourSchemeTable.h"
#include "model/tables/EditorTables.h"
#include "model/tables/FederationTable.h"
#include "model/tables/NoNameTable.h"
#include "model/tables/ResultCardTable.h"
#include "model/tables/ShowNameTable.h"
#include "model/tables/StorylineTable.h"
#include "model/tables/TableError.h"
#include "model/tables/TutorialTable.h"
#include "model/tables/YearEndMessageTable.h"

namespace {

template <class Load>
void Guarded(Load load) {
    try {
        load();
    } catch (const model::TableError&) {
    } catch (const model::ShowTemplateError&) {
    }
}

// Card ids below 300 stand for the catalogue's cards.
bool KnownCard(int32_t id) {
    return id > 0 && id < 300;
}

// The game's own tables, against which a storyline table that reads is checked.
const model::EditorTables* GameTables() {
    static const model::EditorTables* tables = [] {
        try {
            return new model::EditorTables(model::EditorTables::LoadFolder(RINGSIDE_TABLES_DIR));
        } catch (const std::exception& e) {
            // The shipped tables must read.
            std::fprintf(stderr, "game tables: %s\n", e.what());
            __builtin_trap();
        }
    }();
    return tables;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string table = "fuzz.json";
    Guarded([&] { (void)model::ShowTemplates::Parse(table, text, KnownCard); });
    Guarded([&] {
        // Links that read must be checked against the templates without reading past them.
        model::EditorTables tables = *GameTables();
        tables.storylines = model::StorylineTable::Parse(table, text);
        tables.CrossCheck(table);
    });
    Guarded([&] { (void)model::ShowNameTable::Parse(table, text); });
    Guarded([&] { (void)model::FederationTable::Parse(table, text); });
    Guarded([&] { (void)model::NoNameTable::Parse(table, text); });
    Guarded([&] { (void)model::ColourSchemeTable::Parse(table, text); });
    Guarded([&] { (void)model::ResultCardTable::Parse(table, text); });
    Guarded([&] { (void)model::YearEndMessageTable::Parse(table, text); });
    Guarded([&] { (void)model::TutorialTable::Parse(table, text, KnownCard); });
    return 0;
}
