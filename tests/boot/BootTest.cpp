// The boot end to end against the real server on a loopback port.

#include <algorithm>
#include <atomic>
#include <map>
#include <thread>
#include <filesystem>
#include <limits>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include "BootFixture.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "tests/fixtures/CareerShows.h"
#include "model/store/KeyValueStore.h"
#include "shell/boot/BundleCache.h"
#include "shell/net/GameService.h"
#include "shell/net/SaveStrings.h"
#include "shell/net/ServerSync.h"

namespace fs = std::filesystem;
using shell::Boot;
using shell::ScreenType;

namespace boottest {
namespace {

TEST_F(BootFixture, FreshBootReachesTheMainMenu) {
    server::ServerSettings settings;
    server::InboxMessage a;
    a.id = 7;
    a.header = "Hello";
    a.message = "two|lines";
    a.cash = 500;
    server::InboxMessage b = a;
    b.id = 8;
    settings.inbox = {a, b};
    // Restarts the server on the same port with the inbox in its settings. This has to come before
    // the boot, which fetches the messages.
    StartServer(settings);
    Device device(root / "a", sync);
    // Marks message 8 as read before the boot, so of the messages 7 and 8 one is left unread.
    device.store->SetBool("Inbox8", true);
    auto boot = MakeBoot(device);
    ASSERT_TRUE(RunBoot(*boot));
    EXPECT_EQ(boot->GetOutcome(), Boot::Outcome::MainMenu);
    // Fatal when empty, because the next line reads the last element.
    ASSERT_FALSE(view.opened.empty());
    EXPECT_EQ(view.opened.back(), ScreenType::Main);
    EXPECT_FALSE(boot->bundleFromCache);
    EXPECT_GT(boot->downloadedBytes, 0u);
    EXPECT_EQ(boot->retries, 0);
    // The catalogue, the tables and the rival names are in place.
    EXPECT_GT(device.loader->wrestlers.Size(), 0u);
    EXPECT_NE(device.loader->GetCard(34), nullptr);
    EXPECT_EQ(device.loader->federations.size(), 4u);
    // Inbox: one of two unread, "|" read as a line break.
    ASSERT_EQ(device.loader->inbox.size(), 2u);
    EXPECT_EQ(device.loader->unreadCount, 1);
    EXPECT_EQ(device.loader->inbox[0].message, "two\nlines");
    // Server time: 64-bit and close to the clock.
    EXPECT_NEAR(static_cast<double>(device.loader->ServerTime()),
                static_cast<double>(server::GameService::SystemClock()), 5.0);
    // The bar only rises, ends at 1, and passes the fixed steps.
    EXPECT_TRUE(std::is_sorted(view.progress.begin(), view.progress.end()));
    EXPECT_FLOAT_EQ(view.progress.back(), 1.f);
    // The steps are searched for by exact float equality, so each must be reported as precisely
    // this value.
    for (float step : {0.f, 0.0555f, 0.111f, 0.1665f, 0.777f})
        EXPECT_NE(std::find(view.progress.begin(), view.progress.end(), step), view.progress.end()) << step;
    // The picture is one of "1" to "162".
    int picture = std::stoi(view.picture.substr(view.picture.find('/') + 1));
    EXPECT_GE(picture, 1);
    EXPECT_LE(picture, 162);
    // The support key of nobody signed in is the digest of "".
    EXPECT_EQ(view.supportKey, "d41d8cd98f00b204e9800998ecf8427e");
}

TEST_F(BootFixture, AClosedGameStopsAtTheNotice) {
    server::ServerSettings settings;
    settings.closed = "Back <b>soon</b>";
    StartServer(settings);
    Device device(root / "a", sync);
    auto boot = MakeBoot(device);
    // A closed game is an end of the boot like any other, so the run succeeds and only the outcome
    // tells them apart.
    ASSERT_TRUE(RunBoot(*boot));
    EXPECT_EQ(boot->GetOutcome(), Boot::Outcome::Closed);
    EXPECT_EQ(view.closed, "Back <b>soon</b>");
    // The whole list is compared, so the notice is the one screen that was opened and the main
    // menu never was.
    EXPECT_EQ(view.opened, std::vector<ScreenType>{ScreenType::GameClosed});
    // No wrestlers are loaded, so the boot ended before the catalogue was read.
    EXPECT_EQ(device.loader->wrestlers.Size(), 0u);
}

TEST_F(BootFixture, AnOlderAppStopsAtTheUpdateNoticeANewerOneGoesOn) {
    server::ServerSettings settings;
    settings.version = "1.5.0";
    StartServer(settings);
    Device device(root / "a", sync);
    {
        // 1.4.9 is below the server's 1.5.0, so the boot ends at the version screen.
        auto boot = MakeBoot(device, "1.4.9");
        ASSERT_TRUE(RunBoot(*boot));
        EXPECT_EQ(boot->GetOutcome(), Boot::Outcome::Outdated);
        EXPECT_EQ(view.opened, std::vector<ScreenType>{ScreenType::GameVersion});
    }
    {
        // The same device goes on with a higher version, so the earlier stop left nothing behind
        // that blocks it. A version of two parts is accepted too.
        auto boot = MakeBoot(device, "2.0");
        ASSERT_TRUE(RunBoot(*boot));
        EXPECT_EQ(boot->GetOutcome(), Boot::Outcome::MainMenu);
    }
}

TEST_F(BootFixture, ASecondBootWithTheSameManifestDownloadsNothing) {
    Device device(root / "a", sync);
    {
        auto boot = MakeBoot(device);
        ASSERT_TRUE(RunBoot(*boot));
        EXPECT_FALSE(boot->bundleFromCache);
    }
    {
        auto boot = MakeBoot(device);
        ASSERT_TRUE(RunBoot(*boot));
        EXPECT_EQ(boot->GetOutcome(), Boot::Outcome::MainMenu);
        EXPECT_TRUE(boot->bundleFromCache);
        EXPECT_EQ(boot->downloadedBytes, 0u);
    }
    // A new version is downloaded and the old copy removed.
    uint32_t next = Publish("changed");
    auto boot = MakeBoot(device);
    ASSERT_TRUE(RunBoot(*boot));
    EXPECT_FALSE(boot->bundleFromCache);
    shell::BundleCache cache((device.folder / "cache").string());
    // Exactly one version is left in the cache: the new one was stored and the old one deleted.
    EXPECT_EQ(cache.Versions(), std::vector<uint32_t>{next});
    // A damaged cached copy is not used: it is fetched again.
    { std::ofstream(cache.PathOf(next), std::ios::binary | std::ios::in | std::ios::out).write("XXXX", 4); }
    auto again = MakeBoot(device);
    ASSERT_TRUE(RunBoot(*again));
    EXPECT_FALSE(again->bundleFromCache);
    EXPECT_EQ(again->GetOutcome(), Boot::Outcome::MainMenu);
}

TEST_F(BootFixture, ABundleWithoutAchievementsGivesAnEmptyListAndTheBootGoesOn) {
    Publish("", "achievements.xml");
    Device device(root / "a", sync);
    auto boot = MakeBoot(device);
    ASSERT_TRUE(RunBoot(*boot));
    EXPECT_EQ(boot->GetOutcome(), Boot::Outcome::MainMenu);
    // No retries: the missing achievements are accepted at the first attempt and not treated as a
    // failed download.
    EXPECT_EQ(boot->retries, 0);
    EXPECT_GT(device.loader->wrestlers.Size(), 0u);
    EXPECT_EQ(device.loader->achievements.Size(), 0u);
    // Any other file is required: without it the bundle is refused and fetched again.
    Publish("", "venues.xml");
    // A second device with a folder of its own has no cached bundle to fall back on.
    Device other(root / "b", sync);
    auto refused = MakeBoot(other);
    // Three seconds of game time are enough to see a retry. The boot is expected to be still
    // running then, so the result is false.
    EXPECT_FALSE(RunBoot(*refused, 3));
    EXPECT_GT(refused->retries, 0);
    // The refused bundle left no part of its catalogue in the loader.
    EXPECT_EQ(other.loader->wrestlers.Size(), 0u);
}

// A player's game with cards and some progress, uploaded from device A.
void SeedGame(Device& device) {
    auto& pc = *device.player;
    pc.NewGame();
    // Five cards, which the restore test later finds again as a "MyCardsCount" of 5.
    for (int id : {34, 226, 271, 2, 46})
        pc.AddCard(device.loader->GetCard(id));
    pc.SaveMyCards();
    // The cash, federation, year and month set here differ from one another, so a restored save
    // can be told from a new game and a value landing in the wrong field shows.
    pc.SetCash(4321);
    pc.SetFederation(2);
    pc.SetCommissioner(1);
    pc.SetYear(3);
    pc.SetMonth(5);
    device.store->SetBool("IsTutorialComplete", true);
    device.store->SetBool("AddSegment21", true);
}

TEST_F(BootFixture, ASaveUploadedByOneDeviceIsRestoredByAnotherWhichThenOwnsTheAccount) {
    // The account is set on the game service that both devices share, so the second device is
    // signed in to it as well.
    gameService.SetAccount("player-one");
    Device first(root / "a", sync);
    {
        auto boot = MakeBoot(first);
        ASSERT_TRUE(RunBoot(*boot));
        ASSERT_EQ(boot->GetOutcome(), Boot::Outcome::MainMenu);
    }
    // Seeded after the boot, because the cards are looked up in the catalogue that the boot loads.
    SeedGame(first);
    // Taken before the upload, these strings are what the second device has to reproduce exactly.
    std::string cards = shell::SaveStrings::Cards(*first.player);
    std::string stats = shell::SaveStrings::Stats(*first.player);
    sync.Save();
    // The log grows with each answered upload, so its size tells when this one is done.
    ASSERT_TRUE(RunUntil([&] { return sync.log.size() == 1; }, 10));
    EXPECT_EQ(first.store->GetString("LastAccount"), "player-one");
    EXPECT_GT(first.store->GetInt("LastUpdate"), 0);

    // A fresh device signed in to the same account restores it at boot.
    Device second(root / "b", sync);
    {
        auto boot = MakeBoot(second);
        ASSERT_TRUE(RunBoot(*boot));
        EXPECT_EQ(boot->restoreResult, "restored");
    }
    EXPECT_EQ(shell::SaveStrings::Cards(*second.player), cards);
    EXPECT_EQ(shell::SaveStrings::Stats(*second.player), stats);
    EXPECT_EQ(second.player->Cash(), 4321);
    // The default of -1 tells a key that was never written from one restored as 0, which matters
    // for "ColorScheme" below.
    EXPECT_EQ(second.store->GetInt("Federation", -1), 2);
    EXPECT_EQ(second.store->GetInt("Year", -1), 3);
    EXPECT_EQ(second.store->GetInt("Month", -1), 5);
    EXPECT_TRUE(second.store->GetBool("AddSegment21"));
    EXPECT_TRUE(second.store->GetBool("IsTutorialComplete"));
    EXPECT_EQ(second.store->GetInt("ColorScheme", -1), 0);
    EXPECT_EQ(second.store->GetInt("MyCardsCount"), 5);

    // Back on the first device, the device check finds the other device and prompts.
    first.Activate();
    std::string prompt;
    sync.onReconnectPrompt = [&](const std::string& message) { prompt = message; };
    sync.StartDeviceCheck();
    ASSERT_TRUE(RunUntil([&] { return !prompt.empty(); }, 12));
    EXPECT_EQ(prompt, "Another device has logged into this account.");
    // The device check ended itself with the prompt: no routine of the uploads' client is left
    // running.
    EXPECT_EQ(engine::Routines::Count(&sync), 0u);
    // Its uploads are now answered "disconnect", which leaves "LastUpdate" alone.
    int32_t before = first.store->GetInt("LastUpdate");
    // Emptied so that the text found below must come from the refused upload and not from the
    // device check.
    prompt.clear();
    sync.SaveShop();
    // The second entry is this upload's: neither the other device's boot nor the device check
    // added one to the log.
    ASSERT_TRUE(RunUntil([&] { return sync.log.size() == 2; }, 10));
    EXPECT_EQ(sync.log.back(), "disconnect");
    EXPECT_EQ(prompt, "Another device has logged into this account.");
    EXPECT_EQ(first.store->GetInt("LastUpdate"), before);
}

// A server that answers every request with a fixed status and body.
class BadServer {
  public:
    BadServer(int status, std::string body) {
        // httplib also runs the error handler for error statuses, so it sets the same body as the
        // routes below.
        http.set_error_handler([status, body](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_content(body, "text/plain");
        });
        auto handler = [status, body](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_content(body, "text/plain");
        };
        http.Get(".*", handler);
        http.Post(".*", handler);
        // The port is bound before the thread starts, so it is already known when the constructor
        // returns.
        port = http.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { http.listen_after_bind(); });
    }
    ~BadServer() {
        // The thread stays in the listen call until the server is stopped, so stopping has to come
        // before the join.
        http.stop();
        thread.join();
    }
    httplib::Server http;
    int port = 0;
    std::thread thread;
};

TEST_F(BootFixture, UnderABadServerTheBootKeepsRetryingAndTheSaveStaysWhole) {
    Device device(root / "a", sync);
    SeedGame(device);
    std::string cardsBefore = device.store->GetString("MyModernCards");
    // One answer is a server error with plain text. The other is a 404 whose body would read as
    // valid JSON, and it must not be taken for data either.
    for (auto [status, body] : {std::pair<int, std::string>{500, "oops"}, {404, "null"}}) {
        BadServer bad(status, body);
        auto address = *engine::ServerAddress::Parse("127.0.0.1:" + std::to_string(bad.port));
        // A client of its own, pointed at the bad server, which is why the boot is built by hand
        // here and not with MakeBoot.
        shell::GameServer badServer(web, address, address);
        auto boot = std::make_unique<shell::Boot>(badServer, sync, *device.game, view, [&] {
            Boot::Options o;
            o.cacheFolder = (device.folder / "cache").string();
            o.tablesFolder = (fs::path(RINGSIDE_SOURCE_DIR) / "data/tables").string();
            return o;
        }());
        // False is the wanted result: after 30 seconds of game time the boot has neither ended nor
        // given up, and it has tried again at least five times.
        EXPECT_FALSE(RunBoot(*boot, 30)) << status;
        EXPECT_EQ(boot->GetOutcome(), Boot::Outcome::Running);
        EXPECT_GE(boot->retries, 5);
        EXPECT_EQ(view.status, Boot::kRetrying);
        // The boot and its routines go before the loop's server objects leave scope, since both
        // may still refer to them.
        boot.reset();
        engine::Routines::Clear();
    }
    // The stored cards and cash are the same after both rounds, so failed boots don't touch the
    // save.
    EXPECT_EQ(device.store->GetString("MyModernCards"), cardsBefore);
    EXPECT_EQ(device.store->GetInt("Cash"), 4321);
}

}  // namespace
}  // namespace boottest

