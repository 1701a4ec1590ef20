// ringside-gallery DIR: draws every registered screen headless in each of its states and writes
// "<screen>-<state>.png" into DIR. "--only NAME" limits it to one screen.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Gallery.h"
#include "GameStates.h"
#include "engine/test/TestDriver.h"
#include "model/bundle/Bundle.h"
#include "model/cards/BaseCard.h"
#include "model/catalogue/DataLoader.h"
#include "model/session/Session.h"
#include "model/player/PlayerController.h"
#include "model/tables/RivalNames.h"
#include "model/store/SqliteStore.h"
#include "model/tables/ColourSchemeTable.h"
#include "shell/GameContext.h"
#include "shell/MainScene.h"
#include "shell/UIController.h"
#include "shell/UIPopUp.h"
#include "shell/UITutorial.h"
#include "shell/boot/DataPictures.h"

namespace gallery {

// These words become the last part of the picture's file name, as in Shop-mid.png, so changing one
// renames every picture of that state. The return after the switch serves a value outside the
// enum.
const char* StateName(State s) {
    switch (s) {
        case State::Install:
            return "install";
        case State::Fresh:
            return "fresh";
        case State::MidCareer:
            return "mid";
        case State::Veteran:
            return "veteran";
    }
    return "?";
}

// The vector is a local static, built on first use. Registrars in other source files run before
// main in an order the language does not fix, and each of them must find the vector already built.
std::vector<Entry>& Registry() {
    static std::vector<Entry> entries;
    return entries;
}

namespace {
std::vector<std::function<void()>>& Undos() {
    static std::vector<std::function<void()>> undos;
    return undos;
}
}  // namespace

// The undos run in the order they were added, after the entry's body has returned. An undo must
// therefore not hold references to the body's local variables.
void AfterPicture(std::function<void()> undo) {
    Undos().push_back(std::move(undo));
}

// An owned card of a kind, gained from the catalogue when the game has none yet.
std::shared_ptr<model::BaseCard> OwnedOfKind(Context& ctx, model::CardType type) {
    // The first owned card of the kind wins, so the catalogue is searched only when the player has
    // none.
    for (const auto& c : ctx.player.OwnedCards()) {
        if (c->cardType == type)
            return c;
    }
    // Generic because the dictionaries hold different card types. The player gets a clone, which
    // leaves the catalogue card untouched, and the result is fetched again by id so that the
    // caller holds the player's own card. Null means the dictionary has no card of the kind.
    auto gain = [&](const auto& dictionary) -> std::shared_ptr<model::BaseCard> {
        for (const auto& [id, card] : dictionary) {
            if (card->cardType == type) {
                ctx.player.AddCard(card->Clone());
                return ctx.player.GetCard(id);
            }
        }
        return nullptr;
    };
    switch (type) {
        case model::CardType::WRESTLER:
            return gain(ctx.loader.wrestlers);
        case model::CardType::MATCH:
            return gain(ctx.loader.matches);
        case model::CardType::MIC_SPOT:
            return gain(ctx.loader.micSpots);
        case model::CardType::SKIT:
            return gain(ctx.loader.skits);
        case model::CardType::VENUE:
            return gain(ctx.loader.venues);
        // The remaining kinds share the flavors dictionary, which is why gain compares cardType
        // instead of taking the first card.
        default:
            return gain(ctx.loader.flavors);
    }
}

void Context::Open(shell::ScreenType type) const {
    scene.UI().Open(type);
    Wait(0.3f);
}

void Context::Wait(float seconds) const {
    driver.Advance(seconds);
}

namespace {

// Reads the bytes unchanged. A file that cannot be opened gives an empty string, not an exception.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The default paths are fixed when the program is built. An empty only draws every entry.
struct Options {
    std::string out = "gallery";
    std::string bundle = std::string(RINGSIDE_BINARY_DIR) + "/bundles/Desktop/data";
    std::string tables = std::string(RINGSIDE_SOURCE_DIR) + "/data/tables";
    std::string only;
};

// One game in one state, its screens drawn.
int DrawState(engine::TestDriver& driver, const model::Bundle& bundle, const Options& options, State state) {
    // A database in memory gives each state an empty store and leaves nothing on disk.
    auto store = model::SqliteStore::Open(":memory:");
    int written = 0;
    {
        // The scene works on the store through a raw pointer, so the block ends its life while the
        // store is still open.
        shell::MainScene scene(driver.Root(), store.get());
        model::DataLoader& loader = scene.Context().catalogue;
        auto files = bundle.XmlFiles();
        // Adds an empty achievements file only if the bundle has none; try_emplace leaves an
        // existing one alone.
        files.try_emplace("achievements.xml", "<?xml version=\"1.0\"?>\n<data-set/>\n");
        loader.LoadCatalogue(files);
        // The tables come after the catalogue because their loader asks, through the callback,
        // whether a card id exists.
        loader.tables = model::EditorTables::LoadFolder(
            options.tables, [&](int32_t id) { return loader.GetCard(id) != nullptr; });
        loader.showTemplates = loader.tables.showTemplates;
        loader.federations = loader.tables.federations.federations;
        loader.commisioners = loader.tables.federations.commisioners;
        loader.rivalNames.names = loader.tables.noNames.names;
        loader.rivalNames.fenames = loader.tables.noNames.fenames;
        scene.UI().SetSchemes(model::ColourSchemeTable::Parse(
            "colour_schemes.json", ReadText(options.tables + "/colour_schemes.json")));
        scene.Player().Start();
        Context ctx{driver, scene, loader, *store, scene.Player()};
        // Built once and then shared by all entries of the state. What one entry changes is seen
        // by the next, unless it registered an undo with AfterPicture.
        BuildState(ctx, state);
        for (const Entry& e : Registry()) {
            if (!options.only.empty() && e.name != options.only)
                continue;
            if (std::find(e.states.begin(), e.states.end(), state) == e.states.end())
                continue;
            // A pop-up left open by the entry before would otherwise cover this picture.
            scene.PopUp().Hide();
            e.show(ctx);
            driver.Step();
            const std::string path = options.out + "/" + e.name + "-" + StateName(state) + ".png";
            // A picture that cannot be written is reported and not counted, and the run goes on
            // with the next entry.
            if (driver.Screenshot(path))
                ++written;
            else
                std::fprintf(stderr, "ringside-gallery: could not write %s\n", path.c_str());
            // Runs whether or not the picture could be written. The list is then cleared, so no
            // undo is repeated after a later entry.
            for (auto& undo : Undos())
                undo();
            Undos().clear();
        }
    }
    return written;
}

}  // namespace

}  // namespace gallery

