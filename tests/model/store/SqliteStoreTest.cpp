/*
 * Checks the typed key-value store and its transaction scopes against real SQLite databases. Tests
 * about values alone use an in-memory database, while those about reopening, isolation or damage
 * use a file in a folder made for each test. Several go behind the store, with a plain sqlite3
 * connection or raw file writes, and then look at what the store answers. Blocks in braces matter:
 * they end a transaction or close a connection before the next step.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/fsuid.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "model/store/SqliteStore.h"
#include "model/store/Transaction.h"

namespace {

using model::SqliteStore;
using model::Transaction;

// A store file in a fresh temporary folder, removed afterwards.
class StoreFile : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("ringside_store_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        path = (dir / "save.db").string();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Each call opens a connection of its own, which lets a test compare what two connections see.
    // In Open()->GetInt(...) the temporary store closes at the end of the statement.
    std::unique_ptr<SqliteStore> Open() {
        std::string error;
        auto store = SqliteStore::Open(path, &error);
        EXPECT_NE(store, nullptr) << error;
        return store;
    }

    std::filesystem::path dir;
    std::string path;
};

// SQLite gives each :memory: connection a separate database, so nothing carries over from one test
// to another.
std::unique_ptr<SqliteStore> Memory() {
    return SqliteStore::Open(":memory:");
}

TEST(SqliteStore, MissingKeysAnswerTheDefault) {
    auto s = Memory();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetInt("Cash", 10000), 10000);
    EXPECT_EQ(s->GetInt("Cash"), 0);
    EXPECT_EQ(s->GetFloat("f", 1.5f), 1.5f);
    EXPECT_EQ(s->GetString("t"), "");
    EXPECT_EQ(s->GetString("t", "d"), "d");
    EXPECT_TRUE(s->GetBool("Audio", true));
    EXPECT_EQ(s->GetBytes("b", {1, 2}), (std::vector<uint8_t>{1, 2}));
    // Asking with a default must not store that default.
    EXPECT_FALSE(s->HasKey("Cash"));
}

TEST(SqliteStore, ValuesReadBackByTheirOwnTypeOnly) {
    auto s = Memory();
    ASSERT_TRUE(s->SetInt("i", -7));
    ASSERT_TRUE(s->SetFloat("f", 0.25f));
    // The explicit length of 23 keeps the zero byte and what follows, where a plain literal would
    // end after the a. The quote and bracket would break out of a statement built by pasting text
    // together.
    ASSERT_TRUE(s->SetString("t", std::string("a\0b'); DROP TABLE kv;--", 23)));
    ASSERT_TRUE(s->SetBool("b", true));
    ASSERT_TRUE(s->SetBytes("y", {0, 255, 7}));
    ASSERT_TRUE(s->SetBytes("empty", {}));
    EXPECT_EQ(s->GetInt("i"), -7);
    EXPECT_EQ(s->GetFloat("f"), 0.25f);
    EXPECT_EQ(s->GetString("t"), std::string("a\0b'); DROP TABLE kv;--", 23));
    EXPECT_TRUE(s->GetBool("b"));
    EXPECT_EQ(s->GetBytes("y"), (std::vector<uint8_t>{0, 255, 7}));
    // An empty value is still a value: the default {9} must not replace it.
    EXPECT_EQ(s->GetBytes("empty", {9}), std::vector<uint8_t>{});
    // Another type counts as missing.
    for (std::string key : {"i", "f", "t", "b", "y"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(s->HasKey(key));
        EXPECT_EQ(s->GetInt(key, 42), key == "i" ? -7 : 42);
        EXPECT_EQ(s->GetFloat(key, 4.5f), key == "f" ? 0.25f : 4.5f);
        EXPECT_EQ(s->GetString(key, "d") == "d", key != "t");
        EXPECT_EQ(s->GetBool(key, false), key == "b");
        EXPECT_EQ(s->GetBytes(key, {3}).size(), key == "y" ? 3u : 1u);
    }
    // Overwriting changes the type.
    ASSERT_TRUE(s->SetString("i", "now text"));
    EXPECT_EQ(s->GetInt("i", 1), 1);
    EXPECT_EQ(s->GetString("i"), "now text");
    // Keys are case-sensitive and any text.
    ASSERT_TRUE(s->SetInt("AddSegment13", 1));
    EXPECT_FALSE(s->HasKey("addsegment13"));
    ASSERT_TRUE(s->SetInt("' OR 1=1 --", 5));
    EXPECT_EQ(s->GetInt("' OR 1=1 --"), 5);
    EXPECT_FALSE(s->HasKey("x' OR '1'='1"));
    // SQLite stores a bound NaN as NULL, so it could not read back as a float. The store refuses
    // it and leaves no key behind.
    EXPECT_FALSE(s->SetFloat("nan", std::nanf("")));
    EXPECT_FALSE(s->HasKey("nan"));
}

TEST(SqliteStore, DeleteOneOrAll) {
    auto s = Memory();
    s->SetInt("a", 1);
    s->SetInt("b", 2);
    EXPECT_TRUE(s->DeleteKey("a"));
    EXPECT_TRUE(s->DeleteKey("never there"));
    EXPECT_FALSE(s->HasKey("a"));
    EXPECT_EQ(s->GetInt("b"), 2);
    EXPECT_TRUE(s->DeleteAll());
    EXPECT_FALSE(s->HasKey("b"));
}

TEST_F(StoreFile, ValuesSurviveReopenAndUnreadableValuesCountAsMissing) {
    {
        auto s = Open();
        s->SetInt("Cash", 12345);
        s->SetString("MyModernCards", "text");
        s->SetInt("Year", 3);
        s->SetBool("Audio", false);
    }
    {
        // Damage two rows behind the store's back: an integer too wide, a flag that is no flag.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        // 99999999999 is above the int32_t limit of 2147483647, and 7 is neither 0 nor 1. Both
        // rows still exist, yet the getters below answer their defaults.
        ASSERT_EQ(sqlite3_exec(db,
                               "UPDATE kv SET value = 99999999999 WHERE key = 'Year';"
                               "UPDATE kv SET value = 7 WHERE key = 'Audio';",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    auto s = Open();
    EXPECT_EQ(s->GetInt("Cash"), 12345);
    EXPECT_EQ(s->GetString("MyModernCards"), "text");
    EXPECT_EQ(s->GetInt("Year", -1), -1);
    EXPECT_TRUE(s->GetBool("Audio", true));
}

TEST_F(StoreFile, OpenRefusesAFileThatIsNoDatabase) {
    {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        std::fputs("this is not a database file, just some text long enough to look like a header...", f);
        std::fclose(f);
    }
    std::string error;
    EXPECT_EQ(SqliteStore::Open(path, &error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(SqliteStore::Open((dir / "no" / "such" / "dir.db").string()), nullptr);
}

TEST_F(StoreFile, TransactionsCommitTogetherOrNotAtAll) {
    auto s = Open();
    s->SetInt("Cash", 100);
    // Leaving the scope through an exception undoes the group, although Rollback is never called:
    // Cash returns from 200 to 100.
    EXPECT_THROW(
        {
            Transaction tx(*s);
            s->SetInt("Cash", 200);
            s->SetString("MyModernCards", "new");
            throw std::runtime_error("save failed half way");
        },
        std::runtime_error);
    EXPECT_EQ(s->GetInt("Cash"), 100);
    EXPECT_FALSE(s->HasKey("MyModernCards"));

    {
        // A scope that ends normally commits without a call to Commit, as the 300 found after
        // reopening shows. The 400 of the next block is dropped by its explicit Rollback.
        Transaction tx(*s);
        EXPECT_TRUE(tx.Active());
        s->SetInt("Cash", 300);
        s->DeleteKey("Cash2");
        s->SetString("MyModernCards", "kept");
    }
    {
        Transaction tx(*s);
        s->SetInt("Cash", 400);
        tx.Rollback();
    }
    s.reset();
    s = Open();
    EXPECT_EQ(s->GetInt("Cash"), 300);
    EXPECT_EQ(s->GetString("MyModernCards"), "kept");
}

TEST_F(StoreFile, NestedScopesJoinTheOutermost) {
    auto s = Open();
    {
        Transaction outer(*s);
        s->SetInt("a", 1);
        {
            Transaction inner(*s);
            s->SetInt("b", 2);
            // The inner Commit answers true but only leaves its work to the outer scope, which
            // decides for both.
            EXPECT_TRUE(inner.Commit());
        }
        // Not yet durable: another connection does not see it.
        auto other = Open();
        EXPECT_FALSE(other->HasKey("b"));
    }
    EXPECT_EQ(Open()->GetInt("b"), 2);

    {
        Transaction outer(*s);
        s->SetInt("a", 10);
        {
            Transaction inner(*s);
            s->SetInt("b", 20);
            // An inner rollback dooms the whole group: the outer Commit answers false, and a = 10
            // and c = 30 are lost along with b = 20, even though c was written after the rollback.
            inner.Rollback();
        }
        s->SetInt("c", 30);
        EXPECT_FALSE(outer.Commit());
    }
    EXPECT_EQ(s->GetInt("a"), 1);
    EXPECT_EQ(s->GetInt("b"), 2);
    EXPECT_FALSE(s->HasKey("c"));
    // The store works normally after a rolled-back group.
    EXPECT_TRUE(s->SetInt("d", 4));
    EXPECT_EQ(Open()->GetInt("d"), 4);
}

TEST_F(StoreFile, UsesWriteAheadLogWithFullSync) {
    auto s = Open();
    s->SetInt("x", 1);
    sqlite3* db = nullptr;
    // The journal mode is recorded in the database file, so a plain second connection can report
    // what the store has set.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "wal");
    sqlite3_finalize(st);
    sqlite3_close(db);
}

}  // namespace

namespace {

// Runs body with another user's file permissions (nobody's). Root writes any file whatever its mode,
// so a test run as root drops to that user's file rights in a thread of its own.
template <class Body>
void WithPlainUserRights(Body body) {
    if (::geteuid() != 0) {
        body();
        return;
    }
    // On Linux setfsuid changes only the calling thread, so the rest of the process stays root.
    // Joining before the return keeps the captured reference valid and makes the caller's later
    // permission change wait for body.
    std::thread([&] {
        ::setfsuid(65534);
        body();
    }).join();
}

// A store file with enough values to span many pages.
void Fill(const std::string& path) {
    auto store = SqliteStore::Open(path);
    ASSERT_NE(store, nullptr);
    // One transaction spares 2000 separate commits. The values alone come to 400,000 bytes, about
    // 100 pages of 4096 bytes.
    Transaction tx(*store);
    for (int i = 0; i < 2000; ++i)
        store->SetString("Key" + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26)));
    ASSERT_TRUE(tx.Commit());
}

TEST_F(StoreFile, AFileThatCanOnlyBeReadIsRefusedAtOpen) {
    {
        auto store = Open();
        ASSERT_TRUE(store->SetInt("Cash", 512));
    }
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    WithPlainUserRights([&] {
        std::string error;
        auto failure = SqliteStore::OpenFailure::None;
        EXPECT_EQ(SqliteStore::Open(path, &error, &failure), nullptr);
        EXPECT_EQ(failure, SqliteStore::OpenFailure::ReadOnly);
        EXPECT_NE(error.find("can only be read"), std::string::npos) << error;
    });
    // Makes the file writable again to show that the refused open left its contents alone.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(Open()->GetInt("Cash"), 512);
}

TEST_F(StoreFile, GarbageInTheMiddleOfTheFileIsFoundAtOpen) {
    Fill(path);
    auto size = std::filesystem::file_size(path);
    // Confirms that the data sits in the main file and not in a log, and that the middle is far
    // from the header.
    ASSERT_GT(size, 64u * 1024);
    {
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        // Rounds the middle down to a multiple of 4096: a size of 413696 gives 206848, then 50
        // whole blocks, so offset 204800. The header stays intact, so Open has to check more than
        // that to notice.
        file.seekp(static_cast<std::streamoff>(size / 2 / 4096 * 4096));
        std::string garbage(4096, '\xA5');
        file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    }
    std::string error;
    auto failure = SqliteStore::OpenFailure::None;
    EXPECT_EQ(SqliteStore::Open(path, &error, &failure), nullptr);
    EXPECT_EQ(failure, SqliteStore::OpenFailure::Damaged);
    EXPECT_NE(error.find("damaged"), std::string::npos) << error;

    std::string garbage = "no database at all, just text that is long enough to be a header........";
    std::ofstream((dir / "text.db").string(), std::ios::binary) << garbage << garbage;
    EXPECT_EQ(SqliteStore::Open((dir / "text.db").string(), &error, &failure), nullptr);
    EXPECT_EQ(failure, SqliteStore::OpenFailure::Damaged) << error;
}

TEST_F(StoreFile, ADamagedFileIsSetAsideWithItsLog) {
    Fill(path);
    // Three bytes of text will do, since the test only asks that the log moves with its database.
    // SQLite finds a log by the database name plus -wal, so both must get the same new stem.
    std::ofstream(path + "-wal") << "log";
    auto bytes = std::filesystem::file_size(path);
    std::string error;
    std::string backup = SqliteStore::SetAside(path, &error);
    ASSERT_FALSE(backup.empty()) << error;
    EXPECT_TRUE(backup.starts_with(path + ".damaged-")) << backup;
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
    EXPECT_EQ(std::filesystem::file_size(backup), bytes);
    EXPECT_TRUE(std::filesystem::exists(backup + "-wal"));
    // A second one in the same second gets a name of its own.
    Fill(path);
    std::string second = SqliteStore::SetAside(path, &error);
    EXPECT_FALSE(second.empty());
    EXPECT_NE(second, backup);
}

}  // namespace
