/*
 * Collects the player's state and stored values into a form, posts it to the endpoint of the
 * upload's kind, and polls for a change of device alongside. The three save methods meet in Start,
 * which checks the conditions, records the account and launches SendUpload; that routine builds
 * the form and handles retries. Routines are registered under this object, so StopAll and the
 * destructor can end them together. A game with a store has to be attached and a server set before
 * anything is sent.
 */
#include "shell/net/ServerSync.h"

#include <cstdio>
#include <limits>

#include "engine/platform/Platform.h"
#include "model/bundle/Md5.h"
#include "model/cards/FlavorBaseCard.h"
#include "model/catalogue/DataLoader.h"
#include "model/codec/Helper.h"
#include "model/codec/StringZipExtensions.h"
#include "model/game/GameContext.h"
#include "model/player/PlayerController.h"
#include "model/store/KeyValueStore.h"
#include "shell/net/GameServer.h"
#include "shell/net/GameService.h"
#include "shell/net/SaveStrings.h"

namespace shell {

namespace {

// A key that was never stored counts as "0".
std::string Flag(model::KeyValueStore& s, const std::string& key) {
    return s.GetBool(key, false) ? "1" : "0";
}

// Items are not escaped, so one that holds a comma would read back as two. No items give "".
std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i)
            out += ',';
        out += items[i];
    }
    return out;
}

std::string ChampionId(const std::shared_ptr<model::WrestlerBaseCard>& card) {
    // An empty slot goes out as 0, which the restore reads as "no holder".
    return card ? card->stringID : "0";
}

}  // namespace

// Null until a game with a store is attached, so callers test the result before they use it.
model::KeyValueStore* ServerSync::Store() const {
    return game ? game->store : nullptr;
}

ServerSync::ServerSync(GameService& service_) : service(service_) {}

ServerSync::~ServerSync() {
    // The routines use this object's members after each wait, so they must not outlive it.
    engine::Routines::StopAll(this);
}

std::string ServerSync::AccountName() const {
    return service.PlayerId();
}

std::string ServerSync::SupportKeyOf(const std::string& account) {
    return model::Md5::Hex(model::Md5::Of(account));
}

bool ServerSync::AccountManagment() const {
    return Store() && Store()->GetBool(kAccountManagment, false);
}
std::string ServerSync::LastAccount() const {
    return Store() ? Store()->GetString(kLastAccount, "") : "";
}
// 0 means that no store is attached or that no upload time has been stored.
int32_t ServerSync::LastUpdate() const {
    return Store() ? Store()->GetInt(kLastUpdate, 0) : 0;
}

// A true result also guarantees that Store() is not null, which Start relies on.
bool ServerSync::CanUpload() const {
    return Store() && Store()->GetBool(kIsTutorialComplete, false) && !AccountName().empty();
}

const char* ServerSync::Endpoint(Upload kind) {
    switch (kind) {
        case Upload::Save:
            return "player_save.php";
        case Upload::Shop:
            return "player_shop.php";
        case Upload::Manager:
            return "player_manager.php";
    }
    // Reached only by a value outside the enumerators.
    return "player_save.php";
}

void ServerSync::Save() {
    // Set before the conditions in Start are checked, so the flag is stored even when nothing can
    // be uploaded yet.
    if (Store())
        Store()->SetBool(kAccountManagment, true);
    Start(Upload::Save);
}

void ServerSync::SaveShop() {
    Start(Upload::Shop);
}

void ServerSync::SaveManagerFocus() {
    Start(Upload::Manager);
}

// Does nothing when the player may not upload or no server is set; the request is dropped, not
// queued for later.
void ServerSync::Start(Upload kind) {
    if (!CanUpload() || !server)
        return;
    Store()->SetString(kLastAccount, AccountName());
    // The new number makes an older upload of the same kind give up at its next retry. Other kinds
    // count separately, so a shop upload does not cancel a full save.
    unsigned generation = ++generations[static_cast<int>(kind)];
    engine::Routines::Start(this, SendUpload(kind, generation));
}

void ServerSync::StartDeviceCheck() {
    engine::Routines::Start(this, CheckForDevice());
}

void ServerSync::StopAll() {
    engine::Routines::StopAll(this);
}

