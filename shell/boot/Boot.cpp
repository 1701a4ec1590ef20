/*
 * Takes the game from launch to its main menu in one coroutine, Run, which awaits a smaller one
 * for each larger stage. Requests the boot cannot do without are tried again without limit, with a
 * pause between attempts; the closure notice and the player check are asked once. Connection
 * events of the game service arrive beside this and set socialState, on which StartCheck waits.
 * What is loaded goes into the shared loader and player, and outcome tells how the run ended.
 */
#include "shell/boot/Boot.h"

#include <charconv>
#include <cstdio>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "model/bundle/Manifest.h"
#include "model/catalogue/CatalogueError.h"
#include "model/catalogue/DataLoader.h"
#include "model/core/Random.h"
#include "model/game/GameContext.h"
#include "model/player/PlayerController.h"
#include "model/tables/RivalNames.h"
#include "model/store/KeyValueStore.h"
#include "model/tables/TableError.h"
#include "shell/SoundController.h"
#include "shell/boot/CloudRestore.h"
#include "shell/boot/VersionCheck.h"
#include "shell/net/GameServer.h"
#include "shell/net/SaveStrings.h"
#include "shell/net/ServerSync.h"

namespace shell {

namespace {

constexpr const char* kCollision =
    "Warning! You have old data stored on {0} but are currently playing the game without being connected to "
    "{0}. This will cause a conflict between your locally saved data and the old data on your {0} account. "
    "If "
    "you wish to override the old data on your {0} account with the data on the game you're currently "
    "playing, choose to <b>PROCEED</b> with current game data. If you would like to instead load the old "
    "data "
    "from your {0} account choose <b>RESTORE</b>.";
constexpr const char* kNotConnected =
    "Warning! You are currently not connected to your normal {0} account. Your data will not be saved "
    "externally unless you reconnect now.";

bool NonEmpty(const std::string& text, bool ok) {
    return ok && !text.empty();
}

// The whole text has to be a number. "1700000000" gives its value, while an empty text, "17x", a
// leading space, a trailing line break or a value beyond 64 bits gives nothing.
std::optional<int64_t> ParseTime(const std::string& text) {
    int64_t v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size())
        return std::nullopt;
    return v;
}

bool IsTime(const std::string& text, bool ok) {
    return ok && ParseTime(text).has_value();
}

// An inbox value as text (JSON strings and numbers alike).
std::string AsText(const nlohmann::json& o, const char* key) {
    auto it = o.find(key);
    if (it == o.end() || it->is_null())
        return "";
    if (it->is_string())
        return it->get<std::string>();
    if (it->is_number_integer())
        return std::to_string(it->get<int64_t>());
    return it->dump();
}

// Both 12 and "12" give 12. What is not wholly a 32-bit integer gives 0, such as "12a", 1.5,
// 3000000000 or a missing key.
int32_t AsInt(const nlohmann::json& o, const char* key) {
    int32_t v = 0;
    std::string text = AsText(o, key);
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return (ec == std::errc() && ptr == text.data() + text.size()) ? v : 0;
}

}  // namespace

// The cache is built from the member options, since options_ has been moved from, so options must
// be declared before cache in the class. The sync is used as late as the destructor and must
// outlive the boot.
Boot::Boot(GameServer& server_, ServerSync& sync_, model::GameContext& game, BootView& view_, Options options_)
    : server(server_),
      sync(sync_),
      loader(game.catalogue),
      player(game.player),
      store(game.store),
      view(view_),
      options(std::move(options_)),
      cache(options.cacheFolder) {
    model::DataLoader::realtimeClock = [] { return engine::Time::RealtimeSinceStartup(); };
    // Token reports name the player by the support key of the account signed in at that moment.
    player.SetSupportKeySource([s = &sync] { return s->SupportKey(); });
    GameService& service = sync.Service();
    // Both handlers are registered before Authenticate is called, so its answer is not missed. If
    // the service is already connected, the state is set directly and no answer is needed.
    connectedId = service.OnConnected([this] { Connected(); });
    disconnectedId = service.OnDisconnected([this] { Disconnected(); });
    if (service.IsConnected())
        socialState = SocialState::CONNECTED;
    else
        service.Authenticate();
}

Boot::~Boot() {
    // The running coroutines and both handlers use this object, so they are stopped and removed
    // before its members go.
    engine::Routines::StopAll(this);
    sync.Service().Remove(connectedId);
    sync.Service().Remove(disconnectedId);
}

void Boot::Connected() {
    // The reload screen is for a connection that returns after a loss. On a first connection the
    // state is still UNDEFINED and nothing opens, so this test must come before the state is
    // overwritten.
    if (socialState == SocialState::DISCONNECTED) {
        view.SetReconnectText(kReloadText);
        view.Open(ScreenType::GameCenter);
    }
    socialState = SocialState::CONNECTED;
}