namespace boottest {
namespace {

TEST_F(BootFixture, AHungConnectionTimesOutAndIsTriedAgain) {
    // A listener that takes connections and never answers.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    // Zeroed, so the port is 0 and the system picks a free one, which is read back after the bind.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // The system completes connections into this queue without an accept call, so a client
    // connects and then waits for an answer that doesn't come.
    ASSERT_EQ(::listen(fd, 64), 0);
    socklen_t size = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    auto silent = *engine::ServerAddress::Parse("127.0.0.1:" + std::to_string(ntohs(address.sin_port)));

    engine::WebOptions options;
    options.totalTimeout = std::chrono::milliseconds(300);
    // A separate client with a 300 ms limit, so each hung request fails quickly.
    auto quick = std::make_shared<engine::WebClient>(options);
    shell::GameServer hung(quick, silent, silent);
    hung.requestTimeout = std::chrono::milliseconds(300);
    Device device(root / "a", sync);
    Boot::Options o;
    o.cacheFolder = (device.folder / "cache").string();
    o.tablesFolder = (fs::path(RINGSIDE_SOURCE_DIR) / "data/tables").string();
    Boot boot(hung, sync, *device.game, view, o);
    boot.Start();
    bool retried = false;
    // The fixture's Frame polls its own web client, so the same steps are written out here with
    // the quick one. The frame limit keeps the test from running forever if no retry comes.
    for (int i = 0; i < 20000 && !retried; ++i) {
        engine::Time::Advance(1.f / 60);
        gameService.Update();
        quick->PollFor(std::chrono::milliseconds(1));
        engine::Routines::Update();
        engine::Routines::EndOfFrame();
        // Three retries show that the timeout repeats and doesn't just end the first attempt.
        retried = boot.retries >= 3;
    }
    EXPECT_TRUE(retried);
    EXPECT_EQ(boot.GetOutcome(), Boot::Outcome::Running);
    EXPECT_EQ(view.status, Boot::kRetrying);
    ::close(fd);
}

}  // namespace
}  // namespace boottest

