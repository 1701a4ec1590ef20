// bench-libs: ringside_game ringside_server_lib ringside_web
// Start to main menu: the whole boot against a local server on a loopback port, with the bundle cache
// cold (downloaded) and warm (read from the cache).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/web/WebClient.h"
#include "model/bundle/BundleWriter.h"
#include "model/bundle/Manifest.h"
#include "model/catalogue/DataLoader.h"
#include "model/game/GameContext.h"
#include "model/player/PlayerController.h"
#include "model/store/KeyValueStore.h"
#include "model/store/SqliteStore.h"
#include "server/GameService.h"
#include "server/HttpServer.h"
#include "server/PlayerStore.h"
#include "shell/boot/Boot.h"
#include "shell/net/GameServer.h"
#include "shell/net/GameService.h"
#include "shell/net/ServerSync.h"

namespace fs = std::filesystem;

namespace {

// The boot reports its progress and opens screens through a view. This one ignores both, so no
// screen is built or drawn in the measured time.
class QuietView : public shell::BootView {
  public:
    void SetProgress(float) override {}
    void Open(shell::ScreenType) override {}
};

// The server, the published bundle and one device's store, made once.
struct World {
    fs::path root = fs::temp_directory_path() / ("ringside-boot-bench-" + std::to_string(::getpid()));
    std::shared_ptr<server::PlayerStore> players;
    std::unique_ptr<server::GameService> service;
    std::unique_ptr<server::HttpServer> http;
    std::shared_ptr<engine::WebClient> web = std::make_shared<engine::WebClient>();
    std::unique_ptr<shell::GameServer> gameServer;
    shell::GameService gameService;
    // Built from gameService, so it has to stay declared after it.
    shell::ServerSync sync{gameService};
    std::unique_ptr<model::SqliteStore> store;

    // Lays out the folders and the bundle before the server starts, then points the client at the
    // port the server got, and last opens the device's store.
    World() {
        fs::remove_all(root);
        fs::create_directories(root / "objects/Desktop");
        // The built game bundle when there is one, else the catalogue alone.
        fs::path built = fs::path(RINGSIDE_BINARY_DIR) / "bundles/Desktop";
        if (fs::exists(built / "data")) {
            fs::copy_file(built / "data", root / "objects/Desktop/data");
            fs::copy_file(built / "data.manifest", root / "objects/Desktop/data.manifest");
        } else {
            // Packs each catalogue file under its bare file name, without the folder.
            model::BundleWriter writer;
            for (const auto& e : fs::directory_iterator(fs::path(RINGSIDE_SOURCE_DIR) / "data/catalogue")) {
                std::ifstream in(e.path());
                std::ostringstream text;
                text << in.rdbuf();
                writer.AddText(e.path().filename().string(), text.str());
            }
            writer.WriteFile((root / "objects/Desktop/data").string());
            // The bundle is read back from disk for its digest, because the manifest's version is
            // derived from it and has to belong to exactly the bytes being served.
            auto bundle = model::Bundle::ReadFile((root / "objects/Desktop/data").string());
            // The stream is a temporary, so the manifest is flushed and closed at the end of this
            // statement, before the server starts.
            std::ofstream(root / "objects/Desktop/data.manifest")
                << model::Manifest::Format(model::Manifest::VersionFromDigest(bundle->DigestHex()));
        }
        players = std::make_shared<server::PlayerStore>((root / "server.db").string());
        server::ServerSettings settings;
        settings.objectStore = root / "objects";
        service = std::make_unique<server::GameService>(settings, players);
        http = std::make_unique<server::HttpServer>(*service);
        // Port 0 lets the system choose a free one, so the benchmark cannot collide with a server
        // already running. Start returns the port chosen, which goes into the address below.
        int port = http->Start("127.0.0.1", 0);
        auto address = *engine::ServerAddress::Parse("127.0.0.1:" + std::to_string(port));
        gameServer = std::make_unique<shell::GameServer>(web, address, address);
        sync.SetServer(gameServer.get());
        engine::Platform::SetUserDataDir((root / "device").string());
        fs::create_directories(root / "device");
        store = model::SqliteStore::Open((root / "device/save.db").string());
    }
    // The server stops before the folder with its files is removed.
    ~World() {
        http->Stop();
        fs::remove_all(root);
    }

    // One boot from start to the main menu.
    void BootOnce(bool cold) {
        // Without the cache folder the boot has to download the bundle. The removal runs inside
        // the timed call, so it counts towards the cold figure. The device's store is kept in both
        // cases.
        if (cold)
            fs::remove_all(root / "cache");
        // Session, catalogue, player and context are new for each boot, so nothing loaded into
        // memory by the last one shortens this one. The server, the web client and the store are
        // shared.
        model::Session session;
        model::DataLoader loader;
        model::PlayerController player;
        model::GameContext game(store.get(), nullptr, session, loader, player);
        player.Start();
        QuietView view;
        shell::Boot::Options options;
        options.cacheFolder = (root / "cache").string();
        options.tablesFolder = (fs::path(RINGSIDE_SOURCE_DIR) / "data/tables").string();
        shell::Boot boot(*gameServer, sync, game, view, options);
        boot.Start();
        // Stands in for the app's frame loop: each pass moves the clock, the services, the network
        // and the routines on by one step until the boot reports any outcome other than Running.
        while (boot.GetOutcome() == shell::Boot::Outcome::Running) {
            // Game time moves by a fixed 1/60 second however long the pass really took, so a wait
            // of one game second costs 60 passes and not a real second.
            engine::Time::Advance(1.f / 60);
            gameService.Update();
            web->PollFor(std::chrono::milliseconds(1));
            engine::Routines::Update();
            engine::Routines::EndOfFrame();
        }
    }
};

// Built on the first call and shared by both benchmarks. They call it before their loops, so
// starting the server and packing the bundle are not timed.
World& TheWorld() {
    static World world;
    return world;
}

void BM_BootColdCache(benchmark::State& state) {
    World& w = TheWorld();
    for (auto _ : state)
        w.BootOnce(true);
}
BENCHMARK(BM_BootColdCache)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_BootWarmCache(benchmark::State& state) {
    World& w = TheWorld();
    // An untimed boot fills the cache, so that the first timed one is already warm even when this
    // benchmark is run on its own.
    w.BootOnce(false);
    for (auto _ : state)
        w.BootOnce(false);
}
BENCHMARK(BM_BootWarmCache)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