void Boot::Disconnected() {
    socialState = SocialState::DISCONNECTED;
}

void Boot::Reconnect() {
    view.Restart();
}

void Boot::Restore() {
    if (store) {
        // With the count deleted, StartCheck reads 0 after the restart, so a cloud save from this
        // device with at least one card counts as larger and is loaded. Setting the last account
        // keeps the collision question from being asked again.
        store->DeleteKey(model::player_keys::kCardsCount);
        store->SetString(ServerSync::kLastAccount, sync.AccountName());
    }
    view.Restart();
}

std::string Boot::Service(std::string text) const {
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at))
        text.replace(at, 3, options.serviceName);
    return text;
}

void Boot::SetProgress(float fill) {
    progress = fill;
    view.SetProgress(fill);
}

void Boot::Start() {
    engine::Routines::Start(this, Run());
}

// The argument is the caller's own count of failures and sets the delay, while retries counts the
// pauses of the whole boot.
engine::Routine Boot::Pause(int failures) {
    ++retries;
    view.SetStatus(kRetrying);
    co_await engine::WaitForRealSeconds(GameServer::RetryDelay(failures));
}

// Asks until the usable test accepts a reply, and writes to the reply pointer only then. Its
// target must live until the coroutine ends, which holds for the locals of callers that await it.
// Endpoint and form are taken by value, so they last across the waits.
engine::Routine Boot::Repeat(std::string endpoint, bool post, model::Form form, std::string* reply,
                             bool (*usable)(const std::string&, bool ok)) {
    for (int failures = 0;;) {
        auto request = post ? server.Post(endpoint, form) : server.Get(endpoint);
        co_await engine::Await(request);
        if (usable(request->Text(), request->Ok())) {
            *reply = request->Text();
            view.SetStatus("");
            co_return;
        }
        co_await Pause(++failures);
    }
}

engine::Routine Boot::Run() {
    outcome = Outcome::Running;
    // 1. The download cache: a path that is no usable folder stops the boot with the reason.
    if (std::string why; !cache.Ready(&why)) {
        std::string message = "The cache folder " + options.cacheFolder + " cannot be used (" + why +
                              "). Choose another with the \"cache\" setting.";
        std::fprintf(stderr, "ringside-game: %s\n", message.c_str());
        error = message;
        view.SetStatus(message);
        outcome = Outcome::Failed;
        co_return;
    }
    // 2. Bar and picture.
    SetProgress(0);
    // Chosen once and kept, because the same picture is shown again after the data has loaded.
    const std::string picture = "cards/" + std::to_string(model::Random::Range(1, 163));
    view.ShowPicture(picture);

    // 3. Closure: only a 2xx reply's text counts; a failure is "open".
    {
        // Asked without Repeat, so an unreachable server does not hold the boot here. A text of
        // "null" counts as open, like an empty one.
        auto request = server.Get("gameclosed.php");
        co_await engine::Await(request);
        std::string text = request->Ok() ? request->Text() : "";
        if (!text.empty() && text != "null") {
            view.SetClosedText(text);
            view.Open(ScreenType::GameClosed);
            outcome = Outcome::Closed;
            co_return;
        }
    }
    // 4. Version.
    {
        std::string version;
        // Unlike the closure notice, this has to be answered: the boot waits here until there is a
        // version to compare.
        co_await Repeat("gameversion.php", false, {}, &version, NonEmpty);
        if (VersionCheck::IsOutdated(options.appVersion, version)) {
            view.Open(ScreenType::GameVersion);
            outcome = Outcome::Outdated;
            co_return;
        }
    }
    // 5. Sounds: the local bundle, mapped; every clip by its name without ".wav", decoded when first
    // played.
    if (!options.soundBundle.empty()) {
        // Held in a member, so it outlives this routine. Without a readable bundle the boot simply
        // goes on. A handler in the options takes the place of LoadBundle.
        soundBundle = model::Bundle::ReadFile(options.soundBundle);
        if (soundBundle && options.onSoundBundle)
            options.onSoundBundle(*soundBundle);
        else if (soundBundle)
            SoundController::LoadBundle(*soundBundle);
    }
    // 6. Time.
    co_await GetTime();
    // 7. Data.
    SetProgress(0.0555f);
    co_await LoadXMLs();
    // Failure here comes from the editor tables; trouble with the download is retried inside
    // LoadXMLs.
    if (outcome == Outcome::Failed)
        co_return;
    // The picture again: on a first start its bundle has only now arrived.
    view.ShowPicture(picture);
    // 8. Cloud save.
    SetProgress(0.111f);
    co_await StartCheck();
    // 9. Inbox.
    view.ShowStars();
    SetProgress(0.1665f);
    co_await GetInbox();
    // 10. The rest of the bar, a frame each.
    for (float fill : {0.222f, 0.333f, 0.444f, 0.555f, 0.666f, 0.777f}) {
        SetProgress(fill);
        co_await engine::EndOfFrame();
    }
    SetProgress(1);
    view.Open(ScreenType::Main);
    outcome = Outcome::MainMenu;
}

