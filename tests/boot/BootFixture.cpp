/*
 * Runs a game server on a loopback port and steps the client against it frame by frame, with game
 * time moved by hand. Publish packs the catalogue into a bundle in the object folder, the server
 * hands it out, and a boot loads it into the Device it was made for. The uploads' client is shared
 * by the devices of a test and serves the one activated last. The player store and the port
 * outlive a server restart, so a test can change the server's settings without losing accounts or
 * the client's address.
 */
#include "BootFixture.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "model/bundle/BundleWriter.h"
#include "model/bundle/Manifest.h"
#include "model/bundle/Md5.h"
#include "model/codec/Helper.h"
#include "model/tables/RivalNames.h"
#include "model/store/KeyValueStore.h"
#include "shell/net/GameService.h"
#include "shell/net/ServerSync.h"

namespace fs = std::filesystem;

namespace boottest {

namespace {
// Binary mode keeps the bytes as they are on disk. A file that can't be opened gives an empty
// string.
std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}
}  // namespace

Device::Device(const fs::path& folder_, shell::ServerSync& sync_) : folder(folder_), sync(sync_) {
    // The folder has to exist before the store is opened, because save.db is created inside it. A
    // folder that is used again brings back its earlier save.
    fs::create_directories(folder);
    store = model::SqliteStore::Open((folder / "save.db").string());
    player = std::make_unique<model::PlayerController>();
    loader = std::make_unique<model::DataLoader>();
    game = std::make_unique<model::GameContext>(store.get(), nullptr, session, *loader, *player);
    Activate();
}

Device::~Device() {
    // Detaches only when this device is the one in use. If another device has been activated
    // since, its game stays attached.
    if (sync.Game() == game.get())
        sync.Attach(nullptr);
}

void Device::Activate() {
    engine::Platform::SetUserDataDir(folder.string());
    sync.Attach(game.get());
    player->Start();
}

void BootFixture::SetUp() {
    // The process id and the test's name make the folder unique, so test processes running side by
    // side don't share files.
    root = fs::temp_directory_path() / ("ringside-boot-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root);
    objects = root / "objects";
    cacheFolder = (root / "cache").string();
    playerStore = std::make_shared<server::PlayerStore>((root / "server.db").string());
    Publish();
    server::ServerSettings settings;
    // The port is still 0 here, so the system picks a free one. The client's addresses below can
    // be built only once it is known.
    StartServer(settings);
    web = std::make_shared<engine::WebClient>();
    gameServer = std::make_unique<shell::GameServer>(
        web, *engine::ServerAddress::Parse("127.0.0.1:" + std::to_string(port)),
        *engine::ServerAddress::Parse("127.0.0.1:" + std::to_string(port)));
    sync.SetServer(gameServer.get());
    gameService.Reset();
    sync.StopAll();
    sync.log.clear();
    sync.onReconnectPrompt = nullptr;
    engine::Time::Reset();
}

void BootFixture::TearDown() {
    // Uploads and routines are stopped first, and the uploads' client lets go of the server object
    // before that object is destroyed.
    sync.StopAll();
    sync.retrySeconds = 30.f;
    sync.onReconnectPrompt = nullptr;
    engine::Routines::Clear();
    sync.SetServer(nullptr);
    gameServer.reset();
    web.reset();
    StopServer();
    gameService.Reset();
    std::error_code ec;
    // With an error code passed in, a folder that can't be removed doesn't throw out of the
    // teardown.
    fs::remove_all(root, ec);
}

void BootFixture::StartServer(server::ServerSettings settings) {
    StopServer();
    settings.objectStore = objects;
    service = std::make_unique<server::GameService>(std::move(settings), playerStore);
    server::HttpServerOptions options;
    options.requestTimeout = std::chrono::seconds(1);
    options.keepAlive = std::chrono::seconds(1);
    http = std::make_unique<server::HttpServer>(*service, options);
    // The port of the first start is passed in again on later ones, so a GameServer made earlier
    // still reaches a restarted server.
    port = http->Start("127.0.0.1", port);
    ASSERT_GT(port, 0);
}

void BootFixture::StopServer() {
    // The HTTP front refers to the service, so it is stopped and destroyed first. With no server
    // running this does nothing.
    if (http)
        http->Stop();
    http.reset();
    service.reset();
}

uint32_t BootFixture::Publish(const std::string& extra, const std::string& without) {
    model::BundleWriter writer;
    for (const auto& entry : fs::directory_iterator(fs::path(RINGSIDE_SOURCE_DIR) / "data/catalogue"))
        if (entry.path().extension() == ".xml" && entry.path().filename() != without)
            writer.AddText(entry.path().filename().string(), ReadText(entry.path()));
    if (!extra.empty())
        writer.AddText("extra.txt", extra);
    auto bytes = writer.Finish();
    auto bundle = model::Bundle::Read(bytes);
    // The version comes from the digest of the bundle, so an extra entry or a file left out gives
    // a new one.
    uint32_t version = model::Manifest::VersionFromDigest(bundle->DigestHex());
    fs::create_directories(objects / "Desktop");
    std::ofstream(objects / "Desktop/data", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    std::ofstream(objects / "Desktop/data.manifest") << model::Manifest::Format(version);
    return version;
}

std::unique_ptr<shell::Boot> BootFixture::MakeBoot(Device& device, const std::string& appVersion) {
    device.Activate();
    // The one view is shared by the boots of a test, so what an earlier boot recorded is cleared
    // here.
    view = RecordingView{};
    shell::Boot::Options options;
    options.appVersion = appVersion;
    options.cacheFolder = (device.folder / "cache").string();
    options.tablesFolder = (fs::path(RINGSIDE_SOURCE_DIR) / "data/tables").string();
    return std::make_unique<shell::Boot>(*gameServer, sync, *device.game, view, options);
}

void BootFixture::Frame() {
    // Each frame is 1/60 s of game time, however long it really takes. Network answers are taken
    // in before the routines run, so a routine can act on them in the same frame.
    engine::Time::Advance(1.f / 60);
    gameService.Update();
    web->PollFor(std::chrono::milliseconds(1));
    engine::Routines::Update();
    engine::Routines::EndOfFrame();
}

bool BootFixture::RunUntil(const std::function<bool()>& done, float seconds) {
    // Three seconds, for example, are 180 frames. The condition is tested before each frame and
    // once more after the last, so a result that arrives in the final frame still counts.
    int frames = static_cast<int>(seconds * 60);
    for (int i = 0; i < frames; ++i) {
        if (done())
            return true;
        Frame();
    }
    return done();
}

bool BootFixture::RunBoot(shell::Boot& boot, float seconds) {
    boot.Start();
    // False means that the boot was still running when the time was up, which the retry tests
    // expect.
    return RunUntil([&] { return boot.GetOutcome() != shell::Boot::Outcome::Running; }, seconds);
}

}  // namespace boottest
