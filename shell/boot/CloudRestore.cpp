/*
 * Turns the text of a cloud save into the local saved game, or leaves the local one in place.
 * ParseSave parses the JSON, and Read deciphers and checks the fields into a Record, throwing Bad
 * at the first unusable one. Only a complete Record reaches Write, which fills the store and the
 * player controller inside one transaction. If a write or the commit fails, the store is rolled
 * back and the controller reloads from it, so memory and store agree again.
 */
#include "shell/boot/CloudRestore.h"

#include <cstdio>

#include <array>
#include <optional>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/cards/FlavorBaseCard.h"
#include "model/cards/WrestlerBaseCard.h"
#include "model/catalogue/DataLoader.h"
#include "model/codec/Helper.h"
#include "model/codec/StringZipExtensions.h"
#include "model/player/PlayerCodec.h"
#include "model/player/PlayerController.h"
#include "model/show/Calendar.h"
#include "model/show/Show.h"
#include "model/store/KeyValueStore.h"
#include "model/store/Transaction.h"
#include "shell/net/SaveStrings.h"

namespace shell {

using nlohmann::json;

namespace {

// Thrown by FieldReader and Read with the name of the offending field; ParseSave catches it and
// reports "bad field" plus that name. Checks that cover several fields report just one of them, so
// a bad Com is reported as Fed.
struct Bad {
    std::string field;
};

// Every value of the record, read and checked before anything is written.
struct Record {
    int32_t fed = 0, com = 0;
    std::string gimmicks;
    std::vector<int32_t> cards;
    std::vector<model::CloudRecords::StatsEntry> stats;
    std::vector<std::shared_ptr<model::Show>> shows;
    std::vector<model::Year> years;
    // Both stay in their encoded form: Read decodes them only as a check, and Write stores the
    // text itself.
    std::string awards, achievements;
    int32_t cash = 0, tokens = 0, gtokens = 0, year = 0, month = 0;
    int32_t autofill = 0, streak = 0, streakDays = 0;
    std::array<bool, 3> streaks{};
    // Complete store keys such as "Focus_12_" plus a focus name, which Write sets to true as they
    // stand.
    std::vector<std::string> focus;
    // Focus flags of the record that are no focus of an owned manager: not restored.
    std::vector<std::string> skippedFocus;
    std::array<int32_t, 6> champions{};
    std::array<bool, 12> addSegments{};
    std::vector<bool> addMerch;
    // Empty when the record has no AddRoster field; Write then leaves the roster flags in the
    // store untouched.
    std::optional<std::array<bool, 8>> addRoster;
    // The three store lists run in parallel: index k in each describes the same shop slot, with at
    // most five slots.
    std::vector<int32_t> storeIds;
    std::vector<std::string> storeRarity;
    std::vector<uint8_t> purchases;
    int32_t shopTimer = 0;
    // Pairs of inbox id and read flag, joined from two separate lists of the record.
    std::vector<std::pair<int32_t, bool>> inboxes;
};

// Reads typed values out of one JSON object, with each getter building on the one before: Raw
// fetches, Text deciphers, Int and List parse, and Flags demands an exact count. It keeps only a
// reference, so the JSON document must outlive it.
class FieldReader {
  public:
    explicit FieldReader(const json& o) : o(o) {}

    // The raw text of a field; a missing one reads as "".
    std::string Raw(const char* name) const {
        auto it = o.find(name);
        if (it == o.end() || it->is_null())
            return "";
        // Numbers, arrays and other non-string values are refused here, which also keeps
        // get<std::string> from throwing a type error that ParseSave does not catch.
        if (!it->is_string())
            throw Bad{name};
        return it->get<std::string>();
    }
    // The deciphered text; a missing or empty field reads as "" (and fails where a number is due).
    std::string Text(const char* name) const {
        std::string raw = Raw(name);
        if (raw.empty())
            return "";
        auto text = model::Helper::Decrypt(raw);
        if (!text)
            throw Bad{name};
        return *text;
    }
    int32_t Int(const char* name) const {
        auto v = SaveStrings::ParseInt(Text(name));
        if (!v)
            throw Bad{name};
        return *v;
    }
    std::vector<std::string> List(const char* name) const { return SaveStrings::Split(Text(name)); }
    // Only "0" and "1" pass; "true" or an empty item makes the whole record fail.
    bool Flag(const std::string& item, const char* name) const {
        if (item != "0" && item != "1")
            throw Bad{name};
        return item == "1";
    }
    template <size_t N>
    std::array<bool, N> Flags(const char* name) const {
        auto items = List(name);
        // Too few or too many items are refused alike, so a flag can't shift onto a neighbouring
        // position.
        if (items.size() != N)
            throw Bad{name};
        std::array<bool, N> out{};
        for (size_t i = 0; i < N; ++i)
            out[i] = Flag(items[i], name);
        return out;
    }