engine::Routine Boot::GetTime() {
    std::string reply;
    co_await Repeat("time_get.php", false, {}, &reply, IsTime);
    int64_t t = ParseTime(reply).value_or(0);
    // Keeps the server time at which the game's clock stood at 0, so adding the seconds run gives
    // the present. A reply of 1700000000 after 12.7 seconds gives 1699999988, as the cast drops
    // the fraction.
    loader.serverTime = t - static_cast<int64_t>(engine::Time::RealtimeSinceStartup());
}

bool Boot::LoadCatalogue(const model::Bundle& bundle) {
    try {
        auto files = bundle.XmlFiles();
        if (bundle.Damaged()) {
            error = "a catalogue file of the bundle is damaged";
            return false;
        }
        // The achievements are the one optional file: without it the list is empty.
        files.try_emplace("achievements.xml", "<?xml version=\"1.0\"?>\n<data-set/>\n");
        loader.LoadCatalogue(files);
    } catch (const std::exception& e) {  // CatalogueError and any reader failure alike
        error = e.what();
        return false;
    }
    return true;
}

engine::Routine Boot::LoadXMLs() {
    // One count covers failures of the manifest, the download and the catalogue, so the delay is
    // based on all of them. Each pass reads the manifest again and so picks up a changed version.
    for (int failures = 0;;) {
        // Manifest: a decimal unsigned 32-bit version.
        std::optional<uint32_t> version;
        for (;;) {
            auto request = server.GetObject(options.platformFolder + "data.manifest");
            co_await engine::Await(request);
            if (request->Ok())
                version = model::Manifest::ParseVersion(request->Text());
            if (version)
                break;
            co_await Pause(++failures);
        }
        view.SetStatus("");
        // Bundle: the cached copy of that version, else a download.
        bundleFromCache = false;
        dataBundle.reset();
        if (auto cached = cache.Load(*version)) {
            dataBundle = std::move(cached);
            bundleFromCache = true;
            SetProgress(0.111f);
        } else {
            auto request = server.GetObject(options.platformFolder + "data", GameServer::kDownloadTimeout);
            while (!request->Done()) {
                // Progress is held within 0 and 1 and moves the bar from 0.0555 to 0.111; at 0.5
                // it shows 0.08325.
                double p = request->Progress();
                SetProgress(0.0555f + 0.0555f * static_cast<float>(p < 0 ? 0 : (p > 1 ? 1 : p)));
                co_await engine::NextFrame();
            }
            if (request->Ok()) {
                const std::string& text = request->Text();
                downloadedBytes += text.size();
                dataBundle = cache.Store(*version, text);
            }
            if (!dataBundle) {
                co_await Pause(++failures);
                continue;
            }
        }
        cache.RemoveOthers(*version);
        // The catalogue in its fixed order; damaged data counts as a failed download.
        if (!LoadCatalogue(*dataBundle)) {
            std::fprintf(stderr, "data bundle %u refused: %s\n", *version, error.c_str());
            std::error_code ec;
            // The refused file has to go, or the next pass would find the same version in the
            // cache and refuse it again without end.
            std::remove(cache.PathOf(*version).c_str());
            dataBundle.reset();
            co_await Pause(++failures);
            continue;
        }
        break;
    }
    // The editor tables, checked against the catalogue.
    try {
        // Card ids are looked up in the catalogue, so the tables can be read only after it. They
        // come from a folder and not from the server, so an error ends the boot instead of
        // starting a retry.
        model::DataLoader& l = loader;
        l.tables = model::EditorTables::LoadFolder(options.tablesFolder,
                                                   [&l](int32_t id) { return l.GetCard(id) != nullptr; });
    } catch (const std::exception& e) {
        error = std::string("editor tables: ") + e.what();
        std::fprintf(stderr, "%s\n", error.c_str());
        view.SetStatus("The game's tables are damaged. Please reinstall the game.");
        outcome = Outcome::Failed;
        co_return;
    }
    loader.showTemplates = loader.tables.showTemplates;
    loader.federations = loader.tables.federations.federations;
    loader.commisioners = loader.tables.federations.commisioners;
    if (options.onDataBundle && dataBundle)
        options.onDataBundle(*dataBundle);
    auto& names = loader.rivalNames;
    names.names = loader.tables.noNames.names;
    names.fenames = loader.tables.noNames.fenames;
}

