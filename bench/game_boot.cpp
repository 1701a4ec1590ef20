// bench-libs: ringside_game ringside_server_lib ringside_web
// The game as a player starts it: the headless app, the main scene with its sound bundle and the real
// server on a loopback port, from the loading screen to the main menu (bundle cache cold and warm); then
// the resident memory at the main menu and the CPU the still main menu costs under the game's own frame
// loop.

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/app/App.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "model/core/Settings.h"
#include "model/store/KeyValueStore.h"
#include "model/store/SqliteStore.h"
#include "server/GameService.h"
#include "server/HttpServer.h"
#include "server/PlayerStore.h"
#include "shell/boot/Boot.h"
#include "shell/boot/GameRunner.h"

namespace fs = std::filesystem;

namespace {

const fs::path kBuilt = fs::path(RINGSIDE_BINARY_DIR) / "bundles";

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + 1e-6 * double(u.ru_utime.tv_usec + u.ru_stime.tv_usec);
}

// Resident and peak resident memory of this process in MB.
double StatusMb(const std::string& field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(field + ":", 0) == 0)
            return std::atof(line.c_str() + field.size() + 1) / 1024.0;
    }
    return 0;
}

struct Game {
    fs::path root = fs::temp_directory_path() / ("ringside-game-bench-" + std::to_string(::getpid()));
    std::shared_ptr<server::PlayerStore> players;
    std::unique_ptr<server::GameService> service;
    std::unique_ptr<server::HttpServer> http;
    std::unique_ptr<model::SqliteStore> store;
    engine::App app;
    model::Settings settings;
    bool ready = false;

    Game() {
        if (!fs::exists(kBuilt / "Desktop/data") || !fs::exists(kBuilt / "sound"))
            return;
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        fs::remove_all(root);
        fs::create_directories(root / "objects/Desktop");
        fs::copy_file(kBuilt / "Desktop/data", root / "objects/Desktop/data");
        fs::copy_file(kBuilt / "Desktop/data.manifest", root / "objects/Desktop/data.manifest");
        players = std::make_shared<server::PlayerStore>((root / "server.db").string());
        server::ServerSettings serverSettings;
        serverSettings.objectStore = root / "objects";
        service = std::make_unique<server::GameService>(serverSettings, players);
        http = std::make_unique<server::HttpServer>(*service);
        int port = http->Start("127.0.0.1", 0);
        engine::Platform::SetUserDataDir((root / "device").string());
        fs::create_directories(root / "device");
        store = model::SqliteStore::Open((root / "device/save.db").string());
        engine::AppConfig config;
        config.headless = true;
        if (!app.Init(config))
            return;
        settings.Set(model::Settings::kGameServer, "127.0.0.1:" + std::to_string(port));
        settings.Set("cache", (root / "cache").string());
        ready = true;
    }
    ~Game() {
        app.Shutdown();
        if (http)
            http->Stop();
        fs::remove_all(root);
    }

    std::unique_ptr<shell::GameRunner> NewRunner() {
        auto runner = std::make_unique<shell::GameRunner>(app, settings, *store,
                                                          std::string(RINGSIDE_SOURCE_DIR) + "/data/tables",
                                                          (kBuilt / "sound").string());
        std::string error;
        if (!runner->Init(&error))
            return nullptr;
        return runner;
    }

    // Frames on the real clock from the loading screen until the boot has opened the main menu.
    bool BootToMainMenu(shell::GameRunner& runner) {
        runner.Load();
        while (runner.CurrentBoot() && runner.CurrentBoot()->GetOutcome() == shell::Boot::Outcome::Running)
            app.Frame();
        return runner.CurrentBoot() && runner.CurrentBoot()->GetOutcome() == shell::Boot::Outcome::MainMenu;
    }
};

Game& TheGame() {
    static Game game;
    return game;
}