namespace boottest {
namespace {

class CheckTest : public BootFixture {
  protected:
    // Device A uploads a save of account "player-one".
    void UploadFrom(Device& device) {
        gameService.SetAccount("player-one");
        auto boot = MakeBoot(device);
        ASSERT_TRUE(RunBoot(*boot));
        SeedGame(device);
        // Counted from the current size, so the helper also works when the log already has
        // entries.
        size_t before = sync.log.size();
        sync.Save();
        ASSERT_TRUE(RunUntil([&] { return sync.log.size() == before + 1; }, 10));
    }
};

TEST_F(CheckTest, AGameNeverUploadedMeetsACloudSaveWithTheCollisionWarningThenRestores) {
    Device first(root / "a", sync);
    UploadFrom(first);
    Device second(root / "b", sync);
    second.Activate();
    second.player->NewGame();
    second.store->SetBool("AccountManagment", true);  // played here, never uploaded
    // Cash of 50 marks the local game and 4321 the cloud save, so the amount shows which of them
    // is in place after a boot.
    second.player->SetCash(50);
    {
        auto boot = MakeBoot(second);
        ASSERT_TRUE(RunBoot(*boot));
        EXPECT_TRUE(view.collisionShown);
        EXPECT_NE(view.collision.find("<b>RESTORE</b>"), std::string::npos);
        // The placeholder of the warning's text has been filled in.
        EXPECT_EQ(view.collision.find("{0}"), std::string::npos);
        // The collision only warns: nothing is restored and the local cash stays until the player
        // chooses.
        EXPECT_EQ(boot->restoreResult, "");
        EXPECT_EQ(second.player->Cash(), 50);
        // RESTORE: the next boot restores.
        boot->Restore();
        // Choosing to restore records the account as this device's last one. That is the state
        // from which the next boot takes the cloud save over the local game.
        EXPECT_EQ(second.store->GetString("LastAccount"), "player-one");
    }
    auto boot = MakeBoot(second);
    ASSERT_TRUE(RunBoot(*boot));
    EXPECT_EQ(boot->restoreResult, "restored");
    EXPECT_EQ(second.player->Cash(), 4321);
}

TEST_F(CheckTest, AnOlderCloudCopyFromAnotherDeviceIsClaimedAndTheLocalGameStays) {
    Device first(root / "a", sync);
    UploadFrom(first);
    Device second(root / "b", sync);
    second.Activate();
    second.player->NewGame();
    second.player->SetCash(50);
    // The largest 32-bit value makes the local save newer than the uploaded one, so the cloud copy
    // counts as the older.
    second.store->SetInt("LastUpdate", std::numeric_limits<int32_t>::max());
    auto boot = MakeBoot(second);
    ASSERT_TRUE(RunBoot(*boot));
    EXPECT_EQ(boot->restoreResult, "");
    EXPECT_EQ(second.player->Cash(), 50);
    // player_update made this device the owner: the first device's uploads are now refused.
    first.Activate();
    size_t before = sync.log.size();
    sync.SaveShop();
    ASSERT_TRUE(RunUntil([&] { return sync.log.size() == before + 1; }, 10));
    EXPECT_EQ(sync.log.back(), "disconnect");
}

TEST_F(CheckTest, OnTheOwningDeviceMoreCloudCardsOrAnotherAccountsGameBringTheCloudSave) {
    Device device(root / "a", sync);
    UploadFrom(device);
    const int32_t cloudCards = device.store->GetInt("MyCardsCount");
    // More than one card, so that the count reduced below is still above zero.
    ASSERT_GT(cloudCards, 1);
    // Fewer cards here than in the cloud: restored.
    device.store->SetInt("MyCardsCount", cloudCards - 1);
    device.player->SetCash(50);
    {
        auto boot = MakeBoot(device);
        ASSERT_TRUE(RunBoot(*boot));
        EXPECT_EQ(boot->restoreResult, "restored");
        EXPECT_EQ(device.player->Cash(), 4321);
    }
    // Equal counts under the same account: the local game stays.
    device.player->SetCash(60);
    {
        auto boot = MakeBoot(device);
        ASSERT_TRUE(RunBoot(*boot));
        EXPECT_EQ(boot->restoreResult, "");
        EXPECT_EQ(device.player->Cash(), 60);
    }
    // The last upload here was another account's: the signed-in account's save is restored.
    device.store->SetString("LastAccount", "player-zero");
    {
        auto boot = MakeBoot(device);
        ASSERT_TRUE(RunBoot(*boot));
        EXPECT_EQ(boot->restoreResult, "restored");
        EXPECT_EQ(device.player->Cash(), 4321);
    }
}

TEST_F(CheckTest, SignedOutAfterAnUploadShowsTheNotConnectedWarning) {
    Device device(root / "a", sync);
    // A last account is on record but the test signs nobody in, and this combination brings the
    // warning. The boot still reaches the main menu.
    device.store->SetString("LastAccount", "player-one");
    auto boot = MakeBoot(device);
    ASSERT_TRUE(RunBoot(*boot));
    EXPECT_EQ(boot->GetOutcome(), Boot::Outcome::MainMenu);
    EXPECT_EQ(
        view.popUp,
        "Warning! You are currently not connected to your normal GameCenter account. Your data will not be "
        "saved externally unless you reconnect now.");
}

}  // namespace
}  // namespace boottest