  private:
    const json& o;
};

// A text from the cloud as it may go in the log: printable ASCII, at most 64 characters.
std::string Printable(const std::string& text) {
    std::string out;
    for (char c : text.substr(0, 64))
        out += c >= 0x20 && c < 0x7f ? c : '?';
    return out;
}

bool InRange(int32_t v, int32_t lo, int32_t hi) {
    return v >= lo && v <= hi;
}

// Builds the Record without touching the store or the player, so throwing halfway leaves nothing
// to undo. The loader is needed only to find which manager focuses the listed cards permit.
Record Read(const json& o, const model::DataLoader& loader) {
    FieldReader f(o);
    Record r;
    r.fed = f.Int("Fed");
    r.com = f.Int("Com");
    // Both values may be -1, so the lower bound is not zero.
    if (!InRange(r.fed, -1, 3) || !InRange(r.com, -1, 1000))
        throw Bad{"Fed"};
    r.gimmicks = f.Text("Gimmicks");
    if (!r.gimmicks.empty() && !model::player_codec::DecodeGimmicks(r.gimmicks))
        throw Bad{"Gimmicks"};
    auto cards = SaveStrings::ParseCards(f.Text("Cards"));
    if (!cards)
        throw Bad{"Cards"};
    r.cards = *cards;
    auto stats = SaveStrings::ParseStats(f.Text("Stats"));
    if (!stats)
        throw Bad{"Stats"};
    r.stats = *stats;
    // Shows and Calendar go to their parsers as raw text, unlike most fields, which Text deciphers
    // first.
    auto shows = SaveStrings::ParseShows(f.Raw("Shows"));
    if (!shows)
        throw Bad{"Shows"};
    r.shows = *shows;
    auto years = SaveStrings::ParseCalendar(f.Raw("Calendar"));
    if (!years)
        throw Bad{"Calendar"};
    r.years = *years;
    r.awards = f.Text("Awards");
    if (!r.awards.empty() && !model::player_codec::DecodeAwards(r.awards))
        throw Bad{"Awards"};
    // Three layers are peeled in order: decipher, decompress, then a trial decode. The
    // decompressed text is what gets kept.
    std::string packed = f.Text("Achievements");
    auto achievements = model::StringZipExtensions::DecompressToString(packed);
    if (!achievements)
        throw Bad{"Achievements"};
    r.achievements = *achievements;
    if (!r.achievements.empty() && !model::player_codec::DecodeAchievements(r.achievements))
        throw Bad{"Achievements"};
    r.cash = f.Int("Cash");
    r.tokens = f.Int("Tokens");
    r.gtokens = f.Int("GTokens");
    // Zero is accepted for each balance, a negative number is not.
    if (r.cash < 0 || r.tokens < 0 || r.gtokens < 0)
        throw Bad{"Cash"};
    r.year = f.Int("Year");
    r.month = f.Int("Month");
    // Both count from zero: month 11 is the last one allowed, and year stops at 19.
    if (!InRange(r.year, 0, 19) || !InRange(r.month, 0, 11))
        throw Bad{"Year"};
    r.autofill = f.Int("AutofillYears");
    r.streak = f.Int("Streak");
    r.streakDays = f.Int("StreakDays");
    r.streaks = f.Flags<3>("Streaks");

    // Only the focus flags of managers the restored collection holds, with one of their own focuses.
    std::set<std::string> allowed;
    // Collects the exact keys that may be written later. A manager card with id 12 allows
    // "Focus_12_" followed by each non-empty piece of its managerFocus. Ids missing from the
    // catalogue and cards of other kinds fail the cast or the type test and add nothing.
    for (int32_t id : r.cards) {
        auto card = std::dynamic_pointer_cast<model::FlavorBaseCard>(loader.GetCard(id));
        if (!card || card->cardType != model::CardType::EVENT)
            continue;
        for (const auto& piece : SaveStrings::Split(card->managerFocus))
            if (!piece.empty())
                allowed.insert("Focus_" + std::to_string(card->id) + "_" + piece);
    }
    // A missing or empty field is fine and restores no focus flags.
    if (!f.Raw("ManagerFocus").empty()) {
        for (const auto& key : f.List("ManagerFocus")) {
            if (key.empty())
                continue;
            // Any other flag is left out, and the rest of the save restored.
            if (!allowed.count(key)) {
                r.skippedFocus.push_back(key);
                continue;
            }
            r.focus.push_back(key);
        }
    }
    auto champions = f.List("Champions");
    // One id for each of the six champion keys in Write, matched by position.
    if (champions.size() != 6)
        throw Bad{"Champions"};
    for (size_t i = 0; i < 6; ++i) {
        auto id = SaveStrings::ParseInt(champions[i]);
        if (!id)
            throw Bad{"Champions"};
        r.champions[i] = *id;
    }
    r.addSegments = f.Flags<12>("AddSegments");
    auto merch = f.List("AddMerch");
    // Fewer than four flags are accepted; Write then sets only the tables that were listed.
    if (merch.size() > 4)
        throw Bad{"AddMerch"};
    for (const auto& item : merch)
        r.addMerch.push_back(f.Flag(item, "AddMerch"));
    if (!f.Raw("AddRoster").empty())
        r.addRoster = f.Flags<8>("AddRoster");
    auto ids = f.List("StoreIDs");
    auto rarity = f.List("StoreRarity");
    auto purchases = f.List("StorePurchases");
    // The ids set the number of slots. With 3 ids and 5 rarities the last two rarities are
    // ignored, while 3 ids and 2 rarities are refused.
    if (ids.size() > 5 || rarity.size() < ids.size() || purchases.size() < ids.size())
        throw Bad{"StoreIDs"};
    for (size_t k = 0; k < ids.size(); ++k) {
        auto id = SaveStrings::ParseInt(ids[k]);
        auto bought = SaveStrings::ParseInt(purchases[k]);
        // The count must fit one byte, as 256 would turn into 0 in the cast below.
        if (!id || !bought || !InRange(*bought, 0, 255))
            throw Bad{"StoreIDs"};
        r.storeIds.push_back(*id);
        r.storeRarity.push_back(rarity[k]);
        r.purchases.push_back(static_cast<uint8_t>(*bought));
    }
    r.shopTimer = f.Int("ShopTimer");
    std::string inboxText = f.Text("Inboxes");
    std::string inboxIds = f.Text("InboxesID");
    // Two empty texts mean no inbox entries. Otherwise both lists must have the same length, since
    // flag k belongs to id k.
    if (!inboxText.empty() || !inboxIds.empty()) {
        auto flags = SaveStrings::Split(inboxText);
        auto idItems = SaveStrings::Split(inboxIds);
        if (flags.size() != idItems.size())
            throw Bad{"Inboxes"};
        for (size_t k = 0; k < flags.size(); ++k) {
            auto id = SaveStrings::ParseInt(idItems[k]);
            if (!id)
                throw Bad{"InboxesID"};
            r.inboxes.emplace_back(*id, f.Flag(flags[k], "Inboxes"));
        }
    }
    return r;
}

// Writes the checked record; false when the store refused a write.
bool Write(const Record& r, model::KeyValueStore& store, model::PlayerController& pc,
           const model::DataLoader& loader) {
    namespace keys = model::player_keys;
    // Each store result is folded in with &=, which does not short-circuit, so later writes still
    // run after a failure and the caller undoes them all together.
    bool ok = true;
    // The default of -1 stands for no saved scheme; a scheme already chosen on this device is
    // kept.
    if (store.GetInt(keys::kColorScheme, -1) == -1)
        ok &= store.SetInt(keys::kColorScheme, 0);
    pc.SetFederation(r.fed);
    pc.SetCommissioner(r.com);
    ok &= store.SetString(keys::kMyGimmicks, r.gimmicks);
    pc.LoadMyGimmicks();
    // The old card list is deleted before the reload, so that the collection is not filled from
    // the previous save before the record's cards are added.
    ok &= store.DeleteKey(keys::kCards);
    pc.LoadMyCards();
    for (int32_t id : r.cards)
        if (auto card = loader.GetCard(id))  // ids the catalogue does not hold are skipped
            pc.AddCard(card);
    // Must follow the AddCard loop, because the stats are applied to the wrestlers now in the
    // collection, and must precede SaveMyCards so that the saved cards include them.
    model::CloudRecords::ApplyStats(r.stats, pc.GetWrestlers());
    ok &= pc.SaveMyCards();
    ok &= store.SetString(keys::kShows, model::player_codec::EncodeShowsBinary(r.shows));
    // Only the years come from the record; the starting year is fixed at 1980, matching
    // SetStartYear below.
    model::Calendar calendar(1980);
    calendar.years = r.years;
    ok &= store.SetString(keys::kCalendar, model::player_codec::EncodeCalendar(calendar));
    ok &= store.SetString(keys::kAwards, r.awards);
    ok &= store.SetString(keys::kAchievements, r.achievements);
    pc.SetCash(r.cash);
    pc.SetTokens(r.tokens);
    // Takes the GTokens number; the gimmick list itself was stored under kMyGimmicks above.
    pc.SetGimmicks(r.gtokens);
    pc.SetStartYear(1980);
    pc.SetYear(r.year);
    pc.SetMonth(r.month);
    ok &= store.SetInt("AutofillYearsCompleted", r.autofill);
    ok &= store.SetInt("Streak", r.streak);
    ok &= store.SetInt("StreakDays", r.streakDays);
    const char* claimed[] = {"Claimed5", "Claimed15", "Claimed30"};
    for (int i = 0; i < 3; ++i)
        ok &= store.SetBool(claimed[i], r.streaks[i]);
    for (const auto& key : r.focus)
        ok &= store.SetBool(key, true);
    const char* champs[] = {"TitleChampion",   "WorldChampion", "LadiesChampion",
                            "CruiserChampion", "TagChampion1",  "TagChampion2"};
    for (int i = 0; i < 6; ++i)
        ok &= store.SetInt(champs[i], r.champions[i]);
    // The flags run week by week, but the key puts the slot first: index 0 is "AddSegment01",
    // index 5 is slot 1 of week 2, "AddSegment12", and index 11 is "AddSegment33".
    for (int week = 1, i = 0; week <= 3; ++week)
        for (int slot = 0; slot < 4; ++slot, ++i)
            ok &= store.SetBool("AddSegment" + std::to_string(slot) + std::to_string(week), r.addSegments[i]);
    for (size_t k = 0; k < r.addMerch.size(); ++k)
        ok &= store.SetBool("AddMerchTable" + std::to_string(k), r.addMerch[k]);
    if (r.addRoster) {
        // Here the key follows the loop order: index 0 is "AddRosterTable10" and index 5 is
        // "AddRosterTable21".
        for (int fed = 1, i = 0; fed <= 2; ++fed)
            for (int k = 0; k < 4; ++k, ++i)
                ok &= store.SetBool("AddRosterTable" + std::to_string(fed) + std::to_string(k),
                                    (*r.addRoster)[i]);
    }
    // Five bytes are written whatever the number of slots. Two slots with counts 1 and 2 give 1,
    // 2, 0, 0, 0. The indexing stays in bounds because Read refuses more than five ids.
    std::vector<uint8_t> bytes(5, 0);
    for (size_t k = 0; k < r.storeIds.size(); ++k) {
        bytes[k] = r.purchases[k];
        ok &= store.SetInt("StoreIDs" + std::to_string(k), r.storeIds[k]);
        ok &= store.SetString("StoreRarity" + std::to_string(k), r.storeRarity[k]);
    }
    ok &= store.SetBytes("StorePurchases", bytes);
    ok &= store.SetInt("ShopTimer", r.shopTimer);
    for (const auto& [id, read] : r.inboxes)
        ok &= store.SetBool("Inbox" + std::to_string(id), read);
    // Neither flag comes from the record; both are set to true on every restore.
    ok &= store.SetBool(model::player_keys::kIsGameStarted, true);
    ok &= store.SetBool(model::player_keys::kIsTutorialComplete, true);
    return ok;
}

}  // namespace

// Returns NoRecord for the literal text "null", Refused for unusable input or a failed write, and
// Restored after a commit. The reason in why is set only for Refused, and why may be null.
CloudRestore::Result CloudRestore::ParseSave(const std::string& text, model::KeyValueStore& store,
                                             model::PlayerController& pc, const model::DataLoader& loader,
                                             std::string* why) {
    if (text == "null")
        return Result::NoRecord;
    // With exceptions turned off, malformed text yields a discarded value instead of throwing.
    // Only the first element of the array is used.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_array() || doc.empty() || !doc[0].is_object()) {
        if (why)
            *why = "not a record";
        return Result::Refused;
    }
    Record record;
    try {
        record = Read(doc[0], loader);
    } catch (const Bad& bad) {
        if (why)
            *why = "bad field " + bad.field;
        return Result::Refused;
    }
    bool ok = false;
    {
        // The inner block ends the transaction before the controller is reloaded below, so that
        // reload reads the store after the rollback.
        model::Transaction tx(store);
        ok = Write(record, store, pc, loader);
        // A successful Write is not enough: the commit can still fail, and its result replaces ok.
        if (ok)
            ok = tx.Commit();
        else
            tx.Rollback();
    }
    if (!ok) {
        // The store kept the old save; bring the state in memory back to it.
        pc.Start();
        pc.LoadMyGimmicks();
        pc.LoadMyCards();
        if (why)
            *why = "the store refused the restore";
        return Result::Refused;
    }
    // Reached only after a commit. Skipped flags do not change the result, and Printable cleans
    // them first because they are text from the cloud.
    for (const auto& key : record.skippedFocus)
        std::fprintf(stderr, "cloud restore: skipped the ManagerFocus flag \"%s\": not a focus of a manager the save owns\n",
                     Printable(key).c_str());
    return Result::Restored;
}

}  // namespace shell
