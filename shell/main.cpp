// The game's entry point: opens the window, builds the main scene and runs the frame loop until quit.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/App.h"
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
    if (!settings.LoadFile(settingsFile, &error)) {
        std::fprintf(stderr, "ringside-game: %s: %s\n", settingsFile.c_str(), error.c_str());
        return 2;
    }
    if (!settings.ApplyArguments(args, &error)) {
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

    std::string storePath =
        settings.GetString(model::Settings::kStorePath, engine::Platform::UserDataDir() + "ringside.db");
    auto store = model::SqliteStore::Open(storePath, &error);
    if (!store) {
        std::fprintf(stderr, "ringside-game: cannot open the saved game %s: %s\n", storePath.c_str(),
                     error.c_str());
        return 1;
    }

    {
        // The boot runs from the loading screen to the main menu; a reconnect or restore rebuilds all.
        shell::GameRunner runner(app, settings, *store, RINGSIDE_DATA_DIR "/tables",
                                 (ProgramDir(argv[0]).parent_path() / "bundles" / "sound").string());
        if (!runner.Init(&error)) {
            std::fprintf(stderr, "ringside-game: %s\n", error.c_str());
            return 2;
        }
        runner.Load();
        app.Run();
    }
    app.Shutdown();
    return 0;
}