// Reads everything at the time of the call and changes nothing. Most fields go into all three
// kinds; the save, shop and manager tests add the rest. Without a game or a store the form is
// empty.
model::Form ServerSync::BuildForm(Upload kind) const {
    using model::Helper;
    model::Form form;
    auto* pc = game ? &game->player : nullptr;
    model::KeyValueStore* store = Store();
    if (!pc || !store)
        return form;
    model::KeyValueStore& s = *store;
    const bool save = kind == Upload::Save;
    const bool shop = kind == Upload::Shop;
    const bool manager = kind == Upload::Manager;
    auto add = [&](const char* name, std::string value) { form.push_back({name, std::move(value)}); };
    // Read once, so that PlayerID and the SupportID derived from it belong to the same account.
    std::string account = service.PlayerId();

    add("PlayerID", account);
    add("SupportID", SupportKeyOf(account));
    add("DeviceName", engine::Platform::DeviceModel());
    add("DeviceOS", engine::Platform::OperatingSystem());
    add("Cash", Helper::Encrypt(pc->Cash()));
    add("Tokens", Helper::Encrypt(pc->Tokens()));
    add("GTokens", Helper::Encrypt(pc->Gimmicks()));
    add("Cards", Helper::Encrypt(SaveStrings::Cards(*pc)));
    add("Stats", Helper::Encrypt(SaveStrings::Stats(*pc)));
    add("CardsCount", std::to_string(pc->OwnedCards().size()));
    // Only a full save carries the calendar and the shows.
    if (save) {
        add("Calendar", SaveStrings::Calendar(*pc));
        add("Shows", SaveStrings::Shows(*pc));
    }
    add("Awards", Helper::Encrypt(s.GetString("MyAwards", "")));
    add("Achievements",
        Helper::Encrypt(model::StringZipExtensions::Compress(s.GetString("MyAchievements", ""))));
    // -1 goes out when no federation or commissioner has been stored, which keeps that case apart
    // from a stored 0.
    add("Fed", Helper::Encrypt(s.GetInt("Federation", -1)));
    add("Com", Helper::Encrypt(s.GetInt("Commissioner", -1)));
    add("Year", Helper::Encrypt(s.GetInt("Year", 0)));
    add("Month", Helper::Encrypt(s.GetInt("Month", 0)));
    // The position tells which title is meant, so the order of the six ids is fixed and an empty
    // slot still takes its place.
    add("Champions",
        Helper::Encrypt(Join({ChampionId(pc->titleChampion), ChampionId(pc->worldChampion),
                              ChampionId(pc->ladiesChampion), ChampionId(pc->cruiserChampion),
                              ChampionId(pc->tagChampions[0]), ChampionId(pc->tagChampions[1])})));
    // Twelve flags, week by week. The key has the slot first and then the week: AddSegment01,
    // AddSegment11, AddSegment21, AddSegment31, then AddSegment02.
    std::vector<std::string> segments;
    for (int week = 1; week <= 3; ++week)
        for (int slot = 0; slot < 4; ++slot)
            segments.push_back(Flag(s, "AddSegment" + std::to_string(slot) + std::to_string(week)));
    add("AddSegments", Helper::Encrypt(Join(segments)));
    std::vector<std::string> merch;
    for (int k = 0; k < 4; ++k)
        merch.push_back(Flag(s, "AddMerchTable" + std::to_string(k)));
    add("AddMerch", Helper::Encrypt(Join(merch)));
    // Here the outer number comes first in the key: AddRosterTable10 to AddRosterTable13, then
    // AddRosterTable20 to AddRosterTable23.
    std::vector<std::string> roster;
    for (int fed = 1; fed <= 2; ++fed)
        for (int k = 0; k < 4; ++k)
            roster.push_back(Flag(s, "AddRosterTable" + std::to_string(fed) + std::to_string(k)));
    add("AddRoster", Helper::Encrypt(Join(roster)));
    if (manager) {
        add("ManagerFocus", Helper::Encrypt(Join(SaveStrings::FocusKeys(*pc, s))));
        add("Gimmicks", Helper::Encrypt(s.GetString("MyGimmicks", "")));
    }
    add("AutofillYears", Helper::Encrypt(s.GetInt("AutofillYearsCompleted", 0)));
    add("Streak", Helper::Encrypt(s.GetInt("Streak", 0)));
    add("Streaks", Helper::Encrypt(Join({Flag(s, "Claimed5"), Flag(s, "Claimed15"), Flag(s, "Claimed30")})));
    add("StreakDays", Helper::Encrypt(s.GetInt("StreakDays", 1)));
    if (save || shop) {
        add("CData", Helper::Encrypt(std::string()));
        add("ShopTimer", Helper::Encrypt(s.GetInt("ShopTimer", 0)));
        std::vector<std::string> ids, rarity, purchases;
        for (int k = 0; k < 4; ++k) {
            ids.push_back(std::to_string(s.GetInt("StoreIDs" + std::to_string(k), -1)));
            rarity.push_back(s.GetString("StoreRarity" + std::to_string(k), ""));
        }
        // The stored array may be shorter than four bytes. Missing ones go out as 0, so the bytes
        // 1 and 1 give "1,1,0,0".
        std::vector<uint8_t> bytes = s.GetBytes("StorePurchases", std::vector<uint8_t>(4, 0));
        for (size_t k = 0; k < 4; ++k)
            purchases.push_back(std::to_string(k < bytes.size() ? bytes[k] : 0));
        add("StoreIDs", Helper::Encrypt(Join(ids)));
        add("StoreRarity", Helper::Encrypt(Join(rarity)));
        add("StorePurchases", Helper::Encrypt(Join(purchases)));
    }
    // Both lists grow in the same loop, so the flag at a position belongs to the message id at
    // that position.
    std::vector<std::string> read, readIds;
    if (auto* loader = game ? &game->catalogue : nullptr) {
        for (const auto& message : loader->inbox) {
            read.push_back(Flag(s, "Inbox" + std::to_string(message.id)));
            readIds.push_back(std::to_string(message.id));
        }
    }
    add("Inboxes", Helper::Encrypt(Join(read)));
    add("InboxesID", Helper::Encrypt(Join(readIds)));
    add("LastDevice", engine::Platform::DeviceId());
    return form;
}