int main(int argc, char** argv) {
    gallery::Options options;
    // A flag counts only when a value follows it. Any other argument is taken as the output
    // folder, and the last one given wins.
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--only" && i + 1 < argc)
            options.only = argv[++i];
        else if (a == "--bundle" && i + 1 < argc)
            options.bundle = argv[++i];
        else if (a == "--tables" && i + 1 < argc)
            options.tables = argv[++i];
        else
            options.out = a;
    }
    std::filesystem::create_directories(options.out);
    auto bundle = model::Bundle::ReadFile(options.bundle);
    if (!bundle) {
        std::fprintf(stderr, "ringside-gallery: no data bundle at %s (build ringside_bundles)\n",
                     options.bundle.c_str());
        return 1;
    }
    // The pictures' source is set before the first scene is made and cleared once the last one is
    // gone.
    shell::DataPictures::SetBundle(*bundle);
    engine::TestDriver driver(720, 1280);
    if (!driver.Ok()) {
        std::fprintf(stderr, "ringside-gallery: no headless video\n");
        return 1;
    }
    int written = 0;
    try {
        // The states share one driver but each gets its own store and scene. An exception ends the
        // whole run with exit code 1; pictures already written stay in the folder.
        for (gallery::State s : {gallery::State::Install, gallery::State::Fresh, gallery::State::MidCareer,
                                  gallery::State::Veteran})
            written += gallery::DrawState(driver, *bundle, options, s);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ringside-gallery: %s\n", e.what());
        return 1;
    }
    shell::DataPictures::Clear();
    std::printf("%d pictures in %s\n", written, std::filesystem::absolute(options.out).c_str());
    // At least one picture counts as success. An --only name that no entry has writes none, so the
    // exit code is 1.
    return written > 0 ? 0 : 1;
}