// Measures the still main menu inside one App::Run: after the opening tweens have settled, two
// seconds of the frame loop, then quits.
struct IdleProbe {
    double cpu = 0, wall = 0;
    uint64_t frames = 0, drawn = 0, partly = 0;
    engine::Routine Measure(engine::App& app, float settle, float seconds) {
        co_await engine::WaitForRealSeconds(settle);
        double cpu0 = CpuSeconds();
        uint64_t frame0 = engine::Time::FrameCount();
        const uint64_t drawn0 = app.DrawnFrames(), partly0 = app.PartlyDrawnFrames();
        auto start = std::chrono::steady_clock::now();
        co_await engine::WaitForRealSeconds(seconds);
        wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpu = CpuSeconds() - cpu0;
        frames = engine::Time::FrameCount() - frame0;
        drawn = app.DrawnFrames() - drawn0;
        partly = app.PartlyDrawnFrames() - partly0;
        app.Quit();
    }
};

// The main menu left alone under App::Run: the CPU it takes as a share of one core ("cpu_percent"),
// and the resident memory at the main menu ("rss_mb", "peak_rss_mb"). Argument 0: the arena ground's
// animation switched off (a still screen); 1: on, as a fresh game has it (its spotlight drifts for
// ever). Runs first, so the memory is that of one boot.
void BM_MainMenuIdle(benchmark::State& state) {
    Game& g = TheGame();
    if (!g.ready) {
        state.SkipWithError("no bundles or no SDL: build the ringside_bundles target first");
        return;
    }
    g.store->SetBool("FoilPlasma", state.range(0) != 0);
    auto runner = g.NewRunner();
    if (!runner || !g.BootToMainMenu(*runner)) {
        state.SkipWithError("the boot did not reach the main menu");
        return;
    }
    IdleProbe probe;
    for (auto _ : state) {
        engine::Routines::Start(&probe, probe.Measure(g.app, 1.5f, 3));
        g.app.Run();
    }
    state.counters["cpu_percent"] = probe.wall > 0 ? 100 * probe.cpu / probe.wall : 0;
    // Frames run a second (at most 60 while something moves) and the CPU each one cost: an
    // animated screen should cost its frames, a still one almost nothing.
    state.counters["fps"] = probe.wall > 0 ? double(probe.frames) / probe.wall : 0;
    state.counters["cpu_ms_per_frame"] = probe.frames > 0 ? 1000 * probe.cpu / double(probe.frames) : 0;
    // Frames that changed the picture a second, and the share of them drawn only where they changed.
    state.counters["drawn_fps"] = probe.wall > 0 ? double(probe.drawn) / probe.wall : 0;
    state.counters["drawn_in_part"] = probe.drawn > 0 ? double(probe.partly) / double(probe.drawn) : 0;
    state.counters["rss_mb"] = StatusMb("VmRSS");
    state.counters["peak_rss_mb"] = StatusMb("VmHWM");
    engine::Routines::StopAll(&probe);
}
BENCHMARK(BM_MainMenuIdle)->Unit(benchmark::kSecond)->Iterations(1)->Arg(0)->Arg(1);

void Boot(benchmark::State& state, bool cold) {
    Game& g = TheGame();
    if (!g.ready) {
        state.SkipWithError("no bundles or no SDL: build the ringside_bundles target first");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        if (cold)
            fs::remove_all(g.root / "cache");
        auto runner = g.NewRunner();
        state.ResumeTiming();
        if (!runner || !g.BootToMainMenu(*runner)) {
            state.SkipWithError("the boot did not reach the main menu");
            return;
        }
        state.PauseTiming();
        runner.reset();
        state.ResumeTiming();
    }
}

void BM_GameBootColdCache(benchmark::State& state) {
    Boot(state, true);
}
BENCHMARK(BM_GameBootColdCache)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_GameBootWarmCache(benchmark::State& state) {
    Boot(state, false);
}
BENCHMARK(BM_GameBootWarmCache)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