// Sends one upload and repeats it on failure, up to kUploadAttempts posts with a wait of
// retrySeconds between them. The generation is compared only before a retry, so the first post
// goes out even if a newer upload has started.
engine::Routine ServerSync::SendUpload(Upload kind, unsigned generation) {
    // Everything the caller changes in this frame goes into the form.
    co_await engine::EndOfFrame();
    for (int attempt = 1;; ++attempt) {
        // Tested at each attempt, because the server can be unset during a wait.
        if (!server)
            co_return;
        // Built again at each attempt, so a retry carries the state of its own time.
        auto request = server->Post(Endpoint(kind), BuildForm(kind));
        co_await engine::Await(request);
        const std::string reply = request->Text();
        if (reply == "disconnect" && onReconnectPrompt)
            onReconnectPrompt(kAnotherDevice);
        log.push_back(reply);
        if (request->Ok())
            std::fprintf(stderr, "%s: %s\n", Endpoint(kind), reply.c_str());
        else
            std::fprintf(stderr, "%s: failed (%s), attempt %d of %d\n", Endpoint(kind), request->Error().c_str(),
                         attempt, kUploadAttempts);
        // Another device holds the account, so the upload ends without a retry and kLastUpdate
        // stays as it was.
        if (reply == "disconnect")
            co_return;
        // Only an upload the server took moves the time of the last upload on.
        if (request->Ok()) {
            auto* loader = game ? &game->catalogue : nullptr;
            if (loader && Store()) {
                // The stored value is 32 bits wide while the server time is 64, so it is held
                // between 0 and 2147483647 instead of wrapping.
                int64_t now = loader->ServerTime();
                if (now > std::numeric_limits<int32_t>::max())
                    now = std::numeric_limits<int32_t>::max();
                Store()->SetInt(kLastUpdate, static_cast<int32_t>(now < 0 ? 0 : now));
            }
            co_return;
        }
        // Ends after the fifth failure without waiting again, so five attempts have four waits.
        if (attempt >= kUploadAttempts)
            co_return;
        co_await engine::WaitForRealSeconds(retrySeconds);
        // The player may have signed out or started a newer upload of this kind during the wait;
        // either one ends this upload.
        if (generations[static_cast<int>(kind)] != generation || !CanUpload())
            co_return;
    }
}

// Waits first, so the first check comes five seconds after the start. Each round waits for its
// reply before the next wait begins, so the checks of one routine never overlap.
engine::Routine ServerSync::CheckForDevice() {
    for (;;) {
        co_await engine::WaitForRealSeconds(kDeviceCheckSeconds);
        // A round that cannot be sent is skipped but the loop goes on, so checks resume once the
        // player is signed in.
        if (!server || !Store() || !Store()->GetBool(kIsTutorialComplete, false) || AccountName().empty())
            continue;
        model::Form form;
        form.push_back({"PlayerID", AccountName()});
        auto request = server->Post("player_check.php", form);
        co_await engine::Await(request);
        const std::string& reply = request->Text();
        // Such a reply names no device, so it does not count as a takeover.
        if (reply.empty() || reply == "null")
            continue;
        // The device id is the text before the first space. Without a space, find returns npos and
        // substr keeps the whole reply.
        std::string device = reply.substr(0, reply.find(' '));
        if (device != engine::Platform::DeviceId()) {
            if (onReconnectPrompt)
                onReconnectPrompt(kAnotherDevice);
            // Ends every device check and upload, this routine with them.
            StopAll();
            co_return;
        }
    }
}

}  // namespace shell
