// Starting on a saved game or cache that cannot be used: a clear message instead of silent failures or
// a loading screen that never ends, and a damaged save replaced only with the player's consent.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BootFixture.h"
#include "shell/boot/SavedGame.h"

namespace fs = std::filesystem;

namespace boottest {
namespace {

// Puts something unusable where the game expects its cache or its save and checks that the start
// ends with a message naming the place. The cache test runs a whole boot, while the others call
// SavedGame::Open on a database that their fixture fills and closes beforehand. Open receives a
// callback that puts the question to the player, and its answer decides whether a new save is
// started in place of a damaged one.
TEST_F(BootFixture, ACachePathThatIsAFileStopsTheBootWithAMessage) {
    Device device(root / "a", sync);
    // An ofstream does not create missing folders, so the parent has to exist first. The temporary
    // stream below closes at the end of its statement, which puts the file on disk before the boot
    // is made.
    fs::create_directories(device.folder);
    std::ofstream(device.folder / "cache") << "a file, not a folder";
    auto boot = MakeBoot(device);
    ASSERT_TRUE(RunBoot(*boot, 5)) << "the boot kept waiting on the cache";
    EXPECT_EQ(boot->GetOutcome(), shell::Boot::Outcome::Failed);
    EXPECT_NE(view.status.find("cache folder"), std::string::npos) << view.status;
    EXPECT_NE(view.status.find((device.folder / "cache").string()), std::string::npos) << view.status;
}

// Gives each test its own folder, named after the process and the test, with a save of 2000 keys
// of 200 characters. That is some 400,000 bytes of values, enough for the middle of the file to
// lie well away from the database header.
class SavedGameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("ringside_saved_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "ringside.db").string();
        // The store is local to SetUp and closes when it returns, so the tests damage and reopen a
        // file that nobody holds open.
        auto store = model::SqliteStore::Open(path);
        ASSERT_NE(store, nullptr);
        for (int i = 0; i < 2000; ++i)
            store->SetString("Key" + std::to_string(i), std::string(200, 'k'));
    }
    void TearDown() override { fs::remove_all(dir); }

    void Damage() {
        auto size = fs::file_size(path);
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        // Rounds the middle down to a multiple of 4096, SQLite's usual page size: a file of
        // 450,000 bytes gives 225,000, then page 54, then offset 221,184. The 8192 bytes written
        // there cover two whole pages. With a file under 8192 bytes the offset would be 0 and the
        // header would be hit instead.
        file.seekp(static_cast<std::streamoff>(size / 2 / 4096 * 4096));
        std::string garbage(8192, '\x5A');
        file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    }
    // The backups of the saved game in its folder.
    int Backups() const {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(dir))
            count += entry.path().filename().string().starts_with("ringside.db.damaged-") &&
                     entry.path().extension() != ".db-wal";
        return count;
    }

    fs::path dir;
    std::string path;
};

TEST_F(SavedGameTest, ASoundSaveOpensWithoutAQuestion) {
    bool asked = false;
    // The assignment also serves as the answer, so an unexpected question would be noted and
    // agreed to.
    auto saved = shell::SavedGame::Open(path, [&](const std::string&) { return asked = true; });
    ASSERT_NE(saved.store, nullptr) << saved.message;
    EXPECT_FALSE(asked);
    EXPECT_TRUE(saved.message.empty());
    EXPECT_EQ(saved.store->GetString("Key7"), std::string(200, 'k'));
}

TEST_F(SavedGameTest, ADamagedSaveIsKeptAndReplacedOnlyWithConsent) {
    Damage();
    std::string question;
    auto refused = shell::SavedGame::Open(path, [&](const std::string& q) {
        question = q;
        return false;
    });
    EXPECT_EQ(refused.store, nullptr);
    EXPECT_NE(question.find("damaged"), std::string::npos) << question;
    EXPECT_NE(question.find(refused.backup), std::string::npos) << question;
    EXPECT_NE(refused.message.find(refused.backup), std::string::npos) << refused.message;
    EXPECT_TRUE(fs::exists(refused.backup));
    // The damaged file has been moved to the backup even though the player declined.
    EXPECT_FALSE(fs::exists(path)) << "nothing is started without consent";
    EXPECT_EQ(Backups(), 1);

    // The next start finds no save: a fresh one, nothing to ask.
    fs::rename(refused.backup, path);
    auto agreed = shell::SavedGame::Open(path, [](const std::string&) { return true; });
    ASSERT_NE(agreed.store, nullptr) << agreed.message;
    // The agreed save starts empty; no keys are carried over from the damaged one.
    EXPECT_FALSE(agreed.store->HasKey("Key7"));
    EXPECT_NE(agreed.message.find(agreed.backup), std::string::npos);
    EXPECT_TRUE(fs::exists(agreed.backup));
    EXPECT_EQ(Backups(), 1);
}

TEST_F(SavedGameTest, ASaveThatCannotBeWrittenStopsTheGame) {
    // SQLite cannot open a folder as a database. Even with consent no store is returned, and
    // nothing is moved to a backup.
    fs::create_directories(path + ".folder");
    auto saved = shell::SavedGame::Open(path + ".folder", [](const std::string&) { return true; });
    EXPECT_EQ(saved.store, nullptr);
    EXPECT_NE(saved.message.find("cannot be opened for saving"), std::string::npos) << saved.message;
    EXPECT_TRUE(saved.backup.empty());
}

}  // namespace
}  // namespace boottest
