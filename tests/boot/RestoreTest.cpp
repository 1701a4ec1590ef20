// The restore's checks, the version comparison, the retry pause and the cloud texts.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/platform/Platform.h"
#include "model/catalogue/DataLoader.h"
#include "model/codec/Helper.h"
#include "model/codec/StringZipExtensions.h"
#include "model/player/PlayerController.h"
#include "model/show/Segment.h"
#include "model/show/Show.h"
#include "model/store/KeyValueStore.h"
#include "model/store/SqliteStore.h"
#include "shell/boot/CloudRestore.h"
#include "shell/boot/VersionCheck.h"
#include "shell/net/GameServer.h"
#include "shell/net/SaveStrings.h"

namespace fs = std::filesystem;
using model::Helper;
using shell::CloudRestore;
using shell::SaveStrings;

namespace {

// Checks the pieces a cloud restore is built from, then the restore itself on a real store and the
// real catalogue. The first tests call the version comparison, the retry pause and the text
// parsers directly. The later ones share a fixture that saves a small local game, builds a
// complete cloud record and feeds it, whole or damaged, to CloudRestore::ParseSave. What they
// establish is that a record is either restored or refused with the local save untouched, while a
// foreign focus flag is merely skipped.
TEST(VersionCheck, TheFirstDifferingComponentDecides) {
    struct Case {
        const char* app;
        const char* server;
        bool outdated;
    };
    // Components compare as numbers from the left: 10.0 is newer than 9.9 although its text sorts
    // lower. One that is missing or not a number behaves like 0, so 1.x.1 against 1.0.2 ties on
    // the second component and is outdated by the third, 1 against 2. A negative one keeps its
    // sign, which puts 1.-1 below 1.0.
    const Case cases[] = {
        {"1.2.3", "1.2.3", false}, {"1.2.3", "1.3.0", true}, {"1.2.3", "1.2", false},
        {"1.2.3", "1.2.x", false}, {"2.0", "1.5", false},    {"1.5.0", "1.4.9", false},
        {"1.4.9", "1.5.0", true},  {"1.x.1", "1.0.2", true}, {"1.0", "", false},
        {"0.9", "1", true},        {"10.0", "9.9", false},   {"1.-1", "1.0", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shell::VersionCheck::IsOutdated(c.app, c.server), c.outdated)
            << c.app << " vs " << c.server;
}

TEST(GameServer, RetriesWaitLongerAndLongerUpToAFewSeconds) {
    EXPECT_EQ(shell::GameServer::RetryDelay(0), 0.f);
    EXPECT_FLOAT_EQ(shell::GameServer::RetryDelay(1), 0.25f);
    EXPECT_FLOAT_EQ(shell::GameServer::RetryDelay(2), 0.5f);
    // The pause may stay level but must not shrink, and it must hold the 4 second ceiling at high
    // counts too, where unchecked growth would run away.
    for (int n = 1; n < 100; ++n) {
        EXPECT_LE(shell::GameServer::RetryDelay(n), 4.f);
        EXPECT_LE(shell::GameServer::RetryDelay(n), shell::GameServer::RetryDelay(n + 1));
    }
    EXPECT_FLOAT_EQ(shell::GameServer::RetryDelay(50), 4.f);
}

TEST(SaveStrings, ShowsTravelWithTheirResultsAndKeepEmptyPlaces) {
    auto show = std::make_shared<model::Show>();
    show->displayTitle = "Fête du Catch";
    show->venueCard = 271;
    show->showRating = 3.5f;
    show->showFinished = true;
    show->merchEarnings = 999;
    auto seg = std::make_shared<model::Segment>();
    seg->segmentType = model::Segment::SegmentType::TAG_MATCH;
    seg->winnerIDs = {34, 2};
    seg->team1Injured = {true, false};
    seg->isFixed = true;
    seg->segmentTitle = "Main event";
    show->segments.push_back(seg);
    // The null stands for a place without a show. It has to come back as null at the same index,
    // since dropping it would move the later shows forward.
    auto back = SaveStrings::ParseShows(SaveStrings::ShowsOf({nullptr, show}));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 2u);
    EXPECT_EQ((*back)[0], nullptr);
    const auto& s = *(*back)[1];
    EXPECT_EQ(s.displayTitle, "Fête du Catch");
    EXPECT_EQ(s.venueCard, 271);
    EXPECT_FLOAT_EQ(s.showRating, 3.5f);
    EXPECT_TRUE(s.showFinished);
    // The earnings were 999 and isFixed was true before the trip. Neither is carried in the text,
    // so both come back at their defaults.
    EXPECT_EQ(s.merchEarnings, 0);
    ASSERT_EQ(s.segments.size(), 1u);
    EXPECT_EQ(s.segments[0]->segmentType, model::Segment::SegmentType::TAG_MATCH);
    EXPECT_EQ(s.segments[0]->winnerIDs, (std::vector<int32_t>{34, 2}));
    EXPECT_EQ(s.segments[0]->team1Injured, (std::vector<bool>{true, false}));
    EXPECT_FALSE(s.segments[0]->isFixed);
    // Out-of-range enums and wrong types are refused whole.
    nlohmann::json bad = {{"Items", {{{"s", {{{"sTp", 99}}}}}}}};
    // One segment type of 99 is enough to lose the whole list; no partly read shows are returned.
    EXPECT_FALSE(SaveStrings::ParseShows(model::StringZipExtensions::Compress(bad.dump())));
    // The venue is a string here where a number is expected, and it is not converted.
    nlohmann::json wrong = {{"Items", {{{"vCard", "271"}}}}};
    EXPECT_FALSE(SaveStrings::ParseShows(model::StringZipExtensions::Compress(wrong.dump())));
    EXPECT_FALSE(SaveStrings::ParseShows("not packed"));
}

// An entry is eleven numbers separated by spaces, and entries are separated by commas. The doubled
// comma leaves an empty entry that is passed over, so two remain. In the first one the second
// number, 31, is the skill and the last, 7, is the injury type.
TEST(SaveStrings, StatsEntriesAreStrict) {
    auto ok = SaveStrings::ParseStats("34 31 20 25 12 0 1 2 2 1 7,,2 1 1 1 1 3 0 0 0 1 2");
    ASSERT_TRUE(ok);
    ASSERT_EQ(ok->size(), 2u);
    EXPECT_EQ((*ok)[0].skill, 31);
    EXPECT_EQ((*ok)[0].injureType, 7);
    EXPECT_TRUE(SaveStrings::ParseStats("") && SaveStrings::ParseStats("")->empty());
    // In turn: too few numbers, a letter in the last place, a 9 in the seventh place where the
    // good entry has 1, and a twelfth number.
    for (const char* bad : {"34 31 20", "34 31 20 25 12 0 1 2 2 1 x", "34 31 20 25 12 0 9 2 2 1 7",
                            "34 31 20 25 12 0 1 2 2 1 7 8"})
        EXPECT_FALSE(SaveStrings::ParseStats(bad)) << bad;
    EXPECT_FALSE(SaveStrings::ParseCards("34,x"));
    // Empty places between or after commas are dropped, whereas the x above makes the whole list
    // fail.
    EXPECT_EQ(*SaveStrings::ParseCards("34,,226,"), (std::vector<int32_t>{34, 226}));
}

// Holds a local game with card 34 and 777 cash. Both differ from what Record() carries, so a test
// can tell from the values alone whether the old or the new save is in place.
class RestoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folder;
        // remove_all clears what an earlier test or run left there.
        folder = fs::temp_directory_path() / ("ringside-restore-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        store = model::SqliteStore::Open((folder / "save.db").string());
        pc.SetStore(store.get());
        // The player keeps working with this loader object, which is filled below. The catalogue
        // has to be loaded before Start, NewGame and GetCard(34) make use of it.
        pc.SetCatalogue(&loader);
        std::map<std::string, std::string> files;
        for (const auto& e : fs::directory_iterator(fs::path(RINGSIDE_SOURCE_DIR) / "data/catalogue")) {
            std::ifstream in(e.path());
            files[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
        }
        loader.LoadCatalogue(files);
        pc.Start();
        pc.NewGame();
        pc.AddCard(loader.GetCard(34));
        pc.SaveMyCards();
        pc.SetCash(777);
    }
    void TearDown() override {
        // Closes the database before its file is deleted.
        store.reset();
        fs::remove_all(folder);
    }

    // A complete, valid record of a game with the cards 34 and 226.
    nlohmann::json Record() {
        // The fields are packed in different ways: most are encrypted, the shows and the calendar
        // are compressed, and the achievements are compressed first and then encrypted. A test
        // that replaces a field has to pack its value the same way, or the restore fails on the
        // packing rather than on the value under test.
        nlohmann::json r = {
            {"Fed", Helper::Encrypt(1)},
            {"Com", Helper::Encrypt(0)},
            {"Gimmicks", ""},
            {"Cards", Helper::Encrypt("34,226")},
            {"Stats", Helper::Encrypt("34 40 30 20 10 0 1 2 3 0 0")},
            {"Shows", SaveStrings::ShowsOf({})},
            {"Calendar", model::StringZipExtensions::Compress(Helper::ToJson(model::Calendar(1980).years))},
            {"Awards", Helper::Encrypt("")},
            {"Achievements", Helper::Encrypt(model::StringZipExtensions::Compress(""))},
            {"Cash", Helper::Encrypt(5000)},
            {"Tokens", Helper::Encrypt(3)},
            {"GTokens", Helper::Encrypt(2)},
            {"Year", Helper::Encrypt(1)},
            {"Month", Helper::Encrypt(4)},
            {"AutofillYears", Helper::Encrypt(1)},
            {"Streak", Helper::Encrypt(2)},
            {"StreakDays", Helper::Encrypt(3)},
            {"Streaks", Helper::Encrypt("1,0,0")},
            {"Champions", Helper::Encrypt("46,2,130,49,8,27")},
            {"AddSegments", Helper::Encrypt("0,0,0,0,0,0,0,0,0,0,0,1")},
            {"AddMerch", Helper::Encrypt("1,0,0,0")},
            {"StoreIDs", Helper::Encrypt("1,2,3,4")},
            {"StoreRarity", Helper::Encrypt("a,b,c,d")},
            {"StorePurchases", Helper::Encrypt("0,1,0,1")},
            {"ShopTimer", Helper::Encrypt(12)},
            {"Inboxes", Helper::Encrypt("1")},
            {"InboxesID", Helper::Encrypt("9")},
        };
        return r;
    }
    // The save arrives as a JSON array of records, so the single record is wrapped in one. The
    // reason for a refusal is written to why when it is given.
    CloudRestore::Result Apply(const nlohmann::json& record, std::string* why = nullptr) {
        return CloudRestore::ParseSave(nlohmann::json::array({record}).dump(), *store, pc, loader, why);
    }

    fs::path folder;
    std::unique_ptr<model::SqliteStore> store;
    model::PlayerController pc;
    model::DataLoader loader;
};

TEST_F(RestoreTest, AValidRecordReplacesTheLocalSave) {
    std::string why;
    ASSERT_EQ(Apply(Record(), &why), CloudRestore::Result::Restored) << why;
    EXPECT_EQ(SaveStrings::Cards(pc), "34,226");
    EXPECT_EQ(pc.Cash(), 5000);
    EXPECT_EQ(store->GetInt("Month"), 4);
    // The last of the twelve AddSegments flags is the only one set, and it ends up under this key.
    EXPECT_TRUE(store->GetBool("AddSegment33"));
    EXPECT_TRUE(store->GetBool("Inbox9"));
    // The record has four purchases, while the store keeps five bytes; the place without a value
    // is filled with 0.
    EXPECT_EQ(store->GetBytes("StorePurchases"), (std::vector<uint8_t>{0, 1, 0, 1, 0}));
    EXPECT_EQ(store->GetInt("StartYear"), 1980);
    EXPECT_TRUE(store->GetBool("IsTutorialComplete"));
    // The stats entry for card 34 reads 34 40 30 and so on, and its second number becomes the base
    // skill. Card 226 has no entry, which does not stop the restore.
    EXPECT_EQ(pc.GetWrestlerCard(34)->currentStats.SkillBase, 40);
    // A player without a cloud save is reported apart from a save that is refused.
    EXPECT_EQ(CloudRestore::ParseSave("null", *store, pc, loader), CloudRestore::Result::NoRecord);
}

TEST_F(RestoreTest, ABadFieldRefusesTheRestoreAndLeavesTheSaveAsItWas) {
    const std::string cardsBefore = store->GetString("MyModernCards");
    // Returns a fresh record with one field changed. A null value means that the field is removed,
    // so the cases below cannot express a field that is present but null.
    auto damaged = [&](const char* field, nlohmann::json value) {
        auto r = Record();
        if (value.is_null())
            r.erase(field);
        else
            r[field] = value;
        return r;
    };
    // Each damage comes after fields the restore would already have written in order.
    const std::pair<const char*, nlohmann::json> cases[] = {
        {"Cash", nullptr},
        {"Cash", Helper::Encrypt("lots")},
        {"Month", Helper::Encrypt(12)},
        {"Champions", Helper::Encrypt("46,2")},
        {"AddSegments", Helper::Encrypt("1,1")},
        {"Streaks", Helper::Encrypt("1,0,2")},
        {"Shows", "garbage"},
        {"Calendar", model::StringZipExtensions::Compress(R"({"Items":[{"number":1980,"months":[]}]})")},
        {"ShopTimer", "not base64!"},
        {"InboxesID", Helper::Encrypt("9,10")},
        {"Stats", Helper::Encrypt("34 1 2")},
    };
    // All cases run on the same store and player without a reset. That works only because each
    // refusal leaves both unchanged; a value written by one case would also fail the cases after
    // it.
    for (const auto& [field, value] : cases) {
        std::string why;
        EXPECT_EQ(Apply(damaged(field, value), &why), CloudRestore::Result::Refused) << field;
        EXPECT_EQ(store->GetString("MyModernCards"), cardsBefore) << field;
        EXPECT_EQ(store->GetInt("Cash"), 777) << field;
        // A successful restore sets this flag, so it shows that the final step was not reached
        // either.
        EXPECT_FALSE(store->GetBool("IsTutorialComplete")) << field;
        // The cards in memory are checked as well as the stored ones, because the player object
        // could change without the store.
        EXPECT_EQ(SaveStrings::Cards(pc), "34") << field;
    }
    // Valid JSON whose entry is not an object; the next line is text that does not parse at all.
    EXPECT_EQ(CloudRestore::ParseSave("[1]", *store, pc, loader), CloudRestore::Result::Refused);
    EXPECT_EQ(CloudRestore::ParseSave("{", *store, pc, loader), CloudRestore::Result::Refused);
}

TEST_F(RestoreTest, FocusFlagsOfOwnedManagersAreSet) {
    std::shared_ptr<model::FlavorBaseCard> manager;
    // Takes the first event card with a focus from the real catalogue, so the test does not depend
    // on a particular id.
    for (const auto& card : loader.flavors.Values())
        if (card->cardType == model::CardType::EVENT && !card->managerFocus.empty()) {
            manager = card;
            break;
        }
    ASSERT_NE(manager, nullptr);
    std::string focus = SaveStrings::Split(manager->managerFocus)[0];
    // The flag name joins the card id and one focus of that card: id 600 with the focus Pop would
    // give Focus_600_Pop.
    std::string key = "Focus_" + std::to_string(manager->id) + "_" + focus;
    auto r = Record();
    // The manager must be among the restored cards, since ownership is judged by the record and
    // not by the old local save, which holds only card 34.
    r["Cards"] = Helper::Encrypt("34,226," + std::to_string(manager->id));
    r["ManagerFocus"] = Helper::Encrypt(key);
    std::string why;
    ASSERT_EQ(Apply(r, &why), CloudRestore::Result::Restored) << why;
    EXPECT_TRUE(store->GetBool(key));
}

// Only focus flags of owned managers come from the cloud; any other is skipped and logged, and the rest
// of the save is restored.
TEST_F(RestoreTest, AFlagThatIsNoOwnedManagersFocusIsSkippedAndLogged) {
    auto r = Record();
    // The first name is a key under which the store keeps other data. The second has the right
    // form, but card 34 is a wrestler and not a manager.
    r["ManagerFocus"] = Helper::Encrypt("MyModernCards,Focus_34_Pop");
    std::string why;
    // Capturing starts before the restore and ends before the first ASSERT. A failing ASSERT
    // leaves the test at once and would otherwise keep the error output captured.
    testing::internal::CaptureStderr();
    auto result = Apply(r, &why);
    std::string log = testing::internal::GetCapturedStderr();
    ASSERT_EQ(result, CloudRestore::Result::Restored) << why;
    EXPECT_TRUE(store->GetBool("IsTutorialComplete"));
    EXPECT_FALSE(store->GetBool("Focus_34_Pop"));
    EXPECT_EQ(SaveStrings::Cards(pc), "34,226");
    EXPECT_NE(log.find("skipped the ManagerFocus flag \"MyModernCards\""), std::string::npos) << log;
    EXPECT_NE(log.find("skipped the ManagerFocus flag \"Focus_34_Pop\""), std::string::npos) << log;
}

}  // namespace