namespace boottest {
namespace {

// Twenty years of play: every wrestler of the catalogue signed and 960 shows played.
void SeedCareer(Device& device) {
    SeedGame(device);
    auto& pc = *device.player;
    // Every wrestler of the loaded catalogue is added, so the device must have been through a boot
    // first.
    for (const auto& card : device.loader->wrestlers.Values())
        pc.AddCard(card);
    ASSERT_TRUE(pc.SaveMyCards());
    // 960 shows are 20 years of 12 months with 4 shows each. Year 19 and month 11 below, counted
    // from 0, are the last month of that career.
    for (int i = 0; i < 960; ++i)
        pc.MyShows.push_back(fixtures::PlayedShow(i));
    ASSERT_TRUE(pc.SaveMyShows());
    pc.SetYear(19);
    pc.SetMonth(11);
}

// The save of a twenty-year career goes through real HTTP whole, and another device restores it.
TEST_F(BootFixture, ATwentyYearCareerSaveIsUploadedWholeAndRestored) {
    gameService.SetAccount("career");
    Device first(root / "a", sync);
    {
        auto boot = MakeBoot(first);
        ASSERT_TRUE(RunBoot(*boot));
    }
    SeedCareer(first);
    std::string shows = shell::SaveStrings::Shows(*first.player);
    std::string cards = shell::SaveStrings::Cards(*first.player);
    // 16 << 10 is 16384 bytes, twice 8 KB. The check keeps the test meaningful: a smaller save
    // wouldn't show whether a long one gets through whole.
    ASSERT_GT(shows.size(), std::size_t{16} << 10) << "a career's shows are far past 8 KB";
    sync.Save();
    ASSERT_TRUE(RunUntil([&] { return sync.log.size() == 1; }, 20));
    EXPECT_EQ(sync.log.back(), "ok");
    EXPECT_GT(first.store->GetInt("LastUpdate"), 0);
    // A field the server doesn't have reads as an empty string from the map, which then fails the
    // comparison.
    std::map<std::string, std::string> stored;
    for (const auto& [name, value] : playerStore->Fields("career"))
        stored[name] = value;
    // Compared in the server's own store, so a save cut short on the way up is caught here and not
    // only after the restore.
    EXPECT_EQ(stored["Shows"], shows);

    Device second(root / "b", sync);
    {
        auto boot = MakeBoot(second);
        ASSERT_TRUE(RunBoot(*boot, 60));
        EXPECT_EQ(boot->restoreResult, "restored");
    }
    EXPECT_EQ(shell::SaveStrings::Cards(*second.player), cards);
    // The shows are read from the restored store into memory first, since the count and the string
    // below come from the player's list.
    second.player->LoadMyShows();
    EXPECT_EQ(second.player->MyShows.size(), 960u);
    EXPECT_EQ(shell::SaveStrings::Shows(*second.player), shows);
}

// A server that refuses the first uploads with an error status, then takes them.
class FlakyServer {
  public:
    explicit FlakyServer(int failures) : left(failures) {
        // With left at 2, the first two posts get status 413 and the third gets "ok". The count of
        // posts includes the refused ones.
        http.Post(".*", [this](const httplib::Request&, httplib::Response& res) {
            ++posts;
            if (left > 0) {
                --left;
                res.status = 413;
                res.set_content("Payload Too Large", "text/plain");
                return;
            }
            res.set_content("ok", "text/plain");
        });
        port = http.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { http.listen_after_bind(); });
        // Waits up to 500 times 2 ms, about a second, for the server to run, so the first upload
        // doesn't meet one that is still starting.
        for (int i = 0; i < 500 && !http.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ~FlakyServer() {
        http.stop();
        thread.join();
    }
    httplib::Server http;
    // The handler runs on the server's threads while the test reads and sets these counters, hence
    // the atomics.
    std::atomic<int> left;
    std::atomic<int> posts{0};
    int port = 0;
    std::thread thread;
};

// An upload answered with an error status is a failed upload: "LastUpdate" stays, and it is sent again.
TEST_F(BootFixture, AnUploadRefusedWithAnErrorStatusFailsAndIsSentAgain) {
    gameService.SetAccount("player-one");
    Device device(root / "a", sync);
    {
        auto boot = MakeBoot(device);
        ASSERT_TRUE(RunBoot(*boot));
    }
    SeedGame(device);
    FlakyServer flaky(2);
    auto address = *engine::ServerAddress::Parse("127.0.0.1:" + std::to_string(flaky.port));
    shell::GameServer flakyServer(web, address, address);
    // Switched only after the boot, which needs the real server for its catalogue. From here on
    // the uploads go to the refusing one.
    sync.SetServer(&flakyServer);
    // Half a second in place of the usual 30, so the repeats fall within the time the test waits.
    sync.retrySeconds = 0.5f;

    sync.Save();
    ASSERT_TRUE(RunUntil([&] { return sync.log.size() == 1; }, 10));
    // The refusal did reach the log, but "LastUpdate" still reads 0, the value of a key that was
    // never written.
    EXPECT_EQ(device.store->GetInt("LastUpdate"), 0) << "a refused upload counted as stored";
    // Three entries for one save: two refusals and the accepted third attempt.
    ASSERT_TRUE(RunUntil([&] { return sync.log.size() == 3; }, 10));
    EXPECT_EQ(sync.log.back(), "ok");
    EXPECT_EQ(flaky.posts.load(), 3);
    EXPECT_GT(device.store->GetInt("LastUpdate"), 0);

    // A failure that lasts ends after the last attempt.
    flaky.left = 100;
    sync.Save();
    // The first three posts belong to the earlier save, and the new one gets its full number of
    // attempts on top of them.
    ASSERT_TRUE(RunUntil([&] { return flaky.posts.load() == 3 + shell::ServerSync::kUploadAttempts; }, 20));
    // Three seconds would leave room for several more repeats at half a second each, so a false
    // result shows that the sending has stopped.
    EXPECT_FALSE(RunUntil([&] { return flaky.posts.load() > 3 + shell::ServerSync::kUploadAttempts; }, 3));
    sync.retrySeconds = 30.f;
    // The uploads' client holds a pointer to the local server object, so it is pointed back at the
    // fixture's before that object is destroyed.
    sync.SetServer(gameServer.get());
}

}  // namespace
}  // namespace boottest