engine::Routine Boot::StartCheck() {
    // Waits until the service has reported a connection or its absence, since the account's name
    // is needed below.
    while (socialState == SocialState::UNDEFINED)
        co_await engine::EndOfFrame();
    view.SetSupportKey(sync.SupportKey());
    model::Form check;
    check.push_back({"PlayerID", sync.AccountName()});
    auto request = server.Post("player_check.php", check);
    co_await engine::Await(request);
    const std::string reply = request->Ok() ? request->Text() : "";
    if (!reply.empty() && reply != "null" && store) {
        // A readable reply has three words, a device, a card count and a time, as in "dev1 250
        // 1700000000".
        auto words = SaveStrings::Split(reply, ' ');
        const std::string device = engine::Platform::DeviceId();
        auto cloudCards = words.size() > 1 ? SaveStrings::ParseInt(words[1]) : std::nullopt;
        auto cloudTime = words.size() > 2 ? ParseTime(words[2]) : std::nullopt;
        // The order of these tests decides. With account management on and no last account, the
        // player is asked and nothing is loaded here. A save from another device is loaded if it
        // is later than the last local update; otherwise GetUpdate is sent. A save from this
        // device is loaded if it has more cards, say 250 against 200 here, or if the account has
        // changed.
        if (words.size() != 3 || !cloudCards || !cloudTime) {
            std::fprintf(stderr, "player_check: unreadable reply ignored\n");
        } else if (sync.AccountManagment() && sync.LastAccount().empty()) {
            view.SetCollisionText(Service(kCollision));
            // The question is not awaited, so the boot carries on to the inbox meanwhile.
            view.ShowCollision();
        } else if (words[0] != device && sync.LastUpdate() < *cloudTime) {
            co_await GetLoad();
        } else if (words[0] != device) {
            co_await GetUpdate();
        } else if (store->GetInt(model::player_keys::kCardsCount, 0) < *cloudCards) {
            co_await GetLoad();
        } else if (sync.AccountManagment() && !sync.LastAccount().empty() &&
                   sync.LastAccount() != sync.AccountName()) {
            co_await GetLoad();
        }
    }
    if (!sync.LastAccount().empty() && sync.AccountName().empty())
        view.ShowPopUp(Service(kNotConnected));
}

engine::Routine Boot::GetLoad() {
    std::string reply;
    model::Form form;
    form.push_back({"PlayerID", sync.AccountName()});
    form.push_back({"LastDevice", engine::Platform::DeviceId()});
    co_await Repeat("player_get.php", true, form, &reply, NonEmpty);
    if (!store)
        co_return;
    std::string why;
    // A refused save does not stop the boot; the reason is kept in restoreResult and printed.
    auto result = CloudRestore::ParseSave(reply, *store, player, loader, &why);
    if (result == CloudRestore::Result::Restored)
        restoreResult = "restored";
    else if (result == CloudRestore::Result::Refused) {
        restoreResult = "refused: " + why;
        std::fprintf(stderr, "cloud save not restored: %s\n", why.c_str());
    } else
        restoreResult = "none";
}

// Sends the account and this device once. The reply is not read, so a failure passes without a
// retry.
engine::Routine Boot::GetUpdate() {
    model::Form form;
    form.push_back({"PlayerID", sync.AccountName()});
    form.push_back({"LastDevice", engine::Platform::DeviceId()});
    auto request = server.Post("player_update.php", form);
    co_await engine::Await(request);
}

engine::Routine Boot::GetInbox() {
    loader.unreadCount = 0;
    loader.inbox.clear();
    std::string reply;
    co_await Repeat("inbox_get.php", false, {}, &reply, NonEmpty);
    // Parsing runs with exceptions off. A reply that is not a JSON array leaves the inbox empty
    // and is not asked for again, whereas Repeat does ask again after an empty one.
    auto doc = nlohmann::json::parse(reply, nullptr, false);
    if (doc.is_discarded() || !doc.is_array())
        co_return;
    for (const auto& o : doc) {
        if (!o.is_object())
            continue;
        model::Inbox m;
        m.id = AsInt(o, "ID");
        m.header = AsText(o, "Header");
        m.date = AsText(o, "Date");
        m.message = AsText(o, "Message");
        for (auto& c : m.message)
            if (c == '|')
                c = '\n';
        m.cash = AsInt(o, "Cash");
        m.token = AsInt(o, "Token");
        m.gimmick = AsInt(o, "Gimmick");
        m.cards = AsText(o, "Cards");
        // Message 12 counts as read when the store holds "Inbox12" as true. Without a store each
        // message counts as unread.
        if (!store || !store->GetBool("Inbox" + std::to_string(m.id), false))
            ++loader.unreadCount;
        loader.inbox.push_back(std::move(m));
    }
}

}  // namespace shell
