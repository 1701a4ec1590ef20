// The game's entry point: opens the window, builds the main scene and runs the frame loop until quit.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/gfx/Fonts.h"
#include "engine/platform/Platform.h"
#include "model/bundle/Bundle.h"
#include "model/core/Settings.h"
#include "model/player/PlayerController.h"
#include "model/store/KeyValueStore.h"
#include "model/store/SqliteStore.h"
#include "model/tables/ColourSchemeTable.h"
#include "shell/MainScene.h"
#include "shell/UIController.h"
#include "shell/boot/GameRunner.h"
#include "shell/boot/SavedGame.h"

namespace {

// The folder of the running program.
std::filesystem::path ProgramDir(const char* argv0) {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        self = std::filesystem::absolute(argv0, ec);
    return self.parent_path();
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    model::Settings settings;
    // The settings file ("--settings FILE", else settings.json in the user's data folder), then the
    // command line over it.
    std::string settingsFile = engine::Platform::UserDataDir() + "settings.json";
    for (size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--settings")
            settingsFile = args[i + 1];
    // The reasons name the file themselves.
    if (!settings.LoadFile(settingsFile, &error)) {
        std::fprintf(stderr, "ringside-game: %s\n", error.c_str());
        return 2;
    }
    if (!settings.ApplyArguments(args, &error) || !settings.Validate(&error)) {
        std::fprintf(stderr, "ringside-game: %s\n", error.c_str());
        return 2;
    }

    engine::App app;
    engine::AppConfig config;
    config.headless = settings.GetBool("headless", false);
    if (!app.Init(config)) {
        std::fprintf(stderr, "ringside-game: %s\n", app.Error().c_str());
        return 1;
    }

    // Without a font the game would show no text at all.
    if (engine::Fonts::FindFile(engine::FontFace::Sans, false, false).empty()) {
        std::fprintf(stderr, "ringside-game: no font found; install the DejaVu fonts (fonts-dejavu-core)\n");
        return 1;
    }

    std::string storePath =
        settings.GetString(model::Settings::kStorePath, engine::Platform::UserDataDir() + "ringside.db");
    // A damaged save is replaced only when the player agrees (a headless run never does).
    auto saved = shell::SavedGame::Open(storePath, [](const std::string& question) {
        return engine::Platform::ShowDialog("Saved game damaged", question, {"Quit", "Start again"}) == 1;
    });
    if (!saved.message.empty())
        std::fprintf(stderr, "ringside-game: %s\n", saved.message.c_str());
    if (!saved.store) {
        engine::Platform::ShowDialog("Saved game", saved.message, {"Quit"});
        return 1;
    }
    auto store = std::move(saved.store);

    {
        // The boot runs from the loading screen to the main menu; a reconnect or restore rebuilds all.
        // The game's data (tables, sound bundle) lies at a fixed place relative to the program, both
        // installed and in the build tree.
        auto data = (ProgramDir(argv[0]) / RINGSIDE_DATA_FROM_BIN).lexically_normal();
        shell::GameRunner runner(app, settings, *store, (data / "tables").string(),
                                 (data / "sound").string());
        if (!runner.Init(&error)) {
            std::fprintf(stderr, "ringside-game: %s\n", error.c_str());
            return 2;
        }
        runner.Load();
        // "--quitAtMainMenu true" (checks of an installed game): say so and end once the boot reaches
        // the main menu.
        if (settings.GetBool("quitAtMainMenu", false)) {
            app.AddFrameHook([&app, &runner] {
                auto* scene = runner.Scene();
                auto* current = scene ? scene->UI().Current() : nullptr;
                if (current && current->screenType == shell::ScreenType::Main && !app.IsQuitting()) {
                    std::printf("reached the main menu\n");
                    std::fflush(stdout);
                    app.Quit();
                }
            });
        }
        app.Run();
    }
    app.Shutdown();
    return 0;
}
